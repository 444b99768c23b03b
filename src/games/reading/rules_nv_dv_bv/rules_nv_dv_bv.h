#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "challenges/kit/word_game/word_game.h"
#include "challenges/kit/word_game/word_rounds.h"

namespace brinko {
class Label;
}

namespace brinko::PairedTerms {
class PairedTermsController;
}

namespace brinko::rules_nv_dv_bv {

/// A word with nv, dv or bv, or of the family of venir, at a level counted from 1: `value` keys its
/// name and clip, and with "_desc" its definition's text and clip.
struct PairWord {
  int level = 0;
  std::string_view value;
};

std::span<const PairWord> Words();
std::vector<kit::WordRound> Rounds();
/// The reminder after a level's three pairs: its message, then the words, lower case.
Text Summary(int level, const std::vector<std::string>& words);

/// The child joins three words to their definitions by drawing a line from each word with the
/// finger or the mouse; once all three are joined, the companion says the rule and the words.
class Challenge_LIN_VIS_Apply_Rules_NV_DV_BV_Venir final : public kit::WordGame {
 public:
  Ref<PairedTerms::PairedTermsController> pairs;
  Ref<Object> summary;
  /// The robot that says the reminder, in the summary.
  Ref<Object> robot;
  Ref<Label> summaryText;
  int internalCount = 0;

  /// The words of the round, on the left.
  std::vector<std::string> WordsInGame() const;
  void OnPairCorrect();
  void OnPairFailed();
  void OnLineBegun();
  void OnLineEntered();
  /// The card of the word (left) or of its definition, or absent.
  Ref<Object> CardOf(const std::string& id, bool left) const;

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;
  Task ShowSummary();
  /// The card turns the wrong colour for a second.
  void Flash(const Ref<Object>& card);
};

}  // namespace brinko::rules_nv_dv_bv
