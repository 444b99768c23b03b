/*
 * Runs a four-level sorting game in which word pictures on a shelf are dropped into numbered pots.
 * Each level reads one row of the content table: Deal lays out the pills and then the pots from
 * it, and Ask shows and unlocks the board and speaks the question. BuildScene binds the touches
 * and drops of the pieces to the game, so a drop comes back to OnDrop, which either leaves the
 * board open for another try or locks it and wins the turn.
 */
#include "games/syllables/number_syllables/number_syllables.h"

#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/syllables/syllable_bucket.h"
#include "content/clips.h"
#include "core/modes.h"
#include "platform/base/random.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/linear_layout.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/place.h"
#include "theme/surfaces.h"

namespace brinko::number_syllables {
namespace {

using Game = Challenge_LIN_VIS_Recognize_Words_Number_Syllables_1;

constexpr char kSlug[] = "LIN_VIS_Recognize_Words_Number_Syllables_1";
constexpr int kColumns = 3;

// One row a level, so the rows must match the list of wins in Prepare. The asked number must also
// be among the row's pots, or no pot could take the answer: level 4 asks for 4 and offers 2, 3 and
// 4.
const LevelContent kContents[] = {
    {1, {1, 2}, {"sun", "fish"}, {"sailboat", "sunshade", "shovel"}},
    {2, {2, 3}, {"anchor", "shovel", "dolphin"}, {"sailboat", "sunshade", "sun", "hat", "fish"}},
    {3,
     {1, 2, 3},
     {"hat", "sailboat", "bottle", "sunshade"},
     {"sun", "fish", "anchor", "shovel", "dolphin", "conch"}},
    {4,
     {2, 3, 4},
     {"conch"},
     {"sailboat", "sunshade", "sun", "fish", "anchor", "shovel", "dolphin", "hat"}},
};

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Home);
  Game& game = board.Add<Game>();

  theme::Place shelf{.y = 0.63f, .h = 186};
  Object& boards = *theme::AddColumn(board.area, "Shelf", shelf, 0).object;
  game.shelves =
      kit::AddDealer(*theme::AddPicture(boards, "Board", {}, {.w = 176, .h = 62}).object);

  shelf.dy = 2;
  GridLayout& grid =
      theme::AddGrid(board.area, "Words", shelf, {.cell = {51, 52}, .columns = kColumns});
  // A cell of 52 and a gap of 10 make a step of 62, the height of one board, so the rows of words
  // keep pace with the boards. Three steps fill the shelf's 186.
  grid.spacing = theme::Units({4, 10});
  grid.alignLastLine = true;
  WordPill& pill = MakeWordPill(theme::AddCaptionedCard(*grid.object, "Word").object);
  pill.onPress.Bind(game, &Game::PlayWordAudio);
  pill.onDrop.Bind(game, &Game::OnDrop);
  game.pills = kit::AddDealer(*pill.object);

  game.imgFloor =
      theme::AddPicture(board.area, "Rug", {}, {.y = 0.12f, .w = 178, .h = 30, .dy = -18});
  SyllableBucket& pot =
      AddSyllableBucket(*theme::AddRow(board.area, "Pots", {.y = 0.12f, .h = 54}, 1).object);
  pot.onTouch.Bind(game, &Game::PlayBucketSound);
  game.pots = kit::AddDealer(*pot.object);
}

}  // namespace

std::span<const LevelContent> Contents() {
  return kContents;
}

void Game::Prepare() {
  levels = {1, 1, 1, 1};
  shelves->model->Get<Image>()->sprite = Picture("textures/shelf");
  imgFloor->sprite = Picture("textures/rug");
  PlayMusic("babys_adventure", 0.4f);
}

void Game::DealPills(const LevelContent& content) {
  syllable_games::Ids ids = content.others;
  // emplace_back returns the new element, so the target is copied out before the shuffle moves it.
  // The list is itself a copy, as the table is constant.
  target = ids.emplace_back(Random::Pick(content.targets));
  Random::Shuffle(ids);
  for (const SylWord& word : SylWords(currentLevel + 1, ids)) {
    WordPill& pill = *pills->Deal(word.id).Get<WordPill>();
    const std::string sticker = word.id == "shovel" ? "shovel_beach" : word.id;
    pill.Set(word.id, word.word, word.GetSyllablesCount(), kWhite, Picture(sticker + "_1"));
    pill.askedCount = content.syllablesAsked;
  }
  pills->Freeze();
  // Deals a board for every three words begun: 4 words at level 1 take 2 boards, and 7 at level 3
  // take 3.
  for (int shelved = 0; shelved < Count(ids); shelved += kColumns)
    shelves->Deal("Board");
}

void Game::DealPots(const LevelContent& content) {
  // Pictures go by place and not by number, so the pot for 2 is smallpot_1 at level 1 and
  // smallpot_0 at level 2.
  for (int index = 0; index < Count(content.pots); ++index) {
    pots->Deal("bucket").Get<SyllableBucket>()->Set(
        content.pots[index], Picture(fmt::format("textures/smallpot_{}", index)));
  }
  pots->Freeze();
}

void Game::Deal() {
  const LevelContent& content = kContents[currentLevel];
  DealPills(content);
  DealPots(content);
}

Task Game::Ask() {
  const LevelContent& content = kContents[currentLevel];
  ShowBoard(0.2f);
  Unlock();
  if (currentLevel == 0) {
    co_await Seconds(Instruct("companion_help_me_classify_words_by_syllables", true) + 1);
  }
  Instruct(fmt::format("companion_find_object_with_{}_s", content.syllablesAsked));
  Hint(pills->Find(target), pots->Dealt().front());
}

void Game::PlayWordAudio(const WordPill& pill) {
  PlaySound(pill.id);
}

void Game::PlayBucketSound(int number) {
  Say({Clips::GetAudioClipTeacherNumber(std::to_string(number))});
}

void Game::OnDrop(const WordPill& pill, bool correct) {
  // The card follows the dropped word's own count and not the asked one, so a wrong two-syllable
  // word goes to UAC_RWNS2. Register lists these cards for counts 1 to 4 only.
  Record(pill.id, correct, kit::CardNamed(fmt::format("UAC_RWNS{}", pill.count)));
  if (!correct) {
    PlayWrong();
    return;
  }
  Lock();
  PlayRight();
  Win(3);
}

void Register() {
  Activities::Register(
      {.slug = kSlug,
       .languages = {LANGUAGE::ES},
       .build = BuildScene,
       .cards = {.general = "CAC_RWNS",
                 .unique = {{"UAC_RWNS1"}, {"UAC_RWNS2"}, {"UAC_RWNS3"}, {"UAC_RWNS4"}}},
       .hubs = {{CatalogueList::hubsWYJ20, kSlug}},
       .books = {TQMODE::WYJ20}});
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::number_syllables
