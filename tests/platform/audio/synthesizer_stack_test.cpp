#include "platform/audio/synthesizer_stack.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace brinko {
namespace {

/// Reads on from `from` as the synthesiser reads past a clause's end: character by character, a
/// lead byte taking its continuation bytes with it, up to a space.
[[gnu::noinline, clang::no_sanitize("address")]] const volatile unsigned char* ReadToSpace(
    const volatile unsigned char* from) {
  for (const volatile unsigned char* at = from;;) {
    const unsigned char lead = *at;
    if (lead == ' ') return at;
    at += lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
  }
}

/// A clause's last word with no space after it, in a frame below the call.
[[gnu::noinline]] const volatile unsigned char* ReadPastAClause() {
  volatile unsigned char clause[256];
  for (size_t i = 0; i < sizeof clause; ++i)
    clause[i] = i < 8 ? "gigantes"[i] : 1;
  return ReadToSpace(clause + 8);
}

/// Leaves no space in the stack below the caller.
[[gnu::noinline]] void FillStackBelow() {
  volatile unsigned char below[16384];
  for (volatile unsigned char& byte : below)
    byte = 1;
}

TEST(SynthesizerStack, AReadPastAClauseEndsAboveTheCallAndBelowItsCaller) {
  FillStackBelow();
  volatile unsigned char caller = 1;
  const volatile unsigned char* end = AboveSpaces([] { return ReadPastAClause(); });
  EXPECT_EQ(*end, ' ');
  EXPECT_LT(reinterpret_cast<uintptr_t>(end), reinterpret_cast<uintptr_t>(&caller));
}

}  // namespace
}  // namespace brinko
