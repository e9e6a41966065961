// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The upper halves of the vector registers.
//
// Qt's AVX2 fills (QImage::fill, QPainter::fillRect through the raster
// engine) return with them in use. Until they are cleared, every
// legacy-SSE instruction of the baseline x86-64 build carries a false
// dependency on its destination: the diagrams' conversions cost six times
// as much. Code that runs long after a Qt call clears them first.

namespace canvas {

// vzeroupper where the processor has AVX; nothing elsewhere.
void clearUpperVectorState();

} // namespace canvas
