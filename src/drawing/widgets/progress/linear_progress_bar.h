#pragma once

#include <string>

#include "platform/scene/object.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "theme/palette.h"
#include "theme/place.h"

namespace brinko {

// The wandering dot that goes with it is `FunnyDot`, of drawing/tracing/funny_dots.h.

/// A horizontal bar that shows a percentage, with its whole number beside it, and glides to each
/// new amount at a steady speed.
class LinearProgressBar final : public Component {
 public:
  /// Its image is the bar, filled from the left.
  Ref<Object> loadingBar;
  /// Its label shows the amount.
  Ref<Object> textIndicator;
  /// Shows a copy of that label, and only over the fill: the amount reads in ink over the track and
  /// in white over the fill, wherever the fill's edge runs through it.
  Ref<Object> fillMask;
  /// Shown and aimed at, in percent.
  float currentAmount = 0;
  float targetAmount = 0;
  /// In percent a second.
  float speed = 60;
  /// Moving, or waiting to move.
  bool go = true;

  /// Over the fill, and over the track.
  static constexpr Color kLabelFull = kWhite;
  static constexpr Color kLabelEmpty = theme::kSoftInk;

  void Start() override;
  void Update() override;

  void SetProgress(float cant);
  /// Moves the bar at once; the label follows only while the bar is moving.
  void SetProgressImmediate(float cant);
  /// A target above 99.5 becomes 100.
  void AddProgress(float cant);

  /// "  42 %" for 42.7.
  static std::string LabelFor(float amount);

 private:
  Ref<Image> bar;
  Ref<Label> label;
  Ref<Label> fillLabel;

  void FollowFill();
};

/// A rounded track with its fill and a label in the middle.
LinearProgressBar& AddLinearProgressBar(Object& parent, std::string name,
                                        const theme::Place& place);

}  // namespace brinko
