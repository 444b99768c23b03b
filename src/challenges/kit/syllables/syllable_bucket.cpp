/*
 * Makes a square picture that stands for a number of syllables, with the number and a caption on
 * it. `AddSyllableBucket` builds the parts and binds the button, and `Set` then gives it number
 * and picture. The number is both what a touch emits and what a dropped `WordPill` compares with
 * its own count.
 */
#include "challenges/kit/syllables/syllable_bucket.h"

#include "core/texts.h"
#include "platform/physics/collider_2d.h"
#include "theme/theme.h"

namespace brinko {

void SyllableBucket::Set(int syllables, Asset<Sprite> picture) {
  value = syllables;
  object->name = "bucket";
  object->Get<Image>()->sprite = std::move(picture);
  uiText->text = std::to_string(value);
  // Zero takes the plural too.
  uiTextSub->text = Texts::GetTextWords(value == 1 ? "syllable" : "syllables");
}

SyllableBucket& AddSyllableBucket(Object& parent) {
  Image& picture = theme::AddPicture(parent, "bucket", {}, {.w = 54, .h = 54});
  picture.takesTouches = true;
  Object& object = *picture.object;
  object.Add<BoxCollider2D>();
  SyllableBucket& bucket = object.Add<SyllableBucket>();
  bucket.uiText = theme::AddLabel(object, "Number", {}, {.y = 0.49f, .spanX = 0.6f, .spanY = 0.5f},
                                  {.size = 26, .font = Typeface::PrintBold});
  bucket.uiTextSub =
      theme::AddLabel(object, "Caption", {}, {.y = 0.2f, .spanX = 0.62f, .spanY = 0.24f},
                      {.size = 10, .font = Typeface::PrintBold});
  object.Add<Button>().onClick.Bind(bucket, &SyllableBucket::OnBtn);
  return bucket;
}

}  // namespace brinko
