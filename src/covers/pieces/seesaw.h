#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/experience.h"
#include "platform/physics/handlers.h"
#include "shell/speak.h"

namespace brinko {

class Animator;
class CharacterLook;
class CompanionAccesoriesSwitcher;
class CompanionEyes;

/// A speech bubble over a rider of the seesaw, with an up text and a down text.
class Cover_YWP3_Bubble final : public Component {
 public:
  Ref<Object> textUp;
  Ref<Object> textDown;
  Ref<CharacterLook> look;

  void Start() override;
  void SetUp();
  void SetDown();
};

/// A child on the seesaw: it says hello when tapped at rest, and speaks as its side goes up or
/// down.
class Cover_YWP3_Tambolo_Companion final : public Experience, public PressHandler {
 public:
  static constexpr char kIdle[] = "Companion State.companion_idle";
  static constexpr char kHello[] = "Companion State.companion_hello";

  Ref<Speak> speakCompanion;
  VoiceSeq sequenceVoice;
  bool companionNormal = false;
  bool needIntelligenceAccesories = false;
  std::vector<std::string> nameSoundsHelloRegards{"companion_hello"};
  Ref<CompanionAccesoriesSwitcher> companionAccesoriesType;

  void Wake() override;
  void Start() override;
  void Update() override;
  void OnPressClick() override;

  void PlayUp();
  void PlayDown();
  void PlayUpDown();
  void SetCelebration();
  void SetIdle();
  void SetAudiosCompanion();
  /// The state of layer 0 kept at the last frame.
  const std::string& StoredState() const { return state; }

 private:
  void Say(std::string_view name);
  std::string state;
};

/// The seesaw of the YWP3 cover: each tap tips it the other way, and its riders and the girl's
/// bubble follow.
class Cover_YWP3_Tambolo final : public Component, public PressHandler {
 public:
  /// The name of the cover's template, and the riders that the seesaw seats on it.
  static constexpr std::string_view kTemplate = "cover_ywp3_ar";
  static constexpr char kGirl[] = "Prefabs/Covers/ywp3_girl";
  static constexpr char kBoy[] = "Prefabs/Covers/ywp3_boy";

  Ref<Animator> anim;
  Ref<Cover_YWP3_Bubble> bubbleGirl;
  Ref<Cover_YWP3_Bubble> bubbleBoy;
  Ref<CompanionEyes> companion_girl;
  Ref<CompanionEyes> companion_boy;
  Ref<Cover_YWP3_Tambolo_Companion> companionGirl;
  Ref<Cover_YWP3_Tambolo_Companion> companionBoy;
  Ref<CompanionEyes> eyesCat;
  Ref<CompanionEyes> eyesDog;
  Ref<CharacterLook> lookCat;
  Ref<CharacterLook> lookDog;
  /// True while the girl's side is up.
  bool up = true;

  void Start() override;
  void OnPressClick() override;
  void Tip();

  /// Puts the seesaw's behaviours on a copy of the cover's template.
  static void Assemble(Object& cover);
};

void RegisterSeesaw();

}  // namespace brinko
