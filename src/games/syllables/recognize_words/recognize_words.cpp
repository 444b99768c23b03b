/*
 * Plays every variant of the word-finding game with one class: Prepare looks up the variant by the
 * game's slug, Deal draws a turn and marks its right cards, and Ask gives the instruction before
 * it unlocks the board. Single touches and confirming second touches both end in Judge. From there
 * a wrong card schedules the instruction again, while a right one either counts towards two or
 * gives way to its 3D object. ClearGame must undo what that ending hides or shows, since cards and
 * object share one place on the board.
 */
#include "games/syllables/recognize_words/recognize_words.h"

#include <map>
#include <set>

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
#include "platform/ui/canvas_group.h"
#include "shell/hand_hint.h"
#include "theme/art.h"
#include "theme/surfaces.h"

namespace brinko::recognize_words {
namespace {

using Game = Challenge_LIN_VIS_Recognize_Words_1;

// Cards and 3D view get the same place on purpose: BringToLife makes the cards transparent and
// shows the object where they were.
void BuildScene(Scene& scene, theme::Backdrop backdrop) {
  const kit::Board board(scene, backdrop);
  Game& game = board.Add<Game>();
  const theme::Place stage{.y = 0.58f, .w = -10, .spanY = 0.8f};
  game.cards = kit::AddAnswerCards(board.area, stage, *game.object);
  game.objectView = theme::AddView3D(board.area, "Object", stage);
  game.wordBox =
      theme::AddPill(board.area, "WordBox", {}, {.y = 0.09f, .w = 140, .h = 34}, {.size = 22})
          .object;
}

/// A card for each vowel or syllable, with a question for each level that asks for it.
CardRows CardsOf(const Variant& variant) {
  // Sorting by vowel and keeping levels in a set merges repeated entries. Three level 1 entries
  // for A give one card with a count of 1; GO in levels 2 and 3 gives one card with a count of 2.
  // Entries with random forms keep their level and vowel, so the rows come out the same on each
  // call.
  std::map<std::string, std::set<int>> levelsOfVowel;
  for (const VowelWords& entry : variant.entries())
    levelsOfVowel[entry.vowel].insert(entry.level);
  CardRows rows{.general = fmt::format("CAC_RECW{}", variant.number)};
  for (const auto& [vowel, levels] : levelsOfVowel) {
    rows.unique.push_back({variant.CardOf(vowel), Count(levels)});
  }
  return rows;
}

}  // namespace

void Game::Prepare() {
  variant = &kit::VariantOf(Variants(), Slug(), &Variant::Slug);
  levels = Levels(variant->timesToWin);
  words = kit::Deck<VowelWords>(variant->entries());
  // With a preview, the first touch only tells about the card and the second one chooses it.
  cards->confirmation = variant->preview != Preview::None;
}

// Puts back what BringToLife and ShowText changed. Without the alpha reset the next cards would be
// dealt invisible.
void Game::ClearGame() {
  TurnGame::ClearGame();
  foundInTurn = 0;
  wordBox->SetActive(false);
  objectView->Stage().DestroyChildren();
  objectView->object->SetActive(false);
  cards->object->Get<CanvasGroup>()->alpha = 1;
}

// The deck's levels count from 1 and currentLevel from 0, hence the added one.
void Game::Deal() {
  current = words.Take(currentLevel + 1);
  cards->Deal(current.Draw(), vfs,
              [this](const std::string& id) { return variant->IsRight(id, current.vowel); });
  std::vector<Ref<ChallengeCard>> right = cards->Cards();
  std::erase_if(right, [](const Ref<ChallengeCard>& card) { return !card->correct; });
  // At least one card must be right, as back() on an empty list is undefined. The word tables have
  // to see to that.
  correctOption = right.back()->i18id;
  // Its instruction ends with the vowel asked for.
  SyllableClip(current.vowel, true);
  // A board of one right card brings it to life once it is found.
  if (variant->rightCards == 1)
    wordObject = syllable_games::DealWordObject(*objectView, correctOption, vfs);
}

// The hint points at the first right card. Touches are unlocked last, after the instruction and
// the naming of the cards.
Task Game::Ask() {
  std::vector<Ref<ChallengeCard>> right = cards->Cards();
  std::erase_if(right, [](const Ref<ChallengeCard>& card) { return !card->correct; });
  const Ref<Object> hinted = At(right, 0)->object;
  ShowBoard();
  co_await Seconds(0.1f);
  co_await Seconds(PlayInstruction());
  co_await cards->NameEach(soundsVfs, sounds[0]);
  Hint(hinted, hinted, HHMode::CLICK);
  Unlock();
}

// Returns the length of the speech in seconds, which Ask waits for before the cards are named.
float Game::PlayInstruction() {
  const std::string& id = variant->instructionId;
  return Banner().ShowMessageWithAudio(
      fmt::format("{} {}.", Texts::GetTextActivities(id), current.vowel),
      {Sound(id), SyllableClip(current.vowel, true)}, false);
}

// The handle is kept so that the next judged touch can stop a repeat that is still waiting.
void Game::RepeatInstructionAfter(float seconds) {
  reminder = After(seconds, [this] { PlayInstruction(); });
}

void Game::ShowText(Text text) {
  kit::SetText(*wordBox, std::move(text));
  wordBox->SetActive(true);
}

void Game::OnFirstTouchCard(ChallengeCard& card) {
  for (const Ref<ChallengeCard>& other : cards->Cards()) {
    if (other->i18id != card.i18id) other->ResetTween();
  }
  // The first syllable is given only in the first level; later levels of that variant give the
  // whole word. The last syllable is given in all levels.
  const bool showsFirst = variant->preview == Preview::FirstSyllableAtFirst && currentLevel == 0;
  if (!showsFirst && variant->preview != Preview::LastSyllable) {
    Say({Sound(card.i18id)});
    ShowText(Texts::GetTextNameCharacter(card.i18id));
    return;
  }
  const SylWord word(0, card.i18id, false);
  const Text syllable = showsFirst ? word.GetFirstSyllable() : word.GetLastSyllable();
  Say({SyllableClip(syllable, showsFirst)});
  ShowText(syllable.ToUpper());
}

void Game::Judge(ChallengeCard& card) {
  reminder.Stop();
  // Recorded before the branch, so right and wrong touches both count, under the board's last
  // right card and not the touched one.
  Record(correctOption, card.correct, kit::CardNamed(variant->CardOf(current.vowel)));
  if (!card.correct) {
    card.AnimateIncorrect();
    // Say returns how long it speaks, so the instruction waits until the encouragement is over.
    RepeatInstructionAfter(
        Say({kit::Effect("Touch/card_wrong"),
             Clips::GetAudioClip("Companion/companion_oh_try_again", ClipKind::ALL)}));
    return;
  }
  EndHint();
  Banner().HideMessageNow();
  card.AnimateCorrect();
  // The preview may have shown just a syllable, so the whole word replaces it now.
  if (cards->confirmation) ShowText(Texts::GetTextNameCharacter(card.i18id));
  if (variant->rightCards > 1) {
    CountOneOfTwo(card.i18id);
  } else {
    BringToLife(card.i18id);
  }
}

// With two right cards, the first makes the count 1, and the board stays open with a reminder set.
// The second makes it 2, which locks the board and wins.
void Game::CountOneOfTwo(const std::string& id) {
  const float seconds = PlayRight({Sound(id)}) + 0.5f;
  if (++foundInTurn < variant->rightCards) return RepeatInstructionAfter(seconds);
  Lock();
  Win(seconds);
}

void Game::BringToLife(const std::string& id) {
  Lock();
  cards->object->Get<CanvasGroup>()->alpha = 0;
  objectView->object->SetActive(true);
  // Deal has usually prepared this object already. It is dealt here only if it is missing or
  // belongs to another word.
  if (!wordObject || wordObject->name != id)
    wordObject = syllable_games::DealWordObject(*objectView, id, vfs);
  const float seconds = WordObjects::AnimateExperience(
      syllable_games::ShowWordObject(*objectView, *wordObject, 0.7f));
  PlayRight(cards->confirmation ? std::vector{Sound(id)} : std::vector<kit::Clip>());
  Win(seconds + 2);
}

void Register() {
  using enum theme::Backdrop;
  // Indexed by the variant's number less one, so a seventh variant needs a seventh backdrop here.
  constexpr theme::Backdrop kBackdrops[] = {Sky, Town, Farm, Forest, Beach, Ocean};
  kit::RegisterVariants(
      Variants(), &Variant::Slug, {.languages = {LANGUAGE::ES}, .books = {TQMODE::WYJ11}},
      [&](const Variant& variant, Activity& entry) {
        const theme::Backdrop backdrop = kBackdrops[variant.number - 1];
        entry.build = [backdrop](Scene& scene) { BuildScene(scene, backdrop); };
        entry.haveTutorial = variant.preview != Preview::None;
        entry.cards = CardsOf(variant);
        // Variants with two right cards share one hub name; the others go by their own slug.
        entry.hubs = {{CatalogueList::hubsWYJ11,
                       variant.rightCards > 1 ? "Two_Recognize_Words" : variant.Slug()}};
      });
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::recognize_words
