/*
 * Picks the word for the child's country, fits its picture to the button, and passes presses on to
 * the blackboard among its parents.
 */
#include "games/syllables/blackboard/blackboard_button.h"

#include "challenges/kit/syllables/count_syllables_letter.h"
#include "core/country.h"
#include "games/syllables/blackboard/blackboard.h"

namespace brinko::blackboard {
namespace {

constexpr float kPictureWidth = 0.42f;

}  // namespace

std::string Blackboard_Button::WordId() const {
  // The || binds before the ?:, so "carabinero" is used in Chile and "police" elsewhere, while a
  // button with no second id keeps its first everywhere.
  return Country::FromChile() || i18latam.empty() ? i18 : i18latam;
}

void Blackboard_Button::Init(SylWord sw, Asset<Sprite> card) {
  word = std::move(sw);
  picture->sprite = card;
  // Pictures of different sizes end up equally wide: a sprite 2.1 wide is scaled by 0.2.
  if (card) picture->object->SetLocalScale(kPictureWidth / card->LocalRect().size.x);
  object->SetActive(true);
}

void Blackboard_Button::OnPress() {
  const auto board = object->GetInParents<LIN_VIS_Blackboard_Sound_1>();
  // A press while a word is being said is dropped, not queued.
  if (board->wordInProgress) return;
  SpringPulse(*object, Vec3(1));
  board->OnBlackboardButtonPress(word);
}

}  // namespace brinko::blackboard
