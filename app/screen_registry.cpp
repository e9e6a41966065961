// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen_registry.h"

#include "embedded_image.h"
#include "frm4.h"
#include "frm_attrattori.h"
#include "frm_oscilla.h"

#include <QIcon>
#include <QPixmap>

namespace {

// The same 16 × 16 circular emblem on every screen.
void giveIcon(QWidget& screen) {
    screen.setWindowIcon(
        QIcon(QPixmap::fromImage(platform::embeddedImage(QStringLiteral(":/icon16.png"), "png"))));
}

} // namespace

// The attractor screen is built in the initialiser list, so attrattori() can dereference the
// pointer at any time after construction.
ScreenRegistry::ScreenRegistry() : attrattori_(std::make_unique<frmAttrattori>()) {
    giveIcon(*attrattori_);
    attrattori_->Load();
    // The lambda calls oscilla() when the signal arrives, not here, so connecting does not build
    // the sensitivity screen.
    connect(attrattori_.get(), &frmAttrattori::showSensitivityScreen, this,
            [this] { oscilla().Show(); });
    connect(attrattori_.get(), &frmAttrattori::rChosen, this, &ScreenRegistry::setSensitivityR);
}

// Defaulted here and not in the header, which only forward-declares the screens: unique_ptr needs
// their complete types to delete them.
ScreenRegistry::~ScreenRegistry() = default;

void ScreenRegistry::start() {
    attrattori_->Show();
}

FrmOscilla& ScreenRegistry::oscilla() {
    if (!oscilla_) {
        // The pointer is set before Load() and the connections, so a call to oscilla() from then
        // on finds this screen and does not build a second one.
        oscilla_ = std::make_unique<FrmOscilla>();
        giveIcon(*oscilla_);
        oscilla_->Load();
        connect(oscilla_.get(), &FrmOscilla::showAttractorScreen, this,
                [this] { attrattori_->Show(); });
        connect(oscilla_.get(), &FrmOscilla::showButterflyScreen, this,
                [this] { farfalla().Show(); });
    }
    return *oscilla_;
}

frm4& ScreenRegistry::farfalla() {
    if (!farfalla_) {
        farfalla_ = std::make_unique<frm4>();
        giveIcon(*farfalla_);
        farfalla_->Load();
        connect(farfalla_.get(), &frm4::showSensitivityScreen, this, [this] { oscilla().Show(); });
    }
    return *farfalla_;
}

// Going through oscilla() lets an R be handed over before the user has ever opened that screen.
void ScreenRegistry::setSensitivityR(const QString& text) {
    oscilla().setChosenR(text);
}
