#pragma once

#include <optional>
#include <string>

#include "content/experience.h"
#include "core/modes.h"
#include "platform/audio/audio_clip.h"
#include "platform/physics/handlers.h"

namespace brinko {

class CharacterLook;
class Speak;

/// The companion as it stands on a target: it dresses up, follows the camera and answers taps.
class Companion_In_Cube final : public Experience, public PressHandler {
 public:
  /// The cover whose phrases it says in turn, in place of its greeting.
  enum class Cover { None, Mdup1, Wyj, StandMX, JQV, VKT45T1, VKT56T1 };

  static constexpr std::string_view kModel = "Prefabs/Companions/companion_in_cube";
  /// The same with fewer facets, for where it stands small among others.
  static constexpr std::string_view kSmallModel = "Prefabs/Companions/companion_in_cube_small";
  /// And with a few fewer, for where a cover shows it larger.
  static constexpr std::string_view kCoverModel = "Prefabs/Companions/companion_in_cube_cover";
  /// And with the fewest, for where it is a few pixels tall.
  static constexpr std::string_view kTinyModel = "Prefabs/Companions/companion_in_cube_tiny";

  /// A new companion, with its collider, that will wear the costume of that name. It faces +z.
  static Companion_In_Cube& Create(std::string typeCompanion, Ref<Object> parent = {},
                                   std::string_view model = kModel);

  bool showTransformation = true;
  bool turnsToCamera = true;
  std::string typeCompanion;
  /// Unless empty, what the transformation dresses it in.
  std::string specialCompanion;
  Cover cover = Cover::None;
  /// Only for the companion of a hub.
  std::optional<INTELLIGENCE> intelligenceInCube;
  /// It looks into this, when there is one.
  Ref<Object> mirror;
  Ref<Speak> speakCompanion;

  void SetOnlyEyes(Ref<Object> target);
  void AddCompanionLook(Ref<Object> camera);
  void MoveCompanionViewToCamera(Ref<Object> camera) { AddCompanionLook(camera); }
  void MoveCompanionViewToMirror(Object& glass);

  /// An absent clip is ignored.
  void PlayAudioByClip(Asset<AudioClip> clip);
  void PlayAudioOut(Asset<AudioClip> clip, float delay);
  void StopAudio();
  void PlayGreat();
  void PlayHello();
  /// Does nothing while the cover's object is not there.
  void TouchPlayCover();

  void SetCongratsStuck();
  void RunCongrats();
  void RunHello();

  void Wake() override;
  void Start() override;
  void Update() override;
  void OnPress() override;

 private:
  void Dress(const std::string& costume);
  void PlayHubPhrase();

  Ref<CharacterLook> look;
  /// What a tap repeats: the hub's name or phrase, or else the greeting.
  Asset<AudioClip> tapClip;
  float time = 0;
  bool companionInHi = false;
  bool companionInTrans = false;
  Ref<SoundsHandler> coverSounds;
  int coverIndex = 0;
};

}  // namespace brinko
