#pragma once
// ZOP_ADDRESS_SANITIZER is 1 in a build with AddressSanitizer: GCC names one with a macro,
// clang with a feature.
#if defined(__SANITIZE_ADDRESS__)
#define ZOP_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZOP_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef ZOP_ADDRESS_SANITIZER
#define ZOP_ADDRESS_SANITIZER 0
#endif
