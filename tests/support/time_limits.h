#pragma once

// How long a test gives work that must feel instant. A limit is written as the
// program must meet it in an optimised build; a build whose every memory access is
// checked (the sanitizer suite, unoptimised) runs many times slower, and gets
// that many times longer.
namespace dolvane::test {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr int kSlowdown = 10;
#else
inline constexpr int kSlowdown = 1;
#endif

// `ms` as a test's limit in milliseconds.
constexpr long long withinMs(long long ms) { return ms * kSlowdown; }

}  // namespace dolvane::test
