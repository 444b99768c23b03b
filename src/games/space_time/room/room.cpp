#include "games/space_time/room/room.h"

#include <ctime>

#include "challenges/widgets/helpers/math_utils.h"
#include "content/vfs.h"
#include "content/word_objects.h"
#include "games/space_time/room/room_object.h"
#include "platform/base/wall_clock.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/object_template.h"

namespace brinko::space_time {
namespace {

/// Half the size of a thing of the room.
constexpr float kThingRadius = 0.14f;
/// The larger of a thing's width and height as it faces the camera, and the share of its depth
/// that counts with them.
constexpr float kFacingSize = 0.24f;
constexpr float kDepthShown = 0.8f;
/// Beyond the outer spots, the half of a thing and a little more.
constexpr float kFramedMargin = 0.15f;
/// The share of the view's height, about its middle, that the banner above and the sign below
/// leave clear.
constexpr float kOpenHeight = 0.5f;

// The furniture of the room model, as the app places it.
const RoomPlace kPlaces[] = {
    {.id = "toybox",
     .lookAt = {-1.8f, 0.1f, 1.65f},
     .camera = {-1.8f, 1.25f, 0.2f},
     .over = {.spots = {{-2.1f, 0.06f, 2}, {-1.8f, 0.06f, 2}, {-1.5f, 0.06f, 2}},
              .rest = {-1.8f, 0.06f, 2},
              .width = 0.8f},
     .under = {.spots = {{-2.1f, 0, 1.25f}, {-1.8f, 0, 1.25f}, {-1.5f, 0, 1.25f}},
               .rest = {-1.8f, 0, 1.25f},
               .width = 1.1f}},
    {.id = "shelf",
     .lookAt = {1.9f, 0.62f, 3.6f},
     .camera = {1.8f, 1.8f, 1.9f},
     .over = {.spots = {{1.58f, 0.91f, 3.6f}, {1.9f, 0.91f, 3.6f}, {2.22f, 0.91f, 3.6f}},
              .rest = {1.9f, 0.91f, 3.6f},
              .width = 1.4f},
     .under = {.spots = {{1.58f, 0.33f, 3.6f}, {1.9f, 0.33f, 3.6f}, {2.22f, 0.33f, 3.6f}},
               .rest = {1.9f, 0.33f, 3.6f},
               .width = 1.4f,
               .roof = 0.9f}},
    {.id = "table",
     .lookAt = {0, 0.45f, 2.2f},
     .camera = {0, 1.2f, 0.05f},
     .over = {.spots = {{-0.33f, 0.64f, 2.2f}, {0, 0.64f, 2.2f}, {0.33f, 0.64f, 2.2f}},
              .rest = {0, 0.64f, 2.2f},
              .width = 1.3f},
     .under = {.spots = {{-0.33f, 0, 2.2f}, {0, 0, 2.2f}, {0.33f, 0, 2.2f}},
               .rest = {0, 0, 2.2f},
               .width = 1.1f}},
};

const RoomThing kThings[] = {
    {"elephant", 180, false}, {"ball", 180, true},      {"airplane", 160, true},
    {"unicorn", 200, false},  {"dinosaur", 200, false}, {"drum", 180, true},
    {"robot", 180, true},     {"boat", 180, true},      {"car", 160, true},
    {"panda", 160, false},    {"rocket", 160, true},    {"spoon", 180, false},
    {"sneaker", 160, false},  {"hat", 160, false},      {"cup", 180, false},
};

/// Scales a thing, turned as it stands, so that the larger of its width and height as the camera
/// sees it is `kFacingSize`, and stands it on the floor at `base`, centred over it: a long or deep
/// thing is not made as small as its whole diagonal would make it.
void FitFacing(Object& shown, Vec3 base) {
  const Vec3 size = MathUtils::ComputeBounds(shown).Size();
  // Its depth a little too, as a deep thing's front comes nearer the camera.
  const float across = std::max({size.x, size.y, size.z * kDepthShown});
  if (across <= 0) return;
  shown.SetLocalScale(shown.LocalScale() * (kFacingSize / across));
  const Bounds fitted = MathUtils::ComputeBounds(shown);
  shown.Translate(
      Vec3(base.x - fitted.Center().x, base.y - fitted.min.y, base.z - fitted.Center().z),
      Space::World);
}

}  // namespace

const RoomLevel& RoomPlace::LevelOf(std::string_view location) const {
  return location == "over" || location == "inside" ? over : under;
}

const RoomLevel& RoomPlace::StartOf(std::string_view location) const {
  return location == "over" || location == "inside" ? under : over;
}

std::span<const RoomPlace> RoomPlaces() {
  return kPlaces;
}

std::span<const RoomThing> RoomThings() {
  return kThings;
}

bool IsDaytime() {
  const std::time_t now = std::chrono::system_clock::to_time_t(WallClock::Now());
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_hour >= 8 && local.tm_hour < 20;
}

void RoomObject::Set(Object& parent, Vec3 position) const {
  obj->SetParent(&parent, Keep::Local);
  obj->SetPosition(position);
  obj->GetOrAdd<LIN_VIS_RoomObject>();
}

Vec3 FramedCamera(const RoomPlace& place, float aspect, float fieldOfView) {
  const float tangent = std::tan(glm::radians(fieldOfView / 2));
  const Vec3 back = place.camera - place.lookAt;
  const float set = glm::length(back);
  const Vec3 forward = -back / set;
  // Across: every spot, with a thing's width and a little more beside it, at the depth of the
  // thing's front, as a thing nearer the camera than the place's middle takes up more of the view.
  float distance = 0;
  float low = place.under.rest.y;
  float high = place.over.rest.y;
  for (const RoomLevel* level : {&place.over, &place.under}) {
    for (const Vec3& spot : level->spots) {
      const float across = std::abs(spot.x - place.lookAt.x) + kFramedMargin;
      // The thing's front is nearer the camera than its spot.
      const float depth = glm::dot(spot - place.lookAt, forward) - kThingRadius;
      distance = std::max(distance, across / (tangent * aspect) - depth);
    }
    low = std::min(low, level->rest.y);
    high = std::max(high, level->rest.y);
  }
  // Up and down: both levels with a thing standing on each, in the share of the view that the
  // banner above and the sign below leave.
  const float halfHeight = (high - low + 2 * kThingRadius + kFramedMargin) / 2 / kOpenHeight;
  distance = std::max(distance, halfHeight / tangent);
  return place.lookAt + back * (distance / set);
}

Bounds DropBoxOf(const RoomLevel& level, Vec3 camera) {
  // A thing is dragged a fifth of the way nearer the camera than it stood, so the box is where it
  // then goes over the level.
  const Vec3 over = Lerp(level.rest + Vec3(0, kThingRadius, 0), camera, 0.2f);
  const Vec3 size(level.width, 0.3f, 0.7f);
  const Vec3 centre = over + Vec3(0, 0.12f, 0);
  Bounds box{centre - size / 2.0f, centre + size / 2.0f};
  // Under a camera that looks down, the box of a lower level rises in front of the level above:
  // it stops short of what stands there.
  box.max.y = std::min(box.max.y, level.roof);
  return box;
}

Bounds ThingAt(Vec3 spot) {
  return {spot + Vec3(-0.15f, 0, -0.15f), spot + Vec3(0.15f, 0.34f, 0.15f)};
}

void Room::PutDropBox(const RoomLevel& level, Vec3 camera) const {
  const Bounds box = DropBoxOf(level, camera);
  dropBox->SetPosition(box.Center());
  dropBox->Get<BoxCollider>()->size = box.Size();
  // What shows is a low block on the level itself.
  Object& mesh = *dropBox->Find("Mesh");
  mesh.SetLocalScale(Vec3(level.width, 0.3f, 0.6f));
  mesh.SetPosition(level.rest + Vec3(0, 0.15f, 0));
  mesh.SetActive(false);
}

Room MakeRoom(Object& world, const VFS& vfs, std::span<const RoomThing> things) {
  Room room;
  room.day = IsDaytime();
  Object& model = vfs.Require<ObjectTemplate>("prefabs/room")->Instantiate(world);
  model.FindDeep("day")->SetActive(room.day);
  model.FindDeep("night")->SetActive(!room.day);
  room.root = model;

  Object& box = world.AddChild("DropBox");
  box.tag = std::string(LIN_VIS_RoomObject::kDropTag);
  // The finger passes through it to the things.
  box.layer = kIgnoreRaycastLayer;
  box.Add<BoxCollider>().isTrigger = true;
  Object& mesh = vfs.Require<ObjectTemplate>("prefabs/drop_box")->Instantiate(box);
  mesh.name = "Mesh";
  mesh.layer = kIgnoreRaycastLayer;
  room.dropBox = box;

  room.guide = vfs.Require<ObjectTemplate>("prefabs/guide")->Instantiate(world);
  room.guide->SetActive(false);

  for (const RoomThing& thing : things) {
    Object& holder = world.AddChild(thing.id);
    Object& shown = WordObjects::CreateExperience(thing.id, {.vfs = &vfs, .container = holder});
    shown.SetLocalEuler(Vec3(0, thing.turn, 0));
    FitFacing(shown, holder.Position());
    holder.SetActive(false);
    room.objects.push_back({thing.id, holder, thing.turn, thing.isToy});
  }
  return room;
}

void GlideCamera(Object& camera, Vec3 to, Vec3 lookAt, float seconds) {
  camera.SetPosition(Lerp(camera.Position(), to, seconds * 0.5f));
  const Vec3 direction = lookAt - camera.Position();
  if (glm::length(direction) > 0) {
    camera.SetRotation(Slerp(camera.Rotation(), LookRotation(direction), seconds * 3.5f));
  }
}

}  // namespace brinko::space_time
