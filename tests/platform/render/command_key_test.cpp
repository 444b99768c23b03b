#include <gtest/gtest.h>

#include "platform/render/gl/view_key.h"

namespace brinko::gl {
namespace {

struct Shape {
  Rect rect{{10, 20}, {60, 40}};
  RoundedShape rounded{.radii = CornerRadii::All(8)};
  Color color = Color::Hex(0x3366CC);
  Rect uv = kWholeTexture;
};

/// Of a rounded shape's command, drawn after `before` others in the same list, of another paint.
size_t KeyOf(const Shape& shape, int before = 0) {
  RenderQueue::ListItem item{.order = {}, .list = DrawList(1, true)};
  for (int other = 0; other < before; ++other)
    item.list.AddRounded({{0, 0}, {5, 5}}, {}, kWhite, {.additive = other % 2 == 0});
  item.list.AddRounded(shape.rect, shape.rounded, shape.color, {}, shape.uv);
  return HashedCommandKey(item, item.list.Commands().back());
}

TEST(CommandKey, EveryPartOfAVertexTellsShapesApart) {
  const size_t plain = KeyOf({});
  // Each changes another part of the vertices: place, texture coordinates, colour, the shape's
  // box, its corners, and its border and softness.
  const auto changed = [](auto change) {
    Shape shape;
    change(shape);
    return shape;
  };
  const std::pair<const char*, Shape> others[] = {
      {"place", changed([](Shape& s) { s.rect.min.x += 1; })},
      {"texture", changed([](Shape& s) { s.uv.min.y = 0.25f; })},
      {"colour", changed([](Shape& s) { s.color.a = 0.5f; })},
      {"size", changed([](Shape& s) { s.rect.size.y += 2; })},
      {"corners", changed([](Shape& s) { s.rounded.radii.bottomLeft = 3; })},
      {"border", changed([](Shape& s) { s.rounded.border = 2; })},
      {"softness", changed([](Shape& s) { s.rounded.softness = 1.5f; })},
  };
  for (const auto& [name, shape] : others)
    EXPECT_NE(KeyOf(shape), plain) << name;
  // The same shape later in a list, after others, paints the same pixels.
  EXPECT_EQ(KeyOf({}, 3), plain);
}

}  // namespace
}  // namespace brinko::gl
