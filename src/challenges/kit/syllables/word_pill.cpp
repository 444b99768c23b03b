#include "challenges/kit/syllables/word_pill.h"

#include "challenges/kit/board.h"
#include "challenges/kit/syllables/syllable_bucket.h"

namespace brinko {

void WordPill::Set(std::string wordId, const Text& text, int sylCount, Color color,
                   Asset<Sprite> icon) {
  id = std::move(wordId);
  count = sylCount;
  uiText->text = text.ToLower();
  kit::SetColor(*object, color);
  if (icon && iconImg) iconImg->sprite = std::move(icon);
}

void WordPill::OnRelease(kit::Piece& piece, Object& target) {
  const Ref<SyllableBucket> bucket = target.Get<SyllableBucket>();
  if (!bucket) return;
  const bool correct = count == bucket->value && count == askedCount.value_or(count);
  if (correct) {
    piece.KeepOn(target);
    Tween::Scale(object, Vec3(0), 0.5f);
    // A pulse that is cut short must not leave the bucket swollen.
    Tween::Cancel(target);
    target.SetLocalScale(1);
    Tween::Scale(target, {1.2f, 1.2f, 1}, 0.3f).Easing(Ease::OutBounce).PingPong(1);
  }
  onDrop.Emit(*this, correct);
}

WordPill& MakeWordPill(Object& object) {
  WordPill& pill = object.Add<WordPill>();
  pill.uiText = object.Find("Text")->Get<Label>();
  if (const Ref<Object> picture = object.Find("Picture")) pill.iconImg = picture->Get<Image>();
  kit::Piece& piece = kit::MakePiece(object);
  piece.onPress.Bind(pill, &WordPill::OnPress);
  piece.onDrop.Bind(pill, &WordPill::OnRelease);
  return pill;
}

}  // namespace brinko
