/*
 * Tells something without asking anything: one screen plays its instruction and finishes a second
 * after the time returned for it, the other shows a picture and goes through its steps in order
 * before it finishes.
 */
#include "challenges/templates/narration/narration.h"

#include "challenges/framework/companion/companion_in_canvas.h"
#include "platform/ui/image.h"
#include "theme/surfaces.h"

namespace brinko {

void CutScene::Build() {
  speak = Companion_In_Canvas::AddView(*object, {.w = 170, .h = 170},
                                       Companion_In_Canvas::Status::Explanation)
              .speakCompanion;
}

void CutScene::Init() {
  After(PlayInstruction(speak) + 1, [this] { Finish(); });
}

void InfoImageScreenDynamic::Build() {
  image = theme::AddCard(*object, "Illustration", {.y = 0.55f, .w = 166, .h = 166}).picture;
}

Task InfoImageScreenDynamic::Play() {
  image->sprite = GetSprite(imageId);
  // Each step is awaited before the next begins, and an empty list finishes at once.
  for (const ElementData& step : steps) {
    const Asset<AudioClip> clip = GetAudioClip(step.audioId);
    if (step.text.IsEmpty()) {
      co_await AudioCR(clip);
    } else {
      co_await Seconds(PlayInstruction(clip, step.text));
    }
  }
  Finish();
}

}  // namespace brinko
