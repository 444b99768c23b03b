#pragma once

#include <vector>

#include "platform/render/material.h"
#include "platform/scene/object.h"

namespace brinko {

class LineRenderer;

/// The five places of a pet's body that are cared for: the nodes "Ears", "Eyes", "Mouth", "Paws"
/// and "Fur".
class PetRealisticDragPoints final : public Component {
 public:
  const std::vector<Ref<Object>>& GetPoints() const { return petPoints; }
  /// Each in turn, in an order that is shuffled once. Throws after the last.
  Ref<Object> GetPoint();
  std::vector<Ref<Object>> GetPointsShuffled() const;

  /// Joins each point to the child of `destination` that has its name.
  void DrawLines(const Object& destination, const Asset<Material>& material);
  void ShowLines(bool shown);

  void Wake() override;
  void Update() override;

 private:
  struct Guide {
    Ref<LineRenderer> line;
    Ref<Object> to;
  };

  std::vector<Ref<Object>> petPoints;
  std::vector<Ref<Object>> pickedPointsRnd;
  int internalIndex = 0;
  std::vector<Guide> guides;
};

}  // namespace brinko
