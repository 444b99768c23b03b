#pragma once

#include <string>
#include <vector>

#include "challenges/kit/base_game.h"
#include "challenges/templates/runner/challenge_dynamic.h"
#include "platform/scene/ready_ahead.h"

namespace brinko {

/// A challenge made of the templates below its object, which has the canvas. It plays them in the
/// order of the tree; the last must end a level.
class DynamicChallenge final : public kit::BaseGame, public ReadyAhead {
 public:
  enum class CompanionType { BRINKO, QUELU, PUMBI };

  CompanionType companionType = CompanionType::BRINKO;
  /// Those that its templates may show, by the names that they look them up by: made ready with
  /// the first board, and held while it plays.
  std::vector<std::string> pictures;

  /// Absent before the start.
  Ref<ChallengeDynamic> Current() const { return currentDynamic; }
  /// Takes back the current template's progress, and makes it the last of its level.
  void SendToBack();

  /// Deals the first template's board, in the frame that builds the scene.
  void MakeReady() override;

 private:
  void NewDynamic();
  Task GoNextDynamic();

  std::vector<Ref<ChallengeDynamic>> dynamics;
  /// By place in the order, whichever template stands there.
  std::vector<bool> levelEnd;
  int dynamicIndex = 0;
  Ref<ChallengeDynamic> currentDynamic;
  int addedBars = 0;
  int currentLevel = 0;
  std::vector<Asset<AudioClip>> heldLines;
};

}  // namespace brinko
