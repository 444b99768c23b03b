#pragma once

#include <concepts>
#include <span>
#include <vector>

#include "platform/base/random.h"

namespace brinko::kit {

/// What a deck does when every item of a level has been asked.
enum class WhenSpent { Reshuffle, KeepLast };

/// A row of a game's table that a deck can deal: copyable, with the `level` that it is asked at,
/// counted from 1.
template <class Item>
concept DeckRow = std::copyable<Item> && requires(const Item& item) {
  { item.level } -> std::convertible_to<int>;
};

/// A game's items, shuffled once and asked in that order.
template <DeckRow Item>
class Deck final {
 public:
  Deck() = default;
  explicit Deck(std::span<const Item> items, WhenSpent whenSpent = WhenSpent::Reshuffle)
      : unpicked(items.begin(), items.end()), whenSpent(whenSpent) {
    Random::Shuffle(unpicked);
  }

  /// The first item of the level that has not been asked. Throws when the level has none at all.
  Item Take(int level) {
    if (std::ranges::count(unpicked, level, &Item::level) == 0) {
      if (whenSpent == WhenSpent::KeepLast) return At(picked, Count(picked) - 1);
      unpicked.insert(unpicked.end(), picked.begin(), picked.end());
      picked.clear();
      Random::Shuffle(unpicked);
    }
    const auto next = std::ranges::find(unpicked, level, &Item::level);
    picked.push_back(At(unpicked, next - unpicked.begin()));
    unpicked.erase(next);
    return picked.back();
  }

  /// For a wrong answer that deals the board afresh: the next item of the level, while the one
  /// taken last goes back to the head of the line, to be asked again later. When the level has no
  /// other left, that one comes again.
  Item Swap(int level) {
    if (picked.empty()) return Take(level);
    if (std::ranges::count(unpicked, level, &Item::level) == 0) return picked.back();
    Item last = picked.back();
    picked.pop_back();
    Item next = Take(level);
    unpicked.insert(unpicked.begin(), std::move(last));
    return next;
  }

 private:
  std::vector<Item> unpicked;
  std::vector<Item> picked;
  WhenSpent whenSpent = WhenSpent::Reshuffle;
};

}  // namespace brinko::kit
