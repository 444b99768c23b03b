/*
 * Builds one overlay canvas that outlives scene changes, with a group for the two level bars and
 * another for the exit button, and decides what a press of that button does. Creation leaves every
 * group hidden; the stored refs are how other code switches them. A press first works through the
 * list of open views and closes the activity only once that list is empty.
 */
#include "challenges/framework/challenge_interface.h"

#include "challenges/framework/activities.h"
#include "challenges/framework/attempt.h"
#include "challenges/framework/challenge_controller.h"
#include "challenges/framework/level_bar_challenge.h"
#include "challenges/framework/level_bar_challenge_by_scenes.h"
#include "challenges/framework/level_track.h"
#include "shell/sort_orders.h"
#include "theme/theme.h"

namespace brinko {

using namespace theme;

namespace {

CanvasGroup& AddHiddenGroup(Object& parent, std::string name) {
  CanvasGroup& group = AddBox(parent, std::move(name)).Add<CanvasGroup>();
  group.SetShown(false);
  return group;
}

template <class Bar>
Bar& AddBar(Object& parent, std::string name, float height) {
  // `height` is the offset from the bottom edge, not the bar's own height, which is 10. With 13
  // and 32, the progress bar sits 19 above the level bar and they do not overlap.
  const Place place{.y = 0, .w = -40, .h = 10, .dx = -3, .dy = height};
  LevelTrack& track = LevelTrack::AddTo(parent, std::move(name), place);
  Bar& bar = track.object->template Add<Bar>();
  bar.track = track;
  return bar;
}

}  // namespace

ChallengeInterface& ChallengeInterface::Create() {
  const BuildScope scope;
  Object& root =
      *Canvas::CreateOverlay("ChallengeInterface", SortOrder::kChallengeInterface).object;
  root.KeepAcrossScenes();
  ChallengeInterface& ui = root.Add<ChallengeInterface>();

  ui.barsGroup = AddHiddenGroup(root, "Bars");
  ui.levelBar = AddBar<LevelBarChallenge>(*ui.barsGroup->object, "LevelBar", 13);
  ui.progressGroup = AddHiddenGroup(*ui.barsGroup->object, "Progress");
  ui.progressBar = AddBar<LevelBarChallengeByScenes>(*ui.progressGroup->object, "ProgressBar", 32);

  ui.exitGroup = AddHiddenGroup(root, "Exit");
  Button& exit = AddIconButton(*ui.exitGroup->object, "ButtonExitChallenge", "back",
                               {.x = 0, .y = 1, .w = 24, .h = 24, .dx = 16, .dy = -16}, kRed);
  exit.onClick.Bind(ui, &ChallengeInterface::Exit);
  return ui;
}

void ChallengeInterface::Exit() {
  // Views whose owner is gone are dropped first, or a press would be spent on something no longer
  // on screen.
  std::erase_if(views, [](const View& view) { return !view.owner; });
  if (!views.empty()) {
    // The callback is moved out and its entry popped before the call, so a `close` that changes
    // `views` itself finds this entry already gone. With views A and B open, the first press
    // closes B, the second A, and the third leaves.
    const std::function<void()> close = std::move(views.back().close);
    views.pop_back();
    if (close) close();
    return;
  }
  const Activity* open = Activities::Find(ChallengeController::Instance().challengePlayed);
  if (open && open->exitFinishes) {
    Attempt::CloseChallenge();
  } else {
    Attempt::CloseChallengeUncompleted();
  }
}

}  // namespace brinko
