#include "tools/drive/play/roads.h"

#include "challenges/framework/activities.h"
#include "core/app_modes.h"
#include "platform/scene/scenes.h"
#include "tools/drive/tracking/camera_stage.h"

namespace brinko::drive {
namespace {

/// "ButtonLeave" answers a window that asks before leaving, and covers the exit button.
constexpr std::string_view kWaysBack[] = {
    "ButtonExit", "Chest", "ButtonClose", "ButtonBack", "ButtonExitChallenge", "ButtonLeave"};

void TapAWayBack(Driver& driver) {
  for (const std::string_view name : kWaysBack) {
    for (const Ref<Object>& button : FindSeen(name)) {
      if (!IsReady(button)) continue;
      driver.Tap(button);
      return;
    }
  }
}

const Activity& Find(const std::string& slug) {
  const Activity* activity = Activities::Find(slug);
  if (!activity) throw DriveError("there is no activity " + slug);
  return *activity;
}

void ThroughExplanation(AppDriver& driver, const Activity& activity) {
  if (activity.haveTutorial) {
    driver.UntilScene("Challenge_Explanation");
    // The first picture shows at once; later ones fade in after a blank moment, so the picture of
    // the screen is taken before the first fade can start.
    driver.Wait(0.5f);
    driver.Moment("explanation");
    driver.Tap("ButtonPlay");
  }
  driver.UntilScene(activity.FirstScene());
}

}  // namespace

void EnterActivity(AppDriver& driver, const std::string& slug) {
  const Activity& activity = Find(slug);
  if (Scenes::Current() == activity.FirstScene()) return;
  driver.Open(slug);
  ThroughExplanation(driver, activity);
}

void EnterActivityFromPage(AppDriver& driver, TQMODE book, const std::string& page,
                           const std::string& slug) {
  const Activity& activity = Find(slug);
  driver.UntilScene("Main");
  AppModes& modes = AppModes::Instance();
  modes.appType = APPTYPE::TQ;
  modes.ARDisplay = ARDISPLAY::BOOKS;
  modes.tqMode = book;
  driver.Wait(2);
  ShowTargets(driver, {page});
  driver.Wait(4);
  driver.Moment("page");
  driver.Tap("HubButton_" + slug);
  ThroughExplanation(driver, activity);
}

void ReturnToMain(AppDriver& driver) {
  constexpr int kMostTries = 240;
  const auto isHome = [] { return Scenes::Current() == "Main"; };
  for (int tries = 0; tries < kMostTries && !isHome(); ++tries) {
    TapAWayBack(driver);
    driver.WaitFor(isHome, 0.5f);
  }
  driver.Until(isHome, "a way back to the main scene", 0);
  driver.Wait(1);
}

}  // namespace brinko::drive
