/*
 * Runs a four-level game: the first two levels sort nouns into two gender buckets, the last two
 * ask for the correct phrases among four pills. Prepare shuffles copies of the tables, Deal lays
 * out the current level from them, and Ask gives the instruction and unlocks play. From there
 * events drive the turn: OnDrop judges a card, and OnPressCircle sends a pill to OnTouchCorrect or
 * OnTouchWrong. OnDrop and OnTouchCorrect count right answers separately and, at their quota, lock
 * the board and start the next turn. Rounds lists the same material as plain data.
 */
#include "games/agreement/gender_words/gender_words.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/phrases.h"
#include "challenges/kit/praise.h"
#include "core/texts.h"
#include "games/agreement/buckets.h"
#include "platform/base/random.h"
#include "platform/scene/easing.h"
#include "platform/scene/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/linear_layout.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/place.h"
#include "theme/surfaces.h"

namespace brinko::gender_words {
namespace {

using Game = Challenge_LIN_VIS_Use_Gender_Words_1;

// The tables below hold five masculine nouns and six correct masculine phrases, eleven in all, and
// five plus four feminine ones, nine in all. The two numbers match these totals, so a new noun or
// correct phrase shifts the sum for its gender.
constexpr CardSet kCards{"CAC_UGW1", {{"UAC_UGW1M", 11}, {"UAC_UGW1F", 9}}};
constexpr std::string_view kSortInstruction = "companion_select_only_words_write_correct";
constexpr std::string_view kPhraseInstruction = "companion_select_only_phrases_write_correct";
constexpr int kWordsPerTurn = 5;
constexpr int kPhrasesRightPerTurn = 2;
constexpr Color kCardColors[] = {theme::kSky,   theme::kMint,   theme::kYellow,
                                 theme::kLilac, theme::kOrange, theme::kRose};
constexpr Color kRightPill = Color::Hex(0xDDF7E8);

// Deal lays out every noun of the level, and OnDrop ends the turn only after kWordsPerTurn right
// drops. Each level therefore needs five nouns: with four, the cards would run out and the turn
// would never end.
const GenderWord kWords[] = {
    {1, "duck", "m"}, {1, "roster", "m"}, {1, "desk", "m"}, {1, "chicken", "f"},
    {1, "paw", "f"},  {2, "planet", "m"}, {2, "car", "m"},  {2, "wheel", "f"},
    {2, "star", "f"}, {2, "chair", "f"},
};

// Each level needs at least two correct and two incorrect phrases, because Deal fills both quotas
// from here. A correct phrase must carry "m" or "f", which picks its card; the others leave the
// gender empty.
const GenderPhrase kPhrases[] = {
    {3, "dog_is_happy", true, "m"},       {3, "bed_neat", true, "m"},
    {3, "clean_bathroom", true, "m"},     {3, "dirty_plates", true, "m"},
    {3, "yellow_caterpillar", true, "f"}, {3, "cat_is_dirty", false, ""},
    {3, "small_frog", false, ""},         {3, "sofa_neat", false, ""},
    {3, "clean_kitchen", false, ""},      {3, "dirty_cups", false, ""},
    {4, "clean_fork", true, "m"},         {4, "black_pencils", true, "m"},
    {4, "pink_cup", true, "f"},           {4, "folded_towels", true, "f"},
    {4, "dry_leafs", true, "f"},          {4, "white_plate", false, ""},
    {4, "empty_spoon", false, ""},        {4, "folded_clothes", false, ""},
    {4, "dry_trunks", false, ""},         {4, "black_eraser", false, ""},
};

UniqueCard CardOf(const std::string& gender) {
  return gender == "f" ? kCards["UAC_UGW1F"] : kCards["UAC_UGW1M"];
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Classroom);
  Game& game = board.Add<Game>();

  Object& sorting = theme::AddBox(board.area, "Sorting");
  game.sorting = sorting;
  Object& row = *theme::AddRow(sorting, "Buckets", {.y = 0.78f, .h = 100}, 12).object;
  for (const auto& [gender, name, color] :
       {std::tuple("m", "male", theme::kBlue), std::tuple("f", "female", theme::kMagenta)}) {
    // The bucket's name is the gender code itself: OnDrop compares it with the word's gender, Ask
    // searches by it, and Deal builds the picture path from it, as in "textures/bucket_m".
    game.buckets.emplace_back(
        agreement::AddBucket(row, gender, Texts::GetTextNameCharacter(name), color));
  }
  Object& grid = *theme::AddGrid(sorting, "Words", {.y = 0.28f, .w = -8, .h = 110},
                                 {.cell = {84, 30}, .columns = 2, .spacing = 8})
                      .object;
  game.wordCards = kit::AddDealer(theme::AddPill(grid, "Word", {}, {}, {.size = 14}).object);
  kit::Piece& card = kit::MakePiece(*game.wordCards->model);
  card.judgedByLastTouched = true;
  card.onPress.Bind(game, &Game::PlaySound);
  card.onDrop.Bind(game, &Game::OnDrop);

