#pragma once

#include <string>
#include <vector>

#include "content/vfs.h"
#include "core/modes.h"
#include "platform/physics/handlers.h"
#include "platform/scene/object.h"
#include "platform/scene/object_template.h"

namespace brinko {
class AudioSource;
}  // namespace brinko

namespace brinko::how_many_animals {

class NumberBoxCount;

/// How the boxes of a number are laid out, and how big the grid is.
struct MatrixLayout {
  int rows;
  int columns;
  /// 0 shows one box, with the zero object.
  int objects;
  float scale;
  Vec3 position;
};
/// Of the numbers 0 to 20.
const MatrixLayout& LayoutOf(int number);

/// The kinds of object that a grid may show; the first is always the zero object.
std::vector<std::string> KindNames(bool cubeMode, LANGUAGE language);
/// How many kinds a question of that level index mixes.
int KindsAtLevel(int levelIndex);

/// A grid of boxes that fill one after another with as many animals as `number`, for the child to
/// count by touching them.
class Challenge_MAT_NAT_1_Animals_In_Matrix final : public Component {
 public:
  static constexpr float INTERVAL_OBJECT = 0.5f;
  static constexpr float spaceBX = 0.3f;
  static constexpr float spaceBZ = 0.2f;

  int number = 0;
  /// The game's level index, which sets how many kinds are mixed.
  int levelIndex = 0;
  /// Where the objects' templates are looked up.
  VFS vfs;
  std::vector<std::string> nameObjects;
  std::vector<std::string> animalsSelected;
  Ref<Object> matrix;
  int numRow = 0;
  int numColumn = 0;
  int numObjects = 0;
  /// In the order made.
  std::vector<Ref<Object>> boxes;
  int counterTouch = 1;
  int currentObjectTouched = 0;
  bool completedCountObjects = false;
  std::vector<Ref<NumberBoxCount>> boxesInMatrix;

  /// Builds the grid of `number` under this object, starts filling it and gives its root.
  Object& GetBoxes(int n);
  /// The boxes that hold their object by now.
  int FilledBoxes() const;
  /// How many of the placed objects are of a kind other than the zero object.
  int PlacedAnimals() const;

  void ReviewCountObjects() { completedCountObjects = currentObjectTouched == numObjects; }
  void ResetCountObjects();
  /// A box was touched.
  void Count(NumberBoxCount& box);

 private:
  void SetRandomAnimals();
  float RowStart(bool& firstRow);
  Task PlaceObject(float delay, int index, int tag);
  void SetObjectInBox(Object& box);
  Asset<ObjectTemplate> Template(std::string_view kind);

  int iteration = -1;
  int iterToLauch = 0;
  int boxsNeedy = 0;
  Asset<ObjectTemplate> check;
  using Known = std::pair<std::string, Asset<ObjectTemplate>>;
  std::vector<Known> templates;
};

/// One box of the grid: it grows in once its object has come, swells when touched, and counts.
class NumberBoxCount final : public Component, public PressHandler {
 public:
  Ref<Challenge_MAT_NAT_1_Animals_In_Matrix> numberScript;
  Ref<AudioSource> voice;
  Ref<Object> checkMark;
  float oScale = 1;
  float lifetime = 1;
  bool boxFilled = false;
  bool showed = false;
  bool clicked = false;
  bool inTop = false;
  bool counted = false;

  void Start() override;
  void Update() override;
  void OnPress() override;
};

}  // namespace brinko::how_many_animals
