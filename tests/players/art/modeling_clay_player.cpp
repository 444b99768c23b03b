/*
 * Each call makes the move for whichever screen shows, tested from the finish screen back to the
 * grid of models. Most branches return after their tap, so the next call sees the screen anew.
 * Memory carries what the screens themselves do not tell: which one-off moves are already made.
 */
#include "games/art/modeling_clay/modeling_clay.h"
#include "platform/ui/label.h"
#include "tools/drive/play/player.h"
#include "tools/drive/tracking/camera_stage.h"

namespace brinko::art {
namespace {

struct Memory {
  bool finished = false;
  bool inCamera = false;
  bool started = false;
  bool seenName = false;
};

const drive::Player kPlayer({"KIN_VIS_Modeling_Clay_1"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_KIN_VIS_Modeling_Clay_1>();
  Memory& memory = play.Remember<Memory>();
  if (game.finish->canvasGroup->alpha > 0) {
    play.driver.Wait(2);
    play.driver.Moment("finished");
    // The finished model is then looked for over the product's marker.
    play.driver.Tap(game.finish->rectButton);
    memory.finished = true;
    return;
  }
  if (game.viewAR->IsShown()) {
    // The camera's round is played once; while the view still shows afterwards, calls do nothing.
    if (memory.inCamera) return;
    play.driver.Moment("asks for the marker");
    // The marker's name ends in the product's name in lower case, so a product called "Cat" would
    // need "marker_morvi_cat".
    const std::string product =
        Text(std::string(NameOf(game.itemSelected.product))).ToLower().Utf8();
    drive::ShowTargets(play.driver, {"marker_morvi_" + product});
    play.driver.Wait(3);
    play.driver.Moment("in the camera");
    play.driver.Tap(game.viewAR->object->FindDeep("ButtonPhoto"));
    play.driver.Wait(1.5f);
    drive::ShowTargets(play.driver, {});
    memory.inCamera = true;
    play.Leave();
    return;
  }
  if (game.windowsProcess->canvasGroup->alpha > 0) {
    play.driver.Moment("product");
    play.driver.Tap(game.windowsProcess->object->FindDeep("ButtonTutorial"));
    return;
  }
  const UIMorviTutorialModeling& tutorial = *game.tutorial;
  if (tutorial.canvasGroup->alpha > 0) {
    // The start screen may still show after the tap, so started keeps the button from being tapped
    // again.
    if (tutorial.screenStart->alpha > 0 && tutorial.btnStart->IsActive() && !memory.started) {
      play.driver.Wait(1);
      play.driver.Moment("colours");
      play.driver.Tap(tutorial.btnStart);
      memory.started = true;
      return;
    }
    // No return here: the same call may go on to the video's next button.
    if (memory.started && !memory.seenName && tutorial.uiTextMorvina->object->IsActive()) {
      play.driver.Wait(0.5f);
      play.driver.Moment("chosen");
      memory.seenName = true;
    }
    const VideoTutorialController& video = *tutorial.m_videoTutorialController;
    if (tutorial.screenTutorial->alpha > 0 && video.navigation && video.btnNext->IsActive()) {
      play.driver.Wait(0.4f);
      play.driver.Moment("step");
      play.driver.Tap(video.btnNext);
    }
    return;
  }
  if (game.view == 0 && game.canTouch && game.canvasGroupGrid->alpha > 0) {
    // The grid showing after the finish screen means that the round is over.
    if (memory.finished) {
      play.Leave();
      return;
    }
    const auto& cards = game.gridOptions;
    if (cards.empty()) return;
    play.driver.Moment("models");
    // Seeds count from 1: with 4 cards, seed 1 takes card 0 and seed 6 takes card 5 % 4 = 1.
    play.driver.Tap(cards[(play.driver.Options().driver.seed - 1) % cards.size()]->object);
    play.driver.Wait(0.6f);
  }
});

}  // namespace
}  // namespace brinko::art
