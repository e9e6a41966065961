// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The attractor screen: the parabola and the cobweb search on the left plot,
// the bifurcation diagram and the choice of R on the right one, the site link.

#include "attractor_plot_text.h"
#include "cobweb.h"
#include "controls.h"
#include "form.h"
#include "line_control.h"
#include "picture_box.h"
#include "screen_layout.h"
#include "sequence_stack.h"

#include <array>
#include <cstdint>
#include <optional>

// The warning shown, before the curves are drawn, when R is not above 0 and
// below 4.
inline const char* const rangeWarning = "Inserire un numero positivo minore di 4";

class frmAttrattori : public platform::Form {
    Q_OBJECT
public:
    frmAttrattori();
    void Load() override;

    // The form-level values, for a look from outside.
    struct FormValues {
        double R;
        float x0;
        std::int16_t stopFlag;
    };
    FormValues formValues() const { return {R, x0, stopFlag}; }

    void cmdAvanti_Click();
    void cmdEnd_Click();
    void CmdInizio_Click();
    void CmdSpirale_Click();
    void CmdStop_Click();
    void Command1_Click();
    void Pic1_MouseDown(int button, int shift, float X, float Y);
    void Pic2_MouseDown(int button, int shift, float X, float Y);
    void lblsito_MouseMove();
    void lblsito_Click();

signals:
    // "Traccia attrattori": the screen has hidden itself; show the sensitivity screen.
    void showSensitivityScreen();
    // A chosen R, as text, for txtR of the sensitivity screen.
    void rChosen(const QString& text);

protected:
    void Form_MouseMove() override;

private:
    platform::CommandButton* cmdAvanti;
    platform::PictureBox* Pic1;
    platform::PictureBox* Pic2;
    platform::Label* Lblx;
    // Index 0 labels the axes of Pic1, index 1 those of Pic2.
    std::array<platform::Label*, 2> Label9;
    std::array<platform::Label*, 2> Label7;
    std::array<platform::Label*, 2> Label8;
    platform::Label* Lbl3;
    platform::Label* Lbl35;
    platform::Label* Label5;
    platform::MultiLineTextBox* Text1;
    platform::Label* Label2;
    platform::Label* Label4;
    platform::Label* Label1;
    platform::Label* lblRis;
    platform::Label* LblDiff;
    platform::CommandButton* CmdInizio;
    platform::CommandButton* CmdSpirale;
    platform::CommandButton* Command1;
    platform::CommandButton* CmdStop;
    platform::Label* lblAttra;
    platform::CommandButton* cmdEnd;
    platform::Label* Label3;
    platform::Label* lblsito;
    platform::Label* Label6;
    platform::LineControl* Line1;
    platform::LineControl* Line2;
    platform::LineControl* Line3;
    platform::LineControl* Line4;
    platform::LineControl* Line5;
    platform::LineControl* Line6;
    platform::LineControl* Line7;
    platform::LineControl* Line8;
    platform::LineControl* Line9;
    platform::LineControl* Line10;
    platform::LineControl* Line11;
    platform::LineControl* Line12;

    // Form-level values, zero when the screen is created.
    double R = 0;
    float x0 = 0;
    std::int16_t stopFlag = 0; // 0 clear, -1 set

    // The controls and axis lines, bound to the members above.
    platform::ScreenLayout layout();
    // The bifurcation diagram over Pic2's background picture.
    void logistica();
    // What a screen reader says of a search's end.
    QString searchEndText(SearchEnd end, const CobwebSearch& search) const;

    // What the plots show, in words for a screen reader.
    std::optional<AttractorPlotText> plotsText_;
    // The cobweb searches under way, the latest on top; last, so that they
    // end before the controls they draw on and caption.
    platform::SequenceStack searches_;
};
