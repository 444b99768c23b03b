#pragma once

#include <optional>

#include "challenges/kit/piece.h"
#include "challenges/kit/syllables/syl_word.h"
#include "platform/render/sprite.h"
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
  /// At once, with whether it was the right bucket.
  Event<const Pill&, bool> onDrop;
  /// Once a right pill has flown into its bucket, with its id; and with its word too, for the
  /// games that read it syllable by syllable. Games bind either with `BindAnswers`.
  Event<const std::string&> onDropCorrect;
  Event<const std::string&, const SylWord&> onDropCorrectWord;
  /// Over a bucket of another number, with its id.
  Event<const std::string&> onDropWrong;

  void Set(std::string wordId, const Text& text, int sylCount, Color color,
           Asset<Sprite> icon = {});
  /// `size` is the side of its square collider, and three times its text's, in design units. The
  /// icon, when there is one, is half as large again and stands half a size higher.
  void Set(std::string wordId, const Text& text, int sylCount, float size, Color color,
           Asset<Sprite> icon = {});
  /// The same with the word it reads, and no icon.
  void Set(const SylWord& sw, std::string i18, const Text& t, int sylCount, float ySize, Color col);

  void OnPress() { onPress.Emit(*this); }
  void OnRelease(kit::Piece& piece, Object& target);

 private:
  /// The flight into the bucket.
  static constexpr float kFlight = 0.5f;

  void Size(float size);
  Task Flown();
};

using WordPill = LIN_KIN_Classify_Words_Syllables_Word;

/// Makes one of a pill or a captioned card of the theme.
WordPill& MakeWordPill(Object& object);

/// Binds a game's `OnDropCorrect`, which takes the pill's id or its id and word, and its
/// `OnDropWrong`, which takes its id.
template <class Game>
void BindAnswers(WordPill& pill, Game& game) {
  if constexpr (requires { pill.onDropCorrectWord.Bind(game, &Game::OnDropCorrect); }) {
    pill.onDropCorrectWord.Bind(game, &Game::OnDropCorrect);
  } else {
    pill.onDropCorrect.Bind(game, &Game::OnDropCorrect);
  }
  pill.onDropWrong.Bind(game, &Game::OnDropWrong);
}

}  // namespace brinko
