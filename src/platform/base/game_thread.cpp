/*
 * Tallies what the marked thread pays for, as totals and the first few names. Count leaves out
 * other threads and whatever happens while a PayingAhead lives. The totals and the mark are
 * atomic, so other threads may read them; the names and the nesting count are not.
 */
#include "platform/base/game_thread.h"

#include <atomic>
#include <thread>
#include <utility>

namespace brinko::GameThread {
namespace {

std::atomic<std::thread::id> marked{};
std::atomic<int> totals[4]{};
/// Only the game thread changes it.
int payingAhead = 0;
/// Only the game thread writes them.
std::vector<std::string> names;
constexpr size_t kMostNames = 16;
// Indexed by Cost, so the order must match.
constexpr std::string_view kVerbs[] = {"decoded", "first sent", "built", "began"};

}  // namespace

void Mark() {
  marked = std::this_thread::get_id();
}

bool IsIt() {
  const std::thread::id game = marked;
  return game == std::thread::id() || game == std::this_thread::get_id();
}

void Count(Cost cost, std::string_view what) {
  if (!IsIt() || payingAhead > 0) return;
  ++totals[static_cast<int>(cost)];
  // Totals go on rising past the sixteenth name; TakeNames makes room again.
  if (names.size() < kMostNames)
    names.push_back(std::string(kVerbs[static_cast<int>(cost)]) + " " + std::string(what));
}

Costs Total() {
  return {totals[0], totals[1], totals[2], totals[3]};
}

PayingAhead::PayingAhead() {
  if (IsIt()) ++payingAhead;
}

PayingAhead::~PayingAhead() {
  if (IsIt()) --payingAhead;
}

std::vector<std::string> TakeNames() {
  return std::exchange(names, {});
}

}  // namespace brinko::GameThread
