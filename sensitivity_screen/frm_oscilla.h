// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The sensitivity screen: the coloured bifurcation diagram and the trace of
// the hundredth iterate against the start point, with a point marker.

#include "controls.h"
#include "form.h"
#include "line_control.h"
#include "picture_box.h"
#include "screen_layout.h"
#include "sensitivity_plot_text.h"

#include <QLineEdit>

#include <array>
#include <cstdint>
#include <optional>

class FrmOscilla : public platform::Form {
    Q_OBJECT
public:
    FrmOscilla();
    void Load() override;

    // The form-level values, for a look from outside.
    struct FormValues {
        double R;
        double lastValue;
        double iterate;
        std::int16_t red;
        std::int16_t green;
        std::int16_t blue;
    };
    FormValues formValues() const { return {R, lastValue, iterate, red, green, blue}; }
    // Writes a chosen R into txtR, as the attractor screen hands it over.
    void setChosenR(const QString& text) { txtR->setText(text); }

    void CmdIndietro_Click();
    void Command3_Click();
    void cmdTraccia_Click();
    void cmdLogistica_Click();
    void Command1_Click();
    void CmdFine_Click();
    void Picture1_MouseDown(int button, int shift, float X, float Y);

signals:
    void showAttractorScreen();
    void showButterflyScreen();

private:
    platform::CommandButton* CmdIndietro;
    platform::CommandButton* Command3;
    platform::CommandButton* cmdTraccia;
    platform::CommandButton* cmdLogistica;
    platform::CommandButton* Command1;
    platform::CommandButton* CmdFine;
    platform::Label* Label1;
    QLineEdit* txtR;
    platform::PictureBox* Picture1;
    platform::Label* lblpunto;
    std::array<platform::Label*, 4> lblY;
    platform::Label* Label2;
    platform::Label* Label3;
    platform::LineControl* Line1;
    platform::LineControl* Line2;
    platform::LineControl* Line3;
    platform::LineControl* Line4;
    platform::LineControl* Line5;
    platform::LineControl* Line6;
    platform::Label* Label4;
    platform::Label* Label5;

    // Form-level values, used by the trace alone; lastValue carries from one
    // trace to the next.
    double R = 0;
    double lastValue = 0;
    double iterate = 0;
    std::int16_t red = 0;
    std::int16_t green = 0;
    std::int16_t blue = 0;

    // The controls and axis lines, bound to the members above.
    platform::ScreenLayout layout();

    // What the plot shows, in words for a screen reader.
    std::optional<SensitivityPlotText> plotText_;
};
