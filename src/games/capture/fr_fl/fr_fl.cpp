/*
 * Shows pictures in bubbles and asks for one whose name has the cluster fr or fl. Ask plays the
 * introduction, AddObjects mixes the level's pictures and makes their bubbles, and NewGame takes
 * the cluster of the next picture in that mixed order as the target.
 */
#include "games/capture/fr_fl/fr_fl.h"

#include "challenges/kit/game.h"
#include "challenges/templates/capture/canvas_elements.h"
#include "challenges/widgets/helpers/math_utils.h"
#include "games/capture/capture.h"

namespace brinko::capture {

// Returned by reference to a static, so it stays valid for the whole run. Each level has as many
// fr words as fl words.
const std::vector<std::vector<FindFrFlGame::OptionInfo>>& FindFrFlGame::Options() {
  static const std::vector<std::vector<OptionInfo>> kLevels{
      {{"fruit_s", "fr"}, {"jar", "fr"}, {"flower", "fl"}, {"flute", "fl"}},
      {{"raspberry", "fr"},
       {"costume", "fr"},
       {"fruit_s", "fr"},
       {"flan", "fl"},
       {"flamingo", "fl"},
       {"flower", "fl"}},
      {{"fridge", "fr"},
       {"forehead", "fr"},
       {"raspberry", "fr"},
       {"jar", "fr"},
       {"flute", "fl"},
       {"flan", "fl"},
       {"flamingo", "fl"},
       {"flower_s", "fl"}},
  };
  return kLevels;
}

void FindFrFlGame::Prepare() {
  // Three questions fit every level, as the shortest has four pictures.
  levels = {3, 3, 3};
}

Task FindFrFlGame::Ask() {
  co_await PlayInstruction(Slug() + "_intro");
  co_await CaptureGame::Ask();
}

void FindFrFlGame::AddObjects() {
  levelOptions = MathUtils::Mess(At(Options(), currentLevel));
  for (const OptionInfo& option : levelOptions) {
    // The bubble gets the cluster and not the word, the same string that NewGame passes to
    // SetTarget, so pictures with one cluster count alike.
    ObjectBubble& bubble = AddObject(option.group, Sound(option.word));
    bubble.SetPicture(Picture(option.word + "_1"));
    bubble.ac = kit::CardNamed(fmt::format("UAC_CONGRO{}", Text(option.group).ToUpper()));
  }
}

Task FindFrFlGame::NewGame() {
  // Each question uses up one entry, so a cluster is never asked more often than it has pictures.
  const std::string& group = levelOptions[optionIndex].group;
  SetTarget(group);
  canvasElements->SetWord(Text(group).ToUpper(), Sound(group));
  canvasElements->syllableTouch->OnTouch();
  canShoot = true;
  co_return;
}

namespace {

void Register() {
  RegisterCapture<FindFrFlGame>("LIN_VIS_Consonantal_Groups_Find_Fr_Fl",
                                Cards("CONGRO", {"FR", "FL"}, 1));
}

}  // namespace

const Activities::Registration kRegistration(Register);

}  // namespace brinko::capture