  Object& phrasing = theme::AddBox(board.area, "Phrases");
  game.phrasing = phrasing;
  Object& column = *theme::AddColumn(phrasing, "Pills", {.y = 0.5f, .h = 220}, 12).object;
  const theme::Pill pill =
      theme::AddPill(column, "Pill", {}, {.w = 176, .h = 42}, {.color = kWhite, .size = 13});
  theme::PlaceAt(*pill.label.object, {.w = -52, .h = -4, .dx = 18});
  Image& circle = theme::AddPanel(pill.object, "Circle", {.x = 0, .w = 30, .h = 30, .dx = 22},
                                  {.color = theme::kMist, .radius = 15, .shadow = false});
  UGW_Pill& phrase = pill.object.Add<UGW_Pill>();
  phrase.game = game;
  phrase.circle = circle.object;
  pill.object.Add<Button>().onClick.Bind(phrase, &UGW_Pill::OnPress);
  circle.object->Add<Button>().onClick.Bind(phrase, &UGW_Pill::OnPressCircle);
  game.pills = kit::AddDealer(pill.object);
}

}  // namespace

std::span<const GenderWord> Words() {
  return kWords;
}

std::span<const GenderPhrase> Phrases() {
  return kPhrases;
}

void UGW_Pill::OnPress() {
  game->PlaySound(id);
}

// Answers count only while the game is asking, and a pill already marked right is ignored, so one
// phrase can't count twice. A wrong pill is not marked and can be touched again.
void UGW_Pill::OnPressCircle() {
  if (done || !game->IsAsking()) return;
  if (!isCorrect) return game->OnTouchWrong();
  game->OnTouchCorrect(*this);
}

void UGW_Pill::MarkRight() {
  done = true;
  object->Get<Button>()->interactable = false;
  circle->Get<Button>()->interactable = false;
  circle->Get<Image>()->color = theme::kGreen;
  object->Get<Image>()->color = kRightPill;
}

// The word must be in kWords, as the result of the search is used without a check. The reference
// points into that static table, so it outlives the card.
const std::string& Game::GenderOf(const std::string& word) const {
  return std::ranges::find(kWords, word, &GenderWord::word)->gender;
}

void Game::Prepare() {
  // One entry for each level, with the same counts at which OnDrop and OnTouchCorrect start the
  // next turn.
  levels = {kWordsPerTurn, kWordsPerTurn, kPhrasesRightPerTurn, kPhrasesRightPerTurn};
  words.assign(std::begin(kWords), std::end(kWords));
  phrases.assign(std::begin(kPhrases), std::end(kPhrases));
  Random::Shuffle(words);
  Random::Shuffle(phrases);
  colorIndex = Random::Range(0, Count(kCardColors));
  wins = wins_2 = 0;
}

void Game::Deal() {
  sorting->SetActive(IsSorting());
  phrasing->SetActive(!IsSorting());
  if (IsSorting()) {
    shownWords.clear();
    for (const GenderWord& word : words) {
      if (word.level != LevelNumber()) continue;
      shownWords.push_back(word);
      Object& card = wordCards->Deal(word.word);
      kit::SetText(card, kit::WordText(word.word));
      // The index runs on from card to card and wraps at six: starting at 4, the five cards are
      // orange, rose, sky, mint and yellow. With fewer cards than colours, no two in a turn match.
      kit::SetColor(card, kCardColors[colorIndex++ % Count(kCardColors)]);
    }
    for (const Ref<Object>& bucket : buckets) {
      kit::SetPicture(*bucket, Picture("textures/bucket_" + bucket->name));
    }
    return;
  }
  int right = 0;
  int wrong = 0;
  for (const GenderPhrase& phrase : phrases) {
    if (phrase.level != LevelNumber()) continue;
    // The reference picks the quota that this phrase uses up. If three correct phrases of the
    // level come first in the shuffled order, the third is skipped and the search goes on for two
    // incorrect ones.
    int& taken = phrase.correct ? right : wrong;
    if (taken == kPhrasesRightPerTurn) continue;
    ++taken;
    pills->Deal(phrase.phrase, [&](Object& pill) {
      kit::SetText(pill, Texts::GetTextActivities(phrase.phrase));
      UGW_Pill& each = *pill.Get<UGW_Pill>();
      each.id = phrase.phrase;
      each.gender = phrase.gender;
      each.isCorrect = phrase.correct;
    });
    if (right + wrong == 2 * kPhrasesRightPerTurn) break;
  }
}

