/*
 * Runs a page that shows one hub at a time on a small 3D stage. AddTo builds the page hidden and
 * wires its buttons; Start chooses the first hub, and Turn moves `index` and has ShowHub bring the
 * title, colours and stage in line with it. The enter button blocks further touches, plays its
 * animation and, 1.6 seconds later, acts on the type of the hub shown.
 */
#include "hubs/menu/hubs_controller.h"

#include "behaviours/animate_scale_pop_up.h"
#include "core/setting_keys.h"
#include "core/texts.h"
#include "hubs/menu/hubs_creator.h"
#include "platform/storage/settings.h"
#include "shell/main_scene_link.h"
#include "theme/theme.h"
#include "theme/view_3d.h"

namespace brinko {
namespace {

using namespace theme;
using enum HUB_TYPE_UI;

// The enum's value is the index, so the names must keep the order of HUB_TYPE_UI: CUBES is 2 and
// gives the third name. Start compares the stored setting with these same keys.
const char* KeyOf(HUB_TYPE_UI type) {
  constexpr const char* kKeys[] = {"ART",    "BOOKS_TQ",       "CUBES",
                                   "FAMILY", "FREE_RESOURCES", "VIDEOS"};
  return kKeys[static_cast<int>(type)];
}

HubsCreator& AddStage(Object& home) {
  View3D& view = AddView3D(home, "HubView", {.y = 0.6f, .w = 180, .h = 180});
  HubsCreator& creator = home.Add<HubsCreator>();
  creator.contHub = view.Stage().AddChild("Hubs");
  // Companions are made facing +z and the camera stands at z -16, so half a turn brings them face
  // to face.
  creator.contHub->SetLocalEuler({0, 180, 0});
  Camera& camera = view.GetCamera();
  camera.fieldOfView = 30;
  camera.object->SetLocalPosition({0, 6, -16});
  camera.object->SetLocalEuler({15, 0, 0});
  creator.hubCamera = camera.object;
  return creator;
}

}  // namespace

HubsController& HubsController::AddTo(Object& page) {
  Image& background = AddPanel(page, "HubHome", {}, {.radius = 0, .shadow = false});
  Object& home = *background.object;
  home.SetActive(false);
  HubsController& hubs = home.Add<HubsController>();
  hubs.hubsInfo = {{"hub_cubes", CUBES, kSky},
                   {"hub_books", BOOKS_TQ, kMint},
                   {"hub_art", ART, kRose},
                   {"hub_family", FAMILY, kYellow},
                   {"hub_resources", FREE_RESOURCES, kOrange},
                   {"hub_videos", VIDEOS, kLilac}};
  hubs.background = background;
  hubs.circle = AddPanel(home, "Circle", {.y = 0.6f, .w = 160, .h = 160},
                         {.radius = kRound, .shadow = false});
  hubs.hubsCreator = AddStage(home);

  const auto inRow = [](float dx) { return Place{.y = 0.31f, .w = 30, .h = 30, .dx = dx}; };
  const TextButton enter =
      AddButton(home, "ButtonEnterHub", "", {.y = 0.31f, .w = 96, .h = 30}, kBlue);
  enter.button.onClick.Bind(hubs, &HubsController::TouchEnterIn);
  hubs.textNameHub = enter.label;
  hubs.animateScale = enter.label.object->Add<AnimateScalePopUp>();
  hubs.animateScale->stop = true;
  AddIconButton(home, "ButtonLeftHub", "back", inRow(-69))
      .onClick.Bind(hubs, &HubsController::TouchLeftButton);
  Button& right = AddIconButton(home, "ButtonRightHub", "back", inRow(69));
  // Both side buttons use the same picture; half a turn makes this one point the other way.
  right.object->Child(0).SetLocalEuler({0, 0, 180});
  right.onClick.Bind(hubs, &HubsController::TouchRightButton);
  return hubs;
}

void HubsController::Start() {
  const std::string last = Settings::GetString(SettingKeys::HUB_ENTER);
  for (int each = 0; each < Count(hubsInfo); ++each) {
    // When no key matches the stored one, `index` keeps its 0 and the cubes hub comes first.
    if (last == KeyOf(hubsInfo[each].hubType)) index = each;
  }
  ShowHub();
}

void HubsController::EnabledHubUI(bool shown) {
  object->SetActive(shown);
  CameraView& view = *MainSceneLink::Instance().view;
  view.ShowButtonsBottomInARView(!shown);
  shown ? view.StopCameraTracking(true, false) : view.RestartCameraTracking();
}

void HubsController::Turn(int step) {
  if (!canTouch) return;
  // The count is added because a negative number has a negative remainder: from hub 0, a step of
  // -1 gives (0 - 1 + 6) % 6 = 5, the last hub.
  index = (index + step + Count(hubsInfo)) % Count(hubsInfo);
  ShowHub();
}

void HubsController::ShowHub() {
  const HubInfoMenu& info = At(hubsInfo, index);
  textNameHub->text = Texts::GetTextUI(info.nameObjectHub);
  background->color = info.backgroundColor;
  circle->color = Lighter(info.backgroundColor, 0.5f);
  hubsCreator->CreateHub(info);
}

void HubsController::TouchEnterIn() {
  // Reads and clears the flag together, so a second touch during the wait does nothing, and Turn
  // cannot change the hub about to be entered.
  if (!std::exchange(canTouch, false)) return;
  animateScale->TouchAnimateOneTime();
  After(1.6f, [this] { TouchEnterOut(); });
}

void HubsController::TouchEnterOut() {
  canTouch = true;
  const HUB_TYPE_UI type = CurrentHubType();
  // The parents' menu is opened with the browser left enabled; the other sections first hide it
  // and restart the camera.
  if (type == FAMILY) {
    MainSceneLink::Instance().parents->DisplayMenu();
  } else if (type == ART || type == BOOKS_TQ || type == CUBES) {
    EnabledHubUI(false);
    MainSceneLink::Instance().shelf->RunEnterSection(KeyOf(type));
  }
}

}  // namespace brinko
