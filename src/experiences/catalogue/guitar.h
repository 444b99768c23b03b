#pragma once

#include "content/experience.h"
#include "experiences/letter.h"
#include "platform/animation/animator.h"
#include "platform/physics/handlers.h"

namespace brinko {

/// The guitar of the G: a guitar that stands beside its open case, both from the loader's bank.
class GuitarExperience final : public Letter {
 public:
  static constexpr char kGuitar[] = "/Objects/guitar_ar";
  static constexpr char kCase[] = "/Objects/guitar_case";

  void Wake() override;
  /// Takes no template: the guitar and its case come from the loader's bank.
  Ref<Object> GetCharacter(const Asset<ObjectTemplate>& model) override;
  Ref<Object> GetEnvironment(const Asset<ObjectTemplate>& model) override;
};

/// The guitar's body: a tap in any state strums one of seven chords; a tune plays a second after
/// it comes.
class Guitar final : public Experience, public PressHandler {
 public:
  static constexpr const char* kClips[] = {"a_chord", "b_chord", "c_chord", "d_chord",
                                           "e_chord", "f_chord", "g_chord", "guitar_playing"};
  bool firstTime = true;
  /// The chord that plays, and the one of the last tap, -1 before it.
  int num = 0;
  int numOld = -1;

  void Start() override;
  void Update() override;
  void OnPress() override;
  void SetAudioGuitar();
  /// Tints the wood of its body, neck and head: the first three paints of the body.
  void SetColor(Color color) override;
};

/// A half of the guitar's case: a tap closes an open case, taking the guitar in if it is out, and
/// opens a closed one, letting the guitar out.
class Guitar_Case final : public Experience, public PressHandler {
 public:
  static constexpr char kOpen[] = "Guitar Case State.guitar_case_open";
  static constexpr char kClose[] = "Guitar Case State.guitar_case_close";
  static constexpr char kOpenStay[] = "Guitar Case State.guitar_case_open_stay";
  /// The guitar's, shared by both halves; the most recent case to start sets it.
  static inline Ref<Animator> animGuitar;
  bool caseInOpen = true;
  bool caseInClose = true;
  StateInfo state;

  void Start() override;
  void Update() override;
  void OnPress() override;
};

}  // namespace brinko
