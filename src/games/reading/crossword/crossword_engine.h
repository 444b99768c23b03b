#pragma once

#include <string>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/text.h"
#include "platform/scene/event.h"
#include "platform/scene/object.h"

namespace brinko {
class Image;
class InputField;
class Label;
}  // namespace brinko

namespace brinko::crossword {

/// A word of the lists: the answer as it must be typed, and its clue. `picked` is set once the
/// grid has tried it as a crossing word; it is never tried again.
struct CrossWord {
  Text word;
  Text description;
  /// Names the word elsewhere, as its picture.
  std::string id;
  bool picked = false;
};

/// A placed word: its entry and its cells, in reading order.
struct CrossWordCharSequence {
  int word = -1;
  std::vector<Ref<Label>> chars;
};

/// The touch area over a placed word's cells, tinted while the word is chosen.
struct CrossWordHighlite {
  int word = -1;
  Ref<Object> go;
  Ref<Image> img;
};

/// A small crossword on the screen: a base word down the middle and, for each of its letters, at
/// most one word across that shares it, reaching at most 4 cells to the left and 3 to the right.
/// The child touches a word and types it into `uiInput`; the cells fill letter by letter, and a
/// word is judged once it is as long as its answer. A solved word turns green and takes no more
/// touches, nor any typing until another word is chosen.
///
/// Sizes and positions are in design units from the centre of the engine's rectangle, y upwards.
class CrossWordEngine final : public Component {
 public:
  /// Candidates for the base word, and for the crossing words.
  std::vector<CrossWord> baseWords;
  std::vector<CrossWord> words;
  /// The base word's index in `baseWords`.
  int baseWord = -1;
  /// The crossing words in placement order, then the base word.
  std::vector<CrossWordCharSequence> usedWords;
  std::vector<CrossWordHighlite> highLights;
  Ref<InputField> uiInput;
  /// -1 until a word is chosen, and again once the chosen word is solved.
  int selected = -1;
  float blockSize = 16;
  int inputTextLen = 0;

  /// A word was chosen; its index in `highLights`.
  Event<int> onClickCrossWord;
  Event<> onDropCorrect;
  /// The answer of the chosen word, typed out in full and different.
  Event<std::string> onDropWrong;

  /// Builds the grid with cells of `b` × 0.25.
  bool Initialize(float b);
  /// Centres the built grid in a rectangle of the world, from its `least` to its `most` corner,
  /// shrunk where it is larger.
  void FitInto(Vec2 least, Vec2 most);
  /// The corners of the cells' rectangle in the world.
  std::pair<Vec2, Vec2> CellBounds() const;
  int GetUsedWordsAmount() const { return Count(usedWords); }
  /// The entry of a placed word, by its index in `usedWords` or `highLights`: the base word last.
  const CrossWord& EntryOf(int placed) const;
  bool IsSolved(int placed) const;
  /// The placed word that `highLights[index]` chooses.
  void OnClickCrossWord(int index);
  void OnWordEnter(const Text& text);
  /// The cells' letters as they show.
  Text Typed(int placed) const;

 private:
  CrossWordCharSequence MakeCells(const Text& word, int crossingAt, float y, bool base);
  void MakeHighlight(int placed, float x, float y, float width, float height);
  void SetCells(int placed, const std::vector<Text>& letters, Color color);

  std::vector<bool> solved;
};

/// The engine on a new rectangle, with the field that it reads from.
CrossWordEngine& AddCrossWord(Object& parent, const std::string& name, InputField& input);

}  // namespace brinko::crossword
