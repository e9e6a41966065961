// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The butterfly screen: the orbit at R = 4 from a typed start point, in a
// chosen colour over earlier orbits, with a point marker on the plot.

#include "butterfly_plot_text.h"
#include "controls.h"
#include "form.h"
#include "orbit_colours.h"
#include "picture_box.h"
#include "screen_layout.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include <cstdint>
#include <optional>

class frm4 : public platform::Form {
    Q_OBJECT
public:
    frm4();
    void Load() override;

    // The components of the orbit colour, for a look from outside.
    struct FormValues {
        std::int16_t red;
        std::int16_t green;
        std::int16_t blue;
    };
    FormValues formValues() const { return {red, green, blue}; }

    void cmdEnd_Click();
    void Command2_Click();
    void cmdVai_Click();
    void Command1_Click();
    void pic1_MouseDown(int button, int shift, float X, float Y);

signals:
    void showSensitivityScreen();

private:
    // The form's own user scale. Nothing is drawn on the form itself, so it
    // changes nothing visible; the controls are placed in pixels.
    static constexpr float formScaleWidth = 13.28905f;
    static constexpr float formScaleHeight = 12.65624f;

    platform::CommandButton* cmdEnd;
    platform::CommandButton* Command2;
    platform::CommandButton* cmdVai;
    platform::CommandButton* Command1;
    QGroupBox* Frame1;
    QRadioButton* optRosso;
    QRadioButton* optGiallo;
    QRadioButton* optBlu;
    QRadioButton* optVerde;
    platform::Label* Label1;
    QLineEdit* txtx0;
    platform::PictureBox* pic1;
    platform::Label* lblpunto;
    platform::Label* Label2;

    // Components of the orbit colour, as the last "VAI" chose them.
    std::int16_t red = 0;
    std::int16_t green = 0;
    std::int16_t blue = 0;

    // The controls, bound to the members above.
    platform::ScreenLayout layout();
    void colore();
    // The member that keeps each colour's option, in the order of orbitColours.
    static const std::array<QRadioButton * frm4::*, orbitColours.size()> colourOptions;

    // What the plot shows, in words for a screen reader.
    std::optional<ButterflyPlotText> plotText_;
};

inline const std::array<QRadioButton * frm4::*, orbitColours.size()> frm4::colourOptions = {
    &frm4::optRosso, &frm4::optGiallo, &frm4::optBlu, &frm4::optVerde};
