/*
 * Builds a small crossword round a vertical base word and judges what is typed into it. Initialize
 * picks the base word, finds crossing words for its letters and lays a touch area over each placed
 * word; FitInto can then scale and centre the result. A touch goes to OnClickCrossWord, which
 * makes that word the selected one, and each change of the input field goes to OnWordEnter, which
 * fills its cells and reports a right or wrong word through events. One index, the placement
 * order, is shared by usedWords, highLights and solved, so the three must grow together.
 */
#include "games/reading/crossword/crossword_engine.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko::crossword {
namespace {

/// A crossing word reaches at most this many cells left of the base column, and one less right.
constexpr int kMostBefore = 4;
// Mostly transparent, about a fifth opaque, because the touch areas lie over the cells and the
// letters must show through.
constexpr Color kChosen = Color::Hex(0x16CC90).WithAlpha(50 / 255.0f);
constexpr Color kSolved = theme::kGreen;
/// The cells where a word crosses the base word, so that the grid reads as a crossword.
constexpr Color kCrossing = theme::kYellow;

// A label sits inside its cell's panel, so the colour goes to the parent's image.
void Shade(const Ref<Label>& cell) {
  cell->object->Parent()->Get<Image>()->color = kCrossing;
}

}  // namespace

// Only joins the field to the engine. The word lists still have to be filled before Initialize is
// called, as it draws from both.
CrossWordEngine& AddCrossWord(Object& parent, const std::string& name, InputField& input) {
  Object& grid = theme::AddBox(parent, name);
  CrossWordEngine& engine = grid.Add<CrossWordEngine>();
  engine.uiInput = input;
  input.onValueChanged.Bind(engine, &CrossWordEngine::OnWordEnter);
  return engine;
}

// The stored index means different lists: the last placed word points into baseWords, the others
// into words. With three crossing words, placed 0 to 2 are looked up in words and 3 is the base
// word.
const CrossWord& CrossWordEngine::EntryOf(int placed) const {
  return placed == Count(usedWords) - 1 ? At(baseWords, baseWord)
                                        : At(words, At(usedWords, placed).word);
}

bool CrossWordEngine::IsSolved(int placed) const {
  return At(solved, placed);
}

// Empty cells add nothing, so a gap cannot be seen in the result: cells "s", empty, "l" give "sl".
Text CrossWordEngine::Typed(int placed) const {
  Text typed;
  for (const Ref<Label>& cell : At(usedWords, placed).chars) {
    typed = typed + cell->text;
  }
  return typed;
}

// Cells are 1.25 blocks apart, and the crossing letter lands on the base column at 0. With blocks
// of 16 and crossingAt 2, a word of five starts at -40 and ends at 40. Cells of the base word all
// start at the same place, and Initialize moves them down one by one.
CrossWordCharSequence CrossWordEngine::MakeCells(const Text& word, int crossingAt, float y,
                                                 bool base) {
  const float pitch = 1.25f * blockSize;
  CrossWordCharSequence sequence;
  const std::vector<Text> letters = word.Characters();
  for (int j = 0; j < Count(letters); ++j) {
    Image& cell = theme::AddPanel(
        *object, letters[j].Utf8(),
        {.w = blockSize, .h = blockSize, .dx = base ? 0 : pitch * (j - crossingAt), .dy = y},
        {.color = kWhite, .radius = blockSize / 5, .shadow = false});
    // Touches must reach the word's touch area, not the single cell.
    cell.takesTouches = false;
    Label& letter = theme::AddLabel(*cell.object, "Text", Text(), {},
                                    {.size = blockSize * 0.7f, .font = Typeface::PrintBold});
    sequence.chars.emplace_back(letter);
  }
  return sequence;
}

void CrossWordEngine::MakeHighlight(int placed, float x, float y, float width, float height) {
  Image& area = theme::AddPanel(*object, fmt::format("Word {}", placed),
                                {.w = width, .h = height, .dx = x, .dy = y},
                                {.color = kClear, .radius = blockSize / 4, .shadow = false});
  Button& button = area.object->Add<Button>();
  button.onClick.Bind(*this, &CrossWordEngine::OnClickCrossWord, placed);
  highLights.push_back({placed, area.object, area});
}

