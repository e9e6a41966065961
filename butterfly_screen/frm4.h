#pragma once
// The butterfly screen.

#include "controls.h"
#include "form.h"

class frm4 : public platform::Form {
    Q_OBJECT
public:
    frm4();
    void Load() override;

    platform::CommandButton* cmdEnd;
    platform::CommandButton* Command2;

    void cmdEnd_Click();
    void Command2_Click();

signals:
    void showSensitivityScreen();
};
