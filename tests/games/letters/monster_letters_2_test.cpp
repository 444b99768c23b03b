/*
 * Drives the cookie-feeding game from its opened menu and checks the letter strip, the cookies of
 * a turn, the stars kept per letter and the ids that answers are recorded under. Most tests reach
 * into the live game once the menu is open, then call its methods directly or let the driver step
 * frames; the last one plays a drop and reads only the log.
 */
#include "games/letters/monster_letters_2/monster_letters_2.h"

#include <gmock/gmock.h>

#include "games/letters/monster_letters/monster_letters.h"
#include "platform/scene/time.h"
#include "platform/storage/settings.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::monster_letters_2 {
namespace {

using drive::LoggedAnswer;
using Game = Challenge_LIN_VIS_1_Monster_Letters_2;
using testing::ElementsAre;

/// The game, open on its menu.
Game& OpenMenu(drive::Play& play) {
  drive::EnterActivity(play.driver, play.slug);
  const auto& game = play.Find<Game>();
  play.driver.Until([&] { return game.m_canvasGroupMain->interactable; }, "the menu");
  // Find gives a const view of the live game; the cast lets tests call its changing methods and
  // set its fields on that same object.
  return const_cast<Game&>(game);
}

TEST(FeedingGame, EachShownCaseHasItsCard) {
  drive::AppDriver driver;
  drive::Play play(driver, "LIN_VIS_1_Monster_Letters_2", false);
  Game& game = OpenMenu(play);
  // A capital puts an extra A before the letter's code, so B gives UAC_IFMAB and b gives UAC_IFMB;
  // the tilde letter is written NN in both forms.
  for (const auto& [shown, card] : {std::pair{"B", "UAC_IFMAB"}, std::pair{"b", "UAC_IFMB"},
                                    std::pair{"Ñ", "UAC_IFMANN"}, std::pair{"ñ", "UAC_IFMNN"}}) {
    game.SetACBySlug(shown);
    EXPECT_EQ(game.UNAME_AC, card) << shown;
  }
  // Every card it records on is one of the activity's.
  EXPECT_EQ(monster_letters::MonsterCards().unique.size(), 54u);
}

TEST(FeedingGame, ATurnHasThreeCookiesOfItsLetterAndNoRandomZ) {
  drive::AppDriver driver;
  drive::Play play(driver, "LIN_VIS_1_Monster_Letters_2", false);
  Game& game = OpenMenu(play);
  for (int draw = 0; draw < 300; ++draw)
    EXPECT_NE(game.carousel->GetRandomLetter(), "Z");
  driver.Tap(game.carousel->items[1]->object);
  driver.Until([&] { return game.TakesCookies(); }, "the turn");
  int shown = 0;
  int ofTheLetter = 0;
  for (const Ref<ML_Cookie>& cookie : game.cookieManager->cookies) {
    if (!cookie->object->IsActive()) continue;
    ++shown;
    if (cookie->cookieLetter == "B") ++ofTheLetter;
  }
  EXPECT_GE(ofTheLetter, 3);
  EXPECT_GE(shown, 6);
  EXPECT_LE(shown, 8);
}

TEST(FeedingGame, TheBestOfALetterShowsAsStarsAndZIsFollowedByA) {
  drive::AppDriver driver;
  drive::Play play(driver, "LIN_VIS_1_Monster_Letters_2", false);
  Game& game = OpenMenu(play);
  Settings::SetInt(StarsKey("Ñ"), 2);
  game.carousel->UpdateStars();
  const auto& items = game.carousel->items;
  ML_CarouselItem& enye = *items[14];
  ASSERT_EQ(enye.letter, "Ñ");
  // With two stars saved, indexes 0 and 1 are lit and index 2 keeps the base colour.
  EXPECT_EQ(enye.stars[1]->color, enye.starCompletedColor);
  EXPECT_EQ(enye.stars[2]->color, enye.starBaseColor);
  // Z is the last item, so the next letter has to wrap round to the first.
  game.carousel->current = items.back();
  EXPECT_EQ(game.carousel->GetNextLetter()->letter, "A");
}

TEST(FeedingGame, TheStripEasesOnceAPhysicsStepTowardsItsTarget) {
  drive::AppDriver driver;
  drive::Play play(driver, "LIN_VIS_1_Monster_Letters_2", false);
  Game& game = OpenMenu(play);
  ML_Carousel& strip = *game.carousel;
  // A target twenty cards past the left limit keeps the strip far from arriving, so a frame with a
  // physics step moves it measurably.
  strip.carouselX = strip.carouselXlimitLeft - 20 * strip.cardWidth;
  int still = 0;
  for (int frame = 0; frame < 12; ++frame) {
    const float before = strip.StripX();
    driver.Step();
    const float moved = strip.StripX() - before;
    if (moved == 0) {
      ++still;
    } else {
      // A fiftieth of the way left, for one physics step, however long the frame.
      EXPECT_NEAR(moved, (strip.carouselX - before) * Time::kPhysicsStep, 1e-3f) << frame;
    }
  }
  // Frames come at 60 a second and physics steps at 50.
  EXPECT_EQ(still, 2);
}

TEST(FeedingGame, ADropIsRecordedUnderTheCookieAsShown) {
  drive::AppDriver driver;
  drive::Play play(driver, "LIN_VIS_1_Monster_Letters_2", true);
  const std::vector<LoggedAnswer> answers = drive::AnswerOnce(play);
  ASSERT_FALSE(answers.empty());
  const LoggedAnswer& right = answers.back();
  EXPECT_EQ(right.successes, 1);
  const Text shown(right.question);
  EXPECT_EQ(right.card, (shown.First().IsUpper() ? "UAC_IFMA" : "UAC_IFM") +
                            monster_letters::QuestionOf(shown.ToUpper()));
}

}  // namespace
}  // namespace brinko::monster_letters_2
