/*
 * Plays a sum of a syllable and an object, term by term, then offers word cards to touch for the
 * result. Prepare picks the variant by slug and sets the order of the terms, Deal takes a sum for
 * the level and fills the cards and the 3D view, and Ask reads it all out before it unlocks.
 * ClearGame hides the terms and cards so that the next turn can fade them in again. The list of
 * terms and the children of the row must stay in the same order, as ReadSum uses one index for
 * both.
 */
#include "games/syllables/objects_syllables/objects_syllables.h"

#include <numeric>

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/syllables/syllable_controller.h"
#include "challenges/kit/variants.h"
#include "challenges/widgets/answers/challenge_card.h"
#include "content/clips.h"
#include "content/word_objects.h"
#include "core/texts.h"
#include "games/syllables/word_showcase.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/linear_layout.h"
#include "platform/ui/tweens.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko::objects_syllables {
namespace {

using Game = Challenge_LIN_VIS_Objects_Syllables_1;
using Term = Game::Term;

constexpr char kInstruction[] = "companion_select_object_sum";
constexpr float kGap = 0.5f;

// ClearGame and ReadSum hide and show a term through its canvas group, so anything put in the row
// needs this call.
void MakeTerm(Object& object, Game& game, Term term) {
  object.Add<CanvasGroup>();
  object.Add<Button>().onClick.Bind(game, &Game::OnTouchTerm, term);
}

void AddSign(Game& game, Text sign, Term term) {
  const theme::PillStyle style{.color = theme::kPurple, .size = 16};
  MakeTerm(theme::AddPill(*game.plusContainer, sign, sign, {.w = 21, .h = 21}, style).object, game,
           term);
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Library);
  Game& game = board.Add<Game>();
  // Narrower than the narrowest screen by a margin that keeps both ends clear of a phone's edges.
  Object& row = *theme::AddRow(board.area, "Sum", {.y = 0.83f, .h = 70}, 2.5f).object;
  game.plusContainer = row;

  const theme::Pill syllable =
      theme::AddPill(row, "Syllable", {}, {.w = 50, .h = 44}, {.size = 22, .radius = 10});
  game.syllableText = syllable.label;
  MakeTerm(syllable.object, game, Term::Syllable);
  AddSign(game, "+", Term::Plus);
  Object& window = *theme::AddPanel(row, "Object", {.w = 60, .h = 60},
                                    {.color = theme::Lighter(theme::kSky, 0.5f)})
                        .object;
  game.objectView = theme::AddView3D(window, "View");
  MakeTerm(window, game, Term::Object);
  AddSign(game, "=", Term::Equals);

  game.cards =
      kit::AddAnswerCards(board.area, {.y = 0.34f, .w = -12, .spanY = 0.62f}, *game.object);
}

}  // namespace

void Game::Prepare() {
  variant = &kit::VariantOf(Variants(), Slug(), &Variant::slug);
  levels = Levels(variant->timesToWin);
  plus = kit::Deck<SyllablePlus>(variant->Sums());
  fillWords = variant->Fillers();
  if (variant->syllableFirst) return;
  std::swap(terms[0], terms[2]);
  // The row starts as syllable, plus, object, equals. Moving the object to 0 gives object,
  // syllable, plus, equals, and moving the syllable to 2 then gives object, plus, syllable,
  // equals, which is the order that the swap gave the terms.
  plusContainer->Find("Object")->SetSiblingIndex(0);
  plusContainer->Find("Syllable")->SetSiblingIndex(2);
}

void Game::ClearGame() {
  TurnGame::ClearGame();
  // The last sum's model has to go, or it would still stand in the view beside the one that Deal
  // adds.
  objectView->Stage().DestroyChildren();
  cards->object->Get<CanvasGroup>()->alpha = 0;
  for (Object* term : plusContainer->Children())
    term->Get<CanvasGroup>()->alpha = 0;
}

