/*
 * Makes the mascot on a cover talk: a tap or a book line picks a clip, and PlayAudio hands it to
 * the Companion_Tovi at once or after a delay.
 */
#include "hubs/companions/tovi_in_cube.h"

#include "challenges/kit/words/character_look.h"
#include "content/content_lookup.h"
#include "platform/audio/audio_clip.h"
#include "theme/theme.h"

namespace brinko {

void Tovi_In_Cube::Start() {
  comp->shadow->SetActive(true);
  CharacterLook::AddTo(*object, -kForward);
}

void Tovi_In_Cube::OnPress() {
  if (toviQZTMX) PlayFromAAL();
}

void Tovi_In_Cube::PlayAudio(Asset<AudioClip> clip, float delay) {
  if (!clip) return;
  if (delay > 0) {
    After(delay, [this, clip] { comp->AnimateTalk(clip); });
  } else {
    comp->AnimateTalk(clip);
  }
}

// `greeted` starts false, so the first tap plays tovi_iam_tovi, the second tovi_see_you, and the
// third begins again.
void Tovi_In_Cube::PlayFromAAL() {
  PlayAudio(LoadBuiltIn<AudioClip>(greeted ? "Sounds/TQ/QZTMX/tovi_see_you"
                                           : "Sounds/TQ/QZTMX/tovi_iam_tovi"));
  greeted = !greeted;
}

void Tovi_In_Cube::PlayBookLine(std::string_view line, int book, float delay) {
  // The line "intro" of book 2 gives Sounds/TQ/Covers/ZUQ2/tovi_intro_cover_zuq2. A line without a
  // clip stays silent, since PlayAudio returns on null.
  const std::string path = fmt::format("Sounds/TQ/Covers/ZUQ{0}/tovi_{1}_cover_zuq{0}", book, line);
  PlayAudio(LoadBuiltIn<AudioClip>(path, Need::Optional), delay);
}

void ToviSpeakTest::Start() {
  Object& canvas = *Canvas::CreateOverlay("CanvasSpeakTest").object;
  theme::AddButton(canvas, "ButtonSpeak", "Speak",
                   {.x = 0, .y = 1, .w = 50, .h = 30, .dx = 35, .dy = -85})
      .button.onClick.Connect(*this, [this] { tovi->AnimateTalk(clip); });
}

}  // namespace brinko
