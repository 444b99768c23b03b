#include "platform/audio/synthesizer_stack.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace brinko {
namespace {

/// Reads on from `from` as the synthesiser reads past a clause's end: character by character, a
/// lead byte taking its continuation bytes with it, up to a space.
[[gnu::noinline]] __attribute__((no_sanitize("address"))) const volatile unsigned char* ReadToSpace(
    const volatile unsigned char* from) {
  for (const volatile unsigned char* at = from;;) {
    const unsigned char lead = *at;
    if (lead == ' ') return at;
    at += lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
  }
}

// These frames are on the thread's stack under the address checker too.

/// A clause's last word with no space after it, in a frame below the call.
[[gnu::noinline]] __attribute__((no_sanitize("address"))) const volatile unsigned char*
ReadPastAClause() {
  volatile unsigned char clause[256];
  for (size_t i = 0; i < sizeof clause; ++i)
    clause[i] = i < 8 ? "gigantes"[i] : 1;
  return ReadToSpace(clause + 8);
}

/// Leaves no space in the stack below the caller.
[[gnu::noinline]] __attribute__((no_sanitize("address"))) void FillStackBelow() {
  volatile unsigned char below[16384];
  for (volatile unsigned char& byte : below)
    byte = 1;
}

/// What a read past a clause's end, made within the band's call, stops at, and whether that is
/// below the caller's frame.
struct Read {
  unsigned char at = 0;
  bool belowCaller = false;
};

[[gnu::noinline]] __attribute__((no_sanitize("address"))) Read ReadWithinTheBand() {
  FillStackBelow();
  volatile unsigned char caller = 1;
  const volatile unsigned char* end = AboveSpaces([] { return ReadPastAClause(); });
  return {*end, reinterpret_cast<uintptr_t>(end) < reinterpret_cast<uintptr_t>(&caller)};
}

TEST(SynthesizerStack, AReadPastAClauseEndsAboveTheCallAndBelowItsCaller) {
  const Read read = ReadWithinTheBand();
  EXPECT_EQ(read.at, ' ');
  EXPECT_TRUE(read.belowCaller);
}

}  // namespace
}  // namespace brinko
