#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/asset_bundle_bank.h"
#include "content/experience.h"
#include "experiences/tap_pulse.h"
#include "platform/physics/handlers.h"

namespace brinko {

/// The counting grid of the equals sign: as many animals of one kind as the number shown, arriving
/// half a second apart, for the child to count by tapping.
class EqualObjects final : public Experience {
 public:
  static constexpr float INTERVAL_OBJECT = 0.5f;
  static constexpr std::array<std::string_view, 7> kKinds = {
      "elephant", "dolphin", "jaguar", "turtle_ar", "unicorn", "lizard_ar", "nest_chicken_01"};

  /// How a number lays out its grid.
  struct Layout {
    int rows;
    int columns;
    float scale;
    Vec3 position;
  };
  /// Of the numbers from 1 to 9; absent for others.
  static std::optional<Layout> LayoutOf(int number);
  /// The start of a row of that many boxes, or of that many rows, a unit apart and centred.
  static float StartOffset(int count);

  /// The number to show, written before `GetBoxes`.
  int number = 0;
  int numRow = 0;
  int numColumn = 0;
  int numObjects = 0;
  std::vector<std::string> objectsSelected;
  std::string lastObject;
  Ref<Object> matrix;
  std::vector<Ref<Object>> boxes;
  int iteration = -1;
  int iterToLauch = 0;
  /// Boxes counted by taps in the current grid.
  static inline int countChildren = 0;
  /// The animal models, one kind a bank, which it loads as it starts. A kind whose bundle is
  /// missing leaves the others.
  std::array<AssetBundleBank, kKinds.size()> banks;

  /// Builds "Matrix" for `number` and gives it.
  Object& GetBoxes();
  void Start() override;
  /// Destroys the grid; placements still on their way are dropped.
  void Clear();

 private:
  void SetObjectsPosition();
  void SetRandomObject();
  float SetInitialPositionX();
  void FillMatrix(int start);
  Task AddObjectInBox(float delay, int index, int build);
  void SetObjectInBox(Object& box);
  /// The kinds whose models the bank holds.
  std::vector<std::string> AvailableKinds() const;
  bool ModelsSettled() const;
  Asset<ObjectTemplate> Model(std::string_view kind) const;

  int boxsNeedy = 0;
  float posBoxX = 0;
  float posRowZ = 0;
  bool firtsRow = true;
  float second = 0;
};

/// A box of the counting grid: it grows in once its animal has come, pulses when tapped, and at its
/// first tap gets a green check and says the next count.
class EqualCount final : public Experience, public PressHandler {
 public:
  Vec3 originalScale{1};
  bool boxFilled = false;
  bool showed = false;
  TapPulse pulse;
  /// The count that it says.
  int count = 0;

  void Start() override;
  void Update() override;
  void OnPress() override;
};

}  // namespace brinko
