#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "challenges/kit/dealer.h"
#include "challenges/kit/word_game/typed_word.h"
#include "challenges/kit/word_game/word_game.h"
#include "challenges/kit/word_game/word_rounds.h"
#include "challenges/widgets/answers/challenge_card.h"

namespace brinko {
class UIParticleSystemFX;
}  // namespace brinko

namespace brinko::stress_words {

/// A word of a shelf or a shop, at a level counted from 1: one of the kind that the game teaches,
/// or one set beside them.
struct StressWord {
  int level = 0;
  std::string_view id;
  bool target = false;
};

/// What makes one of these games: its words, the targets that each choosing level asks for, its
/// lines, and how a found word shows.
struct Rules {
  std::span<const StressWord> words;
  /// Of each level at which words are chosen; the words chosen at the last of them are written on
  /// the level after it.
  std::vector<int> targets;
  /// By level: choosing, then writing.
  std::vector<std::string_view> instructions;
  /// " no es una palabra ...": the banner after a word of another kind, and its clip.
  std::string_view notOfTheKind;
  /// A word found goes from the board, rather than being ticked there.
  bool foundLeaves = false;
  /// The banner after a wrong word stays until something hides it.
  bool wrongBannerStays = false;
  /// A target says, after its name, what the thing sounds like: "i_" and its id.
  bool playsTheThing = false;
  /// The word whose sticker shows a word, where it is not the word itself.
  std::string_view (*stickerOf)(std::string_view id) = [](std::string_view id) { return id; };
};

/// "sticker_<word>_1".
std::string StickerName(const Rules& rules, std::string_view id);

/// Each board of choosing: the words dealt at once, of which `targets` are right.
std::vector<kit::WordRound> RoundsOf(const Rules& rules);

/// The child first chooses, among words on a board, those of one kind of stress, and then writes
/// the ones chosen last, accents and all, each under its picture.
class ChooseThenWrite : public kit::WordGame, public CardOwner {
 public:
  Ref<Object> chooseStage;
  Ref<Object> writeStage;
  Ref<kit::Dealer> choices;
  Ref<kit::Dealer> written;
  /// Where there is one, it bursts from a word found, in notes of music.
  Ref<UIParticleSystemFX> notes;

  /// The words on the board of choosing, and the ones chosen on the last such level.
  std::vector<std::string> offered;
  std::vector<std::string> chosen;

  bool IsWriting() const { return currentLevel >= Count(rules.targets); }
  bool IsTarget(std::string_view id) const;

  void OnTouchCorrectCard(ChallengeCard& card) override;
  void OnTouchIncorrectCard(ChallengeCard& card) override;
  void OnWritten(kit::TypedWord& word, bool right);

 protected:
  explicit ChooseThenWrite(Rules rules) : rules(std::move(rules)) {}

  void Prepare() override;
  void Deal() override;
  Task Ask() override;

 private:
  Rules rules;
  std::vector<StressWord> words;
  int foundCount = 0;
};

/// Deals the cards of the board of choosing into `grid`: a picture, and its name below.
kit::Dealer& AddChoiceCards(Object& grid);
/// The board of writing: a card for each word, its picture over its field.
kit::Dealer& AddWrittenWords(Object& stage, ChooseThenWrite& game);

}  // namespace brinko::stress_words
