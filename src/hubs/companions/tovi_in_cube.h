#pragma once

#include "challenges/kit/companion_tovi.h"
#include "platform/physics/handlers.h"

namespace brinko {

/// Beside a `Companion_Tovi` on a cover: it faces the camera and says the cover's lines.
class Tovi_In_Cube final : public Component, public PressHandler {
 public:
  Ref<Companion_Tovi> comp;
  /// A tap says its two greetings in turn.
  bool toviQZTMX = false;

  void PlayAudio(Asset<AudioClip> clip, float delay = 0);
  void PlayFromAAL();
  /// The lines of the phonological workbook of that number.
  void PlayAudioIntro(int book) { PlayBookLine("intro", book, 0); }
  void PlayAudioFinal(int book, float delay) { PlayBookLine("final", book, delay); }

  void Wake() override { comp = object->Get<Companion_Tovi>(); }
  void Start() override;
  void OnPress() override;

 private:
  void PlayBookLine(std::string_view line, int book, float delay);

  bool greeted = false;
};

/// For trying the mascot's lips: a button on the screen makes it say the clip.
class ToviSpeakTest final : public Component {
 public:
  Ref<Companion_Tovi> tovi;
  Asset<AudioClip> clip;

  void Start() override;
};

}  // namespace brinko
