#pragma once

#include <string>
#include <vector>

#include "platform/scene/object.h"

namespace brinko {

class CanvasGroup;
namespace theme {
class ProgressBar;
struct Place;
}  // namespace theme

/// The look of the level bars: a fill, and stars along it that light up. It starts hidden.
class LevelTrack final : public Component {
 public:
  static LevelTrack& AddTo(Object& parent, std::string name, const theme::Place& place);

  /// Replaces the stars with unlit ones, at those shares of the width.
  void SetPoints(const std::vector<float>& shares);
  int PointCount() const { return Count(points); }
  Object& Point(int index) const { return *At(points, index); }
  bool IsLit(int index) const;
  /// A star pops as it lights up.
  void SetLit(int index, bool lit);

  float Fill() const;
  void SetFill(float share);

  bool visible = false;

  void Update() override;

 private:
  Ref<CanvasGroup> group;
  Ref<theme::ProgressBar> bar;
  std::vector<Ref<Object>> points;
};

}  // namespace brinko
