#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "challenges/templates/parts/tmp_selector.h"

namespace brinko {

/// A word of a text, of one of the kinds a child marks.
struct KindWord {
  Text text;
  int kind = -1;
  /// Its clip, and the question that answers are recorded under.
  std::string audioId;
};

/// A coloured button for each kind of word, and the text in which the child marks the words of the
/// kind chosen: a selection takes the chosen kind's colour.
class KindMarks final : public Component {
 public:
  static constexpr int kNone = -1;

  struct Kind {
    /// The button's text's id.
    std::string_view text;
    Color color;
  };

  Ref<TMP_Selector> selector;
  /// One a kind, in their order.
  std::vector<Ref<Object>> buttons;

  /// Lights the button of `kind` and tints the selection with its colour; `kNone` lights none and
  /// selects in no colour.
  void Choose(int kind);
  int Chosen() const { return chosen; }

  /// Where `word` stands in the text, as a whole word, the first time.
  TMP_Selector::Stretch StretchOf(const Text& text, const KindWord& word) const;
  bool IsFound(const Text& text, const KindWord& word) const;
  /// The word of the chosen kind that a selection from `first` to `last` takes, each end within
  /// `slack` characters of the word's; none if there is none.
  const KindWord* Taken(const Text& text, std::span<const KindWord> words, int first, int last,
                        int slack) const;
  /// The first of the chosen kind that is not marked yet; none if there is none.
  const KindWord* Unmarked(const Text& text, std::span<const KindWord> words) const;

 private:
  friend KindMarks& AddKindMarks(Object&, std::span<const Kind>, const theme::Place&, float);

  std::span<const Kind> kinds;
  int chosen = kNone;
};

/// A row of buttons in `row`, one a kind of `kinds` (which must outlive it), each `button` in size
/// with its text at `textSize`. The game then puts the text's selector in `selector`.
KindMarks& AddKindMarks(Object& row, std::span<const KindMarks::Kind> kinds,
                        const theme::Place& button, float textSize);

}  // namespace brinko
