/*
 * Builds a tilted grid of boxes for a number from 0 to 20, fills it with models one by one and
 * counts aloud as boxes are touched. GetBoxes clears the count, builds rows and boxes from the
 * layout table, fills the first box at once and starts a delayed task for each of the others. A
 * box shrinks to nothing in Start, grows in Update once it has a child, and passes a press back to
 * Count, which gives it the next number and a mark. The owner must set vfs and nameObjects before
 * GetBoxes, since the kinds and their templates come from them.
 */
#include "games/numbers/how_many_animals/animals_in_matrix.h"

#include <algorithm>
#include <array>
#include <optional>

#include "content/clips.h"
#include "content/content_lookup.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/physics/collider.h"
#include "platform/scene/object_template.h"

namespace brinko::how_many_animals {
namespace {

constexpr std::string_view kZero = "number_zero_dust";
constexpr char kCheck[] = "Prefabs/Challenges/C4/circular_green_check";

constexpr MatrixLayout kOne{1, 1, 1, 0.95f, {0, -0.17f, 1.5f}};
// The object count stays 0 in these shared layouts because several numbers use one; LayoutOf fills
// it in.
constexpr MatrixLayout kTwelve{4, 3, 0, 0.3f, {0, 0.082f, 1.16f}};
constexpr MatrixLayout kFifteen{4, 4, 0, 0.3f, {0, 0.082f, 1.16f}};
constexpr MatrixLayout kTwenty{5, 4, 0, 0.3f, {0, 0.082f, 1.491f}};

// clang-format off
constexpr std::array<MatrixLayout, 21> kLayouts{{
    kOne, kOne,
    {1, 2, 2, 0.62f, {0, -0.1f, 1.2f}},
    {2, 2, 3, 0.62f, {0, 0.03f, 1.5f}},
    {2, 2, 4, 0.62f, {0, 0.03f, 1.5f}},
    {3, 2, 5, 0.38f, {0, 0.1f, 1.3f}},
    {2, 3, 6, 0.38f, {0, 0, 1.2f}},
    {3, 3, 7, 0.4f, {0, 0.05f, 1.3f}},
    {3, 3, 8, 0.4f, {0, 0.05f, 1.3f}},
    {3, 3, 9, 0.38f, {0, 0.1f, 1.3f}},
    kTwelve, kTwelve, kTwelve, kFifteen, kFifteen, kFifteen,
    {4, 4, 16, 0.3f, {0, 0.082f, 1.287f}},
    kTwenty, kTwenty, kTwenty, kTwenty,
}};
// clang-format on

/// How an object kind stands in its box.
struct Kind {
  std::string_view name;
  float scale;
  /// Absent keeps the template's own place.
  std::optional<Vec3> position;
  /// Absent leaves the box unturned and untouchable.
  std::optional<float> yaw;
  // None gives the box no collider, and OnPress ignores a box without one. Kinds that name no
  // shape, such as the elephant, get the default sphere below.
  enum Shape { None, Sphere, Capsule } shape = Sphere;
  // In the box's own space, since the collider goes on the box: the model's scale does not change
  // it.
  Vec3 center{0, 0.3f, 0};
  float radius = 0.4f;
};

// clang-format off
constexpr Kind kKinds[] = {
    {kZero,             4,    Vec3{2.5f, -1.05f, 1.37f}, {},   Kind::None},
    {"elephant",        3.2f, {},                        180},
    {"lion",            0.7f, {},                        180},
    {"dolphin",         4,    Vec3{0, 0.25f, 0.25f},     180,  Kind::Capsule, {0, -0.1f, -0.15f}, 0.2f},
    {"jaguar",          3,    Vec3{0, 0, -0.2f},         0,    Kind::Capsule, {0, 0.4f, 0},       0.2f},
    {"turtle",          1.3f, Vec3{0, -1, 0},            180},
    {"unicorn",         0.7f, Vec3{0, 0, 0.1f},          180},
    {"lizard",          1,    Vec3{0.15f, -0.6f, 0},     0},
    {"nest_chicken_01", 0.75f, Vec3{0.5f, -0.2f, 0.3f},  180,  Kind::Sphere, {0, 0.4f, 0},       0.4f},
};
// clang-format on

const Kind& KindOf(std::string_view name) {
  const auto kind = std::ranges::find(kKinds, name, &Kind::name);
  // An unknown name falls back to the first entry, the zero object, so a name added to KindNames
  // needs a row here as well.
  return kind == std::end(kKinds) ? kKinds[0] : *kind;
}

/// Centres k boxes on 0, a unit apart.
float RowOffset(int k) {
  // Four boxes start at -1.5 and end at 1.5; a single one stands on 0.
  return k >= 2 && k <= 6 ? -(k - 1) / 2.0f : 0;
}

// The numbers that leave their grid's first row short; RowStart works out how short.
bool IsPartial(int objects) {
  static constexpr std::array kPartial{3, 5, 7, 8, 10, 11, 13, 14, 15, 17, 18, 19};
  return std::ranges::count(kPartial, objects) > 0;
}

bool Spread(int objects) {
  return objects >= 10 && objects <= 20;
}

/// Three times in four, 15 to 49 degrees off the base.
float SpecialRotation(float base) {
  // The upper end is excluded, so of the four draws 3 keeps the base, 1 adds the turn, and 0 and 2
  // subtract it.
  const int draw = Random::Range(0, 4);
  if (draw == 3) return base;
  const int turn = Random::Range(15, 50);
  return draw == 1 ? base + turn : base - turn;
}

void AddCollider(Object& box, const Kind& kind) {
  if (kind.shape == Kind::Sphere) {
    box.Add<SphereCollider>(kind.radius).center = kind.center;
  } else if (kind.shape == Kind::Capsule) {
    CapsuleCollider& capsule = box.Add<CapsuleCollider>();
    capsule.center = kind.center;
    capsule.radius = kind.radius;
    capsule.height = 0.9f;
  }
}

}  // namespace

const MatrixLayout& LayoutOf(int number) {
  static std::array<MatrixLayout, 21> layouts = [] {
    std::array<MatrixLayout, 21> all = kLayouts;
    // Zero still gets one box, to hold the zero object; the other numbers get as many boxes as
    // their value.
    for (int n = 0; n < static_cast<int>(all.size()); ++n)
      all[n].objects = std::max(n, 1);
    return all;
  }();
  // A number out of range takes the nearest layout: 25 is laid out as 20.
  return layouts.at(std::clamp(number, 0, 20));
}

// The zero object must stay first: SetRandomAnimals takes the front name for the number 0 and
// draws from index 1 for the rest.
std::vector<std::string> KindNames(bool cubeMode, LANGUAGE language) {
  const std::string zero(kZero);
  if (!cubeMode)
    return {zero, "elephant", "jaguar", "turtle", "unicorn", "lizard", "nest_chicken_01"};
  if (language == LANGUAGE::PT) {
    return {zero,     "elephant", "dolphin", "jaguar",
            "turtle", "unicorn",  "lizard",  "nest_chicken_01"};
  }
  std::vector<std::string> kinds{zero,     "elephant", "dolphin", "lion",
                                 "jaguar", "turtle",   "unicorn", "lizard"};
  if (language == LANGUAGE::ES) kinds.push_back("nest_chicken_01");
  return kinds;
}

// Level indexes 0 and 1 show one kind, 2 shows two, and 3 or more shows three.
int KindsAtLevel(int levelIndex) {
  if (levelIndex <= 1) return 1;
  return std::min(levelIndex, 3);
}

Object& Challenge_MAT_NAT_1_Animals_In_Matrix::GetBoxes(int n) {
  number = n;
  // This forgets the old boxes but does not remove them; the owner destroys the old matrix before
  // asking for a new grid.
  boxesInMatrix.clear();
  counterTouch = 1;
  currentObjectTouched = 0;
  completedCountObjects = false;
  if (!check) check = LoadBuiltIn<ObjectTemplate>(kCheck);

  const MatrixLayout& layout = LayoutOf(number);
  numRow = layout.rows;
  numColumn = layout.columns;
  numObjects = layout.objects;
  Object& root = object->AddChild("Matrix");
  matrix = root;
  root.SetLocalScale(layout.scale);
  root.SetLocalEuler({numObjects < 10 ? -40.0f : -55.0f, 0, 0});
  root.SetLocalPosition(layout.position);
  SetRandomAnimals();

  boxes.assign(numObjects, {});
  int made = 0;
  // The tag of the grid now current. It starts one behind iterToLauch, so the two are equal while
  // the tasks below are started.
  ++iteration;
  const bool spread = Spread(numObjects);
  bool firstRow = true;
  float rowZ = RowOffset(numRow);
  for (int i = 1; i <= numRow; ++i) {
    Object& row = root.AddChild(fmt::format("Row {}", i));
    row.SetLocalPosition({0, 0, rowZ});
    float boxX = RowStart(firstRow);
    // RowStart has just set boxsNeedy for this row, so it must run before this loop.
    for (int j = 1; j <= boxsNeedy && made < numObjects; ++j) {
      Object& box = row.AddChild(fmt::format("Box {}", j));
      NumberBoxCount& count = box.Add<NumberBoxCount>();
      count.numberScript = *this;
      count.voice = box.Add<AudioSource>();
      boxesInMatrix.push_back(count);
      box.SetLocalPosition({boxX, 0, 0});
      boxes[made++] = box;
      // From ten objects up the boxes stand 1.3 apart instead of 1, and the rows 1.2 apart.
      boxX += spread ? 1 + spaceBX : 1;
    }
    rowZ += spread ? 1 + spaceBZ : 1;
  }

  // The first object shows at once, so that a grid dealt behind the loader has it ready; one of
  // each kind that the others may be, and the mark of a counted one, are held hidden with it.
  SetObjectInBox(*boxes[0]);
  Object& ahead = root.AddChild("Ahead");
  ahead.SetActive(false);
  {
    // What making them draws by chance is drawn again after, as if they had not been made.
    const Random::Kept chance;
    for (const std::string& kind : animalsSelected) {
      if (const Asset<ObjectTemplate> recipe = Template(KindOf(kind).name))
        recipe->Instantiate(ahead);
    }
    if (check) check->Instantiate(ahead);
  }
  float delay = 0;
  for (int k = 1; k < numObjects; ++k) {
    // The delays add up, so object k comes after k * 0.5 seconds: the last of 20 arrives at 9.5.
    delay += INTERVAL_OBJECT;
    Run(PlaceObject(delay, k, iterToLauch));
  }
  // Moved on only after the tasks have taken their tag, so that the next grid's increment of
  // iteration meets it again.
  ++iterToLauch;
  return root;
}

// Sets boxsNeedy and gives the x of the row's first box. The first row of a partial grid takes
// what the full rows leave: 7 in a 3 by 3 grid gives 3 - (9 - 7) = 1, then 3 and 3. The flag is
// cleared there so that later rows are full.
float Challenge_MAT_NAT_1_Animals_In_Matrix::RowStart(bool& firstRow) {
  if (IsPartial(numObjects) && firstRow) {
    firstRow = false;
    boxsNeedy = numColumn - (numRow * numColumn - numObjects);
  } else {
    boxsNeedy = numColumn;
  }
  // In a spread row of three, -1 - 0.3 = -1.3 centres boxes that stand 1.3 apart.
  return RowOffset(boxsNeedy) - (Spread(numObjects) ? spaceBX : 0);
}

void Challenge_MAT_NAT_1_Animals_In_Matrix::SetRandomAnimals() {
  animalsSelected.clear();
  if (number == 0) {
    animalsSelected.push_back(nameObjects.front());
    return;
  }
  // Capped at the number of kinds besides the zero object; without that the loop below could wait
  // for a distinct kind that does not exist.
  const int wanted = std::min(KindsAtLevel(levelIndex), static_cast<int>(nameObjects.size()) - 1);
  while (static_cast<int>(animalsSelected.size()) < wanted) {
    const std::string& kind = nameObjects[Random::Range(1, static_cast<int>(nameObjects.size()))];
    if (std::ranges::find(animalsSelected, kind) == animalsSelected.end()) {
      animalsSelected.push_back(kind);
    }
  }
}

// The tag is the grid the task was started for. If a new grid is built during the wait, iteration
// has moved on, say to 1 while this task holds 0, and nothing is placed.
Task Challenge_MAT_NAT_1_Animals_In_Matrix::PlaceObject(float delay, int index, int tag) {
  co_await Seconds(delay);
  // A placement of an older question finds its grid gone.
  if (tag != iteration || index >= static_cast<int>(boxes.size()) || !boxes[index]) co_return;
  SetObjectInBox(*boxes[index]);
}

void Challenge_MAT_NAT_1_Animals_In_Matrix::SetObjectInBox(Object& box) {
  // Drawn anew for each box, so a selected kind may turn up several times or not at all.
  const Kind& kind = KindOf(Random::Pick(animalsSelected));
  const Asset<ObjectTemplate> recipe = Template(kind.name);
  // Without a template the box stays empty: it does not grow in, takes no collider and is not
  // counted as filled.
  if (!recipe) return;
  Object& placed = recipe->Instantiate(box);
  placed.SetLocalScale(kind.scale);
  if (kind.position) placed.SetLocalPosition(*kind.position);
  // The box is turned, not the model, so the collider's centre turns along with the animal.
  if (kind.yaw) box.SetLocalEuler({0, SpecialRotation(*kind.yaw), 0});
  AddCollider(box, kind);
}

// A kind's template is looked up once: each lookup decodes its model afresh.
Asset<ObjectTemplate> Challenge_MAT_NAT_1_Animals_In_Matrix::Template(std::string_view kind) {
  const auto known = std::ranges::find(templates, kind, &Known::first);
  if (known != templates.end()) return known->second;
  Asset<ObjectTemplate> recipe = vfs.Require<ObjectTemplate>(fmt::format("animals/{}", kind));
  templates.emplace_back(std::string(kind), recipe);
  return recipe;
}

// A box gets its first child when its object is placed, so for the number 0 this reaches 1 while
// PlacedAnimals stays 0.
int Challenge_MAT_NAT_1_Animals_In_Matrix::FilledBoxes() const {
  return static_cast<int>(std::ranges::count_if(boxesInMatrix, [](const Ref<NumberBoxCount>& box) {
    return box && box->object->ChildCount() > 0;
  }));
}

int Challenge_MAT_NAT_1_Animals_In_Matrix::PlacedAnimals() const {
  // Only an animal's box can be touched: the zero object takes no collider.
  return static_cast<int>(std::ranges::count_if(boxesInMatrix, [](const Ref<NumberBoxCount>& box) {
    return box && box->object->ChildCount() > 0 && box->object->Get<Collider>();
  }));
}

void Challenge_MAT_NAT_1_Animals_In_Matrix::Count(NumberBoxCount& box) {
  box.clicked = true;
  // Once all have been counted, the next touch starts over and that box becomes 1. With a single
  // object this happens at each touch after the first.
  if (completedCountObjects) ResetCountObjects();
  // A box already counted keeps its clip, so touching it again repeats its own number and leaves
  // the count alone.
  if (!box.counted) {
    box.voice->clip = Clips::GetAudioClipTeacherNumber(std::to_string(counterTouch));
    ++counterTouch;
    box.counted = true;
    if (check) box.checkMark = check->Instantiate(box.object);
    ++currentObjectTouched;
    // Compares with the full number, not with the boxes filled so far, so a count cannot complete
    // while objects are still to come.
    ReviewCountObjects();
  }
  box.voice->Stop();
  box.voice->Play();
}

// Leaves completedCountObjects as it is; Count sets it afresh through ReviewCountObjects right
// after.
void Challenge_MAT_NAT_1_Animals_In_Matrix::ResetCountObjects() {
  counterTouch = 1;
  currentObjectTouched = 0;
  for (const Ref<NumberBoxCount>& box : boxesInMatrix) {
    if (!box) continue;
    box->counted = false;
    if (box->checkMark) box->checkMark->Destroy();
    box->checkMark = {};
  }
}

void NumberBoxCount::Start() {
  // The full size must be read before the box is shrunk to 0, as all later steps are shares of it.
  oScale = object->LocalScale().x;
  object->SetLocalScale(0);
  lifetime = 1;
}

void NumberBoxCount::Update() {
  // The flag stays set, so the check mark added later as a second child does not matter.
  if (object->ChildCount() == 1) boxFilled = true;
  const float scale = object->LocalScale().x;
  if (!showed && boxFilled) {
    if (scale <= oScale) {
      // The cap lies just above full size because the test above lets go only once the scale
      // exceeds oScale. Growth takes about eleven updates of a tenth each.
      object->SetLocalScale(std::min(scale + oScale * 0.1f, oScale * 1.0001f));
      return;
    }
    showed = true;
  }
  // A touch during the growth is kept in clicked and swells the box afterwards.
  if (!clicked || !showed) return;
  // From 1 the value falls to 0.7, 0.4 and 0.1, three steps of growth to about 1.15 times the
  // size; the fourth goes below 0 and turns the box to shrinking.
  lifetime -= 0.3f;
  if (lifetime < 0) inTop = true;
  if (lifetime >= 0 && !inTop) {
    object->SetLocalScale(scale + oScale * 0.05f);
    return;
  }
  object->SetLocalScale(std::max(scale - oScale * 0.05f, oScale));
  if (object->LocalScale().x <= oScale) {
    clicked = inTop = false;
    lifetime = 1;
  }
}

void NumberBoxCount::OnPress() {
  if (numberScript && object->Get<Collider>()) numberScript->Count(*this);
}

}  // namespace brinko::how_many_animals
