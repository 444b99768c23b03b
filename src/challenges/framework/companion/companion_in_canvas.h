#pragma once

#include <string_view>

#include "content/experience.h"
#include "platform/physics/handlers.h"
#include "theme/place.h"

namespace brinko {

namespace theme {
class FilmedLoop;
}  // namespace theme
class Model;
class Speak;

class CompanionAccesoriesSwitcher;

/// The companion beside a game, on its explanation or on the level overlay. It wears the costume
/// of the companion that the camera showed last.
class Companion_In_Canvas final : public Experience, public PressHandler {
 public:
  /// Only beside a game does it answer a tap.
  enum class Status { Challenge, Explanation, LevelCompleted };

  /// The model "Companion" as a child of a 3D object: 1.9 tall, on the origin, and facing -z.
  static Companion_In_Canvas& AddTo(Object& parent, Status status = Status::Challenge);
  /// The same, filling a box of the interface, which looks best square.
  static Companion_In_Canvas& AddView(Object& parent, const theme::Place& place,
                                      Status status = Status::Challenge);
  /// The same from another model of it, such as one with fewer facets for a small view.
  static Companion_In_Canvas& AddView(Object& parent, const theme::Place& place,
                                      const Model& model);
  /// The same, for a view where it mostly idles: its idle is filmed once, by `FilmIdle`, and those
  /// pictures are shown in turn. The view is painted only while it does anything else.
  static Companion_In_Canvas& AddFilmedView(Object& parent, const theme::Place& place,
                                            const Model& model);

  Status status = Status::Challenge;
  /// Either of these keeps the costume of the camera's companion off.
  bool companionNormal = false;
  bool needIntelligenceAccesories = true;
  Ref<CompanionAccesoriesSwitcher> companionAccesoriesType;
  Ref<Speak> speakCompanion;
  /// Of a view made by `AddFilmedView`.
  Ref<theme::FilmedLoop> filmedIdle;

  /// `costume` is the name of an accessory set, as in "Visual".
  void SetCompanionIntelligence(std::string_view costume, bool passFirst = false);
  void SetHello();
  void SetCelebration();
  void SetSad();
  void SetIdle();
  /// Dresses it as its first frame will, and films its idle: in the frame that builds the scene.
  void FilmIdle();

  void Start() override;
  void OnPress() override;

 private:
  static Companion_In_Canvas& AddTo(Object& parent, Status status, const Model& model);
  static Companion_In_Canvas& AddView(Object& parent, const theme::Place& place, Status status,
                                      const Model& model, bool filmed = false);
};

}  // namespace brinko
