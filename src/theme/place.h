#pragma once

#include <string>

#include "platform/scene/object.h"

namespace brinko::theme {

/// Design units, in canvas units. Every screen is at least 180 by 355 design units (the phone is
/// 180 by 390, the tablet 222 by 355), so one set of numbers fits them all. Every length and font
/// size that a builder takes is in design units.
float Units(float design);
Vec2 Units(Vec2 design);

/// Where an element lies in its parent. The default fills it.
///
///     {.y = 0.6f, .w = 80, .h = 80}                       a square, somewhat above the middle
///     {.x = 1, .y = 1, .w = 26, .h = 26, .dx = -18, .dy = -18}    in the top right corner
///     {.y = 0.2f, .w = -16, .h = 40}                      a band with a margin of 8 on each side
struct Place {
  /// The centre, as shares of the parent from its bottom left corner.
  float x = 0.5f;
  float y = 0.5f;
  /// The size; zero or less is added to the parent's own.
  float w = 0;
  float h = 0;
  /// Moves the centre.
  float dx = 0;
  float dy = 0;
  /// The size as a share of the parent's, to which `w` and `h` then add.
  float spanX = 0;
  float spanY = 0;
};

void PlaceAt(Object& object, const Place& place);

/// An empty rectangle.
Object& AddBox(Object& parent, std::string name, const Place& place = {});

}  // namespace brinko::theme