// Adds to usedWords and highLights without emptying them, so it is meant for an engine that has no
// grid yet.
bool CrossWordEngine::Initialize(float b) {
  blockSize = b * 0.25f;
  const float s = blockSize;
  const float pitch = 1.25f * s;
  const float gap = 0.25f * s;
  baseWord = Random::Range(0, Count(baseWords));
  // Shuffled before any word is placed, because the placed words keep their index in this list;
  // reordering it later would give them other answers.
  Random::Shuffle(words);
  const Text base = At(baseWords, baseWord).word;
  const std::vector<Text> baseLetters = base.Characters();
  // The most cells that a crossing word reaches left and right of the base column.
  int left = 0;
  int right = 0;
  float y = 0;
  std::vector<Vec2> spans;
  std::vector<Ref<Label>> baseCells;
  CrossWordCharSequence baseSequence = MakeCells(base, 0, 0, true);
  for (int i = 0; i < Count(baseLetters); ++i) {
    theme::PlaceAt(*baseSequence.chars[i]->object->Parent(), {.w = s, .h = s, .dy = y});
    for (int w = 0; w < Count(words); ++w) {
      CrossWord& entry = words[w];
      if (entry.picked || !entry.word.Contains(baseLetters[i])) continue;
      // The first place where the letter occurs is the one that crosses, even if a later one would
      // fit better.
      const int l = entry.word.IndexOf(baseLetters[i]);
      const int n = entry.word.Length();
      entry.picked = true;
      // Allows 4 cells to the left and 3 to the right. A word of six crossing at index 2 has 3
      // letters after it and fits; crossing at index 1 it has 4 and is passed over. The search
      // then goes on with the next word for the same base letter.
      if (l > kMostBefore || n - l >= kMostBefore + 1) {
        LogInfo("{} idx too long for this position", entry.word);
        continue;
      }
      left = std::max(left, l);
      right = std::max(right, n - l - 1);
      CrossWordCharSequence sequence = MakeCells(entry.word, l, y, false);
      sequence.word = w;
      Shade(sequence.chars[l]);
      Shade(baseSequence.chars[i]);
      const int placed = Count(usedWords);
      // The centre is the left edge plus half the width. With blocks of 16, a word of five
      // crossing at index 2 has its edge at -48 and a width of 96, so the centre is 0.
      MakeHighlight(placed, -pitch * l - s / 2 + (pitch * n - gap) / 2, y, pitch * n - gap, s);
      usedWords.push_back(std::move(sequence));
      break;
    }
    // The row moves down even when no word was found, since the base letter takes up its row
    // anyway.
    y -= pitch;
  }
  // Recentred on the grid's cells, from the leftmost to the rightmost.
  const Vec2 offset{pitch * (right - left) * -0.5f, pitch * Count(baseLetters) * 0.5f};
  Object& self = *object;
  self.Rect().SetAnchoredPosition(self.Rect().AnchoredPosition() + theme::Units(offset));
  const int basePlaced = Count(usedWords);
  baseSequence.word = baseWord;
  usedWords.push_back(std::move(baseSequence));
  const float height = pitch * Count(baseLetters) - gap;
  MakeHighlight(basePlaced, 0, s / 2 - height / 2, s, height);
  // Where words cross, two cells lie on the same spot, one for each word. The base word's cells
  // are raised so that theirs is the one seen at first.
  for (const Ref<Label>& cell : usedWords.back().chars) {
    cell->object->Parent()->SetAsLastSibling();
  }
  // The touch areas go above all the cells. The base word's area comes last and so ends on top,
  // which means that a touch on a crossing chooses the base word while that area is active.
  for (CrossWordHighlite& highlight : highLights) {
    highlight.go->SetAsLastSibling();
    highlight.img->color = kClear;
  }
  solved.assign(usedWords.size(), false);
  return true;
}

std::pair<Vec2, Vec2> CrossWordEngine::CellBounds() const {
  // The start values are inverted so that the first corner replaces both; without cells they would
  // come back as they are.
  Vec2 least{1e9f};
  Vec2 most{-1e9f};
  for (const CrossWordCharSequence& sequence : usedWords) {
    for (const Ref<Label>& cell : sequence.chars) {
      for (const Vec3& corner : cell->object->Parent()->Rect().WorldCorners()) {
        least = glm::min(least, Vec2(corner));
        most = glm::max(most, Vec2(corner));
      }
    }
  }
  return {least, most};
}

