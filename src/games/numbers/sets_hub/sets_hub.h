#pragma once

#include <string>
#include <vector>

#include "challenges/kit/turn_game.h"
#include "content/vfs.h"
#include "platform/scene/ready_ahead.h"

namespace brinko {
class UIGridGeneric;
class UIGridGenericCard;
}  // namespace brinko

namespace brinko::sets_hub {

/// The three activities of one operation on sets, and what the hub says of them.
struct Operation {
  std::string slug;
  std::vector<std::string> slugs;
  /// The card of each activity, in the same order.
  std::vector<std::string> cards;
  std::string instruction;
};

const std::vector<Operation>& Operations();

/// Whether each card of a row is locked, from its stars: the first never is, nor one with stars;
/// one without stars is locked when the one before it has fewer than two.
std::vector<bool> Locks(const std::vector<int>& stars);

/// The activities of the sum or of the subtraction of sets, each with its stars; one opens once
/// the one before it has enough of them.
class Challenge_MAT_VIS_Sets_Hub final : public kit::BaseGame, public ReadyAhead {
 public:
  Ref<UIGridGeneric> gridGeneric;
  const Operation* operation = nullptr;

  /// Builds the grid behind the loader.
  void MakeReady() override;
  void Start() override;
  /// The grid's answer to a touch on a card.
  void HandleActionTQ(const std::string& slug);

 private:
  void RefreshStarsAndLocks();

  VFS soundsVfs;
};

}  // namespace brinko::sets_hub
