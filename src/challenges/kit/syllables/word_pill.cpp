/*
 * Runs a draggable word that is to be dropped on the bucket with its number of syllables.
 * `MakeWordPill` finds the parts and binds the piece's events, and the `Set` overloads fill in the
 * word. On release `OnRelease` judges the drop: a right one shrinks the pill and pulses the
 * bucket, and `Flown` reports the word after a wait.
 */
#include "challenges/kit/syllables/word_pill.h"

#include "challenges/kit/board.h"
#include "challenges/kit/syllables/syllable_bucket.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene/easing.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/tween.h"
#include "theme/theme.h"

namespace brinko {

void WordPill::Set(std::string wordId, const Text& text, int sylCount, Color color,
                   Asset<Sprite> icon) {
  id = std::move(wordId);
  count = sylCount;
  uiText->text = text.ToLower();
  kit::SetColor(*object, color);
  if (icon && iconImg) iconImg->sprite = std::move(icon);
}

void WordPill::Set(std::string wordId, const Text& text, int sylCount, float size, Color color,
                   Asset<Sprite> icon) {
  Set(std::move(wordId), text, sylCount, color, std::move(icon));
  // Comes after the icon is set, because `Size` passes over an icon without a sprite.
  Size(size);
}

void WordPill::Set(const SylWord& sw, std::string i18, const Text& t, int sylCount, float ySize,
                   Color col) {
  Set(std::move(i18), t, sylCount, ySize, col);
  word = sw;
  // The call above passes no icon, which would leave an earlier picture in place.
  if (iconImg) iconImg->sprite = {};
}

void WordPill::Size(float size) {
  if (Ref<BoxCollider2D> collider = object->Get<BoxCollider2D>()) {
    collider->size = theme::Units(Vec2(size));
  }
  // A size of 60 gives letters of 20, and an icon of 90 raised by 30.
  uiText->fontSize = theme::Units(std::round(size / 3));
  if (iconImg && iconImg->sprite) {
    RectTransform& icon = iconImg->object->Rect();
    icon.SetSize(theme::Units(Vec2(size * 1.5f)));
    icon.SetAnchoredPosition({0, theme::Units(size / 2)});
  }
}

Task WordPill::Flown() {
  co_await Seconds(kFlight);
  onDropCorrect.Emit(id);
  // Just the overload that takes a `SylWord` stores one, so other pills report their id alone.
  if (word) onDropCorrectWord.Emit(id, *word);
}

void WordPill::OnRelease(kit::Piece& piece, Object& target) {
  const Ref<SyllableBucket> bucket = target.Get<SyllableBucket>();
  // A drop on anything but a bucket is neither right nor wrong, and emits nothing.
  if (!bucket) return;
  // When a count is asked for, the pill must have that one too: with 2 asked, a pill of 3 is wrong
  // even on bucket 3. Otherwise the second test compares `count` with itself.
  const bool correct = count == bucket->value && count == askedCount.value_or(count);
  if (correct) {
    piece.KeepOn(target);
    Tween::Scale(object, Vec3(0), 0.5f);
    // A pulse that is cut short must not leave the bucket swollen.
    Tween::Cancel(target);
    target.SetLocalScale(1);
    Tween::Scale(target, {1.2f, 1.2f, 1}, 0.3f).Easing(Ease::OutBounce).PingPong(1);
    Run(Flown());
  } else {
    onDropWrong.Emit(id);
  }
  // Emitted at once, so on a right drop it comes before `onDropCorrect`, which waits for the
  // flight.
  onDrop.Emit(*this, correct);
}

WordPill& MakeWordPill(Object& object) {
  WordPill& pill = object.Add<WordPill>();
  pill.uiText = object.Find("Text")->Get<Label>();
  // The picture is optional, but the object must have a "Text" child with a label.
  if (const Ref<Object> picture = object.Find("Picture")) pill.iconImg = picture->Get<Image>();
  kit::Piece& piece = kit::MakePiece(object);
  piece.onPress.Bind(pill, &WordPill::OnPress);
  piece.onDrop.Bind(pill, &WordPill::OnRelease);
  return pill;
}

}  // namespace brinko
