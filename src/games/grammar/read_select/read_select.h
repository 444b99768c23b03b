#pragma once

#include <string>
#include <vector>

#include "challenges/kit/dealer.h"
#include "challenges/kit/turn_game.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/scene/task.h"

namespace brinko::read_select {

struct WordObject {
  WordObject(int level, std::string id, std::string distractor);

  int level;
  std::string id;
  /// The id and its distractor, in an order that is drawn once.
  std::vector<std::string> options;
  bool picked = false;
};

std::vector<WordObject> Words();

/// The child reads two words and taps the one that names the picture. A miss brings another word.
class Challenge_LIN_KIN_Read_Understand_Select_1 final : public kit::TurnGame {
 public:
  Ref<Object> uiImageCard;
  Ref<Object> checkMark;
  Ref<kit::Dealer> buttons;
  /// The id of the pictured word.
  std::string current;

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;

  /// The board of a word not yet asked; `restore` may be asked again.

  void DealOption(const std::string& restore);

  Task CreateOptionCR(float delay, std::string restore);
  void PlayInstruction();
  void OnPressButton(const std::string& id);

  std::vector<WordObject> words;
  float timeInstruction = 0;
};

}  // namespace brinko::read_select
