#pragma once

#include <string>
#include <vector>

#include "platform/base/color.h"
#include "platform/scene/event.h"
#include "platform/ui/pointer_handlers.h"

namespace brinko::space_time {

/// A plane figure: its corners in a unit box about the origin, in drawing order, the type letter of
/// each side (sides of one letter are as long), and a stretch of its own.
struct ShapeGenerationData {
  std::string shapeName;
  std::vector<Vec2> verticesPos;
  std::vector<std::string> sidesTypes;
  Vec2 scaleMod{0};

  /// "A" where the figure gives no types.
  std::string SideType(int side) const;
};

/// Builds a plane figure of dots for its corners and bars for its sides, under its own object,
/// turned to a chance angle, and keeps which of them the child has placed. Side i joins vertex i to
/// vertex i + 1. What is given shows from the start, lighter, and takes no pieces.
class DynamicGeometricShapeChallenge final : public Component {
 public:
  /// The unit figure's size and the bars' thickness, in design units.
  Vec2 Scale{64};
  float LineWidth = 10;
  Color SideLineEmpty;
  Color SideLineReady;
  Color VertexEmpty;
  Color VertexReady;

  std::vector<Ref<Object>> VerticesTr;
  std::vector<Ref<Object>> SidesTr;

  static ShapeGenerationData GetShapeData(std::string_view shape);

  /// The number of sides, or 0 when there is no such figure.
  int BuildNewShape(std::string_view shapeName, bool verticesReady, bool sidesReady);
  void Clean();
  /// A piece of that name put on an element: false, with `newAmount` 0, when it does not fit there.
  /// Otherwise `newAmount` is how many of that kind of element are placed.
  bool AddElement(const Object& tr, std::string_view trName, int& newAmount);
  bool AddSide(int index, int& newAmount);
  bool AddVertex(int index, int& newAmount);
  void DrawShapeSides();
  bool CheckComplete() const;
  /// The first side to place, else the first vertex; none when all are there.
  Ref<Object> GetHint() const;
  bool IsTrReady(const Object& tr) const;
  void PreviewAdd(const Object& tr, bool activate) const;
  /// The elements that take pieces.
  std::vector<Ref<Object>> Targets() const;
  int SidesAmount() const { return _sidesAmount; }
  bool SidesGiven() const { return _sidesOn; }

 private:
  int _sidesAmount = 0;
  bool _verticesOn = false;
  bool _sidesOn = false;
  std::vector<bool> _verticesReady;
  std::vector<bool> _sidesReady;
};

/// A side or corner piece that the child drags onto the figure. On its way it chooses the element
/// under it, lights it up and lies along it; let go, it tells the game and, unless the game keeps
/// it, goes home.
class MvsvfDragNDrop final : public Component,
                             public PointerDownHandler,
                             public PointerUpHandler,
                             public DragHandler {
 public:
  Ref<DynamicGeometricShapeChallenge> figure;
  Ref<Object> SelectedTr;
  Event<MvsvfDragNDrop&> onReleased;

  bool SelectTr(const Object& tr);
  void Deselect() { SelectedTr = {}; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  /// The element nearest the piece's middle, when it is near enough.
  Ref<Object> ElementUnder() const;
  void Leave();

  Vec3 home{0};
  Vec3 grip{0};
  bool dragging = false;
};

/// A line that stretches from a picture's home to where it is dragged; on the holder, whose first
/// child is the line and second the picture.
class MvsvfDragLine final : public Component {
 public:
  float LineWidth = 4;

  void Update() override { DrawLine(); }
  void DrawLine();
  void ResetLine();
};

}  // namespace brinko::space_time
