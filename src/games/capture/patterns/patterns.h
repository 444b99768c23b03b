#pragma once

#include "challenges/kit/dealer.h"
#include "challenges/templates/capture/capture_game.h"

namespace brinko::capture {

/// The child captures the object that completes a row of pictures.
class PatternsGame final : public CaptureGame {
 public:
  void Build(const kit::Board& scene) override;

 private:
  /// Its last word is the answer.
  using Sequence = std::vector<std::string>;

  void Prepare() override;
  void AddObjects() override;
  Task NewGame() override;
  void OptionCompleted() override;
  std::string OptionOf(const ObjectBubble&) const override;

  Ref<kit::Dealer> cards;
  std::vector<Sequence> questions;
};

}  // namespace brinko::capture
