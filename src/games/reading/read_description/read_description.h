#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "challenges/kit/dealer.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/turn_game.h"

namespace brinko {
class Image;
class Label;
}  // namespace brinko

namespace brinko::read_description {

/// A word of a level, counted from 1, whose description is the text "description_<id>".
struct Word {
  int level = 0;
  std::string_view id;
};

std::span<const Word> Words();

/// The box of a description, which takes the card of the word that it describes.
struct Phrase {
  Ref<Image> border;
  Ref<Label> text;
  Ref<Object> zone;
};

/// The child reads a description and drags the card of the word that it describes onto it.
class Challenge_LIN_VIS_Read_Description_Word_1 final : public kit::TurnGame {
 public:
  Ref<kit::Dealer> cards;
  Phrase phrase;
  /// The word described.
  std::string currentOption;

  void OnDrop(kit::Piece& card, Object& zone);

 private:
  struct Entry {
    Word word;
    bool pickedDescription = false;
  };

  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;
  void Paint(Color color);
  Task FlashError();

  std::vector<Entry> words;
  TaskHandle flash;
};

}  // namespace brinko::read_description
