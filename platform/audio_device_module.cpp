// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The device from its module. The installed program takes the installed
// module; one run from its build folder takes that build's, and no other
// path is tried.

#include "audio_device.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QString>

namespace platform {

namespace {

QString modulePath() {
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString buildFolder = QStringLiteral(ATTRATTORI_BUILD_FOLDER "/");
    if (programFolder.startsWith(buildFolder))
        return QStringLiteral(ATTRATTORI_AUDIO_MODULE_BUILT);
    return QDir(programFolder).filePath(QStringLiteral(ATTRATTORI_AUDIO_MODULE_INSTALLED));
}

} // namespace

std::unique_ptr<SoundOutput> makeAudioDevice() {
    QLibrary module(modulePath());
    const auto make = reinterpret_cast<MakeAudioDevice>(module.resolve(makeAudioDeviceName));
    return std::unique_ptr<SoundOutput>(make != nullptr ? make() : nullptr);
}

} // namespace platform
