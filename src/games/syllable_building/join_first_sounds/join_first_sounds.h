#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "challenges/kit/dealer.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/word_game/word_game.h"
#include "challenges/kit/word_game/word_rounds.h"
#include "challenges/widgets/answers/challenge_card.h"

namespace brinko {
class Label;
class UIParticleSystemFX;
}  // namespace brinko

namespace brinko::join_first_sounds {

/// Two words whose first letters join into the syllable that a third begins with, at a level from
/// 1.
struct Group {
  int level = 0;
  std::string_view first;
  std::string_view last;
  std::string_view result;
};

/// A word that stands beside the one to find, at a level from 1.
struct Filler {
  int level = 0;
  std::string_view id;
};

std::span<const Group> Groups();
std::span<const Filler> Fillers();
/// The first letters of the group's first two words, in lower case.
Text SyllableOf(const Group& group);
/// Whether the word's first syllable, without its accent, is the syllable.
bool BeginsWith(std::string_view id, const Text& syllable);
/// Whether the filler may stand, on that level, beside the word that begins with the syllable.
bool MayStandBeside(const Filler& filler, int level, const Text& syllable);
/// Each group with every filler of its level that may stand beside its word.
std::vector<kit::WordRound> Rounds();

/// A picture card and the name under it.
struct Captioned {
  Ref<ChallengeCard> card;
  Ref<Label> caption;
  std::string id;
  /// The caption while it is hinted: the first letter, or the first syllable, in colour.
  Text colorized;
  Text plain;
};

/// The child drags, of three syllables, the one that the first sounds of two pictured words make
/// into a drop zone, and then touches, of two new pictures, the word that begins with it.
class Challenge_LIN_VIS_Manipulation_Integration_Syllabic_1 final : public kit::WordGame,
                                                                    public CardOwner {
 public:
  Ref<kit::Dealer> pieces;
  Ref<Object> zone;
  Ref<Label> zoneText;
  Ref<Object> checkmark;
  /// Stars from the zone when the syllable lands in it.
  Ref<UIParticleSystemFX> burst;
  Ref<CanvasGroup> firstGroup;
  Ref<CanvasGroup> piecesGroup;
  Ref<CanvasGroup> zoneGroup;
  Ref<CanvasGroup> secondGroup;
  std::vector<Ref<Object>> arrows;
  std::array<Captioned, 2> firstCards;
  std::array<Captioned, 2> secondCards;
  /// Where the zone stands in each phase.
  Vec3 zoneFirstPlace{0};
  Ref<Object> zoneSecondPlace;

  /// 1 while the syllable is joined, 2 while its word is chosen.
  int currentPhase = 1;
  Group currentGroup;
  Text syllable;
  std::string fillWord;

  void PlaySyllable(const std::string& piece);
  void Validate(kit::Piece& piece, Object& target);
  void OptionWrong();

  void OnTouchCard(ChallengeCard& card) override;
  void OnTouchCorrectCard(ChallengeCard& card) override;
  void OnTouchIncorrectCard(ChallengeCard& card) override;

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;

  /// A filler of the level that is not yet played and does not begin with the syllable.
  std::string GetFillWord();
  void SetCaption(Captioned& captioned, const std::string& id, Text colorized, Text plain);
  Task ShowHint(Captioned& captioned, bool speak);
  Task HintAll();
  Task OptionRightCR();
  Captioned* CaptionOf(const ChallengeCard& card);
  std::vector<std::string> PieceNames() const;
  void StopHints();
  /// Each turn begins with its first phase, the second hidden.
  void HidePhases();

  std::vector<bool> picked;
  std::vector<bool> fillPicked;
  Color mix;
  /// Each piece's colour while it says its syllable, by its name.
  std::map<std::string, Color> pieceColors;
  std::vector<TaskHandle> hints;
};

}  // namespace brinko::join_first_sounds
