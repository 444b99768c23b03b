/*
 * Runs eight word-search activities that differ only in their data. BuildScene lays out the panel
 * and the cards once; Deal fills them through GenerateGrid, which has HideWords write words into a
 * LetterGrid and keeps the result in gwords. Indices tie the parts together: gwords[i] belongs to
 * cards[i], and a cell number in LetterGrid is a position in cells. A drag goes from GridMouseDown
 * through Update, which highlights the cells under the bar, to Judge, and a word found there goes
 * on to WinCR.
 */
#include "games/letters/word_search/word_search.h"

#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/level_bar.h"
#include "challenges/kit/variants.h"
#include "challenges/templates/parts/static_grid_layout.h"
#include "challenges/templates/writing/letter_grid.h"
#include "challenges/widgets/helpers/math_utils.h"
#include "core/texts.h"
#include "platform/base/log.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "theme/art.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko::word_search {
namespace {

using Direction = LetterGrid::Direction;

using Game = Challenge_LIN_KIN_Discover_Words_Start_Letter_1;

/// A to z without p, which would too often spell a word by chance.
constexpr char kFillingLetters[] = "abcdefghijklmnoqrstuvwxyz";
/// The columns of the cards by the words of a level; more than three take two rows.
constexpr int kCardColumns[] = {1, 1, 2, 3, 2, 3, 3, 4, 4};

/// The three levels of an activity of that many words a level, which grow more ways to run.
std::vector<WLevel> LevelsOf(int words) {
  const int side = words <= 2 ? 6 : words <= 4 ? 7 : 8;
  const bool diagonal = words >= 3;
  // The fields are the word count, the bans on across, down and diagonal, then the side. With 2
  // words the first level runs across only and the other two add down; with 5 the first two run
  // across and down and the third adds diagonal.
  return {{words, false, words <= 2, true, side},
          {words, false, false, true, side},
          {words, false, false, !diagonal, side}};
}

std::vector<Word> Bank(std::initializer_list<const char*> ids) {
  std::vector<Word> bank;
  for (const char* id : ids)
    bank.push_back({id, 0});
  return bank;
}

// Built on first use and not changed afterwards: Game::variant and the build functions made in
// Register point into this vector, so its elements must stay where they are.
const std::vector<Variant>& AllVariants() {
  static const std::vector<Variant> variants = [] {
    const std::vector<std::vector<Word>> banks = {
        Bank({"cat", "cow", "pig", "duck", "bear", "lion"}),
        Bank({"egg", "milk", "bread", "cake", "pear", "grape", "lemon", "soup"}),
        Bank({"bed", "table", "cup", "door", "box", "key", "sofa", "ball"}),
        Bank({"eye", "nose", "hand", "mouth", "shoe", "ring", "crown", "glass"}),
        Bank({"sun", "moon", "sea", "rain", "snow", "cloud", "leaf", "tree", "flower", "fire"}),
        Bank({"sheep", "goat", "owl", "fox", "wolf", "bee", "mouse", "seal", "fish", "tiger",
              "zebra", "panda"}),
        Bank({"ball", "drum", "dice", "robot", "doll", "coin", "map", "piano", "radio", "kiwi",
              "pizza", "rose"}),
        Bank({"bus", "car", "train", "taxi", "boat", "key", "house", "nest", "rock", "sea", "llama",
              "yeti"}),
    };
    std::vector<Variant> all;
    // The number is the slug's ending, the card's ending and the words per level, so the fifth
    // bank becomes an activity with five words a level.
    for (int number = 1; number <= Count(banks); ++number) {
      all.push_back({fmt::format("LIN_KIN_Discover_Words_Start_Letter_{}", number),
                     fmt::format("UAC_DWSL{}", number), LevelsOf(number), banks[number - 1]});
    }
    return all;
  }();
  return variants;
}

// The first level speaks for all, since LevelsOf gives the three the same count. The table ends at
// 8 words, so a ninth bank needs another entry.
int CardColumns(const Variant& variant) {
  return kCardColumns[variant.levels[0].wordCount];
}

float GridSide(const Variant& variant) {
  return variant.levels[0].wordCount > 3 ? 148 : 166;
}

void BuildScene(Scene& scene, const Variant& variant) {
  const kit::Board board(scene, theme::Backdrop::Library);
  Game& game = board.Add<Game>();
  const float side = GridSide(variant);
  game.page = theme::AddPanel(board.area, "Grid",
                              {.y = 1, .w = side + 6, .h = side + 6, .dy = -(side + 6) / 2 - 4})
                  .object;
  game.page->Add<EventTrigger>().On(PointerEventType::Down).Bind(game, &Game::GridMouseDown);
  game.bar.marks = theme::AddBox(*game.page, "Marks");
  game.bar.space = game.object;
  const int count = variant.levels[0].wordCount;
  const int columns = CardColumns(variant);
  const float height = count > columns ? 100.0f : 54.0f;
  const float width = std::min(176.0f, static_cast<float>(columns) * 64);
  game.cards =
      AddSelectionCards(board.area, {.y = 0, .w = width, .h = height, .dy = height / 2 + 2}, count,
                        columns, columns > 3 ? 10 : 12);
}

}  // namespace

