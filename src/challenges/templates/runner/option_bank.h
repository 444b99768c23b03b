#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "platform/base/random.h"

namespace brinko {

/// Deals each of its options once, in random order, before any comes again.
template <class T>
class ChallengeOptionBank final {
 public:
  explicit ChallengeOptionBank(std::vector<T> options) : options(std::move(options)) {}

  /// All that it holds, in no order.
  const std::vector<T>& Options() const { return options; }

  /// Throws when the bank is empty.
  T GetOption() {
    if (optionIndex == 0) Random::Shuffle(options);
    const T& option = At(options, optionIndex);
    optionIndex = (optionIndex + 1) % Count(options);
    return option;
  }

  /// The next that is accepted; those before it are used up.
  template <std::predicate<const T&> Accept>
  std::optional<T> GetOption(Accept accept) {
    for (int draw = 0; draw < Count(options); ++draw) {
      if (T option = GetOption(); accept(option)) return option;
    }
    // Draws on both sides of a shuffle can pass an option over.
    const auto missed = std::ranges::find_if(options, accept);
    return missed == options.end() ? std::nullopt : std::optional(*missed);
  }

 private:
  std::vector<T> options;
  int optionIndex = 0;
};

/// Templates that share a bank share its cycle.
template <class T>
using Banks = std::vector<std::shared_ptr<ChallengeOptionBank<T>>>;

/// From one of the banks, at random.
template <class T>
T GetOption(const Banks<T>& banks) {
  return Random::Pick(banks)->GetOption();
}

template <class T, std::predicate<const T&> Accept>
std::optional<T> GetOption(Banks<T> banks, Accept accept) {
  Random::Shuffle(banks);
  for (const auto& bank : banks) {
    if (std::optional<T> option = bank->GetOption(accept)) return option;
  }
  return std::nullopt;
}

/// For one board. With exclusion no two share an `exclusionId`; it throws when too few differ.
template <class T>
std::vector<T> GetOptions(const Banks<T>& banks, int count, bool useExclusion) {
  std::vector<T> drawn;
  std::set<std::string> excluded;
  const auto isNew = [&](const T& option) { return !excluded.contains(option.exclusionId); };
  while (Count(drawn) < count) {
    drawn.push_back(useExclusion ? GetOption(banks, isNew).value() : GetOption(banks));
    excluded.insert(drawn.back().exclusionId);
  }
  return drawn;
}

}  // namespace brinko
