#pragma once

#include <functional>

#include "challenges/kit/syllables/letter_plate.h"
#include "challenges/kit/syllables/syl_word.h"
#include "challenges/kit/syllables/syllable_controller.h"
#include "theme/place.h"

namespace brinko::kit {

/// A word as a row of letter tiles, each syllable in the next colour of the game's syllable
/// controller, on a plate as wide as the word. It says its syllables with the teacher's voice as
/// their tiles pulse. It starts hidden. A touched tile reports its syllable; what that plays is the
/// game's: all of them again, or the next one.
class TileRow final : public Component {
 public:
  Ref<LetterPlate> plate;
  /// Colours the syllables and says them; the game's own.
  Ref<SyllableController> syllables;
  /// With the syllable of the tile.
  Event<const Text&> onTouch;

  /// Replaces what the row showed.
  void SetWord(const SylWord& word);
  /// A text in one colour, whose tiles belong to no syllable.
  void SetText(const Text& text);
  void Clear();
  /// In reading order.
  LetterTiles Tiles() const { return plate->Tiles(); }
  const SylWord& Word() const { return word; }

  /// Shows the row and swells it a little, with a spring.
  void Show();
  void Hide();
  bool IsShown() const { return object->IsActiveSelf(); }

  /// Each syllable in turn, a second apart, in place of the last such run; then `onEnd`.
  void SayAll(std::function<void()> onEnd = {}, float startDelay = 0, float endDelay = 0);
  /// The syllable at that place, from 0; a word may hold one syllable twice.
  void SaySyllable(int index);

  void OnTileTouched(const Text& syllable) { onTouch.Emit(syllable); }

 private:
  void Fit();

  SylWord word;
};

/// The row, centred in the place; the plate is 46 design units high and shrinks a word wider than
/// the place.
TileRow& AddTileRow(Object& parent, const theme::Place& place, SyllableController& syllables);

}  // namespace brinko::kit
