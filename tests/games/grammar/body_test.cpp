#include <gmock/gmock.h>

#include "challenges/framework/challenge_signals.h"
#include "games/grammar/body/body_parts.h"
#include "games/grammar/body/face_parts.h"
#include "platform/scene/screen.h"
#include "platform/scene/world.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;

TEST(BodyParts, AWrongDropGoesAgainstThePillAndNotTheLabel) {
  drive::AppDriver driver;
  drive::Play play(driver, "LIN_VIS_Body_Parts_1", true);
  EXPECT_THAT(drive::AnswerOnce(play), ElementsAre(LoggedAnswer{"UAC_BOPAR1", "leg", 2, 1}));
}

// The leg is pointed at on its shin, well below the knee's ball, so that the leg and the knee are
// never marked at one spot.
TEST(BodyParts, TheLegIsMarkedWellApartFromTheKnee) {
  drive::AppDriver driver;
  driver.Open("LIN_VIS_Body_Parts_1");
  drive::Play play(driver, "LIN_VIS_Body_Parts_1", false);
  const auto& game = play.Find<body::Challenge_LIN_VIS_Body_Parts_1>();
  const float leg = game.boy->Part("leg").LocalPosition().y;
  const float knee = game.boy->Part("knee").LocalPosition().y;
  // The knee's ball reaches 0.12 from its middle.
  EXPECT_GT(std::abs(leg - knee), 0.15f);
}

// The close-up of a part named right came over the boy's head; it comes beside it, clear of him,
// of every label and of the screen's edges, on both screens.
TEST(BodyParts, TheCloseUpShowsBesideTheBoysHeadClearOfTheLabels) {
  for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
    SCOPED_TRACE(screen.pixels.x);
    drive::AppDriver driver({.driver = {.screen = screen}});
    drive::Play play(driver, "LIN_VIS_Body_Parts_1", false);
    driver.Open(play.slug);
    const auto& game = play.Find<body::Challenge_LIN_VIS_Body_Parts_1>();
    const drive::Move& move = drive::Player::For(play.slug);
    // In the last level, where all eight labels show.
    driver.Until(
        [&] {
          const auto shown = std::ranges::count_if(game.bodyPartsUI->Children(),
                                                   [](Object* label) { return label->IsActive(); });
          if (shown == 8 && game.zoomParent->IsActive()) return true;
          move(play);
          return false;
        },
        "a close-up in the last level");
    const Rect box = *drive::SeenRect(*game.zoomParent);
    EXPECT_FALSE(box.Overlaps(*drive::SeenRect(*game.boy->Body().FindDeep("head"))));
    for (Object* label : game.bodyPartsUI->Children()) {
      if (label->IsActive()) EXPECT_FALSE(box.Overlaps(*drive::SeenRect(*label))) << label->name;
    }
    EXPECT_GE(box.min.x, 0);
    EXPECT_LE(box.Max().x, screen.pixels.x);
  }
}

TEST(FaceParts, TouchesCountOnlyOnceAPartHasBeenAsked) {
  drive::AppDriver driver;
  drive::Play play(driver, "LIN_VIS_Face_Parts_1", true);
  driver.Open(play.slug);
  const auto& game = play.Find<body::Challenge_LIN_VIS_Face_Parts_1>();
  std::vector<bool> verdicts;
  World::Get<ChallengeSignals>().answered.Connect(
      *game.object, [&](bool correct) { verdicts.push_back(correct); });
  const auto touch = [&](std::string_view id) {
    driver.TapAt(game.boy->PlaceOf(game.FacePart(id)));
  };
  driver.Wait(2);
  touch("chin");
  driver.Until([&] { return game.IsAsking(); }, "the request");
  touch("chin");
  touch(game.currentWord);
  touch(game.currentWord);
  EXPECT_THAT(verdicts, ElementsAre(false, true));
}

TEST(FaceParts, AMissIsRecordedUnderTheTouchedPart) {
  drive::AppDriver driver;
  drive::Play play(driver, "LIN_VIS_Face_Parts_1", true);
  const std::vector<LoggedAnswer> answers = drive::AnswerOnce(play);
  const std::string& asked = play.Find<body::Challenge_LIN_VIS_Face_Parts_1>().currentWord;
  EXPECT_THAT(answers,
              ElementsAre(LoggedAnswer{"UAC_FAPA1", asked == "nose" ? "chin" : "nose", 1, 0},
                          LoggedAnswer{"UAC_FAPA1", asked, 1, 1}));
}

}  // namespace
}  // namespace brinko
