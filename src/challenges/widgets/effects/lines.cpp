/*
 * Draws a line as one quad for each pair of neighbouring points, and runs an image that searches
 * for its pivot. The search turns and grows the hidden image in each physics step; a trigger ends
 * it, and the colour saved in `Wake` returns once `isDue` agrees.
 */
#include "challenges/widgets/effects/lines.h"

#include "platform/physics/collider_2d.h"
#include "platform/render/draw_list.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"

namespace brinko {

void LineRendererHUD::Draw(DrawList& list, const Rect& rect, Color shade) {
  // A grid size below 1 counts as 1, which avoids a division by zero.
  const Vec2 cell = rect.size / Vec2(glm::max(gridSize, 1));
  const auto corner = [shade](Vec2 point) {
    return DrawVertex{.position = Vec3(point, 0), .color = shade};
  };
  for (int index = 1; index < Count(points); ++index) {
    const Vec2 from = points[index - 1] * cell;
    const Vec2 to = points[index] * cell;
    // At right angles to the segment: from (0, 0) to (10, 0) with a thickness of 4 it is (0, 2).
    const Vec2 side = Normalized(Vec2(from.y - to.y, to.x - from.x)) * thickness / 2.0f;
    list.AddQuads(
        std::array{corner(from - side), corner(from + side), corner(to + side), corner(to - side)});
  }
}

void Group_Line_Connector::Wake() {
  initColor = std::exchange(object->Get<Image>()->color, kWhite.WithAlpha(0));
}

void Group_Line_Connector::Start() {
  object->GetOrAdd<BoxCollider2D>().size = object->Rect().Size();
  // An angle of 350 counts as -10 and turns upwards, while 10 turns downwards.
  direction = DeltaAngle(0, object->LocalEuler().z) < 0 ? 1 : -1;
}

void Group_Line_Connector::FixedUpdate() {
  if (!foundTarget) {
    object->Rotate({0, 0, direction * 100 * Time::kPhysicsStep});
    object->Rect().SetSize(object->Rect().Size() + Vec2(0, Time::kPhysicsStep / 10));
  } else if (isDue && isDue()) {
    object->Get<Image>()->color = initColor;
  }
}

void Group_Line_Connector::OnTriggerEnter2D(Collider2D& other) {
  if (other.object->name != "LinesPivot") return;
  foundTarget = true;
  other.object->DestroyAfter(2);
}

}  // namespace brinko
