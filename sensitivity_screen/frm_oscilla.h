#pragma once
// The sensitivity screen.

#include "controls.h"
#include "form.h"

#include <QLineEdit>

class FrmOscilla : public platform::Form {
    Q_OBJECT
public:
    FrmOscilla();
    void Load() override;

    platform::CommandButton* CmdIndietro;
    platform::CommandButton* Command3;
    platform::CommandButton* CmdFine;
    QLineEdit* txtR;

    void CmdIndietro_Click();
    void Command3_Click();
    void CmdFine_Click();

signals:
    void showAttractorScreen();
    void showButterflyScreen();
};
