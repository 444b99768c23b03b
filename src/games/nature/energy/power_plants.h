#pragma once

#include <span>
#include <string>
#include <vector>

#include "challenges/cards/card_rows.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/turn_game.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"

namespace brinko {
class AudioSource;
class Label;
}  // namespace brinko

namespace brinko::NAT_VIS_Sources_Energy_1 {

/// A source of energy, and the amounts of it that a place may give, from 0 to 5.
struct EnergyIcon {
  EnergyIcon(std::string id, std::vector<int> power)
      : idRaw(id), id("energy_source_" + id), power(std::move(power)) {}
  std::string idRaw;
  std::string id;
  std::vector<int> power;
  int lastPower = 0;

  int GetPower();
  int GetLastPower() const { return lastPower; }
  /// "null", "very_low", "low", "moderate", "high" or "very_high".
  std::string GetPowerName() const;
};

struct EnergyPlant {
  enum class energyType { none, ideal, acceptable };
  EnergyPlant(std::string id, float points, energyType type)
      : idRaw(id), id("energy_plant_" + id + "_1"), type(type), points(points) {}
  std::string idRaw;
  std::string id;
  energyType type;
  float points;
};

struct PowerPlantStage {
  int level;
  std::string enviroment;
  Vec2 dropTargetPosition;
  std::vector<EnergyIcon> icons;
  std::vector<EnergyPlant> plants;
};

/// The four places, in the order they are played.
std::vector<PowerPlantStage> PowerPlantStages();

/// What the companion says and shows about a plant that does not win in a place: its message, its
/// explanation and that explanation's picture.
struct Feedback {
  std::string message;
  std::string explanation;
  std::string picture;
};
Feedback FeedbackFor(const PowerPlantStage& stage, const EnergyPlant& plant);

class Challenge_NAT_VIS_Sources_Energy_p2_1;

/// A source's button: its picture, and a gauge of five bars of which as many show as it gives here.
class ButtonEnergyIcon final : public Component {
 public:
  EnergyIcon* m_energyIcon = nullptr;
  Ref<Image> iconImage;
  Ref<Object> gauge;

  void Set(EnergyIcon& e, Asset<Sprite> spr);
  /// Draws the amount and shows it.
  void DisableVerticalLayout();
  void OnClick();
};

/// A plant to drag onto the spot in the landscape.
class ButtonPlantIcon final : public Component {
 public:
  const EnergyPlant* m_energyPlant = nullptr;
  Ref<kit::Piece> piece;

  void Set(const EnergyPlant& e);
  void OnDropped(kit::Piece& dropped, Object& target);
  /// Back in its place in the row, for a new try.
  void ComeBack();

 private:
  Vec2 home{0};
};

/// The battery whose bar fills to the energy of the plant that was dropped, and shakes at a bad
/// choice.
class BatterySourceEnergy final : public Component {
 public:
  Ref<Object> bar;
  Ref<AudioSource> m_audioSource;
  const EnergyPlant* m_energyPlant = nullptr;

  /// Calls the game back once it is full, at once when there is nothing to fill.
  void SetBar(const EnergyPlant& e, int current);
  void Reset();
  void Shake();

 private:
  Task Fill(float target);
  void onComplete();
};

/// The cards of both parts of the game, each of which records on its own.
inline constexpr CardSet kCards{"CAC_FDE1", {{"UAC_FEL1P1", 16}, {"UAC_FEL1P2", 1}}};

/// The second part of the energy game: in each of four places the child drags the power plant that
/// suits it best onto the landscape.
class Challenge_NAT_VIS_Sources_Energy_p2_1 final : public kit::TurnGame {
 public:
  static constexpr std::string_view OPTION_NAME = "LOCATE_POWER_PLANT";
  static constexpr UniqueCard SLUG_AC2 = kCards["UAC_FEL1P2"];
  static inline Ref<Challenge_NAT_VIS_Sources_Energy_p2_1> instance;

  // The scene's parts.
  Ref<Object> stage3d;
  /// Shows the stage.
  Ref<Object> landscapeView;
  Ref<Object> iconsButtonsContainer;
  Ref<Object> containerPlants;
  Ref<Object> dropZone;
  Ref<Object> dropTarget;
  Ref<Image> dropImage;
  Ref<Object> dropImageGood;
  Ref<Object> dropImageBad;
  Ref<Object> msgBox;
  Ref<Image> msgBoxImage;
  Ref<Label> msgBoxText;
  Ref<BatterySourceEnergy> m_batterySourceEnergy;
  Ref<AudioSource> plantLoop;

  // What the player reads.
  std::vector<PowerPlantStage> powerPlantStages;
  int count = 0;
  PowerPlantStage* pps = nullptr;
  bool done = false;
  bool iconsEnabled = false;
  float score = 0;
  std::vector<Ref<ButtonEnergyIcon>> beiList;
  std::vector<Ref<ButtonPlantIcon>> bpiList;
  Ref<Object> powerPlace;
  Ref<Object> powerPlaceAlt;

  void OnClickIcon(const EnergyIcon& e);
  void OnDrop(const EnergyPlant& ep, Asset<Sprite> spr);
  void OnBatteryAnimationComplete(const EnergyPlant& ep);
  /// Whether a new try is under way.
  bool Retrying() const { return retry.IsRunning(); }

  void Wake() override;

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;

  Task PlayAudioSeqCR(std::vector<kit::Clip> audio, float pause);
  Task Evaluate(const EnergyPlant* ep);
  Task TryAgainCR();
  float ShowCompanionMessage(std::string_view i18id);
  float ShowExplanation(std::string_view i18id, std::string_view imageName);
  void DisableIcons();
  void EnableIcons();
  void SetInteractionEnabled(bool status);
  void GoodChoice();
  void BadChoice();
  void PutPowerPlants(const EnergyPlant& ep, bool useAlt);
  /// The name of the model that stands for a plant on the landscape.
  static std::string ModelOf(const EnergyPlant& plant);

  TaskHandle speech;
  TaskHandle retry;
  Ref<Object> landscape;
};

}  // namespace brinko::NAT_VIS_Sources_Energy_1
