// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "embedded_image.h"

#include <QImageReader>

namespace platform {

QImage embeddedImage(const QString& path, const char* format) {
    QImageReader reader(path, format);
    // Without detection Qt asks only the handler registered for the format.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace platform
