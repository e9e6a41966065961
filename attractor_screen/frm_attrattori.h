#pragma once
// The attractor screen.

#include "controls.h"
#include "form.h"

class frmAttrattori : public platform::Form {
    Q_OBJECT
public:
    frmAttrattori();
    void Load() override;

    platform::CommandButton* cmdAvanti;
    platform::CommandButton* cmdEnd;

    void cmdAvanti_Click();
    void cmdEnd_Click();

signals:
    // "Traccia attrattori": the screen has hidden itself; show the sensitivity screen.
    void showSensitivityScreen();
    // A chosen R, as text, for txtR of the sensitivity screen.
    void rChosen(const QString& text);
};
