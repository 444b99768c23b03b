#pragma once

#include "challenges/widgets/helpers/physics_stepped.h"
#include "platform/physics/handlers.h"
#include "platform/ui/graphic.h"

namespace brinko {

/// A line through points of a grid that is laid over its element, counted from the pivot.
class LineRendererHUD final : public Graphic {
 public:
  LineRendererHUD() { takesTouches = false; }

  glm::ivec2 gridSize{1};
  float thickness = 1;
  std::vector<Vec2> points;

  void Draw(DrawList& list, const Rect& rect, Color shade) override;
};

/// An image that swings round unseen, growing, until its 2D box touches an object named
/// "LinesPivot". It needs a `Body2D`.
class Group_Line_Connector final : public PhysicsStepped, public TriggerHandler2D {
 public:
  /// Given by the game: whether a line that has found its pivot may show now.
  std::function<bool()> isDue;
  bool foundTarget = false;

  void Wake() override;
  void Start() override;
  void OnTriggerEnter2D(Collider2D& other) override;

 private:
  void FixedUpdate() override;

  Color initColor;
  float direction = 1;
};

}  // namespace brinko
