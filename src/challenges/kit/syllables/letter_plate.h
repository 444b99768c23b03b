#pragma once

#include "challenges/kit/dealer.h"
#include "challenges/kit/syllables/count_syllables_letter.h"
#include "platform/base/color.h"
#include "platform/base/text.h"
#include "theme/place.h"

namespace brinko {

/// A row of letter tiles on a dark plate, on which every syllable colour can be read. The plate
/// grows with its letters, and shrinks them when its object's rectangle is too narrow.
class LetterPlate final : public Component {
 public:
  /// What is bound on it is copied to each tile.
  Ref<Count_Syllables_Letter> letterPrefab;
  Ref<kit::Dealer> dealer;

  /// Adds a tile for each letter. `letters` may be just a part of `syllable`.
  void Add(const Text& letters, Color color, const Text& syllable);
  void AddSyllable(const Text& syllable, Color color) { Add(syllable, color, syllable); }
  void Clear() { dealer->Clear(); }
  LetterTiles Tiles() const;
};

/// The plate is 46 design units high.
LetterPlate& AddLetterPlate(Object& parent, const theme::Place& place);

}  // namespace brinko
