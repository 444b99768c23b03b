#pragma once

#include <string>
#include <vector>

#include "challenges/templates/parts/element_data.h"

namespace brinko {

/// Where an answer counts: a card, and a question of that card.
struct OptionData {
  std::string achievementCardId;
  std::string optionId;
};

struct Choice : ElementData {
  bool correct = false;
  /// A picture beside the first one; may be empty.
  std::string spriteId_2;
};

/// Something that is shown and said, with what may be chosen or found for it. Where only one
/// choice is right, it is the first.
struct Question : ElementData {
  OptionData optionData;
  std::vector<Choice> options;
};

struct PairData {
  OptionData optionData;
  /// Pairs that share it could be taken for each other.
  std::string exclusionId;
  ElementData left;
  ElementData right;
};

}  // namespace brinko