std::span<const Variant> Variants() {
  return AllVariants();
}

std::vector<HiddenWord> HideWords(const WLevel& level, int levelNumber,
                                  const std::vector<Word>& bank, int& cursor, LetterGrid& grid) {
  std::vector<Direction> directions;
  if (!level.noHorizontal) directions.push_back(Direction::Across);
  if (!level.noVertical) directions.push_back(Direction::Down);
  if (!level.noDiagonal) directions.push_back(Direction::Diagonal);
  std::vector<HiddenWord> hidden;
  for (int placed = 0; placed < level.wordCount && !directions.empty(); ++placed) {
    // A word that finds no room gives its place to the next one of the bank.
    bool done = false;
    // At most one turn round the bank for each place, so the search ends even when nothing fits.
    // An empty bank skips this loop, and with it a modulo by zero.
    for (int tried = 0; tried < Count(bank) && !done; ++tried) {
      const Word& word = bank[cursor];
      cursor = (cursor + 1) % Count(bank);
      const Text text = Texts::GetTextNameCharacter(word.id).ToLower();
      // A word inside another would be found twice.
      const bool overlaps = std::ranges::any_of(hidden, [&](const HiddenWord& used) {
        // Tested both ways, since either may be the longer: "key" and "monkey" exclude each other
        // whichever came first. This also rejects a word already hidden when the cursor comes
        // round to it again.
        return used.text.Contains(text) || text.Contains(used.text);
      });
      if ((word.level != 0 && word.level != levelNumber) || overlaps) continue;
      const std::vector<int> cells = grid.Place(text, directions);
      if (cells.empty()) {
        LogWarning("{} Unable to merge {}", kit::BaseGame::Slug(), text);
        continue;
      }
      hidden.push_back({word.id, text, cells});
      done = true;
    }
    if (!done)
      LogWarning("{} - unable to find suitable word, many overlaps", kit::BaseGame::Slug());
  }
  return hidden;
}

void Cell::SetLetter(const Text& character) {
  letter = character;
  text->text = character.ToUpper();
}

// The flag is what Judge reads; the colour only shows it to the child.
void Cell::SetHL(bool highlighted) {
  hl = highlighted;
  text->color = highlighted ? theme::kMagenta : theme::kInk;
}

void Game::Prepare() {
  variant = &kit::VariantOf(Variants(), Slug(), &Variant::slug);
  std::vector<int> wins;
  for (const WLevel& level : variant->levels)
    wins.push_back(level.wordCount);
  levels = Levels(wins);
  // A copy, so the shuffling in GenerateGrid leaves the shared variant as it is.
  words = variant->words;
  // About two thirds of a cell: 166 units over 6 cells give a bar 18.8 thick. Once is enough, as
  // the levels of a variant share one grid size.
  bar.thickness = 0.68f * GridSide(*variant) / static_cast<float>(variant->levels[0].gridSize);
}

// Looks ahead without moving wordCounter: with 8 words and the counter at 6 it reads 6, 7, then 0
// to 5. Overlaps aren't tested here, so HideWords may still pass over some of these.
std::vector<Word> Game::Candidates() const {
  std::vector<Word> fit;
  for (int tried = 0; tried < Count(words); ++tried) {
    const Word& word = words[(wordCounter + tried) % Count(words)];
    if (word.level == 0 || word.level == currentLevel + 1) fit.push_back(word);
  }
  return fit;
}

void Game::GenerateGrid() {
  const WLevel& level = variant->levels[currentLevel];
  const int n = level.gridSize;
  const float side = GridSide(*variant);
  if (const Ref<Object> old = page->Find("Cells")) old->Destroy();
  StaticGridLayout& layout = AddStaticGrid(*page, "Cells", {.w = side, .h = side}, n * n, n, 0);
  cells.clear();
  for (int index = 0; index < n * n; ++index) {
    Cell& cell = theme::AddBox(*layout.object, "Cell").Add<Cell>();
    cell.text = theme::AddLabel(*cell.object, "Letter", {}, {}, theme::kTitle);
    cells.emplace_back(cell);
  }
  layout.Arrange();
  bar.marks->DestroyChildren();
  gwords.clear();

  Random::Shuffle(words);
  wordCounter = 0;
  const auto colors = MathUtils::Mess(theme::kLightColors);
  LetterGrid grid(n);
  for (const HiddenWord& hidden : HideWords(level, currentLevel + 1, words, wordCounter, grid)) {
    // The size before the push is this word's own index, and the modulo starts the colours over
    // when there are more words than colours.
    gwords.push_back(
        {hidden.id, hidden.text,
         MathUtils::MapArray(hidden.cells, [this](int cell, int) { return cells[cell]; }),
         colors[gwords.size() % colors.size()]});
  }
  grid.Fill(kFillingLetters);
  for (int index = 0; index < Count(cells); ++index)
    cells[index]->SetLetter(grid.Letters()[index]);
}

