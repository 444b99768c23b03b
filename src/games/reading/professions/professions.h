#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "challenges/kit/dealer.h"
#include "challenges/kit/deck.h"
#include "challenges/kit/turn_game.h"

namespace brinko {
class UIParticleSystemFX;
}

namespace brinko::professions {

/// A work object at a level counted from 1, and the profession that uses it.
struct ProfessionMatch {
  int level = 0;
  std::string_view element;
  std::string_view correct;
};

std::span<const ProfessionMatch> Matches();
std::span<const std::string_view> Professions();
/// One other profession, drawn from all, and then the right one.
std::vector<std::string> PickProfessions(std::string_view right);

/// The picture of a work object over two professions: the child presses the one that uses it.
class Challenge_LIN_VIS_Vocabulary_Professions_1 final : public kit::TurnGame {
 public:
  Ref<Object> element;
  Ref<Object> center;
  Ref<kit::Dealer> options;
  Ref<UIParticleSystemFX> burst;
  ProfessionMatch current;

  void OnPress(Ref<Object> option);

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;

  kit::Deck<ProfessionMatch> matches;
};

}  // namespace brinko::professions
