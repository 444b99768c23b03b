/*
 * Hides words from the banks in a grid of letters, to be found by dragging a bar across them.
 * Build must come first, as it makes the labels, cards and marks that Init fills anew for a game.
 * A touch on the grid starts the bar, Update follows it, and its release is checked against
 * gwords, whose cells refer to the very labels on show. A find leads to WinCR, which holds asking
 * false, and so keeps new bars from starting, until the word has been spoken.
 */
#include "challenges/templates/writing/word_search_dynamic.h"

#include "challenges/kit/base_game.h"
#include "challenges/kit/level_bar.h"
#include "challenges/widgets/helpers/math_utils.h"
#include "platform/base/log.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko {

namespace {

constexpr float kGridSide = 166;

}  // namespace

void WordSearchDynamic::Build(int wordCount, int gridSize) {
  Object& page =
      *theme::AddPanel(*object, "Grid", {.y = 0.63f, .w = kGridSide + 6, .h = kGridSide + 6})
           .object;
  page.Add<EventTrigger>()
      .On(PointerEventType::Down)
      .Bind(*this, &WordSearchDynamic::GridMouseDown);
  bar.marks = theme::AddBox(page, "Marks");
  bar.space = object;
  layout = AddStaticGrid(page, "Cells", {.w = kGridSide, .h = kGridSide}, gridSize * gridSize,
                         gridSize, 0);
  while (Count(cells) < gridSize * gridSize) {
    cells.emplace_back(theme::AddLabel(*layout->object, "Cell", {}, {}, theme::kTitle));
  }
  // A diagonal passes its neighbours at 0.71 of a cell, and must not take them in.
  bar.thickness = 0.68f * kGridSide / static_cast<float>(gridSize);
  cards = AddSelectionCards(*object, {.y = 0.14f, .w = 178, .h = 58}, wordCount, wordCount, 11);
}

void WordSearchDynamic::Init() {
  wordIndex = 0;
  gwords.clear();
  bar.marks->DestroyChildren();
  GenerateGrid();
  for (int card = 0; card < Count(cards); ++card) {
    // Words that failed to fit leave no gap in gwords, so the spare cards are the last ones: with
    // 4 cards and 3 words placed, card 3 is hidden.
    const bool used = card < Count(gwords);
    cards[card]->object->SetActive(used);
    cards[card]->Reset();
    cards[card]->onTouch = [](SelectionCard& touched) { touched.audioSource->Play(); };
    if (used && preAddCards) FillCard(card, gwords[card].pair.right, gwords[card].color);
  }
  asking = true;
  PlayInstruction();
}

void WordSearchDynamic::GenerateGrid() {
  LetterGrid grid(layout->cols);
  const auto colors = MathUtils::Mess(theme::kLightColors);
  for (int slot = 0; slot < Count(cards); ++slot) {
    // No word to draw and no room for the word end alike, with an empty list and a skipped slot.
    const std::optional<PairData> pair = DrawWord();
    const std::vector<int> placed =
        pair ? grid.Place(pair->left.text, directions) : std::vector<int>();
    if (placed.empty()) {
      LogWarning("No room for word {} of a word search", slot + 1);
      continue;
    }
    gwords.push_back({*pair,
                      MathUtils::MapArray(placed, [this](int cell, int) { return cells[cell]; }),
                      colors[gwords.size() % colors.size()]});
  }
  grid.Fill(fillingLetters);
  for (int cell = 0; cell < Count(cells); ++cell) {
    cells[cell]->text = grid.Letters()[cell].ToUpper();
  }
}

std::optional<PairData> WordSearchDynamic::DrawWord() const {
  // A word that contains a hidden one, or lies within it, is turned down: "girasol" in the grid
  // rules out both "sol" and itself.
  return GetOption(banks, [this](const PairData& pair) {
    return std::ranges::none_of(gwords, [&](const GWord& used) {
      return used.pair.left.text.Contains(pair.left.text) ||
             pair.left.text.Contains(used.pair.left.text);
    });
  });
}

void WordSearchDynamic::FillCard(int card, const ElementData& element, Color color) {
  cards[card]->image->sprite = GetSprite(element.spriteId);
  cards[card]->audioSource->clip = GetAudioClip(element.audioId);
  if (cards[card]->image->sprite) return;
  cards[card]->text->text = element.text;
  cards[card]->object->Get<Image>()->color = color;
}

void WordSearchDynamic::GridMouseDown() {
  if (asking) bar.Begin(theme::kBlue.WithAlpha(0.25f));
}

void WordSearchDynamic::Update() {
  const WordBar::State state = bar.Follow();
  if (state == WordBar::State::Idle) return;
  for (const Ref<Label>& cell : cells) {
    const bool under = state == WordBar::State::Held && bar.IsUnder(*cell->object);
    cell->color = under ? theme::kMagenta : theme::kInk;
  }
  if (state == WordBar::State::Released) Release();
}

void WordSearchDynamic::Release() {
  // The whole word must lie under the bar, but letters beyond it do no harm, so a bar that
  // overshoots still counts. Words already found are passed over, and covering one again is a miss
  // unless the bar also takes in another.
  const auto word = std::ranges::find_if(gwords, [this](const GWord& hidden) {
    return !hidden.done && std::ranges::all_of(hidden.cells, [this](const Ref<Label>& cell) {
      return bar.IsUnder(*cell->object);
    });
  });
  const bool found = word != gwords.end();
  PlayVerdict(found);
  Report(found, optionData);
  if (found) Run(WinCR(static_cast<int>(word - gwords.begin())));
}

Task WordSearchDynamic::WinCR(int word) {
  asking = false;
  GWord& found = gwords[word];
  found.done = true;
  bar.Mark(*found.cells.front()->object, *found.cells.back()->object, found.color.WithAlpha(0.8f));
  // Hints shown in advance tie a card to its word's index. Otherwise the cards fill in the order
  // of finding: if word 2 is found first, it goes to card 0.
  if (!preAddCards) FillCard(wordIndex, found.pair.left, found.color);
  cards[preAddCards ? word : wordIndex]->look->AnimateCorrect();

  // With 5 cards and 4 words, the fourth find brings wordIndex to 4, and the loop below adds the
  // one step that is missing.
  const bool wasLast = ++wordIndex == Count(gwords);
  // Words that found no room still have their steps on the bar.
  for (int slot = Count(gwords); wasLast && slot < Count(cards); ++slot) {
    kit::BaseGame::LevelBar().IncreaseLevelBar();
  }
  co_await Seconds(0.5f);
  co_await AudioCR(GetAudioClip(found.pair.left.audioId));
  asking = !wasLast;
  Run(wasLast ? FinishDynamic() : PlayCongrat());
}

}  // namespace brinko
