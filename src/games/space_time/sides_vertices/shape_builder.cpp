/*
 * Draws a figure from a table of corners, tracks which sides and corners have been placed, and
 * handles the dragging of pieces onto it. BuildNewShape makes the dots and bars and resets the
 * flags; AddElement then sets flags and repaints. A dragged piece looks for the nearest target on
 * the screen, keeps it in SelectedTr with a preview, and on release leaves the decision to the
 * listeners of onReleased. Dots, bars and flags run in parallel, so index i means the same corner
 * or side in all of them.
 */
#include "games/space_time/sides_vertices/shape_builder.h"

#include <cmath>

#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/image.h"
#include "platform/ui/queries.h"
#include "theme/place.h"
#include "theme/surfaces.h"

namespace brinko::space_time {
namespace {

/// A given element shows lighter than a placed one.
Color Lighter(Color color) {
  return {std::min(color.r + 0.3f, 1.0f), std::min(color.g + 0.3f, 1.0f),
          std::min(color.b + 0.3f, 1.0f), 1};
}

void Paint(const Object& element, Color color) {
  element.Get<Image>()->color = color;
}

// Projects the point on the line through a and b, with t clamped so that beyond an end the
// distance is to that end. For a (0, 0), b (10, 0) and point (13, 4), t is held at 1 and the
// distance is 5. The floor of 1e-6 keeps the division defined when a and b coincide.
float DistanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float t =
      std::clamp(glm::dot(point - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
  return glm::distance(point, a + t * ab);
}

}  // namespace

std::string ShapeGenerationData::SideType(int side) const {
  return sidesTypes.empty() ? "A" : sidesTypes.at(side);
}

// Types follow the drawing order: entry i is the side from corner i to the next, wrapping at the
// end. In the rectangle side 0 runs up the right edge, 0.9 long after the stretch, and side 1
// along the top, 1.5 long, hence A, B, A, B.
ShapeGenerationData DynamicGeometricShapeChallenge::GetShapeData(std::string_view shape) {
  if (shape == "triangle")
    return {"triangle", {{-0.5f, -0.47f}, {0, 0.43f}, {0.5f, -0.47f}}, {}, {1.25f, 1.25f}};
  if (shape == "triangle_equilateral")
    return {"triangle_equilateral", {{-0.5f, -0.5f}, {0, 0.4f}, {0.5f, -0.5f}}, {}, {1.25f, 1.25f}};
  if (shape == "triangle_isoceles")
    return {"triangle_isoceles",
            {{-0.5f, -0.5f}, {0, 0.433f}, {0.5f, -0.5f}},
            {"A", "A", "B"},
            {0.3f, 0.7f}};
  if (shape == "triangle_rectangle")
    return {"triangle_rectangle",
            {{0.5f, -0.5f}, {-0.5f, 0.5f}, {-0.5f, -0.5f}},
            {"A", "B", "B"},
            {1, 1}};
  if (shape == "square")
    return {"square", {{0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}, {-0.5f, -0.5f}}, {}, {1, 1}};
  if (shape == "rectangle")
    return {"rectangle",
            {{0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}, {-0.5f, -0.5f}},
            {"A", "B", "A", "B"},
            {1.5f, 0.9f}};
  return {std::string(shape), {}, {}, {0, 0}};
}

int DynamicGeometricShapeChallenge::BuildNewShape(std::string_view shapeName, bool verticesReady,
                                                  bool sidesReady) {
  Clean();
  const ShapeGenerationData data = GetShapeData(shapeName);
  const int n = Count(data.verticesPos);
  if (n < 3) {
    LogError("shape {} does not have enough sides ({})", shapeName, n);
    return 0;
  }
  _sidesAmount = n;
  _verticesOn = verticesReady;
  _sidesOn = sidesReady;
  // Flags start unset for a given kind too; _verticesOn and _sidesOn are what mark it as given.
  _verticesReady.assign(n, false);
  _sidesReady.assign(n, false);

  std::vector<Vec2> corners;
  for (const Vec2& vertex : data.verticesPos)
    corners.push_back(vertex * Scale * data.scaleMod);
  for (int j = 0; j < n; ++j) {
    Image& dot = theme::AddPanel(*object, fmt::format("Vertex_{}", j),
                                 {.w = LineWidth * 1.6f, .h = LineWidth * 1.6f},
                                 {.color = verticesReady ? Lighter(VertexReady) : VertexEmpty,
                                  .radius = theme::kRound,
                                  .shadow = false});
    dot.object->Rect().SetAnchoredPosition(theme::Units(corners[j]));
    dot.takesTouches = false;
    dot.object->SetSiblingIndex(0);
    VerticesTr.emplace_back(dot.object);
  }
  for (int i = 0; i < n; ++i) {
    const Vec2 d = corners[(i + 1) % n] - corners[i];
    // The bar is named with its side's type, which AddElement compares with the name of the
    // dropped piece. GenerateLevel1 also reads this truncated length to size the side pieces.
    Image& bar = theme::AddPanel(*object, data.SideType(i),
                                 {.w = std::trunc(glm::length(d)), .h = LineWidth},
                                 {.color = sidesReady ? Lighter(SideLineReady) : SideLineEmpty,
                                  .radius = LineWidth / 2,
                                  .shadow = false});
    bar.object->Rect().SetAnchoredPosition(theme::Units(corners[i] + d / 2.0f));
    bar.object->SetLocalEuler({0, 0, glm::degrees(std::atan2(d.y, d.x))});
    bar.takesTouches = false;
    bar.object->SetSiblingIndex(0);
    SidesTr.emplace_back(bar.object);
  }
  // Turning the parent last lets corners and angles be worked out upright; the children turn along
  // with it.
  object->SetLocalEuler({0, 0, Random::Range(0.0f, 360.0f)});
  return n;
}

void DynamicGeometricShapeChallenge::Clean() {
  object->SetLocalEuler(Vec3(0));
  for (const Ref<Object>& element : VerticesTr)
    element->Destroy();
  for (const Ref<Object>& element : SidesTr)
    element->Destroy();
  VerticesTr.clear();
  SidesTr.clear();
  _verticesReady.clear();
  _sidesReady.clear();
}

bool DynamicGeometricShapeChallenge::AddElement(const Object& tr, std::string_view trName,
                                                int& newAmount) {
  newAmount = 0;
  for (int i = 0; i < _sidesAmount; ++i) {
    // Elements are matched by identity, not by name, since sides of one type share a name.
    if (SidesTr[i].Get() == &tr) {
      // A side piece must be of the side's type.
      return tr.name == trName && AddSide(i, newAmount);
    }
    if (VerticesTr[i].Get() == &tr) return AddVertex(i, newAmount);
  }
  return false;
}

bool DynamicGeometricShapeChallenge::AddSide(int index, int& newAmount) {
  newAmount = 0;
  if (_sidesReady.at(index)) return false;
  _sidesReady[index] = true;
  // Corner i + 1 lies between sides i and i + 1, with wrap-around: in a triangle with sides 0 and
  // 2 placed, i = 2 looks at side 0 and sets corner 0, and newAmount ends at 2.
  for (int i = 0; i < _sidesAmount; ++i) {
    if (!_sidesReady[i]) continue;
    ++newAmount;
    // Two placed sides make the corner between them.
    if (_sidesReady[(i + 1) % _sidesAmount]) _verticesReady[(i + 1) % _sidesAmount] = true;
  }
  DrawShapeSides();
  return true;
}

bool DynamicGeometricShapeChallenge::AddVertex(int index, int& newAmount) {
  newAmount = 0;
  if (_verticesReady.at(index)) return false;
  _verticesReady[index] = true;
  // Here the flag set is i, not i + 1: corners 2 and 0 of a triangle make side 2.
  for (int i = 0; i < _sidesAmount; ++i) {
    if (!_verticesReady[i]) continue;
    ++newAmount;
    // Two placed corners make the side between them.
    if (_verticesReady[(i + 1) % _sidesAmount]) _sidesReady[i] = true;
  }
  DrawShapeSides();
  return true;
}

void DynamicGeometricShapeChallenge::DrawShapeSides() {
  for (int i = 0; i < _sidesAmount; ++i) {
    if (_sidesReady[i]) Paint(*SidesTr[i], SideLineReady);
    if (_verticesReady[i]) Paint(*VerticesTr[i], VertexReady);
  }
}

bool DynamicGeometricShapeChallenge::CheckComplete() const {
  const auto all = [](const std::vector<bool>& flags) {
    return std::ranges::all_of(flags, [](bool placed) { return placed; });
  };
  // A given kind counts as done without its flags, which may still be unset.
  return (_sidesOn || all(_sidesReady)) && (_verticesOn || all(_verticesReady));
}

Ref<Object> DynamicGeometricShapeChallenge::GetHint() const {
  // The test on _sidesOn skips given sides, whose unset flags would otherwise be taken for gaps.
  for (int i = 0; !_sidesOn && i < _sidesAmount; ++i) {
    if (!_sidesReady[i]) return SidesTr[i];
  }
  for (int i = 0; !_verticesOn && i < _sidesAmount; ++i) {
    if (!_verticesReady[i]) return VerticesTr[i];
  }
  return {};
}

bool DynamicGeometricShapeChallenge::IsTrReady(const Object& tr) const {
  for (int i = 0; i < _sidesAmount; ++i) {
    if (SidesTr[i].Get() == &tr) return _sidesReady[i];
    if (VerticesTr[i].Get() == &tr) return _verticesReady[i];
  }
  return false;
}

void DynamicGeometricShapeChallenge::PreviewAdd(const Object& tr, bool activate) const {
  if (IsTrReady(tr)) return;
  // Corners get the side colours here as well, so VertexEmpty has to equal SideLineEmpty for a
  // corner to look empty again afterwards; BuildScene gives both the same value.
  Paint(tr, activate ? Lighter(SideLineReady) : SideLineEmpty);
}

std::vector<Ref<Object>> DynamicGeometricShapeChallenge::Targets() const {
  if (!_sidesOn) return SidesTr;
  if (!_verticesOn) return VerticesTr;
  return {};
}

bool MvsvfDragNDrop::SelectTr(const Object& tr) {
  if (SelectedTr.Get() == &tr) return false;
  if (SelectedTr) {
    // An empty element that is chosen stays chosen over a placed one.
    if (figure->IsTrReady(tr)) return false;
    figure->PreviewAdd(*SelectedTr, false);
  }
  SelectedTr = Ref<Object>(const_cast<Object&>(tr));
  return true;
}

void MvsvfDragNDrop::OnPointerDown(const PointerEvent& event) {
  dragging = true;
  home = object->LocalPosition();
  const Vec3 finger = Ui::ScreenToWorld(*object, event.position).value_or(object->Position());
  // Keeps the distance between finger and piece, so that the piece does not jump to centre itself
  // under the finger.
  grip = object->Position() - finger;
}

void MvsvfDragNDrop::OnDrag(const PointerEvent& event) {
  if (!dragging) return;
  const Vec3 finger = Ui::ScreenToWorld(*object, event.position).value_or(object->Position());
  object->SetPosition(finger + grip);
  const Ref<Object> under = ElementUnder();
  if (!under) {
    if (SelectedTr) Leave();
    return;
  }
  if (SelectTr(*under)) {
    figure->PreviewAdd(*SelectedTr, true);
    object->SetRotation(SelectedTr->Rotation());
  }
}

void MvsvfDragNDrop::OnPointerUp(const PointerEvent&) {
  if (!std::exchange(dragging, false)) return;
  // Listeners read SelectedTr, so they are told before it is cleared. One that accepts the piece
  // sets it inactive, and the way home below is then skipped.
  onReleased.Emit(*this);
  if (!object->IsActiveSelf()) return;
  if (SelectedTr) figure->PreviewAdd(*SelectedTr, false);
  Deselect();
  object->SetLocalPosition(home);
  object->SetLocalEuler(Vec3(0));
}

Ref<Object> MvsvfDragNDrop::ElementUnder() const {
  if (!figure) return {};
  const Vec2 centre = Ui::ScreenRect(*object).Center();
  const std::vector<Ref<Object>>& vertices = figure->VerticesTr;
  if (vertices.empty()) return {};
  // Measured on the screen from a dot's shown width: a dot 16 wide gives a reach of 24.
  const float reach = 1.5f * Ui::ScreenRect(*vertices.front()).size.x;
  Ref<Object> nearest;
  float best = reach;
  const std::vector<Ref<Object>> targets = figure->Targets();
  const bool sides = !figure->SidesGiven();
  for (int i = 0; i < Count(targets); ++i) {
    const Vec2 a = Ui::ScreenRect(*vertices[i]).Center();
    const Vec2 b = Ui::ScreenRect(*vertices[(i + 1) % Count(vertices)]).Center();
    // A side is measured along its whole length between its two corners, so a piece need not be
    // near the bar's middle.
    const float distance = sides ? DistanceToSegment(centre, a, b) : glm::distance(centre, a);
    if (distance < best) {
      best = distance;
      nearest = targets[i];
    }
  }
  return nearest;
}

void MvsvfDragNDrop::Leave() {
  figure->PreviewAdd(*SelectedTr, false);
  SelectedTr = {};
  object->SetLocalEuler(Vec3(0));
}

void MvsvfDragLine::DrawLine() {
  Object& line = object->Child(0);
  const Vec3 p = object->Child(1).LocalPosition();
  // The line is centred halfway and turned towards the picture: for a picture at (30, 40) it is 50
  // long, turned about 53 degrees, with its middle at (15, 20).
  const Vec2 offset(p.x, p.y);
  line.Rect().SetSizeDelta(Vec2(glm::length(offset), theme::Units(LineWidth)));
  line.SetLocalEuler({0, 0, glm::length(offset) > 0 ? glm::degrees(std::atan2(p.y, p.x)) : 0});
  line.SetLocalPosition(Vec3(offset / 2.0f, 0));
}

void MvsvfDragLine::ResetLine() {
  object->Child(1).SetLocalPosition(Vec3(0));
  DrawLine();
}

}  // namespace brinko::space_time
