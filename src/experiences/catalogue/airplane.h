#pragma once

#include "content/experience.h"
#include "experiences/catalogue/behaviour_rules.h"
#include "platform/physics/handlers.h"

namespace brinko {

/// A toy plane: a tap on the ground makes it take off and fly a round over its town, and a tap in
/// the air makes it roll over once.
class Airplane final : public Experience, public PressHandler {
 public:
  static constexpr char kIdle[] = "airplane_idle";
  static constexpr char kFlight[] = "airplane_flight";

  /// The take-off or the roll was asked for, and its parameter is still up.
  bool firstFlightInSky = false;
  bool firstAirplaneTurn = false;
  /// The node that rolls, inside the one that flies.
  Ref<Object> plane;

  void Start() override;
  void Update() override;
  void OnPress() override;
};

Object& AddAirplane(Object& character, const BehaviourRules& rules);

}  // namespace brinko
