#include <gtest/gtest.h>

#include "challenges/framework/challenge_controller.h"
#include "challenges/framework/explanation/challenge_explanation.h"
#include "content/ab_manager.h"
#include "platform/scene/find.h"
#include "platform/scene/scenes.h"
#include "tools/drive/app_driver.h"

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

}  // namespace
}  // namespace brinko::drive
