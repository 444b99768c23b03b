#pragma once

#include <span>
#include <string>
#include <vector>

#include "games/numbers/sets/sets_game.h"

namespace brinko::sum_sets {

using sets::NumberEquation;

/// One activity of the sum of sets.
struct Variant {
  std::string slug;
  /// "UAC_" + this is its card.
  std::string cardCode;
  /// The numbers on the cards.
  int countFrom = 0;
  int countTo = 0;
  std::vector<std::string> objects;
  /// Whether the objects' ids lose the "_cl" or "_pelota" of a variant.
  bool normalizeId = true;
  std::vector<NumberEquation> equations;

  std::string Card() const { return "UAC_" + cardCode; }
};

std::span<const Variant> Variants();

/// The variant as the app's mode plays it: one partner-book edition counts to a hundred, and
/// two others show objects of their own.
Variant Edition(const Variant& variant);

/// The equations of the edition that counts to a hundred, and its card range.
const Variant& HundredEdition();

}  // namespace brinko::sum_sets
