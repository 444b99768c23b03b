#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "challenges/kit/turn_game.h"
#include "platform/base/math.h"

namespace brinko {
class Image;
class Label;
}  // namespace brinko

namespace brinko::kit {
class Piece;
}  // namespace brinko::kit

namespace brinko::social {
class FaceExpressionUIController;
class UIStarParticlesGenerator;
}  // namespace brinko::social

namespace brinko::inclusion {

/// A value that a cloud carries, and the card that it is recorded on.
struct CitizenValue {
  std::string name;
  std::string_view acchievementID;
};

/// The good and the bad values, in the order that they are offered.
std::span<const std::string_view> GoodValues();
std::span<const std::string_view> BadValues();

/// The values of a turn of a stage: its good ones first, each list taken at its cursor, which
/// goes round and round.
struct Cursors {
  int good = -1;
  int bad = -1;
};
std::vector<CitizenValue> ValuesForStage(int stage, Cursors& cursors);

/// The child drags good values onto the planet's land, and a citizen from outside walks onto it
/// and is happy, while a bad value sends one away: four stages, until the land holds each
/// stage's whole community.
class Challenge_INTER_LIN_1_Inclusion_Values final : public kit::TurnGame {
 public:
  static constexpr int kOptionsByLevel[] = {2, 3, 3, 4};
  static constexpr int kGoodValuesToAddByLevel[] = {1, 2, 1, 1};
  static constexpr int kCommunityByLevel[] = {5, 7, 9, 12};
  static constexpr int kStages = 4;
  static constexpr int kInitialHappyCitizen = 2;

  /// The stage, 0 to 3, and 4 once the last one is done.
  int level = 0;
  int currentGoodValuesAddedOnLevel = 0;
  Ref<Object> planet;
  Ref<Object> planetLand;
  Ref<Object> citizenModel;
  Ref<Object> citizens;
  Ref<Object> cloudModel;
  /// The clouds of this turn, and their values, in the same order.
  std::vector<Ref<Object>> currentButtons;
  std::vector<CitizenValue> currentClouds;
  std::vector<Ref<social::FaceExpressionUIController>> internalCitizen;
  std::vector<Ref<social::FaceExpressionUIController>> outsideCitizen;
  Ref<social::UIStarParticlesGenerator> starParticles;
  Ref<social::UIStarParticlesGenerator> badParticles;

  bool IsGood(std::string_view name) const;
  /// The land's side as a share of `landUnit`.
  float LandShare() const { return currentPlanetScreenPercentage; }

  void OptionDroppedOnLand(kit::Piece& cloud, Object& target);
  void PlayWord(const std::string& name);

  /// Free spots on the land and around the planet, in the field's space. They give up after a
  /// while and take the roomiest spot that they drew.
  Vec2 GetLandFreeSpace() const;
  Vec2 GetOutsideFreeSpace(std::span<const Vec2> exclude) const;

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;

  void CreateRandomHappyCitizen();
  void CreateRandomOutsideCitizen();
  void MakeAHappyCitizen();
  void RemoveACitizenFromLand();
  Ref<social::FaceExpressionUIController> NewCitizen();
  /// One citizen, picked at random, goes from one group to the other, with its face.
  void Move(std::vector<Ref<social::FaceExpressionUIController>>& from,
            std::vector<Ref<social::FaceExpressionUIController>>& to, bool happy);
  Task MoveCitizenToNewPosition(Ref<Object> citizen, Vec2 target);
  Task UpdateLandSize();
  Task AnimateNegativeLand();
  Task ScaleUpPlanet();
  Task AnimateCorrectAnswer();
  Task CloudIn(Ref<Object> cloud, Vec3 slot, bool hint);
  Task CleanButtons();
  void ProcessConceptsInClouds(bool result);
  float Width() const;

  Cursors cursors;
  int newLevel = -1;
  bool introSaid = false;
  bool showHandHint = true;
  float currentPlanetScreenPercentage = 0;
  /// The width that the land's shares are of.
  float landUnit = 1;
  float landBaseScale = 1;
  Vec3 planetBaseScale{1};
  TaskHandle planetScale;
  TaskHandle animatingCorrect;
  Ref<AudioSource> squeak;
  std::array<Ref<Object>, 2> landGlows;
};

}  // namespace brinko::inclusion