void CrossWordEngine::FitInto(Vec2 least, Vec2 most) {
  const auto [from, to] = CellBounds();
  const Vec2 room = most - least;
  const Vec2 size = to - from;
  // The tighter side decides, and 1 keeps a small grid from being enlarged. A grid of 400 by 250
  // in a room of 300 by 200 gives 0.75 and 0.8, so it shrinks to 0.75.
  const float shrink = std::min({1.0f, room.x / size.x, room.y / size.y});
  object->SetLocalScale(object->LocalScale() * shrink);
  // Measured again, because scaling about the rectangle's pivot also moves the cells' centre. The
  // shift is worked out in the parent's space, where the anchored position is counted.
  const auto [shrunkFrom, shrunkTo] = CellBounds();
  const Object& parent = *object->Parent();
  const Vec3 there = parent.ToLocal(Vec3((least + most) / 2.0f, 0));
  const Vec3 here = parent.ToLocal(Vec3((shrunkFrom + shrunkTo) / 2.0f, 0));
  RectTransform& rect = object->Rect();
  rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(there - here));
}

// Clears the cells of the newly chosen word only. A word left half typed keeps its letters until
// it is chosen again.
void CrossWordEngine::OnClickCrossWord(int index) {
  for (CrossWordHighlite& highlight : highLights) {
    highlight.img->color = highlight.word == index ? kChosen : kClear;
  }
  selected = index;
  uiInput->SetText(Text());
  uiInput->Focus();
  SetCells(index, {}, theme::kInk);
  onClickCrossWord.Emit(index);
}

// Cells beyond the given letters are emptied, so an empty list wipes the word.
void CrossWordEngine::SetCells(int placed, const std::vector<Text>& letters, Color color) {
  const std::vector<Ref<Label>>& cells = At(usedWords, placed).chars;
  for (int j = 0; j < Count(cells); ++j) {
    cells[j]->text = j < Count(letters) ? letters[j] : Text();
    cells[j]->color = color;
  }
}

void CrossWordEngine::OnWordEnter(const Text& changed) {
  // A solved word, or none chosen yet: typing fills nothing and judges nothing.
  if (selected < 0) return;
  const int placed = selected;
  const Text text = changed;
  // Typing must add one character at a time: after a length of 3, a text of 4 goes on, while one
  // of 2 wipes the word to be typed afresh. A last length of 0 is let through as the start of a
  // word.
  if (inputTextLen != text.Length() - 1 && inputTextLen != 0) {
    SetCells(placed, {}, theme::kInk);
    uiInput->SetText(Text());
  }
  inputTextLen = uiInput->GetText().Length();
  // Read back from the field rather than from the argument, as the reset above may have just
  // emptied it.
  const Text now = uiInput->GetText();
  for (const Ref<Label>& cell : At(usedWords, placed).chars) {
    if (!cell->text.IsEmpty()) continue;
    // Raises the cell being filled, so that on a crossing the new letter is not hidden under the
    // other word's cell.
    cell->object->Parent()->SetAsLastSibling();
    if (!now.IsEmpty()) cell->text = now.Last();
    break;
  }
  const CrossWord& entry = EntryOf(placed);
  if (entry.word.Length() == now.Length()) {
    if (entry.word == now) {
      SetCells(placed, entry.word.Characters(), kSolved);
      // Without its touch area a solved word cannot be chosen again. All of this state is set
      // before the event, so listeners already find the word solved and nothing selected.
      At(highLights, placed).go->SetActive(false);
      solved[placed] = true;
      selected = -1;
      onDropCorrect.Emit();
      return;
    }
    // After a wrong word the same word stays selected, with empty cells, ready for another try.
    // The event carries the answer, not what was typed.
    SetCells(placed, {}, theme::kInk);
    uiInput->SetText(Text());
    onDropWrong.Emit(entry.word.Utf8());
  }
  LogInfo("{} = {} ? ", entry.word, uiInput->GetText());
}

}  // namespace brinko::crossword
