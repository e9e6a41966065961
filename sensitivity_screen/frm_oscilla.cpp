#include "frm_oscilla.h"

#include "fonts.h"
#include "services.h"
#include "site.h"

using namespace platform;

FrmOscilla::FrmOscilla()
    : Form(QStringLiteral("Attrattori e curva logistica - dal sito ") + siteUrl, 9465, 7590) {
    const QFont bold = layoutFont(FontFace::SansSerif, 8.25);
    CmdIndietro = new CommandButton(this, QStringLiteral("Indietro"), qRgb(192, 64, 0),
                                    {120, 0, 855, 255}, bold);
    Command3 = new CommandButton(this, QStringLiteral("Effetto farfalla"), qRgb(0, 192, 0),
                                 {1080, 0, 1695, 255}, bold);
    CmdFine = new CommandButton(this, QStringLiteral("Fine"), qRgb(192, 64, 0),
                                {6240, 0, 975, 255}, bold);
    txtR = makeTextBox(this, QStringLiteral("2.00"), {8400, 120, 615, 285}, bold);
    connect(CmdIndietro, &QPushButton::clicked, this, &FrmOscilla::CmdIndietro_Click);
    connect(Command3, &QPushButton::clicked, this, &FrmOscilla::Command3_Click);
    connect(CmdFine, &QPushButton::clicked, this, &FrmOscilla::CmdFine_Click);
}

void FrmOscilla::Load() {}

void FrmOscilla::CmdIndietro_Click() {
    Hide();
    emit showAttractorScreen();
}

void FrmOscilla::Command3_Click() {
    Hide();
    emit showButterflyScreen();
}

void FrmOscilla::CmdFine_Click() { endProgram(); }
