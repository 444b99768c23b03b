#pragma once

#include <string>
#include <vector>

#include "experiences/letter.h"
#include "experiences/tap_pulse.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/handlers.h"

namespace brinko {

class AsyncExperienceLoader;
class NumberBox;

/// A number face: its word over the cube, and a grid of boxes that fill one by one with objects
/// of one kind, for the child to count by tapping them.
class Number final : public Letter {
 public:
  /// The faces from 0 to 20.
  static constexpr int kLargest = 20;
  static constexpr char kHubBase[] = "Cube In All/Hub_Base_Number_Experience";
  /// The plate that the things to count stand on.
  static constexpr char kPlate[] = "CountingPlate";
  static constexpr char kBackButton[] = "Cube In All/Hub_Button_Back";
  static constexpr char kShadow[] = "Cube In All/Companion_Shadow";
  static constexpr char kCheck[] = "Prefabs/Challenges/C4/circular_green_check";

  /// How a face lays out its objects.
  struct Face {
    int objects;
    int rows;
    int columns;
  };
  /// Of the faces from 0 to 20.
  static const Face& FaceOf(int number);

  explicit Number(int face) : face(face) {}

  bool _ready = false;
  std::vector<std::string> nameObjects;
  /// The boxes that receive objects, in the order in which they are made.
  std::vector<Ref<Object>> boxes;
  int numRow = 0;
  int numColumn = 0;
  int numObjects = 0;
  Ref<Object> matrix;
  int itemSelected = 0;
  /// Sightings of the same target since the grid was made; a placement of an older one is late.
  int iteration = 0;
  int iterToLauch = 0;
  int lastObject = 0;
  bool remaingboxes = false;
  bool previouslyTracked = false;
  /// What the next newly tapped box says.
  int counterTouch = 1;
  int currentObjectTouched = 0;
  bool completedCountObjects = false;
  std::vector<Ref<NumberBox>> boxesInMatrix;
  float currentCountPosY = 0;
  /// The spoken numbers from 1 to `numObjects`, in the language of the moment.
  std::vector<Asset<AudioClip>> audiosNumbers;

  void SetInfoNumber(const std::string& num, int objects, int rows, int columns);
  /// Builds the grid over the target, starts filling it and gives its root.
  Object& GetBoxes(int n);
  void CheckStatusCounting();
  /// Each counted box says its count in the new language, and so do those counted later.
  void ChangeLanguageSoundsNumber();
  /// The clip of a count, or none past the list.
  Asset<AudioClip> GetAudioClipNumber(int n) const;

  /// Whether the grid of that count has a short first row.
  static bool isMatrixNotSquare(int n);
  /// From 0 to 3: three times out of four 15 to 49 degrees off the base.
  static float SetSpecialRotation(float base);

  void Wake() override;
  void Update() override;

  /// Called by a box that is tapped.
  void Count(NumberBox& box);

 private:
  void FillMatrix(int num);
  Task AddObjectInBox(float secondObj, int i, int iter);
  void SetObjectInBox(const std::string& name, Object& box);
  void SetObjectByNumber(int n);
  void PrepareAudioNumbers(int count);
  float SetInitialPositionX(int n);
  void SayWhatCame(Object& matrixRoot);
  void ResetCountObjects();
  void ResetCountObjectsDestroy();

  int face;
  int boxsNeedy = 0;
  float posBoxX = 0;
  float posRowZ = 0;
  bool firtsRow = true;
  float second = 1;
  float INTERVAL_OBJECT = 1;
  int lastNumber = 0;
  /// The ball of this grid: basketball, football or American football.
  int n = -1;
  Ref<AsyncExperienceLoader> loader;
  Asset<ObjectTemplate> greenCircle;
};

/// One box of a counting grid. It grows in once its object has come, and pulses when tapped.
class NumberBox final : public Component, public PressHandler {
 public:
  bool showed = false;
  bool boxFilled = false;
  TapPulse pulse;
  /// Its size at rest.
  float oScale = 1;
  Ref<Number> numberScript;
  bool counted = false;
  /// The count that it said last.
  int said = 0;
  Ref<AudioSource> audioNumber;
  Ref<Object> circle;

  void TouchNumberBoxTQ();

  void Start() override;
  void Update() override;
  void OnPress() override;
};

/// Has the slug "number" build its grid once its bundles are in.
void RegisterCounting();

}  // namespace brinko
