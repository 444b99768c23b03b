#pragma once

#include "challenges/framework/congratulations.h"
#include "content/experience.h"
#include "shell/companion_view.h"

namespace brinko {

class Speak;

/// The companion of the login scene. While it exists, the shell's lines about signing in
/// (companion_lines.h) come from its mouth too.
class Companion_In_Login final : public Experience {
 public:
  /// In a view that waves when it is touched.
  static Companion_In_Login& AddTo(Object& canvas);

  void PlayWelcome() { PlayLine("Welcome_To_Brinko"); }
  void PlayNeedData() { PlayLine("Not_Previous_Data"); }
  void PlayEmailUsed() { PlayLine("Email_Used_Acount"); }
  void PlayHello();
  void PlayCelebration() { PlayAudio(Congratulations::GetAudioClipRandomCongratulation()); }
  /// Cuts off the line in progress, unless the clip is absent.
  void PlayAudio(Asset<AudioClip> clip);

  void SetCelebration();
  void SetIdle();
  /// Down, it leaves room for a long form.
  void MoveDown(bool down);

  void Wake() override;
  void LateUpdate() override;

 private:
  static void PlayLine(std::string_view name);
  void Touch();

  Ref<Object> view;
  Ref<Speak> speakCompanion;
  CompanionBlink blink;
};

}  // namespace brinko
