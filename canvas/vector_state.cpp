// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vector_state.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace canvas {

#if defined(__x86_64__) || defined(__i386__)

namespace {

// Only this function is VEX-encoded; it runs only where AVX is usable (the
// check includes the system's support of the AVX state).
__attribute__((target("avx"))) void zeroUpper() {
    _mm256_zeroupper();
}

} // namespace

void clearUpperVectorState() {
    static const bool hasAvx = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx") != 0;
    }();
    if (hasAvx)
        zeroUpper();
}

#else

void clearUpperVectorState() {}

#endif

} // namespace canvas
