#include "frm4.h"

#include "fonts.h"
#include "services.h"
#include "site.h"

using namespace platform;

frm4::frm4() : Form(QStringLiteral("Effetto farfalla - dal sito ") + siteUrl, 7875, 7170) {
    const QFont bold = layoutFont(FontFace::SansSerif, 8.25);
    cmdEnd = new CommandButton(this, QStringLiteral("FINE"), qRgb(255, 128, 0),
                               {4440, 120, 615, 255}, bold);
    Command2 = new CommandButton(this, QStringLiteral("Indietro"), qRgb(255, 128, 0),
                                 {5160, 120, 975, 255}, bold);
    connect(cmdEnd, &QPushButton::clicked, this, &frm4::cmdEnd_Click);
    connect(Command2, &QPushButton::clicked, this, &frm4::Command2_Click);
}

void frm4::Load() {}

void frm4::cmdEnd_Click() { endProgram(); }

void frm4::Command2_Click() {
    Hide();
    emit showSensitivityScreen();
}
