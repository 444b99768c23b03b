#pragma once

#include <span>
#include <string>
#include <vector>

#include "challenges/kit/dealer.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/word_game/word_game.h"
#include "challenges/kit/word_game/word_rounds.h"

namespace brinko::nouns_plural_singular {

/// Six stickers of a shelf, some of them repeated.
using StickerSet = std::vector<std::string>;

std::span<const StickerSet> Shelf(int level);

/// A phrase of three words in order, and three others that do not belong to it.
struct PhraseOrder {
  std::vector<std::string> sequence;
  std::vector<std::string> distractors;

  std::vector<std::string> GetAllWordsScrambled() const;
};

std::span<const PhraseOrder> Phrases();

/// What a shelf asks for: the sticker, with "_s" when it stands there more than once.
struct Target {
  std::string pickedWord;
  int wordRepeatedTimes = 0;

  std::string Base() const;
};
Target TargetIn(const StickerSet& set, int index);

/// Counting stickers off a shelf, in the singular or the plural, then ordering the words of a
/// phrase.
class Challenge_LIN_VIS_Nouns_Plural_Singular final : public kit::WordGame {
 public:
  Ref<Object> part1;
  Ref<Object> part2;
  Ref<Object> targetText;
  Ref<kit::Dealer> stickers;
  Ref<Object> dropZone;
  Ref<kit::Dealer> dropped;
  Ref<Object> buttonReady;
  Ref<Object> buttonSingular;
  Ref<Object> buttonPlural;
  Ref<kit::Dealer> pills;
  Ref<kit::Dealer> slots;
  Ref<Object> buttonConfirm;

  Target target;
  PhraseOrder currentPhrase;
  std::vector<std::string> objectsPutted;
  std::string setNouns02;
  /// The word that each slot holds, by slot.
  std::vector<std::string> placed;

  void OnDropSticker(kit::Piece& sticker, Object& zone);
  void OnDropWord(kit::Piece& pill, Object& slot);
  /// The ready button: the first or the second shelf's judgement.
  void ValidateReady();
  void Validate01();
  void ValidateIsSingular02();
  void ValidateIsPlural02();
  void Validate02();
  void Validate03();

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;

  void DealShelf(std::vector<StickerSet>& sets);
  void SetNumber(const std::string& number, Object& button);
  void OnDropCorrect();
  void OnDropWrong();

  std::vector<StickerSet> words01;
  std::vector<StickerSet> words02;
  int selected01 = 0;
  int levelOfShelf = 0;
  std::vector<PhraseOrder> phrases;
  int phraseIndex = 0;
  bool onceInstruction = false;
  Color dropBlockColorInitial;
};

std::vector<kit::WordRound> Rounds();

}  // namespace brinko::nouns_plural_singular
