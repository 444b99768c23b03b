#pragma once

#include <string>

#include "drawing/tracing/dynamic_free_tracing.h"
#include "theme/place.h"

namespace brinko {

/// The look of a tracing surface.
struct TracingSurfaceStyle {
  /// The ink at rest, on a right stroke and on a wrong trace.
  Color stroke = Color::Hex(0x1F6FD6);
  Color right = Color::Hex(0x12855B);
  Color wrong = Color::Hex(0xD1432B);
  /// The pen's share of the canvas: its radius is twice that.
  float penThickness = 0.0125f;
  float endingDistance = 0.1f;
  /// Seconds that a right or wrong tint lasts.
  float reactionDuration = 0.4f;
  bool showDrawIndicator = true;
};

/// A tracing surface: the judge on a square box, with its three picture layers ("Template",
/// "Under", "Over"), the pointing hand of the examples ("ExampleHand"), the green start dot
/// ("StartDot"), the circle on the end of the stroke ("HelperCircle") with its sparkle, and the
/// sounds of a right stroke and a wrong trace. `StartDrawing` gives it a pattern and a template.
DynamicFreeTracing& AddTracingSurface(Object& parent, std::string name, const theme::Place& place,
                                      const TracingSurfaceStyle& style = {});

/// Pulses its object's scale gently, as a marker that asks to be touched.
class PulseMarker final : public Component {
 public:
  float amount = 0.12f;
  float period = 1.1f;
  void Wake() override { rest = object->LocalScale(); }
  void Update() override;

 private:
  Vec3 rest{1};
  float age = 0;
};

/// Grows, fades and goes: the sparkle where a stroke was completed.
class SparkleBurst final : public Component {
 public:
  float seconds = 0.45f;
  float growth = 2.2f;
  void Start() override { Run(Burst()); }

 private:
  Task Burst();
};

/// Counts the wrong traces of a run for the reminder that the tracing games play: on the second
/// error, and from then on on two errors in every three.
class TracingErrorReminder final {
 public:
  /// Counts one error, and tells whether the reminder plays for it.
  bool OnError();
  int timesWrong = 0;
};

}  // namespace brinko
