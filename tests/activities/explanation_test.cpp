#include <gtest/gtest.h>

#include "challenges/framework/challenge_controller.h"
#include "challenges/framework/explanation/challenge_explanation.h"
#include "content/ab_manager.h"
#include "platform/render/ahead.h"
#include "platform/scene/find.h"
#include "platform/scene/scenes.h"
#include "shell/speak.h"
#include "tools/drive/app_driver.h"
#include "tools/drive/play/roads.h"

namespace brinko::drive {
namespace {

const std::string kSlug = "LIN_VIS_Identify_Article_1";

// A spoken line is made on the speech thread, and the companion's mouth waits for it when it starts
// saying it: so the explanation's lines are asked while the loader is still up.
TEST(Explanation, SaysTheLinesThatWereAskedBehindTheLoader) {
  std::vector<Asset<AudioClip>> asked;
  std::string askedIn;
  AppDriver driver;
  driver.UntilScene("Main");
  ChallengeController& controller = ChallengeController::Instance();
  ABManager::Instance().completed.Connect([&] {
    if (controller.explanationLines.empty()) return;
    asked = controller.explanationLines;
    askedIn = Scenes::Current();
  });

  driver.Open(kSlug);
  driver.UntilScene("Challenge_Explanation");
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(askedIn, "Loader");
  EXPECT_EQ(asked.front()->Name(), "CE_" + kSlug);
  const Ref<ChallengeExplanation> explanation = FindComponent<ChallengeExplanation>();
  ASSERT_TRUE(explanation);
  EXPECT_EQ(explanation->companion->speakCompanion->CurrentVoice().Clip(), asked.front());
  EXPECT_TRUE(controller.explanationLines.empty());
}

// The loader between the explanation and the game, and on the way back, is no board: the frame that
// builds it sends and draws nothing ahead, as it would for the activity's own scenes.
TEST(Explanation, TheLoaderAfterItAndAfterTheGameIsNotMadeReadyAsABoard) {
  AppDriver driver;
  driver.UntilScene("Main");
  std::vector<std::pair<std::string, bool>> built;
  // The scenes' signal outlives the test; this closes its listener when the test ends.
  struct Listening final : Referable {
  } listening;
  Scenes::Loaded().Connect(listening, [&](const std::string& scene) {
    built.emplace_back(scene, Ahead::ForBoardsNow());
  });
  EnterActivity(driver, kSlug);
  ReturnToMain(driver);
  const std::vector<std::pair<std::string, bool>> expected{
      {"Loader", false}, {"Challenge_Explanation", true},
      {"Loader", false}, {"Challenge_" + kSlug, true},
      {"Loader", false}, {"Main", false}};
  EXPECT_EQ(built, expected);
}

}  // namespace
}  // namespace brinko::drive
