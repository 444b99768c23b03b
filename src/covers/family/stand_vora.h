#pragma once

#include "content/experience.h"
#include "covers/family/cover_scene.h"
#include "experiences/letter.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/handlers.h"

namespace brinko {

/// The book-fair stand in space: the companion and Tovi float in helmets, planets, a rocket and an
/// alien ship fly out of the stand to their places, and each says its name when touched.
class Stand_VORA_2024_Experience final : public Letter {
 public:
  /// The point of the stand that everything flies out of.
  Ref<Object> ap1;

  Ref<Object> GetEnvironment(const Asset<ObjectTemplate>& model) override;
  /// Makes the object fly out of `ap1` to where it stands now.
  void SetP2(Object& thing, Object& group);
  void SetAudioPlay(Object& thing, std::string_view clip);

 private:
  Ref<Object> Container(Object& group, std::string_view name, float scale, Vec3 position,
                        Vec3 rotation, float speed);
  /// A planet, the rocket or the ship: it flies out, and says its name when touched.
  Ref<Object> Speaker(Object& group, Object& parent, std::string_view slug,
                      const cover_scene::Place& place, std::string_view clip, bool flies = true);

  Ref<SoundsHandler> clips;
};

/// The stand itself, with its list of named clips.
class Stand_VORA_2024 final : public Experience {
 public:
  void Wake() override;
};

/// Says its name when touched.
class Stand_VORA_2024_Play final : public Component, public PressHandler {
 public:
  Ref<AudioSource> aSource;

  /// Does nothing to an object that has a source already.
  void SetInfo(Asset<AudioClip> clip);
  void OnPressClick() override;
};

/// The stand's button, which opens the short syllables-in-space challenge.
class Stand_VORA_2024_Button final : public Component, public PressHandler {
 public:
  static constexpr char kActivity[] = "LIN_VIS_Integration_Syllables_Space_1";

  void OnPressClick() override;
};

/// Gives the stand's template its button and letters.
void RegisterStand();

}  // namespace brinko
