/*
 * Keeps a fractional count of turns per key and tops it up from elapsed time whenever Take touches
 * it, so no timer is needed. One mutex guards the map in each Throttle.
 */
#include "tools/server/throttle.h"

#include <algorithm>

namespace brinko::server {
namespace {

/// Beyond this many keys, those whose turns are all back are forgotten.
constexpr size_t kRememberedKeys = 10000;

}  // namespace

Throttle::Throttle(int allowed, std::chrono::seconds window)
    : allowed(allowed), perSecond(allowed / std::chrono::duration<double>(window).count()) {}

// With 10 turns per 60 seconds, 3 seconds add half a turn, never rising above the allowance.
void Throttle::Refill(Turns& turns, Clock::time_point now) const {
  const double seconds = std::chrono::duration<double>(now - turns.counted).count();
  turns.left = std::min(allowed, turns.left + seconds * perSecond);
  turns.counted = now;
}

bool Throttle::Take(const std::string& key) {
  const Clock::time_point now = Clock::now();
  const std::scoped_lock held(lock);
  if (keys.size() > kRememberedKeys) {
    for (auto entry = keys.begin(); entry != keys.end();) {
      Refill(entry->second, now);
      // A full entry equals a new one, so forgetting it changes nothing for its key.
      entry = entry->second.left >= allowed ? keys.erase(entry) : std::next(entry);
    }
  }
  Turns& turns = keys.try_emplace(key, Turns{allowed, now}).first->second;
  Refill(turns, now);
  if (turns.left < 1) return false;
  turns.left -= 1;
  return true;
}

bool Throttle::TakeBoth(const std::string& account, Throttle& addresses,
                        const std::string& address) {
  // The account goes first, so its refusal costs the address nothing. The two locks are never held
  // together.
  if (!Take(account)) return false;
  if (addresses.Take(address)) return true;
  Return(account);
  return false;
}

void Throttle::Return(const std::string& key) {
  const std::scoped_lock held(lock);
  // A forgotten key was already full, so there is nothing to give back.
  if (const auto found = keys.find(key); found != keys.end()) {
    found->second.left = std::min(allowed, found->second.left + 1);
  }
}

}  // namespace brinko::server