void Game::Deal() {
  GenerateGrid();
  wordIndex = 0;
  // There may be fewer words than cards when some found no room; the cards left over are reset and
  // switched off.
  for (int index = 0; index < Count(cards); ++index) {
    SelectionCard& card = *cards[index];
    const bool used = index < Count(gwords);
    card.object->SetActive(used);
    card.Reset();
    card.image->sprite = {};
    card.onTouch = [](SelectionCard& touched) { touched.audioSource->Play(); };
    if (!used) continue;
    // The picture that lands on the card once its word is found is dealt with the board, hidden.
    card.image->object->SetActive(false);
    card.image->sprite = Picture(gwords[index].id + "_1");
    card.text->text = gwords[index].text.ToUpper();
    card.object->Get<Image>()->color = gwords[index].color;
    card.audioSource->clip = Sound(gwords[index].id);
  }
}

Task Game::Ask() {
  ShowBoard(0.3f);
  co_await Seconds(Instruct(Slug() + "_instruction"));
  Unlock();
}

void Game::GridMouseDown() {
  if (IsAsking()) bar.Begin(theme::kBlue.WithAlpha(0.3f));
}

void Game::Update() {
  const WordBar::State state = bar.Follow();
  if (state == WordBar::State::Idle) return;
  // Worked out afresh for each cell, so letters the bar has left go back to normal. On release
  // this must come before Judge, which reads these highlights.
  for (const Ref<Cell>& cell : cells)
    cell->SetHL(bar.IsUnder(*cell->object));
  if (state == WordBar::State::Released) Judge();
}

// A word counts when all its cells are highlighted; which way the finger ran and what else lies
// under the bar make no difference. If the bar covers two open words, the first in gwords wins and
// the other stays to be found.
void Game::Judge() {
  const auto found = std::ranges::find_if(gwords, [](const GWord& word) {
    return !word.done &&
           std::ranges::all_of(word.cells, [](const Ref<Cell>& cell) { return cell->hl; });
  });
  for (const Ref<Cell>& cell : cells)
    cell->SetHL(false);
  if (found == gwords.end()) {
    Record(STATIC_OPT, false, kit::CardNamed(variant->card));
    Say({kit::Effect("Touch/card_wrong")});
    return;
  }
  Record(STATIC_OPT, true, kit::CardNamed(variant->card));
  Run(WinCR(static_cast<int>(found - gwords.begin())));
}

Task Game::WinCR(int found) {
  Lock();
  GWord& word = gwords[found];
  word.done = true;
  bar.Mark(*word.cells.front()->object, *word.cells.back()->object, word.color.WithAlpha(0.8f));
  // The picture lands on the card that showed the word.
  SelectionCard& card = *cards[found];
  card.text->text = "";
  card.image->object->SetActive(true);
  card.object->Get<Image>()->color = kWhite;
  card.look->AnimateCorrect();
  // Counts against the words placed, not the level's word count: with 5 wanted and 4 placed, the
  // fourth find ends the level and the loop below adds the one missing step.
  const bool last = ++wordIndex >= Count(gwords);
  const float seconds = PlayRight({Sound(word.id)});
  if (!last) {
    LevelBar().IncreaseLevelBar();
    co_await Seconds(seconds);
    Unlock();
    co_return;
  }
  // Words that found no room still have their steps on the bar.
  for (int missing = Count(gwords); missing < variant->levels[currentLevel].wordCount; ++missing)
    LevelBar().IncreaseLevelBar();
  Win(seconds + 0.5f);
}

// Each build function keeps a reference to its variant, which holds because Variants() hands out
// static data. The card code loses its first four characters, so "UAC_DWSL3" is registered as
// "DWSL3".
void Register() {
  kit::RegisterVariants(Variants(), &Variant::slug, {},
                        [](const Variant& variant, Activity& entry) {
                          entry.build = [&variant](Scene& scene) { BuildScene(scene, variant); };
                          entry.cards = OneCard(std::string_view(variant.card).substr(4), 1);
                        });
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::word_search
