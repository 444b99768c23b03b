/*
 * Turns an enumerated tag into its string with a table lookup.
 */
#pragma once

#include "platform/base/errors.h"

namespace brinko {

enum class Tags {
  COMPANION,
  LETTER,
  DRAGGING_OBJ,
  DynamicObject,
  Extra,
  Untagged,
  Citizen,
  CompanionWheelchair
};

/// As it stands in `Object::tag`.
inline std::string TagName(Tags tag) {
  // The names must keep the enum's order, because a tag's value is its index here.
  constexpr std::array kNames{"COMPANION", "LETTER",   "DRAGGING_OBJ", "DynamicObject",
                              "Extra",     "Untagged", "Citizen",      "CompanionWheelchair"};
  return At(kNames, static_cast<int>(tag));
}

}  // namespace brinko