void Game::Deal() {
  currentPlus = plus.Take(currentLevel + 1);
  // One place is kept for the answer: level 1 has 4 cards, so 3 fillers are drawn.
  syllable_games::Ids options =
      syllable_games::DrawFillers(fillWords, currentLevel + 1, kCardsPerLevel[currentLevel] - 1);
  options.push_back(currentPlus.word.id);
  cards->Deal(options, vfs, [this](const std::string& id) { return id == currentPlus.word.id; });
  object3D = syllable_games::DealWordObject(*objectView, currentPlus.experience.id, vfs);
  for (const Term term : terms)
    SoundOf(term);
}

Task Game::Ask() {
  Text left = syllableText->text = currentPlus.syllable.ToUpper();
  Text right = Texts::GetTextNameCharacter(currentPlus.experience.id);
  // Only the written line needs this swap, since the spoken order comes from the terms.
  if (!variant->syllableFirst) std::swap(left, right);
  Banner().SetLinesByLeght(
      fmt::format("{} {} + {}", Texts::GetTextActivities(kInstruction), left, right));
  Banner().ShowMessage();
  ShowBoard();
  co_await Seconds(Say({Sound(kInstruction)}) + kGap);

  syllable_games::ShowWordObject(*objectView, *object3D, 0.85f);
  co_await ReadSum();
  co_await Ui::FadeGroup(cards->object->Get<CanvasGroup>(), 1, 1);
  co_await cards->NameEach(soundsVfs, sounds[0]);
  Unlock();
}

Task Game::ReadSum() {
  // A term waits for its clip and 0.5 s more, so a clip of 0.8 s holds the next term back by 1.3
  // s. Equals holds things back by 0.5 s only, and Ask then goes on to the cards.
  for (int index = 0; index < Count(terms); ++index) {
    Ui::FadeGroup(plusContainer->Child(index).Get<CanvasGroup>(), 1, 1);
    const float seconds = Say({SoundOf(terms[index])});
    // The cards fade in while "equals" is being said.
    co_await Seconds(terms[index] == Term::Equals ? kGap : seconds + kGap);
  }
}

kit::Clip Game::SoundOf(Term term) const {
  if (term == Term::Syllable) return SyllableClip(currentPlus.syllable, variant->syllableFirst);
  if (term == Term::Object) return Sound(currentPlus.experience.id);
  return Clips::GetAudioClip(term == Term::Plus ? "Plus" : "equals_to", ClipKind::ST);
}

void Game::OnTouchTerm(Term term) {
  const bool isSign = term == Term::Plus || term == Term::Equals;
  if (!isSign || !sounds[0]->IsPlaying()) Say({SoundOf(term)});
}

void Game::OnTouchCorrectCard(ChallengeCard&) {
  // Locked first, so that a second touch cannot record or win the same turn again.
  Lock();
  Record(currentPlus.word.idNormalized, true, kit::CardNamed("UAC_" + variant->code));
  Win(PlayRight({Sound(currentPlus.word.id)}) + 1);
}

void Game::OnTouchIncorrectCard(ChallengeCard& card) {
  // The miss is recorded for the touched word and not for the answer, and the board stays unlocked
  // for another try.
  Record(WordObjects::NormalizeId(card.i18id), false, kit::CardNamed("UAC_" + variant->code));
  Say({kit::Effect("Touch/card_wrong"), Sound(card.i18id)});
}

void Register() {
  kit::RegisterVariants(Variants(), &Variant::slug,
                        {.languages = {LANGUAGE::ES},
                         .scene = "Challenge_LIN_VIS_Objects_Syllables_1",
                         .build = BuildScene},
                        [](const Variant& variant, Activity& entry) {
                          // The card is given the wins of all levels together: 2 + 3 + 3 makes 8
                          // for the first variant, and 2 + 3 + 2 makes 7 for the third.
                          entry.cards = OneCard(
                              variant.code,
                              std::reduce(variant.timesToWin.begin(), variant.timesToWin.end()));
                          entry.hubs = {{CatalogueList::hubsTQ, variant.hub}};
                          entry.books = {variant.book};
                        });
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::objects_syllables
