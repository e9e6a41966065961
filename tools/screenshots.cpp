// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws each screen as a lesson would and saves a picture of each window:
//   screenshots OUTPUT_FOLDER
// writes attractor_screen.png, sensitivity_screen.png, butterfly_screen.png.
// The screens run on the tests' fake services: their timers fire at once, so
// that a whole cobweb search takes no time, and nothing is shown or opened.

#include "fake_services.h"
#include "frm4.h"
#include "frm_attrattori.h"
#include "frm_oscilla.h"
#include "screen_controls.h"
#include "screen_registry.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QPixmap>

#include <cstdio>

namespace {

bool save(QWidget& screen, const QDir& folder, const QString& name) {
    QCoreApplication::processEvents();
    const QString path = folder.filePath(name);
    if (!screen.grab().save(path, "PNG")) {
        // NOLINTNEXTLINE(cert-err33-c): stderr is the only channel; the exit status says the rest
        std::fprintf(stderr, "screenshots: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        // NOLINTNEXTLINE(cert-err33-c): stderr is the only channel; the exit status says the rest
        std::fputs("usage: screenshots OUTPUT_FOLDER\n", stderr);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // Installed for its lifetime, which spans the screens'.
    fixture::FakeServices services;

    ScreenRegistry screens;
    screens.start();

    frmAttrattori& attrattori = screens.attrattori();
    fixture::AttractorControls(attrattori).Text1->setText(QStringLiteral("3,2"));
    attrattori.CmdInizio_Click();
    attrattori.Pic1_MouseDown(1, 0, 60, 100);
    attrattori.Command1_Click();
    attrattori.CmdSpirale_Click();
    services.runWaits();
    attrattori.Pic2_MouseDown(1, 0, 250, 120);
    bool ok = save(attrattori, folder, QStringLiteral("attractor_screen.png"));

    attrattori.cmdAvanti_Click();
    FrmOscilla& oscilla = screens.oscilla();
    oscilla.cmdLogistica_Click();
    oscilla.cmdTraccia_Click();
    oscilla.Picture1_MouseDown(1, 0, 300, 150);
    ok = save(oscilla, folder, QStringLiteral("sensitivity_screen.png")) && ok;

    oscilla.Command3_Click();
    frm4& farfalla = screens.farfalla();
    const fixture::ButterflyControls farfallaUi(farfalla);
    farfallaUi.txtx0->setText(QStringLiteral("0.123"));
    farfalla.cmdVai_Click();
    farfallaUi.optVerde->setChecked(true);
    farfallaUi.txtx0->setText(QStringLiteral("0.1231"));
    farfalla.cmdVai_Click();
    farfalla.pic1_MouseDown(1, 0, 200, 100);
    ok = save(farfalla, folder, QStringLiteral("butterfly_screen.png")) && ok;
    return ok ? 0 : 1;
}
