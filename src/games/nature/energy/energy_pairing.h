#pragma once

#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "challenges/templates/relation/relation_activity_challenge_base.h"

namespace brinko::NAT_VIS_Sources_Energy_1 {

/// The band over the two columns that holds their headings.
inline constexpr float kHeadingsHeight = 26;

/// Each source of energy, and the power plant that uses it.
std::span<const std::pair<std::string, std::string>> Matchings();

/// The sources of one board, in the order of the left column: the first not shown before whose
/// plant is not on the board yet, scanning from `exampleIndex`; once all have been shown, any
/// whose plant is not on the board.
std::vector<std::string> ChooseSources(std::span<const std::string> imageIds, int numOptions,
                                       int exampleIndex, std::set<std::string>& usedExamples);

/// The first part of the energy game: the child joins each source of energy to its power plant.
/// When it is done, the second part takes its place.
class Challenge_NAT_VIS_Sources_Energy_1 final : public RelationActivityChallengeBase {
 public:
  int exampleIndex = 0;
  /// Jumps straight to the second part.
  bool skip = false;
  Ref<Object> nextPart;
  Ref<Object> part;

  void NextPart();

 private:
  void Prepare() override;
  std::vector<Pair> GenerateObjects(int numOptions) override;

  std::vector<std::string> imageIds;
  std::set<std::string> usedExamples;
  bool badges = false;
};

}  // namespace brinko::NAT_VIS_Sources_Energy_1
