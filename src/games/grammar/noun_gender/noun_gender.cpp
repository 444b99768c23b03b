/*
 * Runs a turn game in which the child drags one of two nouns into the gap of a phrase that goes
 * with a picture. Prepare makes the deck, Deal takes a phrase and fills in the picture, the gapped
 * text and the pills, and Ask unlocks the board after the instruction. Validate then judges a
 * dropped pill: a wrong one leaves the board open for another try, and a right one fills the gap
 * and wins. The table holds ids, which kit::WordText turns into the words shown.
 */
#include "games/grammar/noun_gender/noun_gender.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/phrases.h"
#include "core/modes.h"
#include "platform/ui/label.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/surfaces.h"

namespace brinko::noun_gender {
namespace {

using Game = Challenge_LIN_VIS_Noun_Gender;

const NounPhrase kPhrases[] = {
    {1, "the_la", "grandma", "ana", "grandpa"},
    {1, "the", "monkey", "playful", "monkey_f"},
    {1, "the", "rabbit", "white", "rabbit_f"},
    {1, "the_la", "girl", "sings", "boy"},
    {1, "the", "magician", "and_his_hat", "magician_f"},
    {2, "the", "teacher", "funny", "miss"},
    {2, "the", "actor", "famous", "actress"},
    {2, "the_la", "chicken", "white_f", "rooster"},
    {2, "the", "horse", "runs", "mare"},
    {2, "the_la", "lioness", "roar", "lion"},
    {2, "the_la", "cow", "gives_milk", "ox"},
    {3, "the_la", "nurse", "take_care_kids_in_hospital", "male_nurse"},
    {3, "the", "king", "has_a_golden_crown", "queen"},
    {3, "the", "dad", "walks_baby_in_park", "mom"},
    {3, "the_la", "judge_f", "handed_down_the_sentence", "judge"},
    {3, "the_la", "mare", "feed_his_foal", "horse"},
    {3, "the_la", "queen", "lives_in_a_castle", "king"},
};

// Indexed by `currentLevel`, so it needs an entry for each level set in Prepare.
constexpr std::string_view kInstructions[] = {"companion_select_noun_by_gender",
                                              "companion_select_noun_by_gender",
                                              "companion_complete_phrase_noun_by_gender"};

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Classroom);
  Game& game = board.Add<Game>();
  game.card = theme::AddCard(board.area, "Card", {.y = 0.73f, .w = 110, .h = 110}).object;
  game.phraseText = board.DropText({.y = 0.37f, .w = -24, .h = 48});
  game.pills = board.Pills({.y = 0.14f, .h = 30}, {.cell = {76, 27}, .columns = 2, .spacing = 8});
  kit::Piece& pill = kit::MakePiece(*game.pills->model);
  pill.onPress.Bind(game, &Game::PlaySound);
  pill.onDrop.Bind(game, &Game::Validate);
}

}  // namespace

std::span<const NounPhrase> Phrases() {
  return kPhrases;
}

Text NounPhrase::GetPhraseToSolve() const {
  return kit::Sentence(
      {kit::WordText(article), kit::Gap(kit::WordText(targetWord)), kit::WordText(rest)});
}

Text NounPhrase::GetPhraseCompleted() const {
  return kit::Sentence({kit::WordText(article), kit::WordText(targetWord), kit::WordText(rest)});
}

std::vector<std::string> NounPhrase::GetOptions() const {
  std::vector options{targetWord, distractor};
  // Without the shuffle the right noun would always be dealt first.
  Random::Shuffle(options);
  return options;
}

Asset<Sprite> NounPhrase::GetSprite(const VFS& vfs) const {
  // For `cow` the names are tried in the order `cow_noun`, a random variant such as `cow_2`, and
  // `cow_1`. A missing variant is no error, since the last name stands in for it; that one is
  // required.
  Asset<Sprite> sprite = vfs.Get<Sprite>(targetWord + "_noun");
  if (!sprite) sprite = vfs.Get<Sprite>(fmt::format("{}_{}", targetWord, Random::Range(1, 3)));
  return sprite ? sprite : vfs.Require<Sprite>(targetWord + "_1");
}

void Game::Prepare() {
  Banner().SetQueluBanner();
  levels = {3, 3, 3};
  phrases = kit::Deck(Phrases(), kit::WhenSpent::KeepLast);
}

void Game::Deal() {
  // `currentLevel` starts at 0, the levels in the table at 1. A level takes three wins, and the
  // table has at least five phrases for each.
  current = phrases.Take(currentLevel + 1);
  kit::SetPicture(*card, current.GetSprite(vfs));
  phraseText->text = current.GetPhraseToSolve();
  // Validate does not look at `current.targetWord` but asks whether the pill fits the zone, so the
  // zone is renamed to the noun of each new phrase.
  phraseText->object->Parent()->name = current.targetWord;
  for (const std::string& id : current.GetOptions()) {
    kit::SetText(pills->Deal(id), kit::WordText(id));
  }
}

Task Game::Ask() {
  co_await Seconds(0.1f);
  pills->Freeze();
  ShowBoard();
  co_await Seconds(Instruct(kInstructions[currentLevel]));
  Unlock();
}

void Game::Validate(kit::Piece& pill, Object& zone) {
  const std::string& id = pill.object->name;
  // This activity keeps no cards.
  Record(id, pill.Fits(zone), kNoCard);
  if (!pill.Fits(zone)) {
    PlayWrong();
    return;
  }
  // Locked first, so that the other pill cannot be dropped while the sound plays.
  Lock();
  pill.object->Destroy();
  phraseText->text = current.GetPhraseCompleted();
  Win(PlayRight({Sound("p_" + id)}) + 0.5f);
}

void Register() {
  Activities::Register({.slug = "LIN_VIS_Noun_Gender",
                        .languages = {LANGUAGE::ES},
                        .build = BuildScene,
                        .recordsNoAnswers = true});
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::noun_gender
