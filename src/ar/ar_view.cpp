/*
 * Builds the camera's view, with its tracking camera, its light and the parent of the targets, and
 * registers those parts as templates. Switches on `BrinkoInfo` are wired to the tracker and the
 * camera here. Switching the camera on initializes the tracker, whose `started` signal raises the
 * flag that `BrinkoARController::Update` waits for before it loads any target.
 */
#include "ar/ar_view.h"

#include "ar/cube_connection.h"
#include "ar/main_scene_bridge.h"
#include "core/brinko_info.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/scene/object_template.h"
#include "platform/tracking/tracker.h"
#include "platform/tracking/tracking_camera.h"
#include "shell/main_scene_link.h"

namespace brinko {
namespace {

Light& AddLight(Object& camera) {
  const Ref<Object> lights = camera.Find("Lights");
  Object& sun = (lights ? *lights : camera.AddChild("Lights")).AddChild("LightAR");
  sun.SetLocalEuler({30, 20, 0});
  Light& light = sun.Add<Light>();
  light.intensity = BrinkoARController::kLightIntensity;
  return light;
}

/// The rest of the app knows the tracker only through `BrinkoInfo`.
void ConnectTracker(TrackingCamera& eye) {
  Tracker& tracker = Tracker::Instance();
  BrinkoInfo& info = BrinkoInfo::Instance();
  tracker.worldScale = kTargetWorldWidth;
  // It outlives scenes, and the last one may have left it stopped.
  if (tracker.IsInitialized()) tracker.Start();

  tracker.started.Connect(eye, [&info] { info.trackerHasInitialized = true; });
  info.trackerSwitched.Connect(eye, [&tracker](bool on) { on ? tracker.Start() : tracker.Stop(); });
  // Switching off only disables the eye; the tracker is stopped through `trackerSwitched` instead.
  info.cameraSwitched.Connect(eye, [&tracker, &eye](bool on) {
    if (on) tracker.Initialize();
    eye.SetEnabled(on);
  });
}

}  // namespace

void RegisterAr() {
  Templates::Register(CubeConnection::kTemplate, CubeConnection::BuildLink);
  Templates::Register(MainTemplates::kCamera, [](Object& camera) {
    AddArView(camera);
    camera.Add<MainSceneBridge>();
  });
  // The holder takes the camera's place here: "LightAR" goes under its "Lights" child, which is
  // made if it is absent.
  Templates::Register(MainTemplates::kCameraLights, [](Object& holder) { AddLight(holder); });
}

BrinkoARController& AddArView(Object& camera) {
  const BuildScope scope;
  camera.name = "ARCamera";
  Camera& lens = *camera.Get<Camera>();
  // A hundred target widths, 60 * 100 = 6000 units, so the far plane moves with the size of the
  // targets.
  lens.farClip = kTargetWorldWidth * 100;

  TrackingCamera& eye = camera.Add<TrackingCamera>();
  eye.calmBackground = lens.background;
  eye.SetEnabled(false);
  ConnectTracker(eye);

  Object& targets = Object::Create("Trackables");
  BrinkoARController& controller = targets.Add<BrinkoARController>();
  controller.contTrackables = targets;
  controller.lightAR = AddLight(camera);
  return controller;
}

}  // namespace brinko
