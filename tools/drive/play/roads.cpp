#include "tools/drive/play/roads.h"

#include "challenges/framework/activities.h"
#include "platform/scene/scenes.h"

namespace brinko::drive {
namespace {

constexpr std::string_view kWaysBack[] = {"ButtonExit", "Chest", "ButtonClose", "ButtonBack",
                                          "ButtonExitChallenge"};

void TapAWayBack(Driver& driver) {
  for (const std::string_view name : kWaysBack) {
    for (const Ref<Object>& button : FindSeen(name)) {
      if (!IsReady(button)) continue;
      driver.Tap(button);
      return;
    }
  }
}

}  // namespace

void EnterActivity(AppDriver& driver, const std::string& slug) {
  const Activity* activity = Activities::Find(slug);
  if (!activity) throw DriveError("there is no activity " + slug);
  driver.Open(slug);
  if (activity->haveTutorial) {
    driver.UntilScene("Challenge_Explanation");
    driver.Wait(3);
    driver.Moment("explanation");
    driver.Tap("ButtonPlay");
  }
  driver.UntilScene(activity->FirstScene());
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
