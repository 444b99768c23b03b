/*
 * Shows a number as a grid of boxes holding copies of one kind of object, and counts them aloud as
 * they are tapped. Wake reads the layout for the face and prepares the voice clips and object
 * names, and GetBoxes relies on that to build the grid. FillMatrix then starts one task per
 * object, which fills its box if the target is still in view. Update watches for a target that was
 * lost and found again and resumes the filling. A NumberBox grows once filled and passes its taps
 * to Count, which keeps the running count for the whole grid.
 */
#include "experiences/counting/number.h"

#include <algorithm>
#include <array>

#include "ar/brinko_data_trackable.h"
#include "ar/brinko_trackable_event_handler.h"
#include "content/async_experience_loader.h"
#include "content/clips.h"
#include "content/content_lookup.h"
#include "content/word_assets.h"
#include "core/app_modes.h"
#include "core/language.h"
#include "core/records/find_by.h"
#include "experiences/brinko_generation.h"
#include "experiences/experience_table.h"
#include "experiences/visual_loader_experience.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "shell/main_scene_link.h"

namespace brinko {
namespace {

// Indexed by the number itself, so the rows must stay in order from 0 to kLargest. A layout may
// have more places than objects, as 7 does in 3 by 3; isMatrixNotSquare lists those numbers and
// has to change along with this table.
constexpr std::array<Number::Face, Number::kLargest + 1> kFaces{{
    {0, 1, 1},  {1, 1, 1},  {2, 1, 2},  {3, 2, 2},  {4, 2, 2},  {5, 3, 2},  {6, 2, 3},
    {7, 3, 3},  {8, 3, 3},  {9, 3, 3},  {10, 4, 3}, {11, 4, 3}, {12, 4, 3}, {13, 4, 4},
    {14, 4, 4}, {15, 4, 4}, {16, 4, 4}, {17, 5, 4}, {18, 5, 4}, {19, 5, 4}, {20, 5, 4},
}};

constexpr float kGridScale = 0.7f;
constexpr char kZeroDust[] = "number_zero_dust_experience";

/// How the boxes of a count are spaced.
struct Spacing {
  float boxScale;
  float boxStep;
  // Scales the start offset from BaseOffset, while boxStep is the distance between neighbours.
  // Three boxes in a row of a count of 7 start at -1 / 1.8, about -0.56, and follow at about 0.04
  // and 0.64.
  float boxFactor;
  float rowStep;
  float rowFactor;
};

Spacing SpacingOf(int n) {
  if (n <= 4) return {1, 1, 1, 1, 1};
  if (n <= 9) return {0.6f, 0.6f, 1 / 1.8f, 0.6f, 1 / 1.8f};
  if (n <= 12) return {0.6f, 0.6f, 0.5f, 0.5f, 1 / 1.9f};
  if (n <= 16) return {0.4f, 0.4f, 1 / 2.7f, 0.5f, 1 / 1.9f};
  return {0.4f, 0.4f, 1 / 2.7f, 0.4f, 1 / 2.2f};
}

/// Centres k items on 0, a unit apart.
float BaseOffset(int k) {
  return k >= 2 && k <= 6 ? -(k - 1) / 2.0f : 0;
}

struct TapShape {
  enum Kind { Sphere, Capsule, Box } kind = Sphere;
  Vec3 center{0, 0.5f, 0};
  float radius = 0.4f;
  float height = 0.9f;
  Vec3 size{0.5f};
};

/// One object kind of the grid. The sizes fit our models, which all face the camera once turned
/// by 180.
struct Kind {
  // Matched against the entries of nameObjects, which in lower case also give the key of the
  // spoken name.
  std::string_view name;
  std::string_view model;
  float scale;
  Vec3 position;
  /// The turn goes on the object rather than on its box.
  bool turnObject = false;
  TapShape tap;
  /// The shadow's scale and place under the object, when it has one.
  std::optional<std::pair<float, Vec3>> shadow;
};

const std::vector<Kind>& Kinds() {
  using enum TapShape::Kind;
  const std::pair<float, Vec3> underFeet{0.8f, Vec3(0, 0.01f, 0)};
  // clang-format off
  static const std::vector<Kind> kinds = {
      {"Flower",   "/Objects/flower",     0.19f, {0, 0.02f, 0}, false, {Capsule, {0, 0.44f, -0.1f}, 0.2f}},
      {"Turtle",   "/Objects/turtle_ar",  0.7f,  {0, 0, 0},     true,  {Sphere, {0, 0.5f, 0}, 0.5f}, underFeet},
      {"Yeti",     "/Objects/yeti",       0.65f, {0, 0, 0},     true,  {Sphere, {0, 0.5f, 0}, 0.6f}},
      {"Airplane", "/Objects/airplane",   0.5f,  {0, 0.3f, 0},  false, {Sphere, {0, 0.5f, 0}, 0.35f},
       std::pair{0.6f, Vec3(0, 0.01f, 0)}},
      {"Home",     "/Objects/home",       0.8f, {0, 0, 0},     false, {Box, {0, 0.3f, 0}, 0, 0, {0.6f, 0.6f, 0.5f}}},
      {"Elephant", "/Objects/elephant",   3.2f,  {0, 0, 0},     false, {Sphere, {0, 0.3f, 0}, 0.4f}},
      {"Dolphin",  "/Objects/dolphin",    4.5f,  {0, 0.1f, 0},  false, {Capsule, {0, 0.4f, 0}, 0.2f},
       std::pair{0.5f, Vec3(0, 0.01f, 0)}},
      {"Jaguar",   "/Objects/jaguar",     2.6f,  {0, 0, 0},     false, {Capsule, {0, 0.4f, 0}, 0.3f}, underFeet},
      {"Guitar",   "/Objects/guitar_ar",  0.6f,  {0, 0, 0},     false, {Sphere, {0, 0.3f, 0}, 0.3f}},
  };
  // clang-format on
  return kinds;
}

constexpr std::array<std::pair<std::string_view, float>, 3> kBalls{{
    {"/Objects/ball_basketball", 0.5f},
    {"/Objects/ball_football", 0.5f},
    {"/Objects/ball_american", 0.45f},
}};

void AddTapShape(Object& box, const TapShape& tap) {
  switch (tap.kind) {
    case TapShape::Sphere:
      box.Add<SphereCollider>(tap.radius).center = tap.center;
      return;
    case TapShape::Capsule: {
      CapsuleCollider& capsule = box.Add<CapsuleCollider>();
      capsule.center = tap.center;
      capsule.radius = tap.radius;
      capsule.height = tap.height;
      return;
    }
    case TapShape::Box:
      box.Add<BoxCollider>(tap.size).center = tap.center;
  }
}

Ref<Object> Shadow(Object& parent, float scale, Vec3 position) {
  const Asset<ObjectTemplate> shadow = WordAssets::GetPrefab(Number::kShadow);
  if (!shadow) return {};
  Object& copy = shadow->Instantiate(parent);
  copy.SetLocalScale(scale);
  copy.SetLocalPosition(position);
  return copy;
}

/// Its own target is in view, and is a face of that number. Another target found since does not
/// stop the grid from filling.
bool ShowsThisNumber(const Object& target, int objects) {
  const BrinkoDataTrackable& data = BrinkoDataTrackable::Instance();
  const std::string& name = target.name;
  const bool inView =
      data.trackableFound == name || std::ranges::count(data.trackableInTracking, name);
  if (!inView || !BrinkoTrackableEventHandler::Shared().isTracking) return false;
  return Contains(name, "number_0") || Contains(name, fmt::format("number_{}", objects));
}

}  // namespace

const Number::Face& Number::FaceOf(int number) {
  return kFaces.at(number);
}

bool Number::isMatrixNotSquare(int n) {
  static constexpr std::array kShort{3, 5, 7, 8, 10, 11, 13, 14, 15, 17, 18, 19};
  return std::ranges::count(kShort, n) > 0;
}

// Varies the angle at which objects stand. A draw of 3 returns the base, a draw of 1 adds a turn
// and other draws subtract one, so 180 with a turn of 20 becomes 200 or 160.
float Number::SetSpecialRotation(float base) {
  const int draw = Random::Range(0, 4);
  if (draw == 3) return base;
  const int turn = Random::Range(15, 50);
  return draw == 1 ? base + turn : base - turn;
}

void Number::Wake() {
  const Face& layout = FaceOf(face);
  SetInfoNumber(std::to_string(face), layout.objects, layout.rows, layout.columns);
  if (face >= 1 && face <= 9) IncrementYPosition(0.6f);
  MainSceneLink::Instance().wordOutdated.Connect(*this, [this] { ChangeLanguageSoundsNumber(); });
}

void Number::SetInfoNumber(const std::string& num, int objects, int rows, int columns) {
  cha = num;
  SetExperience("number_" + num, TYPE_EXP::NUMBER, WORD_FROM::TEXT_WORD);
  numColumn = columns;
  numObjects = objects;
  numRow = rows;
  currentObjectTouched = 0;
  greenCircle = LoadBuiltIn<ObjectTemplate>(kCheck);
  PrepareAudioNumbers(numObjects);
  SetObjectByNumber(numObjects);
}

// The clip for k sits at index k - 1, which GetAudioClipNumber allows for. This runs again when
// the language changes.
void Number::PrepareAudioNumbers(int count) {
  audiosNumbers.clear();
  for (int each = 1; each <= count; ++each)
    audiosNumbers.push_back(Clips::GetAudioClipTeacherNumber(std::to_string(each)));
}

// A name has to be in Kinds or be "Ball"; SetObjectInBox puts nothing in the box for any other,
// such as the one for zero.
void Number::SetObjectByNumber(int count) {
  currentCountPosY = 0.2f;
  if (count == 0) {
    nameObjects = {kZeroDust};
  } else if (count == 1) {
    nameObjects = {"Elephant", "Home", "Flower", "Guitar", "Dolphin", "Turtle", "Yeti"};
  } else if (count <= 3) {
    nameObjects = {"Elephant", "Home", "Flower", "Guitar", "Dolphin"};
  } else if (count <= 6) {
    nameObjects = {"Dolphin", "Guitar", "Flower", "Ball", "Jaguar", "Airplane"};
  } else if (count <= 9) {
    nameObjects = {"Jaguar", "Airplane", "Dolphin", "Ball", "Flower"};
  } else {
    nameObjects = {"Jaguar", "Airplane", "Dolphin", "Ball"};
  }
}

// Also sets boxsNeedy, the number of boxes that GetBoxes makes in the coming row, so it must be
// called before each row. The first row takes up the gaps: 7 objects in 3 by 3 leave 2 places
// empty, so it gets 3 - 2 = 1 box and the other rows get 3.
float Number::SetInitialPositionX(int count) {
  if (numObjects <= 19 && isMatrixNotSquare(numObjects) && firtsRow) {
    firtsRow = false;
    boxsNeedy = numColumn - (numRow * numColumn - numObjects);
  } else {
    boxsNeedy = numColumn;
  }
  return BaseOffset(boxsNeedy) * SpacingOf(count).boxFactor;
}

Object& Number::GetBoxes(int count) {
  boxesInMatrix.clear();
  counterTouch = 1;
  // The same count asked for again moves on to the next name in the shuffled list, wrapping at its
  // end, so no kind repeats until all have had a turn. A new count shuffles afresh.
  if (count == lastNumber) {
    itemSelected = (itemSelected + 1) % std::ssize(nameObjects);
  } else {
    Random::Shuffle(nameObjects);
    lastNumber = count;
    itemSelected = 0;
  }
  boxes.assign(numObjects, {});
  int remainingObjects = 0;
  matrix = Object::Create("Matrix");

  if (const Asset<ObjectTemplate> base = WordAssets::GetPrefab(kHubBase)) {
    Object& hub = base->Instantiate(matrix);
    hub.name = kPlate;
    hub.SetLocalPosition(Vec3(0));
    hub.SetLocalScale(0.7f);
  }
  if (BrinkoDataTrackable::Instance().needBackButtonHub) {
    if (const Asset<ObjectTemplate> back = WordAssets::GetPrefab(kBackButton)) {
      Object& button = back->Instantiate(matrix);
      button.SetLocalPosition({1, 0, -0.8f});
      button.SetLocalScale(0.4f);
    }
  }

  const Spacing spacing = SpacingOf(count);
  posBoxX = SetInitialPositionX(count);
  posRowZ = BaseOffset(numRow) * spacing.rowFactor;
  for (int i = 1; i <= numRow; ++i) {
    Object& row = matrix->AddChild(fmt::format("Row {}", i));
    row.SetLocalPosition({0, 0, posRowZ});
    for (int j = 1; j <= boxsNeedy; ++j) {
      Object& box = row.AddChild(fmt::format("Box {}", j));
      boxesInMatrix.push_back(box.Add<NumberBox>());
      box.SetLocalScale(spacing.boxScale);
      box.SetLocalPosition({posBoxX, 0, 0});
      SetAudioMixer(*AddAudioSources(box, 1).back(), "Experience", "Character");
      // Here go just the places meant for objects, in filling order; boxesInMatrix holds every box
      // made.
      if (remainingObjects < numObjects) boxes[remainingObjects++] = box;
      posBoxX += spacing.boxStep;
    }
    posBoxX = SetInitialPositionX(count);
    posRowZ += spacing.rowStep;
  }
  second = 0;
  INTERVAL_OBJECT = 0;
  FillMatrix(0);
  return *matrix;
}

// Each fill hands its tasks the current fill number and then raises it, so that tasks of an
// earlier fill can be told from those of a later one.
void Number::FillMatrix(int num) {
  for (int i = num; i < numObjects; ++i) {
    Run(AddObjectInBox(second, i, iterToLauch));
    second += INTERVAL_OBJECT;
  }
  ++iterToLauch;
}

// Fills box i after its delay. The checks come after the wait, because by then the target may be
// gone, a newer iteration may have begun, or another task may have filled the box.
Task Number::AddObjectInBox(float secondObj, int i, int iter) {
  loader = object->GetInParents<AsyncExperienceLoader>();
  if (i != 0) {
    co_await Seconds(secondObj);
  } else {
    co_await NextFrame();
  }
  if (!ShowsThisNumber(*object, numObjects)) co_return;
  if (iteration != iter) {
    LogInfo("<box><experience> - {} != {}", iteration, iter);
    co_return;
  }
  if (i >= std::ssize(boxes) || !boxes[i] || boxes[i]->ChildCount() > 0) co_return;
  Object& box = *boxes[i];
  // An empty box has no numberScript, so a tap on it counts nothing.
  box.Get<NumberBox>()->numberScript = *this;
  SetObjectInBox(nameObjects[itemSelected], box);
  lastObject = i;
  // Only the last place goes on to speak the object's name, so a grid is not named once per
  // object.
  if (i != numObjects - 1) {
    remaingboxes = true;
    co_return;
  }
  remaingboxes = false;
  co_await NextFrame();
  if (matrix) SayWhatCame(*matrix);
}

// Speaks the name of what was placed, "elephant" for one and "elephant_s" for more, from the
// content's bundle in the current language. Stays silent outside the normal mode or without a
// loader.
void Number::SayWhatCame(Object& matrixRoot) {
  AudioSource& source = *AddAudioSources(matrixRoot, 1).front();
  if (!AppModes::IsNormalMode() || !loader) return;
  std::string name = AsciiLower(nameObjects[itemSelected]);
  if (numObjects == 1) {
    if (name == kZeroDust) return;
  } else {
    LogInfo("<box><experience> - {}[_s]", name);
    name += "_s";
  }
  source.clip =
      loader->bank.GetAsset<AudioClip>(fmt::format("/Objects Names/{}/{}", Language::Code(), name));
  SetAudioMixer(source, "Experience", "Character");
  source.PlayDelayed(0.7f);
}

void Number::SetObjectInBox(const std::string& name, Object& box) {
  if (!loader) return;
  const auto fetch = [&](std::string_view model) {
    return loader->bank.GetAsset<ObjectTemplate>(model);
  };
  if (name == "Ball") {
    // Drawn once and kept, so all the balls of a grid are of the same sort.
    if (n == -1) n = Random::Range(0, 3);
    const auto& [model, scale] = kBalls.at(n);
    const Asset<ObjectTemplate> recipe = fetch(model);
    if (!recipe) return LogMissing(fmt::format("the model {}", model));
    Object& ball = recipe->Instantiate();
    if (const Ref<Rigidbody> body = ball.Get<Rigidbody>()) body->DestroyComponent();
    ball.SetLocalScale(scale);
    ball.SetLocalPosition({0, 0.02f, 0});
    ball.SetLocalEuler({SetSpecialRotation(0), SetSpecialRotation(180), SetSpecialRotation(0)});
    ball.SetParent(box, Keep::Local);
    box.Add<SphereCollider>(0.35f).center = {0, 0.3f, 0};
    if (const Ref<Object> shadow = Shadow(box, 0.7f, {0, 0.01f, 0})) shadow->SetLocalScale(0.7f);
    return;
  }
  const Kind* kind = FindBy(Kinds(), &Kind::name, name);
  if (!kind) return;
  const Asset<ObjectTemplate> recipe = fetch(kind->model);
  if (!recipe) return LogMissing(fmt::format("the model {}", kind->model));

  Object& placed = recipe->Instantiate();
  placed.SetLocalScale(kind->scale);
  placed.SetLocalPosition(kind->position);
  const float turn = SetSpecialRotation(180);
  if (kind->turnObject) placed.SetLocalEuler({0, turn, 0});
  placed.SetParent(box, Keep::Local);
  // Turning the box carries the tap shape and the shadow round with the model, which matters for
  // an off-centre shape like the flower's. The kinds that turn the object instead have shapes
  // centred on the vertical axis.
  if (!kind->turnObject) box.SetLocalEuler({0, turn, 0});
  AddTapShape(box, kind->tap);
  // The shadow lies under the object's feet, with the box and not with the object's scale.
  if (kind->shadow) Shadow(box, kind->shadow->first, kind->shadow->second);
}

// Acts once per loss and return of the target: a loss sets previouslyTracked, and the first frame
// with tracking back and the last target equal to the found one clears it. Raising iteration there
// makes tasks still waiting from an earlier fill give up, and a new fill starts at the first empty
// box.
void Number::CheckStatusCounting() {
  if (!_ready) return;
  BrinkoDataTrackable& data = BrinkoDataTrackable::Instance();
  if (data.trackableLost) previouslyTracked = true;
  if (!BrinkoTrackableEventHandler::Shared().isTracking || !previouslyTracked ||
      data.lastTrackable != data.trackableFound) {
    return;
  }
  ++iteration;
  LogInfo("<box><experience> - CheckStatusCounting() - NEW ITERATION {} {} 0 {} True True",
          data.lastTrackable, data.trackableFound, remaingboxes ? "True" : "False");
  // Once seen again, the target counts as found until its next loss.
  previouslyTracked = false;
  // The boxes that are still empty, even the first when the target was lost before any came.
  const auto empty = std::ranges::find_if(
      boxes, [](const Ref<Object>& box) { return box && box->ChildCount() == 0; });
  if (empty == boxes.end()) return;
  // The refill waits a second before its objects come, except for box 0, which AddObjectInBox
  // delays by just a frame.
  second = 1;
  FillMatrix(static_cast<int>(empty - boxes.begin()));
}

void Number::Update() {
  CheckStatusCounting();
}

Asset<AudioClip> Number::GetAudioClipNumber(int count) const {
  if (count < 1 || count > std::ssize(audiosNumbers)) return nullptr;
  return audiosNumbers[count - 1];
}

// Needs box.audioNumber to be set, which TouchNumberBoxTQ checks. In a grid of 3, the third new
// box completes the count, and ResetCountObjects clears the flags but leaves the check marks
// standing. The next tap removes them and says 1 again. A box already counted in this round
// repeats its own number and advances nothing.
void Number::Count(NumberBox& box) {
  if (completedCountObjects) ResetCountObjectsDestroy();
  AudioSource& voice = *box.audioNumber;
  if (box.counted) {
    voice.Stop();
    voice.Play();
    return;
  }
  box.counted = true;
  box.said = counterTouch;
  voice.clip = GetAudioClipNumber(counterTouch);
  voice.Stop();
  voice.Play();
  ++counterTouch;
  ++currentObjectTouched;
  completedCountObjects = currentObjectTouched == numObjects;
  // Each mark lies slightly higher than the one before, 0.201 and then 0.202, so overlapping marks
  // do not share a plane.
  currentCountPosY += 0.001f;
  LogInfo("<counter> {}", currentCountPosY);
  if (!box.circle && greenCircle) {
    box.circle = greenCircle->Instantiate(box.object);
    box.circle->SetLocalPosition({0, currentCountPosY, 0});
  }
  if (completedCountObjects) ResetCountObjects();
}

void Number::ResetCountObjects() {
  counterTouch = 1;
  currentObjectTouched = 0;
  for (const Ref<NumberBox>& box : boxesInMatrix) {
    if (box) box->counted = false;
  }
}

void Number::ResetCountObjectsDestroy() {
  completedCountObjects = false;
  for (const Ref<NumberBox>& box : boxesInMatrix) {
    if (!box || !box->circle) continue;
    box->circle->Destroy();
    box->circle = {};
  }
}

// Boxes not yet counted need no new clip here, since Count takes theirs from the refreshed list.
void Number::ChangeLanguageSoundsNumber() {
  PrepareAudioNumbers(numObjects);
  if (!matrix) return;
  for (const Ref<Object>& box : boxes) {
    const Ref<NumberBox> counter = box ? box->Get<NumberBox>() : nullptr;
    if (counter && counter->audioNumber && counter->said > 0)
      counter->audioNumber->clip = GetAudioClipNumber(counter->said);
  }
}

// The scale the box has by now becomes its full size, and it stays at 0 until something is put in
// it.
void NumberBox::Start() {
  oScale = object->LocalScale().x;
  object->SetLocalScale(0);
}

// Grows by a tenth of the full size each frame, so a box of 0.6 gains 0.06 and is full after about
// ten frames. The pulse waits until then because both set the scale.
void NumberBox::Update() {
  if (object->ChildCount() >= 1) boxFilled = true;
  if (!showed && boxFilled) {
    const float grown = object->LocalScale().x + 0.1f * oScale;
    showed = grown >= oScale;
    object->SetLocalScale(std::min(grown, oScale));
  }
  if (showed) pulse.Step(*object, Vec3(oScale));
}

void NumberBox::OnPress() {
  // The rest size stays the one it grew to: a tap during a pulse would keep it enlarged.
  if (!audioNumber) audioNumber = object->Get<AudioSource>();
  TouchNumberBoxTQ();
}

void NumberBox::TouchNumberBoxTQ() {
  pulse.clicked = true;
  if (numberScript && audioNumber) numberScript->Count(*this);
}

void RegisterCounting() {
  ExperienceTable::RegisterPlacement("number", [](VisualLoaderExperience& loader) {
    const int face = loader.request.number;
    // Number::FaceOf throws for a number outside its table, so such a request places nothing.
    if (face < 0 || face > Number::kLargest) return;
    BrinkoGeneration& gen = *loader.gen;
    Number& number = loader.object->Add<Number>(face);
    number._ready = true;
    gen.AddText3D(number, {.withCube = false, .firstLetter = loader.request.addLetter});
    Object& grid = number.GetBoxes(face);
    // Boxes a unit wide make a grid wider than the cube, and this brings it back over the cube.
    grid.SetLocalScale(kGridScale);
    gen.AddCharacterExp(grid, false);
  });
}

}  // namespace brinko
