// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "processor.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <sstream>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#define BENCH_X86 1
#endif

namespace bench {

namespace {

// Describes the processor from CPUID, estimates its clock by timing additions, and reads whether
// the upper vector state is in use. The x86 code depends on BENCH_X86; without it the public
// functions return a fixed line, zero or false. Callers must get true from canReadUpperState
// before they call upperStateInUse, which does not check for itself.
std::string hex(unsigned value) {
    std::ostringstream text;
    text << "0x" << std::uppercase << std::hex << value;
    return text.str();
}

#ifdef BENCH_X86
struct Registers {
    unsigned a = 0, b = 0, c = 0, d = 0;
};

// Zeros when the leaf is beyond the processor's range.
Registers cpuid(unsigned leaf, unsigned subleaf = 0) {
    Registers r;
    if (__get_cpuid_count(leaf, subleaf, &r.a, &r.b, &r.c, &r.d) == 0)
        return Registers{};
    return r;
}

std::string brandString() {
    // The highest extended leaf comes back in a; the name needs all of 0x80000002 to 0x80000004.
    if (cpuid(0x80000000u).a < 0x80000004u)
        return "unknown";
    char brand[49] = {};
    constexpr std::size_t bytesPerLeaf = 16;
    for (std::size_t i = 0; i < 3; ++i) {
        const Registers r = cpuid(0x80000002u + static_cast<unsigned>(i));
        // Copies the four registers as 16 bytes of text, so the fields of Registers must stay in
        // the order a, b, c, d. Three leaves fill 48 bytes and the last stays the terminator.
        std::memcpy(brand + bytesPerLeaf * i, &r, bytesPerLeaf);
    }
    std::string name(brand);
    name.erase(name.find_last_not_of(' ') + 1);
    name.erase(0, name.find_first_not_of(' '));
    return name;
}

std::string hypervisorVendor() {
    // Beyond the basic range that __get_cpuid checks: asked directly.
    Registers r;
    __cpuid(0x40000000u, r.a, r.b, r.c, r.d);
    char vendor[13] = {};
    std::memcpy(vendor, &r.b, 4);
    std::memcpy(vendor + 4, &r.c, 4);
    std::memcpy(vendor + 8, &r.d, 4);
    return vendor;
}

constexpr unsigned osxsaveBit = 1u << 27;
constexpr unsigned hypervisorBit = 1u << 31;
constexpr unsigned xgetbv1Bit = 1u << 2;
constexpr std::uint64_t avxStateBit = 1u << 2;
#endif

} // namespace

std::vector<std::string> processorLines() {
#ifdef BENCH_X86
    const Registers leaf1 = cpuid(1);
    const unsigned baseFamily = (leaf1.a >> 8) & 0xf;
    // The extended family counts only when the base is 0xf: 0xf with 0xa gives 0x19.
    const unsigned family = baseFamily == 0xf ? baseFamily + ((leaf1.a >> 20) & 0xff) : baseFamily;
    const unsigned baseModel = (leaf1.a >> 4) & 0xf;
    // The extended model becomes the high digit: 2 over a base of 1 gives 0x21.
    const unsigned model = baseFamily == 0xf || baseFamily == 0x6
                               ? baseModel | (((leaf1.a >> 16) & 0xf) << 4)
                               : baseModel;
    const bool underHypervisor = (leaf1.c & hypervisorBit) != 0;
    return {"processor: " + brandString(),
            "family " + hex(family) + ", model " + hex(model) + ", stepping " +
                std::to_string(leaf1.a & 0xf),
            std::string("hypervisor: ") +
                (underHypervisor ? "yes (" + hypervisorVendor() + ")" : std::string("no"))};
#else
    return {"processor: not an x86 processor; see /proc/cpuinfo"};
#endif
}

double measuredClockHz() {
#ifdef BENCH_X86
    constexpr int blocks = 1'000'000;
    constexpr int addsPerBlock = 100;
    constexpr int tries = 7;
    // An interruption can only lengthen a try, so the highest rate is kept.
    double best = 0.0;
    for (int t = 0; t < tries; ++t) {
        std::uint64_t v = 0;
        const auto start = std::chrono::steady_clock::now();
        // Each addition needs the previous result, so they cannot overlap, and 100 per block keep
        // the loop's own cost small.
        for (int i = 0; i < blocks; ++i)
            asm volatile(".rept 100\n\taddq $1, %0\n.endr" : "+r"(v));
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (seconds > 0.0)
            best = std::max(best, static_cast<double>(blocks) * addsPerBlock / seconds);
    }
    return best;
#else
    return 0.0;
#endif
}

bool canReadUpperState() {
#ifdef BENCH_X86
    // Leaf 0xd is read only once leaf 0 shows that it exists.
    return (cpuid(1).c & osxsaveBit) != 0 && cpuid(0).a >= 0xd &&
           (cpuid(0xd, 1).a & xgetbv1Bit) != 0;
#else
    return false;
#endif
}

bool upperStateInUse() {
#ifdef BENCH_X86
    std::uint32_t low = 0;
    std::uint32_t high = 0;
    asm volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(1));
    return (low & avxStateBit) != 0;
#else
    return false;
#endif
}

} // namespace bench