Task Game::Ask() {
  Instruct(IsSorting() ? kSortInstruction : kPhraseInstruction);
  co_await Seconds(0.2f);
  if (IsSorting()) wordCards->Freeze();
  ShowBoard();
  Unlock();
  if (!IsSorting()) co_return;
  co_await Seconds(0.2f);
  // The hint pairs the first noun dealt with the bucket of its gender. That needs a non-empty
  // shownWords and a bucket for each gender, since neither lookup is checked.
  const GenderWord& first = shownWords.front();
  const Ref<Object> bucket =
      *std::ranges::find(buckets, first.gender, [](const Ref<Object>& each) { return each->name; });
  Hint(wordCards->Find(first.word), bucket);
}

void Game::OnDrop(kit::Piece& card, Object& bucket) {
  const std::string& id = card.object->name;
  const std::string& gender = GenderOf(id);
  if (bucket.name != "m" && bucket.name != "f") return;
  // The answer goes on the card of the word's own gender, whichever bucket it went into.
  Record(id, bucket.name == gender, CardOf(gender));
  if (bucket.name != gender) {
    PlayWrong();
    return;
  }
  EndHint();
  card.Retire();
  card.object->SetActive(false);
  Tween::Scale(bucket, Vec3(1.1f), 0.3f).Easing(Ease::OutBounce).PingPong(1);
  CountWin();
  if (++wins < kWordsPerTurn) {
    Say({kit::Effect("Touch/card_success")});
    return;
  }
  // The second sorting level uses the same counter and has to start from zero.
  wins = 0;
  Lock();
  Say({kit::Effect("Touch/card_success"), Congratulations::GetAudioClipRandomCongratulation()});
  StartGame(3);
}

void Game::OnTouchCorrect(UGW_Pill& pill) {
  pill.MarkRight();
  lastOptionCorrect = pill.id;
  lastACCorrect = pill.gender;
  Record(pill.id, true, CardOf(pill.gender));
  Say({kit::Effect("Touch/card_success"), Congratulations::GetAudioClipRandomCongratulation()});
  CountWin();
  if (++wins_2 < kPhrasesRightPerTurn) return;
  wins_2 = 0;
  // The pills left are not judged while the next turn comes.
  Lock();
  Banner().HideMessageNow();
  StartGame(3);
}

void Game::OnTouchWrong() {
  // A phrase written wrongly has no gender of its own, so the miss goes against the last one found.
  if (!lastOptionCorrect.empty()) Record(lastOptionCorrect, false, CardOf(lastACCorrect));
  // Ten times over, a random pill moves to the front, which mixes their order after a miss. The
  // list is read again before each move and must not be empty.
  for (int times = 0; times < 10; ++times) {
    const std::vector<Ref<Object>> dealt = pills->Dealt();
    dealt[Random::Range(0, Count(dealt))]->SetAsFirstSibling();
  }
  PlayWrong();
}

std::vector<kit::WordRound> Rounds() {
  std::vector<kit::WordRound> rounds;
  for (const int level : {1, 2}) {
    kit::WordRound& round =
        rounds.emplace_back(kit::WordRound{.label = fmt::format("level {}", level)});
    for (const GenderWord& word : kWords) {
      if (word.level != level) continue;
      // Every noun is both an option and a right answer, since the turn ends only when all five
      // are sorted.
      round.options.push_back(word.word);
      round.right.push_back(word.word);
      round.clips.push_back(word.word);
    }
    round.needed = kWordsPerTurn;
    round.pictures = {"textures/bucket_m", "textures/bucket_f"};
    round.clips.emplace_back(kSortInstruction);
  }
  for (const int level : {3, 4}) {
    kit::WordRound& round =
        rounds.emplace_back(kit::WordRound{.label = fmt::format("level {}", level)});
    for (const GenderPhrase& phrase : kPhrases) {
      if (phrase.level != level) continue;
      round.options.push_back(phrase.phrase);
      // All ten phrases of the level are options and five of them are right, although a turn deals
      // four and needs two.
      if (phrase.correct) round.right.push_back(phrase.phrase);
      round.clips.push_back(phrase.phrase);
    }
    round.needed = kPhrasesRightPerTurn;
    round.clips.emplace_back(kPhraseInstruction);
  }
  return rounds;
}

void Register() {
  kit::WordRounds::Register("LIN_VIS_Use_Gender_Words_1", Rounds);
  Activities::Register({.slug = "LIN_VIS_Use_Gender_Words_1",
                        .build = BuildScene,
                        .prepare = Game::PlayInSpanish,
                        .cards = kCards});
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::gender_words
