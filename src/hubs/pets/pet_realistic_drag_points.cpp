/*
 * Looks up the five care points on waking, deals them out shuffled, and ties them to children of
 * another object with thin lines. Wake fills the list that the other methods read, so it has to
 * come first. DrawLines records a guide for each pair it finds, and Update then keeps both ends of
 * the lines on their objects.
 */
#include "hubs/pets/pet_realistic_drag_points.h"

#include "platform/base/random.h"
#include "platform/render/line_renderer.h"

namespace brinko {
namespace {

constexpr int kLineLayer = 14;

}  // namespace

void PetRealisticDragPoints::Wake() {
  petPoints.clear();
  for (const char* name : {"Ears", "Eyes", "Mouth", "Paws", "Fur"}) {
    petPoints.push_back(object->FindDeep(name));
  }
}

Ref<Object> PetRealisticDragPoints::GetPoint() {
  if (pickedPointsRnd.empty()) pickedPointsRnd = GetPointsShuffled();
  return At(pickedPointsRnd, internalIndex++);
}

std::vector<Ref<Object>> PetRealisticDragPoints::GetPointsShuffled() const {
  std::vector<Ref<Object>> points = petPoints;
  Random::Shuffle(points);
  return points;
}

void PetRealisticDragPoints::DrawLines(const Object& destination, const Asset<Material>& material) {
  for (const Ref<Object>& point : petPoints) {
    const Ref<Object> to = destination.Find(point->name);
    if (!to) continue;
    point->layer = kLineLayer;
    LineRenderer& line = point->GetOrAdd<LineRenderer>();
    line.startWidth = 0.005f;
    line.endWidth = 0.004f;
    line.SetMaterial(material);
    guides.push_back({line, to});
  }
  // Sets the ends at once rather than in the next frame.
  Update();
}

void PetRealisticDragPoints::ShowLines(bool shown) {
  for (const Ref<Object>& point : petPoints) {
    point->SetActive(shown);
  }
}

void PetRealisticDragPoints::Update() {
  for (const auto& [line, to] : guides) {
    // A destination that is gone leaves its line where it last was.
    if (to) line->points = {line->object->Position(), to->Position()};
  }
}

}  // namespace brinko
