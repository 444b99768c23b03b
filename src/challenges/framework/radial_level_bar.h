#pragma once

#include "platform/scene/object.h"
#include "theme/place.h"

namespace brinko {

class Image;
class Label;

/// A ring around the activity's icon that runs to the share of the levels that is completed.
class RadialLevelBar final : public Component {
 public:
  /// Percent a second.
  static constexpr float speed = 35;

  static RadialLevelBar& AddTo(Object& parent, const theme::Place& place);

  /// Runs from the level before.
  void SetValuesByLevel(int level);
  /// Stands at that percent, as the overlay's look made ready ahead shows it.
  void ShowShare(float percent);

  void Update() override;

 private:
  void Draw();

  Ref<Image> imgLoadingBar;
  Ref<Label> textIndicator;
  Ref<Object> rings;
  float currentAmount = 0;
  float targetAmount = 0;
};

/// The icon of the open activity, on a disc of its intelligence's colour.
Object& AddActivityBadge(Object& parent, const theme::Place& place);

}  // namespace brinko
