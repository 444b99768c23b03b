/*
 * Declares two layout components that size their own object in FitSelf and sum up their settings
 * in Fingerprint, which has to include each setting that FitSelf reads.
 */
#pragma once

#include "platform/ui/layout.h"

namespace brinko {

/// Gives its object the size that its text or layout prefers.
class ContentFitter final : public LayoutComponent {
 public:
  ContentFitter() = default;
  // Fits the given axis alone and leaves the other side as it is.
  explicit ContentFitter(Axis axis) : fitWidth(axis == kHorizontal), fitHeight(axis == kVertical) {}

  bool fitWidth = true;
  bool fitHeight = true;

  size_t Fingerprint() const override { return FingerprintOf(fitWidth, fitHeight); }
  void FitSelf() override;
};

// The first two derive one side from the other; the last two go by the parent, and change nothing
// if it has no rectangle.
enum class AspectMode { WidthControlsHeight, HeightControlsWidth, FitInParent, CoverParent };

class AspectFitter final : public LayoutComponent {
 public:
  AspectFitter() = default;
  AspectFitter(AspectMode mode, float aspectRatio) : mode(mode), aspectRatio(aspectRatio) {}

  AspectMode mode = AspectMode::FitInParent;
  /// Width over height.
  float aspectRatio = 1;

  size_t Fingerprint() const override { return FingerprintOf(mode, aspectRatio); }
  void FitSelf() override;
};

}  // namespace brinko
