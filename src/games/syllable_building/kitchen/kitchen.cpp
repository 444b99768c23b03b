#include "games/syllable_building/kitchen/kitchen.h"

#include <algorithm>
#include <numbers>

#include "challenges/widgets/cameras/sensor_cameras.h"
#include "challenges/widgets/cameras/touch_cameras.h"
#include "content/word_objects.h"
#include "platform/base/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object_template.h"
#include "platform/scene/tween.h"
#include "theme/view_3d.h"

namespace brinko::kitchen {
namespace {

/// The layer of the bowl's target, which alone the camera's look is tested against. Touches pass
/// through it, so that a food seen in front of the bowl or beside it can still be tapped.
constexpr int kTargetLayer = kIgnoreRaycastLayer;
constexpr float kRing = 3.2f;
constexpr float kFoodRadius = 0.42f;
constexpr Vec3 kBowlAt{0, -0.35f, 4.4f};
constexpr Vec3 kEye{0, 0.9f, 0};
/// How far a tapped food swings each way: a food cut out of its picture never shows its edge.
constexpr float kSwayDegrees = 40;
/// How long a right food takes to fly onto the plate and settle.
constexpr float kFlightSeconds = 1.5f;
/// How high over the plate a flying food comes down, before it settles.
constexpr float kSettle = 0.1f;
/// The shadow's width, as a share of the food's.
constexpr float kShadowShare = 1.15f;

/// The box around what the meshes of a thing draw, in its own space, whichever way it is turned.
std::optional<Bounds> OwnDrawnBounds(Object& thing) {
  const Mat4 toOwn = glm::inverse(thing.WorldMatrix());
  std::optional<Bounds> all;
  for (const Ref<MeshRenderer>& renderer : thing.GetAllInChildren<MeshRenderer>()) {
    if (!renderer->mesh) continue;
    const Bounds part =
        renderer->mesh->GetBounds().Transformed(toOwn * renderer->object->WorldMatrix());
    if (!all) all = part;
    all->Include(part);
  }
  return all;
}

}  // namespace

void KitchenFoodDrag::Restore(const std::optional<std::string>& exclude) {
  if (exclude && *exclude == word.id) return;
  Tween::Cancel(object);
  touched = false;
}

Task KitchenFoodDrag::AnimateError() {
  co_await Seconds(1);
  interactable = true;
}

void KitchenFoodDrag::OnPressTap() {
  if (mainScript->blockInteraction || !interactable) return;
  if (!touched) return mainScript->OnFirstTap(*this);
  mainScript->OnChosen(*this);
}

void KitchenGame::PlayIngredientSound(const SylWord& word) {
  PlaySound(word.id);
}

void KitchenGame::RestoreTouchedFoods(const std::optional<std::string>& exclude) {
  for (const Ref<KitchenFoodDrag>& food : kitchenFoodDragList) {
    if (food) food->Restore(exclude);
  }
}

void KitchenGame::OnFirstTap(KitchenFoodDrag& food) {
  RestoreTouchedFoods(food.word.id);
  PlayIngredientSound(food.word);
  food.touched = true;
  // It swings about its upright from the way it faces where it stands, once each way every 3 s.
  const Ref<Object> object = food.object;
  const Ref<KitchenFoodDrag> piece = food;
  Tween::Value(object, 0.0f, 2 * std::numbers::pi_v<float>, 3, [object, piece](float turn) {
    object->SetLocalRotation(FromEuler({0, kSwayDegrees * std::sin(turn), 0}) * piece->facing);
  }).Loop();
}

void KitchenGame::OnChosen(KitchenFoodDrag& food) {
  food.interactable = false;
  if (food.rightOption) {
    RestoreTouchedFoods(std::nullopt);
    OptionGood(food);
  } else {
    Run(food.AnimateError());
    OptionBad(food);
  }
}

FoodPlacing KitchenGame::PlacingOf(std::string_view) const {
  return {};
}

void KitchenGame::LayFoods(const std::vector<SylWord>& options, float ringTurn) {
  if (!std::exchange(watching, true)) Run(WatchTheBowl());
  plateFoodContainer->SetActive(false);
  plateFoodContainer->SetEuler({0, ringTurn, 0});
  const Asset<ObjectTemplate> plateFood = vfs.Require<ObjectTemplate>("prefabs/plate_food");
  for (int index = 0; index < Count(options); ++index) {
    const float angle = index * 2 * std::numbers::pi_v<float> / Count(options);
    Object& small = plateFood->Instantiate(plateFoodContainer);
    small.SetLocalPosition({kRing * std::cos(angle), 0, kRing * std::sin(angle)});
    const FoodPlacing placing = PlacingOf(options[index].id);
    Object& food = WordObjects::CreateExperience(options[index].id,
                                                 {.vfs = &vfs,
                                                  .container = small,
                                                  .normalizeId = false,
                                                  .fitSphereRadio = kFoodRadius * placing.scale});
    food.SetLocalPosition({0, kFoodRadius * placing.scale, 0});
    // It stands on its plate, whatever its shape.
    if (const std::optional<Bounds> drawn = theme::DrawnBounds(food))
      food.SetPosition(food.Position() + kUp * (small.Position().y - drawn->min.y));
    // A food cut out of its picture faces the middle of the kitchen, turned a little at random.
    food.LookAt({0, food.Position().y, 0});
    food.Rotate({0, static_cast<float>(Random::Range(-25, 26)), 0});
    // A touch reaches it where it is drawn, and only there: a model's own scale may be anything.
    const std::optional<Bounds> drawn = OwnDrawnBounds(food);
    BoxCollider& box = food.Add<BoxCollider>(drawn ? drawn->Size() : Vec3(0.7f));
    if (drawn) box.center = drawn->Center();
    KitchenFoodDrag& piece = food.Add<KitchenFoodDrag>();
    piece.word = options[index];
    piece.facing = food.LocalRotation();
    piece.mainScript = *this;
    piece.rightOption = CheckFood(piece.word);
    kitchenFoodDragList.push_back(piece);
  }
}

void KitchenGame::ShowFoods() {
  plateFoodContainer->SetActive(true);
}

void KitchenGame::SendToPlate(KitchenFoodDrag& food) {
  Object& object = *food.object;
  object.SetParent(plate, Keep::World);
  // On the plate it faces the child, and a food that still swings swings about that.
  object.LookAt(camera->object->Position());
  food.facing = object.LocalRotation();
  DisableVR(2);
  const Vec3 from = object.Position();
  // It comes to rest with what is drawn of it standing on the middle of the plate, wherever its
  // pivot lies in it: a food above the plate would read as one floating behind it.
  Vec3 rest = plate->Position();
  if (const std::optional<Bounds> drawn = theme::DrawnBounds(object)) {
    // From the bottom of the middle of what is drawn to the pivot.
    const Vec3 offset = from - Vec3(drawn->Center().x, drawn->min.y, drawn->Center().z);
    rest += offset;
    const Vec3 size = drawn->Size();
    plateShadow->SetLocalScale(Vec3(std::max(size.x, size.z) * kShadowShare));
  }
  const Vec3 to = rest + kUp * kSettle;
  const auto at = [&](float share, float rise) { return glm::mix(from, to, share) + kUp * rise; };
  Tween::Spline(object, {from, at(0.25f, 0.5f), at(0.5f, 1), at(0.75f, 0.5f), to}, 1);
  Tween::Move(object, rest, 0.5f).Delay(1);
  foodReady = FoodReady{food.word, food.object};
  Run(PointOnceLanded(food.object));
}

Task KitchenGame::PointOnceLanded(Ref<Object> food) {
  // Nothing flies through the arrow: it shows once the food is on the plate.
  co_await Seconds(kFlightSeconds);
  if (foodReady && !foodReady->inBowl && foodReady->obj == food) ShowArrow(true);
}

void KitchenGame::DisableVR(float seconds) {
  for (const Ref<Component>& control : {Ref<Component>(camera->object->Get<OrientationMan>()),
                                        Ref<Component>(camera->object->Get<NoGyro>())}) {
    if (control) control->SetEnabled(false);
  }
  Run(EnableVR(seconds));
}

Task KitchenGame::EnableVR(float seconds) {
  co_await Seconds(seconds);
  for (const Ref<Component>& control : {Ref<Component>(camera->object->Get<OrientationMan>()),
                                        Ref<Component>(camera->object->Get<NoGyro>())}) {
    if (control) control->SetEnabled(true);
  }
}

bool KitchenGame::LooksAtBowl() const {
  const Ray look{camera->object->Position(), camera->object->Forward()};
  return Physics::Raycast(look, kEndlessRay, 1u << kTargetLayer).has_value();
}

Task KitchenGame::WatchTheBowl() {
  while (true) {
    co_await PhysicsStep();
    if (!foodReady || foodReady->inBowl || !foodReady->obj || !LooksAtBowl()) continue;
    ShowArrow(false);
    foodReady->inBowl = true;
    OnFoodInBowl();
  }
}

void KitchenGame::DropIntoBowl(Object& food, float spinSeconds) {
  food.SetParent({}, Keep::World);
  Tween::Rotate(food, Vec3(720), spinSeconds);
  const Vec3 into = bowl->Position() + Vec3(Random::Range(-0.2f, 0.2f), 0.15f, 0);
  Tween::Move(food, bowl->Position() + kUp, 1);
  Tween::Move(food, into, 0.5f).Delay(1);
}

void KitchenGame::ShowArrow(bool shown) {
  arrow->SetActive(shown);
  // The arrow shows while a food waits on the plate, and so does its shadow.
  plateShadow->SetActive(shown);
}

void KitchenGame::LateUpdate() {
  if (!arrow->IsActiveSelf()) return;
  // It turns only about the upright, towards the bowl.
  const Vec3 at = arrow->Position();
  arrow->LookAt({bowl->Position().x, at.y, bowl->Position().z});
}

void KitchenGame::ClearGame() {
  WordGame::ClearGame();
  foodReady.reset();
  ShowArrow(false);
  kitchenFoodDragList.clear();
  plateFoodContainer->DestroyChildren();
}

void AddKitchen(const kit::Board& board, KitchenGame& game) {
  Camera& camera = board.camera;
  game.camera = camera;
  camera.object->SetPosition(kEye);
  camera.object->SetEuler({8, 45, 0});
  camera.farClip = 30;
  camera.object->Add<OrientationMan>();
  const VFS vfs = kit::PictureLookup();
  Object& room = vfs.Require<ObjectTemplate>("prefabs/kitchen")->Instantiate();
  room.SetPosition(Vec3(0));
  // The table with the plate stays before the camera as it turns.
  const Ref<Object> table = room.Find("Table");
  table->SetParent(camera.object, Keep::Local);
  table->SetLocalPosition({0, -1.2f, 1.8f});
  table->SetLocalScale({0.5f, 0.5f, 0.33f});
  table->SetLocalEuler(Vec3(0));
  // Where a right food waits: on the table's plate, without the table's squash, so that a food
  // keeps its shape as it turns there.
  Object& place = table->FindDeep("Surface")->AddChild("Place");
  place.SetLocalScale(1.0f / place.WorldScale());
  game.plate = place;
  Object& shadow = vfs.Require<ObjectTemplate>("prefabs/food_shadow")->Instantiate(place);
  // Just over the white, so that the two never flicker.
  shadow.SetLocalPosition({0, 0.004f, 0});
  shadow.SetActive(false);
  game.plateShadow = shadow;

  game.plateFoodContainer = Object::Create("Foods");
  game.plateFoodContainer->SetPosition({0, -0.1f, 0});

  Object& bowl = vfs.Require<ObjectTemplate>("prefabs/bowl")->Instantiate();
  bowl.SetPosition(kBowlAt);
  game.bowl = bowl;
  Object& target = bowl.AddChild("Target");
  target.layer = kTargetLayer;
  target.Add<SphereCollider>(1.6f);
  game.bowlTarget = target;

  Object& arrow = vfs.Require<ObjectTemplate>("prefabs/arrow")->Instantiate(camera.object);
  // Over the food that waits on the plate.
  arrow.SetLocalPosition({0, 0.1f, 1.6f});
  arrow.SetLocalScale(Vec3(0.12f));
  arrow.SetActive(false);
  game.arrow = arrow;
}

}  // namespace brinko::kitchen
