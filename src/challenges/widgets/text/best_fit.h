#pragma once

#include "platform/scene/object.h"
#include "platform/ui/label.h"

namespace brinko {

/// Lets its label grow to fill its box, but no larger than the smallest label of its group.
class BestFitter final : public Component {
 public:
  std::string groupId = "general";

  void OnEnable() override;
  void OnDisable() override;

 private:
  Task Measure();
  void CapGroup() const;

  /// Known once the label's size has settled.
  Uncopied<std::optional<float>> bestFitSize;
  TaskHandle measuring;
};

/// Gives labels that belong together one size: the largest whole one at which they all fit.
class BestFitNormalizer final {
 public:
  void AddText(Ref<Label> text);
  void Clear();
  /// Call it once they have their texts and boxes. Does nothing when one of them is gone.
  void Update() const;

  std::vector<Ref<Label>> texts;
  /// The largest font size that was added.
  float defaultSize = 0;
};

}  // namespace brinko
