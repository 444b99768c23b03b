/*
 * Builds the letter cards of a grid and keeps their stars up to date. AddGridCursivesLetters makes
 * one model card, DealPicks lays out copies of it and gives each its picture, letter, callback and
 * card id, and a press goes from Touch to that callback. The id stays on the card so that
 * RefreshGridValues can look up its rate again whenever the grid is shown.
 */
#include "games/cursive/letter_grid.h"

#include "challenges/kit/game.h"
#include "core/brinko_info.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/button.h"
#include "theme/art.h"
#include "theme/surfaces.h"

namespace brinko::cursive {

void UITemplateCursiveLetter::SetStars(float percentage) {
  const int count = kit::StarsFor(percentage);
  // Every star is set either way, so a lower rate also clears old ones: a count of 2 among three
  // stars fills the first two and empties the third.
  for (int k = 1; k <= Count(stars); ++k) {
    count >= k ? stars[k - 1]->SetCompleted() : stars[k - 1]->SetUncompleted();
  }
}

void UITemplateCursiveLetter::Touch() {
  // Moved last among its siblings so that it is drawn over its neighbours while it animates.
  object->SetAsLastSibling();
  if (anim) anim->SetTrigger("play");
  if (onTouch) onTouch(letter);
}

// Pictures and card ids match the letters by index. A short picture list leaves the card without a
// sprite, and a missing id is made from the prefix and the letter.
void UIGridCursivesLetters::DealPicks(const kit::Picks& picks,
                                      std::function<void(const std::string&)> onPick) {
  templates.clear();
  const std::vector<std::string>& letters = picks.options;
  const float w = object->Rect().Width();
  BrinkoInfo::SetWidthDevice(w);
  const GridRule rule = GridRule::For(Count(letters), w, BrinkoInfo::IsTablet());
  TakeRule(rule);

  LayOutGrid(rule, w, *rowLineContainer, *letterPrefab, *contenScrollView, Count(letters),
             [&](Object& placed, int index) {
               Placed(placed);
               UITemplateCursiveLetter& card = *placed.Get<UITemplateCursiveLetter>();
               card.imgLetter->sprite =
                   index < Count(picks.pictures) ? picks.pictures[index] : nullptr;
               card.letter = letters[index];
               card.onTouch = onPick;
               const std::string id = index < Count(picks.cards)
                                          ? picks.cards[index]
                                          : GridCardId(picks.cardPrefix, letters[index]);
               card.SetStars(kit::CardPercentage(id));
               card.idAC = id;
               templates.emplace_back(card);
             });
  gridCreated = true;
}

float UIGridCursivesLetters::SayPick(const std::string& /*option*/, Asset<AudioClip> clip) {
  // Measured before the clip is moved into the voice, as it may be empty afterwards. The length is
  // returned even when there is no voice to play it.
  const float seconds = LengthOf(clip);
  if (voice) {
    voice->clip = std::move(clip);
    voice->Play();
  }
  return seconds;
}

void UIGridCursivesLetters::Show(bool shown) {
  if (shown && gridCreated) RefreshGridValues();
  object->SetActive(shown);
}

void UIGridCursivesLetters::RefreshGridValues() {
  for (const Ref<UITemplateCursiveLetter>& card : templates) {
    // Cards that are gone or have no id keep out of the lookup.
    if (card && !card->idAC.empty()) card->SetStars(kit::CardPercentage(card->idAC));
  }
}

UIGridCursivesLetters& AddGridCursivesLetters(Object& parent, float topRoom) {
  using namespace theme;
  const GridFrame frame = AddGridFrame(parent, "GridCursiveLetters", topRoom);
  UIGridCursivesLetters& grid = frame.root.Add<UIGridCursivesLetters>();
  // Placed first among its siblings, so the rest of the frame is drawn over it.
  AddBackdrop(frame.root, Backdrop::Classroom).object->SetAsFirstSibling();
  grid.contenScrollView = frame.content;
  grid.rowLineContainer = frame.row;
  const Card face = AddCard(frame.models, "Card");
  PlaceAt(*face.picture.object, {.y = 0.6f, .spanX = 0.8f, .spanY = 0.66f});
  UITemplateCursiveLetter& card = face.object.Add<UITemplateCursiveLetter>();
  card.imgLetter = face.picture;
  card.stars = AddGridStars(face.object);
  card.anim = AddGridCardAnimation(face.object);
  face.object.Add<Button>().onClick.Bind(card, &UITemplateCursiveLetter::Touch);
  grid.letterPrefab = face.object;
  return grid;
}

}  // namespace brinko::cursive
