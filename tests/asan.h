// SELVORA_ASAN is defined when the tests are built with AddressSanitizer, as
// gcc and clang each announce it.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define SELVORA_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SELVORA_ASAN 1
#endif
#endif
