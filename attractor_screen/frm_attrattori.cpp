#include "frm_attrattori.h"

#include "fonts.h"
#include "services.h"
#include "site.h"

using namespace platform;

frmAttrattori::frmAttrattori()
    : Form(QStringLiteral("Metodo degli attrattori e curva logistica - dal sito ") + siteUrl,
           9495, 8205) {
    const QFont sans = layoutFont(FontFace::SansSerif, 8.25);
    cmdAvanti = new CommandButton(this, QStringLiteral("Traccia attrattori"), qRgb(192, 64, 0),
                                  {600, 120, 1575, 375}, sans);
    cmdEnd = new CommandButton(this, QStringLiteral("FINE"), qRgb(192, 64, 0),
                               {240, 6360, 2775, 375}, sans);
    connect(cmdAvanti, &QPushButton::clicked, this, &frmAttrattori::cmdAvanti_Click);
    connect(cmdEnd, &QPushButton::clicked, this, &frmAttrattori::cmdEnd_Click);
}

void frmAttrattori::Load() {}

void frmAttrattori::cmdAvanti_Click() {
    Hide();
    emit showSensitivityScreen();
}

void frmAttrattori::cmdEnd_Click() { endProgram(); }
