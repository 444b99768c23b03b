#include "games/art/coloring_3d/toys.h"

#include "ar/ar_view.h"
#include "ar/coloring/morvi_toys.h"
#include "challenges/kit/turn_game.h"
#include "challenges/widgets/touch/joystick.h"
#include "content/vfs.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/scene/object_template.h"
#include "platform/ui/canvas.h"

namespace brinko::art {
namespace {

/// Over the camera's view and its buttons.
constexpr int kStickSortingOrder = 30;

Object& AddModel(Object& parent, std::string_view name) {
  const Asset<ObjectTemplate> model = VFS::InBundles({"/"}).Require<ObjectTemplate>(name);
  return model ? model->Instantiate(parent) : parent.AddChild(std::string(name));
}

/// Puffs around the toy, at its own scale.
Object& AddClouds(Object& root) {
  Object& clouds = root.AddChild("Clouds");
  constexpr Vec3 kPuffs[] = {
      {-0.9f, 1.3f, 0.3f}, {0.8f, 1.5f, -0.4f}, {0.3f, 1.1f, 0.9f}, {-0.4f, 1.6f, -0.8f}};
  for (const Vec3& at : kPuffs) {
    Object& puff = AddModel(clouds, "Models/Cloud");
    puff.SetLocalPosition(at);
    puff.SetLocalScale(1.4f);
  }
  clouds.SetActive(false);
  return clouds;
}

/// The stick, on a canvas of its own that goes with the toy. The toy flies over the sheet, in the
/// middle of the camera's view, and never as low as the camera view's buttons: the stick stands in
/// their row, between them.
Joystick& AddToyStick(Object& root) {
  Object& holder = root.AddChild("StickCanvas");
  Canvas& canvas = holder.Add<Canvas>();
  canvas.sortingOrder = kStickSortingOrder;
  Joystick& stick = AddStick(holder, {.x = 0.5f, .y = 0, .w = 60, .h = 60, .dy = 57});
  stick.object->SetActive(false);
  return stick;
}

void BuildZeppelin(Object& root) {
  MorviZeppelinAR& toy = root.Add<MorviZeppelinAR>();
  root.Add<SphereCollider>(0.6f).center = {0, 0.7f, 0};
  // Its nose runs along the drawing's x, and the node that flies points it forward.
  Object& zeppelin = root.AddChild("zeppelin");
  zeppelin.SetLocalEuler({0, 90, 0});
  AddModel(zeppelin, "Models/MORVI_zeppelin_body").SetLocalEuler({0, -90, 0});
  Object& area = root.AddChild("Area");
  area.SetLocalPosition({1.1f, 0, 1.1f});
  toy.zeppelin = zeppelin;
  toy.sizeMarker = area;
  toy.clouds = AddClouds(root);
  toy.joystick = AddToyStick(root);
  toy.elevation = 0.6f;
  // Across the sheet in about three seconds.
  toy.moveVel = kTargetWorldWidth * 0.35f;
}

void BuildBalloon(Object& root) {
  MorviBalloon& toy = root.Add<MorviBalloon>();
  root.Add<SphereCollider>(0.6f).center = {0, 0.6f, 0};
  Object& balloon = root.AddChild("balloon");
  Object& body = AddModel(balloon, "Models/MORVI_balloon_body");
  toy.balloon = balloon;
  toy.companion = body.FindDeep("companion");
  toy.clouds = AddClouds(root);
  toy.joystick = AddToyStick(root);
  toy.fireSound = root.Add<AudioSource>();
  toy.fireSound->playOnWake = false;
  toy.fireSound->clip = kit::Effect("Art/balloon_burner");
  toy.windVel = {0.04f, 0, 0.02f};
  toy.controlVel = 0.9f;
  toy.hopTarget = 0.5f;
}

}  // namespace

void RegisterToys() {
  Templates::Register("Coloring3D/zeppelin", BuildZeppelin);
  Templates::Register("Coloring3D/balloon", BuildBalloon);
}

}  // namespace brinko::art
