#pragma once

#include <optional>

#include "challenges/kit/piece.h"
#include "challenges/kit/syllables/syl_word.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace brinko {

/// A word to drag into the bucket of its number of syllables. It vanishes into the right one, and
/// glides home from any other.
class LIN_KIN_Classify_Words_Syllables_Word final : public Component {
 public:
  using Pill = LIN_KIN_Classify_Words_Syllables_Word;

  std::string id;
  /// Its number of syllables.
  int count = 0;
  /// For a game that reads the word syllable by syllable.
  std::optional<SylWord> word;
  /// When set, a word of any other length is wrong even in its own bucket.
  std::optional<int> askedCount;
  Ref<Label> uiText;
  /// May be absent.
  Ref<Image> iconImg;

  Event<const Pill&> onPress;
  /// With whether it was the right bucket.
  Event<const Pill&, bool> onDrop;

  void Set(std::string wordId, const Text& text, int sylCount, Color color,
           Asset<Sprite> icon = {});

  void OnPress() { onPress.Emit(*this); }
  void OnRelease(kit::Piece& piece, Object& target);
};

using WordPill = LIN_KIN_Classify_Words_Syllables_Word;

/// Makes one of a pill or a captioned card of the theme.
WordPill& MakeWordPill(Object& object);

}  // namespace brinko
