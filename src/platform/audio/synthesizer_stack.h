#pragma once

#include <cstring>

namespace brinko {

/// Runs a call into the speech synthesiser with a band of spaces in this frame, above all of the
/// synthesiser's own. Matching a spelling rule whose context runs past a clause's last word, the
/// synthesiser reads on beyond the clause's end, up its stack, until it meets a space. What it
/// reads there was left by earlier calls; where none of it is a space (our callback's allocations
/// write there between clauses), the read runs off the end of the thread's stack and the process
/// dies. The band ends that read within this frame, which stays on the thread's stack under the
/// address checker too.
template <typename Call>
[[gnu::noinline]] __attribute__((no_sanitize("address"))) auto AboveSpaces(const Call& call) {
  char spaces[64];
  std::memset(spaces, ' ', sizeof spaces);
  // The band is written before the call and kept until it returns.
  asm volatile("" : : "r"(spaces) : "memory");
  auto result = call();
  asm volatile("" : : "r"(spaces) : "memory");
  return result;
}

}  // namespace brinko
