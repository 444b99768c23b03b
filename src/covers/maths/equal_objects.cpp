#include "covers/maths/equal_objects.h"

#include <algorithm>

#include "content/clips.h"
#include "content/content_lookup.h"
#include "experiences/counting/number.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/physics/collider.h"
#include "platform/scene/find.h"
#include "theme/view_3d.h"

namespace brinko {
namespace {

constexpr char kCheckName[] = "circular_green_check(Clone)";

constexpr std::array<EqualObjects::Layout, 9> kLayouts{{
    {1, 1, 0.95f, {0, -0.1f, 1.5f}},
    {1, 2, 0.62f, {0, -0.1f, 1.2f}},
    {2, 2, 0.62f, {0, 0, 1.5f}},
    {2, 2, 0.62f, {0, 0, 1.5f}},
    {3, 2, 0.38f, {0, 0.1f, 1.3f}},
    {2, 3, 0.38f, {0, 0, 1.2f}},
    {3, 3, 0.4f, {0, 0.05f, 1.3f}},
    {3, 3, 0.4f, {0, 0.05f, 1.3f}},
    {3, 3, 0.38f, {0, 0.1f, 1.3f}},
}};

/// How one kind is tapped in its box.
struct Placing {
  std::string_view kind;
  enum Shape { Sphere, Capsule } shape;
  Vec3 center;
  float radius = 0.4f;
  float height = 0.9f;
};

/// Our models come in their own sizes: each is scaled to fill this much of its box, a unit wide,
/// standing on the box's floor.
constexpr float kBoxFill = 0.8f;
/// Our models face away from a camera that looks along their forward axis.
constexpr float kTurnToCamera = 180;

// clang-format off
constexpr Placing kPlacings[] = {
    {"elephant",        Placing::Sphere,  {0, 0.3f, 0}},
    {"dolphin",         Placing::Capsule, {0, 0.35f, 0}, 0.2f},
    {"jaguar",          Placing::Capsule, {0, 0.4f, 0}, 0.2f},
    {"turtle_ar",       Placing::Sphere,  {0, 0.3f, 0}},
    {"unicorn",         Placing::Sphere,  {0, 0.3f, 0}},
    {"lizard_ar",       Placing::Sphere,  {0, 0.3f, 0}},
    {"nest_chicken_01", Placing::Sphere,  {0, 0.4f, 0}},
};
// clang-format on

/// What the models of some kinds carry that a counting grid leaves out.
void Prepare(Object& model, std::string_view kind) {
  if (kind == "unicorn") {
    if (const Ref<Object> rainbow = model.Find("JOINTS/COG/Particles_Rainbow")) rainbow->Destroy();
  } else if (kind == "lizard_ar") {
    if (const Ref<Object> branch = model.Find("Lizard_branch")) branch->SetActive(false);
    if (const Ref<Object> fly = model.Find("Lizard/fly")) fly->SetActive(false);
    // Hidden at once, so that the box is fitted to the lizard alone before they go.
    for (const char* const name : {"brinko_cube_mask", "lizard_caterpillar_model_01"}) {
      if (const Ref<Object> part = model.Find(name)) {
        part->SetActive(false);
        part->Destroy();
      }
    }
  } else if (kind == "nest_chicken_01" && !model.Get<Animator>()) {
    model.Add<Animator>(AnimatorControllers::Find("nest_chicken_01_count"));
  }
}

}  // namespace

void EqualObjects::Start() {
  for (size_t kind = 0; kind < kKinds.size(); ++kind)
    banks[kind].StartLoad({fmt::format("obj/prefabs/{}", kKinds[kind])});
}

bool EqualObjects::ModelsSettled() const {
  return std::ranges::all_of(
      banks, [](const AssetBundleBank& each) { return each.Loaded() || each.Error(); });
}

Asset<ObjectTemplate> EqualObjects::Model(std::string_view kind) const {
  const auto index = std::ranges::find(kKinds, kind) - kKinds.begin();
  if (index >= std::ssize(kKinds) || !banks[index].Loaded()) return nullptr;
  return banks[index].GetAsset<ObjectTemplate>(fmt::format("/Objects/{}", kind));
}

std::optional<EqualObjects::Layout> EqualObjects::LayoutOf(int n) {
  if (n < 1 || n > 9) return std::nullopt;
  return kLayouts[n - 1];
}

float EqualObjects::StartOffset(int count) {
  return count >= 2 && count <= 4 ? -(count - 1) / 2.0f : 0;
}

void EqualObjects::SetObjectsPosition() {
  firtsRow = true;
  countChildren = 0;
  second = 0;
  objectsSelected.clear();
  matrix = object->AddChild("Matrix");
  if (const std::optional<Layout> layout = LayoutOf(number)) {
    numRow = layout->rows;
    numColumn = layout->columns;
    numObjects = number;
    matrix->SetLocalScale(layout->scale);
    matrix->SetLocalPosition(layout->position);
    matrix->SetLocalEuler({320, 0, 0});
  }
}

std::vector<std::string> EqualObjects::AvailableKinds() const {
  std::vector<std::string> kinds;
  for (const std::string_view kind : kKinds) {
    if (Model(kind)) kinds.emplace_back(kind);
  }
  return kinds;
}

void EqualObjects::SetRandomObject() {
  // A kind whose model did not come is never drawn, so that no box stays empty.
  const std::vector<std::string> kinds = AvailableKinds();
  if (kinds.empty()) {
    LogMissing("the models of the counting animals");
    return;
  }
  std::string drawn = Random::Pick(kinds);
  while (kinds.size() > 1 && drawn == lastObject)
    drawn = Random::Pick(kinds);
  lastObject = drawn;
  objectsSelected = {drawn};
}

float EqualObjects::SetInitialPositionX() {
  const bool shortFirst = numObjects == 3 || numObjects == 5 || numObjects == 7 || numObjects == 8;
  if (shortFirst && firtsRow) {
    firtsRow = false;
    boxsNeedy = numColumn + numObjects - numRow * numColumn;
  } else {
    boxsNeedy = numColumn;
  }
  return StartOffset(boxsNeedy);
}

Object& EqualObjects::GetBoxes() {
  if (matrix) matrix->Destroy();
  SetObjectsPosition();
  if (number <= 0 || !LayoutOf(number)) {
    ++iteration;
    return *matrix;
  }
  if (ModelsSettled()) SetRandomObject();
  boxes.assign(numObjects, {});
  int remainingObjects = 0;
  ++iteration;
  posBoxX = SetInitialPositionX();
  posRowZ = StartOffset(numRow);
  for (int i = 1; i <= numRow; ++i) {
    Object& row = matrix->AddChild(fmt::format("Row {}", i));
    row.SetLocalPosition({0, 0, posRowZ});
    for (int j = 1; j <= boxsNeedy; ++j) {
      Object& box = row.AddChild(fmt::format("Box {}", j));
      box.Add<EqualCount>();
      box.SetLocalScale(1);
      box.SetLocalPosition({posBoxX, 0, 0});
      AddAudioSources(box, 1);
      if (remainingObjects < numObjects) boxes[remainingObjects++] = box;
      posBoxX += 1;
    }
    posBoxX = SetInitialPositionX();
    posRowZ += 1;
  }
  FillMatrix(0);
  return *matrix;
}

void EqualObjects::Clear() {
  ++iteration;
  boxes.clear();
  if (matrix) matrix->Destroy();
  matrix = {};
}

void EqualObjects::FillMatrix(int start) {
  // The placements carry the number of this build; a later build or a clearing voids them.
  iterToLauch = iteration;
  for (int k = start; k < numObjects; ++k) {
    Run(AddObjectInBox(second, k, iterToLauch));
    second += INTERVAL_OBJECT;
  }
  ++iterToLauch;
}

Task EqualObjects::AddObjectInBox(float delay, int index, int build) {
  co_await Seconds(delay);
  // The first number may come before the models.
  co_await Until([this] { return ModelsSettled(); });
  if (build == iteration && objectsSelected.empty()) SetRandomObject();
  // A placement of an older grid, or whose box went with its grid, is dropped.
  if (build != iteration || index >= std::ssize(boxes) || !boxes[index]) co_return;
  SetObjectInBox(*boxes[index]);
}

void EqualObjects::SetObjectInBox(Object& box) {
  if (objectsSelected.empty()) return;
  const std::string& kind = Random::Pick(objectsSelected);
  const Asset<ObjectTemplate> recipe = Model(kind);
  const auto placing = std::ranges::find(kPlacings, kind, &Placing::kind);
  if (!recipe || placing == std::end(kPlacings)) return;
  Object& model = recipe->Instantiate();
  Prepare(model, kind);
  float scale = 1;
  Vec3 offset(0);
  Vec3 middle = placing->center;
  float height = placing->height;
  if (const std::optional<Bounds> drawn = theme::DrawnBounds(model)) {
    const Vec3 size = drawn->Size();
    scale = kBoxFill / std::max({size.x, size.y, size.z, 1e-3f});
    offset = Vec3(-drawn->Center().x, -drawn->min.y, -drawn->Center().z) * scale;
    // A low animal, such as the lizard, under a touch lifted above it would be reached through
    // the animal in front of it, and not in its own middle: its touch comes down to its middle.
    // A tall one keeps its touch where it is. A standing capsule is no taller than its animal.
    const float tall = size.y * scale;
    middle.y = std::min(middle.y, tall / 2);
    height = std::min(height, std::max(tall, 2 * placing->radius));
  }
  model.SetLocalScale(scale);
  model.SetParent(box, Keep::Local);
  model.SetLocalPosition(offset);
  box.SetLocalEuler({0, Number::SetSpecialRotation(kTurnToCamera), 0});
  if (placing->shape == Placing::Sphere) {
    box.Add<SphereCollider>(placing->radius).center = middle;
  } else {
    CapsuleCollider& capsule = box.Add<CapsuleCollider>();
    capsule.center = middle;
    capsule.radius = placing->radius;
    capsule.height = height;
  }
}

void EqualCount::Start() {
  originalScale = object->LocalScale();
  object->SetLocalScale(0);
}

void EqualCount::Update() {
  if (object->ChildCount() == 1) boxFilled = true;
  if (!showed && boxFilled) {
    if (object->LocalScale().x <= originalScale.x) {
      object->SetLocalScale(object->LocalScale() + 0.1f * originalScale);
    } else {
      showed = true;
    }
  }
  if (showed) pulse.Step(*object, originalScale);
}

void EqualCount::OnPress() {
  std::vector<Ref<AudioSource>> sources = object->GetAll<AudioSource>();
  if (!object->Find(kCheckName)) {
    if (const Asset<ObjectTemplate> check = LoadBuiltIn<ObjectTemplate>(Number::kCheck))
      check->Instantiate(object).SetLocalPosition({0, 0.02f, 0});
    sources = AddAudioSources(*object, 1);
    SetAudioMixers(sources, "Experience", "Character");
    count = ++EqualObjects::countChildren;
    sources.front()->clip = Clips::GetAudioClipTeacherNumber(std::to_string(count));
  }
  if (!sources.empty()) {
    sources.front()->Stop();
    sources.front()->Play();
  }
  pulse.clicked = true;
}

}  // namespace brinko
