// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Owns the three screens. The attractor screen exists from the start; the
// other two are created, hidden and loaded, the first time anything of
// theirs is touched. Wires navigation and the hand-off of a chosen R.

#include <QObject>

#include <memory>

class frmAttrattori;
class FrmOscilla;
class frm4;

class ScreenRegistry : public QObject {
    Q_OBJECT
public:
    ScreenRegistry();
    ~ScreenRegistry() override;

    // Shows the attractor screen, centred.
    void start();

    frmAttrattori& attrattori() { return *attrattori_; }
    // Creation on first touch: these create the screen hidden if need be.
    FrmOscilla& oscilla();
    frm4& farfalla();

    bool hasOscilla() const { return oscilla_ != nullptr; }
    bool hasFarfalla() const { return farfalla_ != nullptr; }

    // Writes txtR of the sensitivity screen, creating it hidden if need be.
    void setSensitivityR(const QString& text);

private:
    std::unique_ptr<frmAttrattori> attrattori_;
    std::unique_ptr<FrmOscilla> oscilla_;
    std::unique_ptr<frm4> farfalla_;
};
