// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Written by orbit_reference.py (mpmath): the butterfly orbit's values from
// the screen's start point and from one a ten-thousandth above it, step 1 to
// 63, each an exact hexadecimal Double.

#include <cstdint>

// Supplies the expected side of the comparison in orbit_values.cpp: that program walks the table,
// passes each x0 with steps 1 to 63 to logistic::orbitValue and compares the result with the
// stored value bit for bit. There is no tolerance, so changing one last hex digit here makes the
// program report a difference and end with status 1. A start point and its 63 values belong
// together and must be replaced together.
struct ReferenceOrbit {
    // Label printed at the head of each output line; the iteration starts from x0, so the two have
    // to agree.
    const char* text;
    // The decimal of text as a Double: 0x1.f7ced916872b0p-4 is about 1.968 ÷ 16 = 0.123.
    double x0;
    // Step i is at index i − 1; the start point itself is not stored. The length matches the loop
    // bound in orbit_values.cpp, and a shorter initialiser would compile and leave the rest at
    // 0.0.
    double values[63];
};

// Thirteen hex digits after the point are the 52 fraction bits of a Double, so no literal is
// rounded when read. First entry, step 1: 4·0.123·0.877 = 0.431484, stored as
// 0x1.b9d6f112fd32ap-2.
constexpr ReferenceOrbit referenceOrbits[] = {
    {"0.123",
     0x1.f7ced916872b0p-4,
     {
         0x1.b9d6f112fd32ap-2, 0x1.f662c2a04cd70p-1, 0x1.2de0bda55a091p-4, 0x1.17a1197125d0cp-2,
         0x1.9689ed7779fe8p-1, 0x1.4ef426cfedc76p-1, 0x1.cf4c9efe91ba6p-1, 0x1.608bffc619cafp-2,
         0x1.ce575993efc8ap-1, 0x1.66bd381fa0cf8p-2, 0x1.d21f8dd511179p-1, 0x1.4e20ddab1f1afp-2,
         0x1.c234d804e3027p-1, 0x1.b2af76c07abb0p-2, 0x1.f4533a0cdc461p-1, 0x1.6d13e48cce14bp-4,
         0x1.4c89c8d898437p-2, 0x1.c118bc24005c6p-1, 0x1.b966c7b71af81p-2, 0x1.f643ecc1e79efp-1,
         0x1.31962f5d1a916p-4, 0x1.1ac9bc0da45eap-2, 0x1.9962ef7b09bbfp-1, 0x1.48312f056845ep-1,
         0x1.d74897dd4563ep-1, 0x1.2bd3ee974785cp-2, 0x1.a8137fdd4cd85p-1, 0x1.234cd353f4a1fp-1,
         0x1.f643d152f465fp-1, 0x1.3199d85331f4dp-4, 0x1.1acc91ab36020p-2, 0x1.9965c5fefbe79p-1,
         0x1.482b0a9b7256fp-1, 0x1.d74ec72d729ffp-1, 0x1.2ba4df233aa16p-2, 0x1.a7f03eae7fdd3p-1,
         0x1.23b43e0832f28p-1, 0x1.f61082fc5c60ep-1, 0x1.38a0f88e9d147p-4, 0x1.2026159994b36p-2,
         0x1.9eb821830bf87p-1, 0x1.3c86a26447f72p-1, 0x1.e4be14ed2bd32p-1, 0x1.aeb1d82bff21fp-3,
         0x1.49a7e96da8db8p-1, 0x1.c9f407050fd7ap-1, 0x1.2863e8576ac5cp-2, 0x1.4a7aa2aa05321p-1,
         0x1.0be9c1cb4cf32p-5, 0x1.b453983839ccdp-1, 0x1.b3e0534966085p-2, 0x1.7f22c670023f2p-1,
         0x1.d2725c7517526p-1, 0x1.b2daa7e744877p-1, 0x1.0a9df20792ffcp-1, 0x1.ffee4a57cb822p-1,
         0x1.f34be372e9aa5p-1, 0x1.941199dd4ec94p-2, 0x1.848a082f08aa5p-1, 0x1.6675be84726dep-1,
         0x1.44318c9eed93ap-1, 0x1.ea2bbc62818c0p-1, 0x1.f8a96bffa833bp-1,
     }},
    {"0.1231",
     0x1.f837b4a2339c1p-4,
     {
         0x1.ba25fe6c57163p-2, 0x1.f67860bfdbb9fp-1, 0x1.2b46d746d484cp-4,  0x1.1568ee5f36428p-2,
         0x1.9483bd5021267p-1, 0x1.53aed2a01b565p-1, 0x1.c94a58125eb09p-1,  0x1.86e8b070799c9p-2,
         0x1.e35c7a557738fp-1, 0x1.b096ed22356d6p-3, 0x1.553735f86eaf0p-1,  0x1.c744948194bedp-1,
         0x1.93913afd48ceap-2, 0x1.e9092cebe6e9ep-1, 0x1.5ef25f3329901p-3,  0x1.22ceeafa30c41p-1,
         0x1.f688c4ad0d1ebp-1, 0x1.294dcf1dbd1b2p-4, 0x1.13b974fa9aa59p-2,  0x1.92f6ee1edd578p-1,
         0x1.5742d46ba4c7ap-1, 0x1.c48304593c79cp-1, 0x1.a49c791fc0decp-2,  0x1.efb00bb57d4f0p-1,
         0x1.f95d0de6751b9p-4, 0x1.bb030cb4cee8bp-2, 0x1.f6b451ac189c6p-1,  0x1.240f27b09e079p-4,
         0x1.0f3c11e405d34p-2, 0x1.8ec7f388d07b6p-1, 0x1.60bafe46890b2p-1,  0x1.b6e62e3dc8ec4p-1,
         0x1.f54e3d37c20d3p-2, 0x1.ffc6c1f82ba93p-1, 0x1.c93cd321e7e41p-10, 0x1.c8db21d99c8cep-8,
         0x1.c53857f1fd9a4p-6, 0x1.b91bee307db07p-4, 0x1.8935ae611fce4p-2,  0x1.e498193b13bbbp-1,
         0x1.a16fde766c87cp-3, 0x1.4b09e777107d1p-1, 0x1.d25037bdd36f5p-1,  0x1.429de9b7bae97p-2,
         0x1.c155f11096b7ap-1, 0x1.dfbd485cf0f20p-2, 0x1.f383b983a4b58p-1,  0x1.f3dc2bdbb6458p-3,
         0x1.dbf68987a2273p-9, 0x1.a0d237b629ee2p-2, 0x1.0a34bd7db1bb2p-4,  0x1.9bd734e7e4c84p-6,
         0x1.0a66a21ac7091p-2, 0x1.dddd7fcafdfa1p-3, 0x1.726f7204934d3p-1,  0x1.ae87dea777acfp-1,
         0x1.2905b9e4143d8p-2, 0x1.f4fb44be2072fp-2, 0x1.13876fc6ae30ap-1,  0x1.ffbb0eba66c65p-3,
         0x1.d7801c51080ddp-1, 0x1.18059f3747e27p-7, 0x1.20d2dc5ceaa39p-1,
     }},
};
