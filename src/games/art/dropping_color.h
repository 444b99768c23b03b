#pragma once

#include <string>
#include <utility>

#include "platform/base/color.h"

namespace brinko::art {

/// A colour that drops into the colour circle: its place in the game's table, from 0, what it
/// looks like, its id in capitals ("YELLOW", "DARK_GREEN") and the card its answers go on.
struct DroppingColor {
  DroppingColor(int index, Color color, std::string colorId, std::string acchievementId)
      : index(index),
        color(color),
        colorId(std::move(colorId)),
        acchievementId(std::move(acchievementId)) {}

  int index = 0;
  Color color;
  std::string colorId;
  std::string acchievementId;
};

}  // namespace brinko::art
