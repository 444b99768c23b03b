#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "challenges/cards/card_rows.h"
#include "challenges/kit/dealer.h"
#include "challenges/kit/word_game/word_game.h"
#include "challenges/kit/word_game/word_rounds.h"
#include "games/syllable_building/definitions.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/event.h"
#include "platform/scene/task.h"
#include "platform/ui/image.h"

namespace brinko {
class Label;
}  // namespace brinko

namespace brinko::memorice {

/// A word of a definition, with its initial syllable and its level, from 0.
struct Word {
  std::string syllable;
  std::string id;
  int level = 0;
};

/// The pairs of an activity, read from its definition: for each level, words by their first
/// syllable. Two words are a pair when their syllables are the same.
struct Definition {
  /// The name of a syllable's recording, where it is not the syllable itself.
  std::map<std::string, std::string> syllableSounds;
  std::vector<std::vector<std::pair<std::string, std::string>>> wordsPerLevel;

  std::string getSyllableSoundId(const std::string& syllable) const;
  /// The words, in the file's order; "peanut" only in Chile.
  std::vector<Word> Words(bool chile) const;
};

using syllable_building::DefinitionName;
std::optional<Definition> LoadDefinition(std::string_view name);

/// The words of one board, two by two, as a board is dealt: each pair of its own syllable, each
/// word at most once in the level. `cursor` goes on round `words` from board to board.
std::vector<Word> ChoosePairs(const std::vector<Word>& words, int level, int pairs, int& cursor,
                              std::set<std::string>& usedWords);
/// Board positions, pairs first then the filler, laid out at random with the filler in the middle
/// cell: for each position, the index of what goes there.
std::vector<int> Layout(int cards, bool filler);

/// Every pair of every level of both definitions of an activity.
std::vector<kit::WordRound> Rounds(std::string_view slug);

/// One card: a picture that turns over.
class RotatingCard final : public Component {
 public:
  std::string syllable;
  std::string id;
  Ref<Image> frontImage;
  Ref<Image> backImage;
  Ref<Object> frontFace;
  Ref<Object> backFace;
  Ref<Object> checkMark;
  Ref<Object> cardContainer;
  float flipVelocity = 2;
  bool flipped = false;
  Asset<AudioClip> clip;
  Event<RotatingCard&> onSelect;

  void Init(Asset<AudioClip> name, Asset<Sprite> front, Asset<Sprite> back);
  /// Turns it face up, when `up`, saying its word, or down; it ends when the card has.
  Task FlipCR(bool up);
  void Shrink();
  void Touched() { onSelect.Emit(*this); }
  void Start() override;
};

/// A memory game: cards face down, and the child turns two at a time, to find the pairs of words
/// that begin with the same syllable.
class Challenge_LIN_VIS_Memorice_Initial_Syllable_1 final : public kit::WordGame {
 public:
  struct LevelDef {
    int rx = 0;
    int ry = 0;
  };
  static constexpr LevelDef levelDefs[] = {{2, 2}, {3, 2}, {3, 3}};

  Ref<Object> gridLayout;
  Ref<kit::Dealer> cardDealer;
  Ref<Object> filler;
  Ref<Label> syllableText;
  Ref<Object> syllablePanel;

  std::vector<Ref<RotatingCard>> cards;
  std::set<std::string> cardsSeen;
  Ref<RotatingCard> selectedCard;
  bool selectingCard = false;
  int missingPairs = 0;
  /// The board within the level, 0 or 1.
  int currentOptionId = 0;

  void SelectCard(RotatingCard& card);
  void OnClickSyllable();
  /// The first card's syllable, or none.
  void ShowSyllable(Text syllable);
  /// The other card of a pair on the board.
  Ref<RotatingCard> PartnerOf(const RotatingCard& card) const;

  static std::string buildId(const std::string& a, const std::string& b);

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;

  Task SelectCardCR(Ref<RotatingCard> card);
  UniqueCard buildAC() const;

  Definition definition;
  std::vector<Word> words;
  std::set<std::string> usedWords;
  int uwordId = 0;
  Asset<AudioClip> syllableClip;
};

}  // namespace brinko::memorice
