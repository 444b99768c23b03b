#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "challenges/kit/dealer.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/word_game/word_game.h"
#include "challenges/kit/word_game/word_rounds.h"
#include "theme/view_3d.h"

namespace brinko {
class AudioSource;
class UIParticleSystemFX;
}  // namespace brinko

namespace brinko::word_cards {

/// How a word's object is made and named.
enum class Location {
  /// A word of the book, said by its spoken name.
  InBundle,
  /// A word of the book, said by the teacher.
  InApp,
  /// A toy numeral, said by the teacher's number voice; its name is that of the number.
  InAppNumber,
};

/// One word to complete. `gaps` lists the indexes of the letters to fill, one digit each; empty
/// takes every vowel in small letters, so that a capital initial is never a gap.
struct Option {
  int level = 0;
  std::string_view word;
  std::string_view slug;
  Location location = Location::InBundle;
  std::string_view gaps;
  /// The object's turn about the vertical, and the animation that it plays when the word is done.
  float turn = 150;
  int animation = 1;
  /// Whether it makes its own noise while it waits.
  bool idle = false;
};

/// One of the five activities of the game.
struct Variant {
  std::string_view slug;
  std::string_view card;
  /// The letters of the pieces, in their order on the first two levels.
  std::vector<Text> pieces;
  int wordsPerLevel = 2;
  bool consonants = false;
  /// Whether the words are numbers, each followed by that many things.
  bool numbers = false;
  /// The hub of the phonological workbook's page that leads to it.
  std::string_view hub;
};

const std::vector<Variant>& Variants();
/// The words of an activity, levels 1 to 3 in order, as the child's country has them.
std::vector<Option> OptionsOf(std::string_view slug, bool chile);
/// The indexes of the letters to fill.
std::vector<int> GapsOf(const Option& option);
/// The name shown, from the word book, or the number's name: it spells the option's word.
Text ShownName(const Option& option);
/// The letter of the piece that fills the gap: in capitals, without its accent.
Text PieceLetter(const Text& character);
/// What a filled gap shows: the piece's letter, or the accented letter the word has there.
Text FilledLetter(const Option& option, int index, const Text& piece);
/// The rounds of each word, as its board deals them.
std::vector<kit::WordRound> Rounds(std::string_view slug);

/// How many things each row of the counting grid holds, from the bottom up: a shorter row first
/// when they do not fill it.
std::vector<int> GridRows(int count);

/// A thing and its name in letter cards with gaps, over a row of letter pieces: the child drags
/// the missing vowels or consonants into the gaps. A finished number word is followed by as many
/// things.
class Challenge_LIN_VIS_Vowel_Sequence_Cards_1 final : public kit::WordGame {
 public:
  Ref<theme::View3D> objectView;
  /// Its children are the word's cards: a letter, or a gap named after the piece that fills it.
  Ref<Object> wordRow;
  Ref<kit::Dealer> pieces;
  /// The thing's own noises: its idle one, and the first of a counting grid.
  Ref<AudioSource> objectSound;
  /// Stars over a finished number word.
  Ref<UIParticleSystemFX> burst;

  const Variant* variant = nullptr;
  Option current;
  Text shown;
  /// Gaps filled in this word.
  int piecesFilled = 0;
  /// Whether this word has recorded its failure.
  bool doneWrong = false;

  /// The gaps still open, left to right.
  std::vector<Ref<Object>> OpenGaps() const;
  void OnDrop(kit::Piece& piece, Object& target);
  void OnMiss();
  /// A piece or a letter of the word says the sound of its letter.
  void SayPiece(const std::string& letter);
  void SayLetterAt(int index);
  /// The thing says its name.
  void SayName();
  void OnDestroy() override;

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;

  /// The board's width, in design units.
  float AreaWidth() const;
  void DealPieces();
  void DealWord();
  void ShowObject();
  /// A thing that makes its own noise makes it a moment after it has come.
  void PlayIdle();
  std::string_view Instruction();
  void Fill(Object& gap, const Text& piece);
  /// As many things as the number, in rows.
  void ShowGrid(int count);
  Task Wrong();
  Task Complete();
  kit::Clip NameClip() const;

  std::vector<Option> options;
  /// The current level's words, shuffled when it starts, and the next one's index.
  std::vector<Option> levelOptions;
  int dealtLevel = -1;
  int indexWord = 0;
  /// The first two instructions alternate from word to word.
  int indexInst = 1;
  std::vector<Text> pieceOrder;
  std::string_view instruction;
  /// In design units.
  Vec2 pieceSize{0};
  float pieceSpacing = 0;
  TaskHandle answer;
  /// The sight-word bubbles are switched off while the game plays, and back on when it goes.
  bool sightWordsOff = false;
};

}  // namespace brinko::word_cards
