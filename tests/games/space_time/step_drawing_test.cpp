#include "games/space_time/step_drawing/step_drawing.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "challenges/framework/challenge_controller.h"
#include "challenges/framework/level_bar_challenge.h"
#include "challenges/framework/level_track.h"
#include "challenges/kit/dealer.h"
#include "challenges/kit/turn_game.h"
#include "content/vfs.h"
#include "drawing/formats/letter_paths.h"
#include "drawing/steps/morvi_step_tracing.h"
#include "drawing/widgets/grid/ui_grid_generic.h"
#include "platform/assets/text_asset.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/screen.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/queries.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::space_time {
namespace {

using Game = Challenge_VIS_MAT_Step_Drawing_1;
using drive::LoggedAnswer;
constexpr char kSlug[] = "VIS_MAT_Step_Drawing_1";

TEST(StepDrawing, EveryStepThatAsksNamesAFigureOfKnownSidesAndTheNumbersOfferItOnce) {
  const std::span<const ObjectInfo> objects = StepObjects();
  ASSERT_GE(objects.size(), 2u);
  for (const ObjectInfo& object : objects.first(objects.size() - 1)) {
    EXPECT_GT(object.DrawingSteps(), 0) << object.slug;
    for (const ObjectStep& step : object.steps) {
      if (step.question.empty()) continue;
      EXPECT_TRUE(ShapeSides().contains(step.question)) << object.slug << " " << step.question;
    }
  }
  for (const int sides : {3, 4}) {
    for (int draw = 0; draw < 20; ++draw) {
      const std::vector<int> numbers = NumberChoices(sides);
      EXPECT_EQ(std::set(numbers.begin(), numbers.end()).size(), 4u);
      EXPECT_EQ(std::ranges::count(numbers, sides), 1);
      for (const int n : numbers)
        EXPECT_TRUE(n >= 0 && n <= 6);
    }
  }
}

/// The activity entered on that screen and at its catalogue, each thing's card in sight.
struct AtTheCatalogue {
  static drive::AppDriver& Entered(drive::AppDriver& driver) {
    drive::EnterActivity(driver, kSlug);
    return driver;
  }
  explicit AtTheCatalogue(ScreenShape screen = kTabletScreen)
      : driver({.driver = {.screen = screen}}),
        play(Entered(driver), kSlug, false),
        game(play.Find<Game>()) {
    driver.Until([&] { return game.grid->templates.front()->object->IsActive(); }, "the catalogue");
  }
  drive::AppDriver driver;
  drive::Play play;
  const Game& game;
};

// A step that asks about a square draws one, as wide as it is tall, and one that asks about a
// rectangle draws one plainly longer one way.
TEST(StepDrawing, EachStepDrawsTheFigureItAsksAbout) {
  const AtTheCatalogue at;
  const std::span<const ObjectInfo> objects = StepObjects();
  for (const ObjectInfo& object : objects.first(objects.size() - 1)) {
    const Pattern pattern = LetterPaths::LoadCurve(
        kit::PictureLookup().Require<TextAsset>("patterns/" + object.slug)->text);
    size_t next = 0;
    for (const ObjectStep& step : object.steps) {
      Vec2 low(1e9f);
      Vec2 high(-1e9f);
      for (int k = 0; k < step.strokeCount; ++k, ++next) {
        ASSERT_LT(next, pattern.size()) << object.slug;
        for (const Vec2& point : pattern[next]) {
          low = glm::min(low, point);
          high = glm::max(high, point);
        }
      }
      const Vec2 size = high - low;
      const float unlike = std::abs(size.x - size.y) / std::max(size.x, size.y);
      if (step.question == "square")
        EXPECT_LT(unlike, 0.05f) << object.slug << " " << size.x << " by " << size.y;
      if (step.question == "rectangle")
        EXPECT_GT(unlike, 0.2f) << object.slug << " " << size.x << " by " << size.y;
    }
    EXPECT_EQ(next, pattern.size()) << object.slug << " draws every stroke of its pattern";
  }
}

/// Answers what is asked, if anything: "yes", and the right number.
void Answer(drive::AppDriver& driver, const Game& game) {
  if (game.materialView->IsActive() && game.state == Game::State::Materials) {
    driver.Tap(game.buttonYesMaterials);
  } else if (game.strokeQuestionContainer->IsActive() &&
             game.canvasView->Get<CanvasGroup>()->alpha > 0) {
    driver.Tap(game.buttonYes);
  } else if (game.shapeQuestionView->IsActive() &&
             game.numberCards->Find(std::to_string(game.sides))) {
    driver.Tap(game.numberCards->Find(std::to_string(game.sides)));
  }
}

/// Picks the house and goes on, answering "yes" and the right number, for so many seconds.
void PlayFor(drive::AppDriver& driver, const Game& game, float seconds) {
  driver.Tap(game.grid->templates.front()->object);
  for (float played = 0; played < seconds; played += 0.5f) {
    driver.Wait(0.5f);
    Answer(driver, game);
  }
}

class StepDrawingClosed : public testing::TestWithParam<float> {};

TEST_P(StepDrawingClosed, AtAnyStepLeavesNothingGoingOnBehindTheCatalogue) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, kSlug);
  drive::Play play(driver, kSlug, false);
  const Game& game = play.Find<Game>();
  driver.Until([&] { return game.grid->templates.front()->object->IsActive(); }, "the catalogue");
  PlayFor(driver, game, GetParam());
  ASSERT_NE(game.state, Game::State::Choose);
  driver.Tap("ButtonExitChallenge");
  driver.Wait(8);
  // Back at the catalogue, still open; nothing shows, moves or speaks behind it, and nothing will.
  EXPECT_EQ(game.state, Game::State::Choose);
  EXPECT_TRUE(game.grid->templates.front()->object->IsActive());
  for (int i = 0; i < 3; ++i) {
    for (const Ref<Object>& view :
         {game.imageView, game.shapesView, game.materialView, game.shapeQuestionView}) {
      EXPECT_FALSE(view->IsActive()) << view->name;
    }
    EXPECT_EQ(game.canvasView->Get<CanvasGroup>()->alpha, 0);
    EXPECT_FALSE(game.tracer->pencilRT->IsActive());
    EXPECT_FALSE(game.audioSource->IsPlaying());
    driver.Wait(10);
  }
}

// During the presentation, the materials question, the first step's drawing and its question,
// and the side question.
INSTANTIATE_TEST_SUITE_P(Moments, StepDrawingClosed,
                         testing::Values(3.0f, 24.0f, 40.0f, 58.0f, 64.0f));

/// The level bar's look, its fill and whether it shows.
struct BarSeen {
  float fill = 0;
  float shown = 0;
};

BarSeen Bar() {
  const LevelTrack& track = *ChallengeController::Instance().leverBar->track;
  return {track.Fill(), track.object->Get<CanvasGroup>()->alpha};
}

// Back at the catalogue, the thing drawn or the drawing left by the exit button, the level bar
// fades out as it stood, and is emptied only once it is out of sight: a child never sees it empty
// there.
TEST(StepDrawing, BackAtTheCatalogueTheLevelBarFadesOutAsItStood) {
  struct Case {
    const char* how;
    float playFor;  // before the exit button, or to the end of the house
    bool byExit;
  };
  // Left at the side question after the first step, its third of the bar filled.
  for (const Case& each : {Case{"drawn", 240, false}, Case{"left", 64, true}}) {
    SCOPED_TRACE(each.how);
    AtTheCatalogue at;
    drive::AppDriver& driver = at.driver;
    const Game& game = at.game;
    // As the bar stood just before.
    float fill = 0;
    if (each.byExit) {
      PlayFor(driver, game, each.playFor);
      ASSERT_EQ(game.state, Game::State::DrawingPlay);
      fill = Bar().fill;
    } else {
      driver.Tap(game.grid->templates.front()->object);
      driver.Until([&] { return game.state != Game::State::Choose; }, "the house chosen");
      int frames = 0;
      driver.Until(
          [&] {
            if (game.state == Game::State::Choose) return true;
            fill = Bar().fill;
            if (++frames % 30 == 0) Answer(driver, game);
            return false;
          },
          "the house drawn", each.playFor);
    }
    ASSERT_GT(fill, 0);
    if (each.byExit) {
      ASSERT_GT(Bar().shown, 0.99f);
      driver.Tap("ButtonExitChallenge");
    }
    for (int frame = 0; frame < 60; ++frame) {
      const BarSeen bar = Bar();
      if (bar.shown > 0) EXPECT_EQ(bar.fill, fill) << "frame " << frame;
      driver.Step();
    }
    EXPECT_EQ(Bar().shown, 0);
    EXPECT_EQ(Bar().fill, 0) << "reset once out of sight";
    EXPECT_EQ(ChallengeController::Instance().currentLevel, 0);
  }
}

TEST(StepDrawing, AWrongNumberIsSaidThenBuzzedAndTheCompanionAsksToTryAgain) {
  AtTheCatalogue at;
  drive::AppDriver& driver = at.driver;
  const Game& game = at.game;
  driver.Tap(game.grid->templates.front()->object);
  driver.Until(
      [&] {
        if (game.shapeQuestionView->IsActive() && Count(game.numberCards->Dealt()) == 4) {
          return true;
        }
        if (game.materialView->IsActive() && game.state == Game::State::Materials) {
          driver.Tap(game.buttonYesMaterials);
        } else if (game.strokeQuestionContainer->IsActive() &&
                   game.canvasView->Get<CanvasGroup>()->alpha > 0) {
          driver.Tap(game.buttonYes);
        }
        driver.Wait(0.5f);
        return false;
      },
      "the first side question", 120);
  driver.Wait(4);
  Ref<Object> wrong;
  for (const Ref<Object>& card : game.numberCards->Dealt()) {
    if (card->name != std::to_string(game.sides)) wrong = card;
  }
  ASSERT_TRUE(wrong);
  driver.Tap(wrong);
  EXPECT_EQ(game.audioSource->clip->Name(), "number_" + wrong->name);
  driver.Until([&] { return game.audioSource->clip->Name() == "companion_oh_try_again"; },
               "the companion's try again", 6);
  // Nothing moved on: the same question waits for the right number.
  EXPECT_TRUE(game.shapeQuestionView->IsActive());
  EXPECT_EQ(Count(game.numberCards->Dealt()), 4);
}

// The pencil draws each step over a faint template of it, which shows as a light grey on the
// sheet, well apart from the dark strokes drawn over it.
TEST(StepDrawing, TheTemplateOfAStepShowsFaintUnderThePencilsStrokes) {
  AtTheCatalogue at;
  drive::AppDriver& driver = at.driver;
  const Game& game = at.game;
  PlayFor(driver, game, 40);
  ASSERT_EQ(game.state, Game::State::DrawingPlay);
  const MorviStepTracing& tracer = *game.tracer;
  const Color tint = tracer.imageUnder->color;
  const Pixel& faint = tracer.templateColor;
  for (const float shown :
       {faint.r / 255.0f * tint.r, faint.g / 255.0f * tint.g, faint.b / 255.0f * tint.b}) {
    EXPECT_GT(shown, 0.6f) << "the template shows dark";
  }
}

// On the tablet, whose rows hold three, the two things stand in the middle of theirs.
TEST(StepDrawing, OnTheTabletTheCatalogueStandsCentred) {
  const AtTheCatalogue at(kTabletScreen);
  const Game& game = at.game;
  ASSERT_EQ(game.grid->templates.size(), 2u);
  const float left = Ui::ScreenRect(*game.grid->templates[0]->object).min.x;
  const float right = Screen::Size().x - Ui::ScreenRect(*game.grid->templates[1]->object).Max().x;
  EXPECT_NEAR(left, right, 0.02f * Screen::Size().x);
}

// The two cards of the catalogue take as large a share of the board's width on the tablet as on
// the phone, and their names as large a share of the card.
TEST(StepDrawing, OnTheTabletTheCatalogueCardsAreAsLargeAsOnThePhone) {
  const auto share = [](ScreenShape screen) {
    const AtTheCatalogue at(screen);
    const UIGridGenericCard& card = *at.game.grid->templates.front();
    const Rect seen = Ui::ScreenRect(*card.object);
    return std::pair(seen.size.x / Screen::Size().x,
                     card.caption->UsedFontSize() / card.object->Rect().Width());
  };
  const auto [phoneCard, phoneName] = share(kPhoneScreen);
  const auto [tabletCard, tabletName] = share(kTabletScreen);
  EXPECT_GE(tabletCard, 0.99f * phoneCard);
  EXPECT_GE(tabletName, 0.9f * phoneName);
}

TEST(StepDrawing, EachCardOfTheCatalogueIsCaptionedWithItsThingInEveryLanguage) {
  const std::map<std::string, std::vector<std::string>> captions{{"ES", {"La casa", "El barco"}},
                                                                 {"EN", {"The house", "The boat"}},
                                                                 {"PT", {"A casa", "O barco"}}};
  for (const auto& [language, names] : captions) {
    drive::AppDriver driver({.language = language});
    drive::EnterActivity(driver, kSlug);
    drive::Play play(driver, kSlug, false);
    const Game& game = play.Find<Game>();
    driver.Until([&] { return game.grid->templates.front()->object->IsActive(); }, "the catalogue");
    ASSERT_EQ(game.grid->templates.size(), names.size()) << language;
    for (size_t i = 0; i < names.size(); ++i) {
      const UIGridGenericCard& card = *game.grid->templates[i];
      EXPECT_EQ(card.caption->text.Utf8(), names[i]) << language;
      // In sight on its card, under the picture.
      EXPECT_EQ(&driver.UntilReady(names[i]), card.caption->object.Get()) << language;
      EXPECT_GT(card.imgLetter->object->Position().y, card.caption->object->Position().y);
    }
  }
}

// Every thing's choice is a question of the one card: the house chosen lights the house's stars on
// the catalogue, and the boat's stay dark until the boat is chosen.
TEST(StepDrawing, OnlyTheThingChosenGetsItsStarsOnTheCatalogue) {
  AtTheCatalogue at;
  drive::AppDriver& driver = at.driver;
  const Game& game = at.game;
  driver.Tap(game.grid->templates.front()->object);
  driver.Wait(2);
  driver.Tap("ButtonExitChallenge");
  driver.Until([&] { return game.grid->templates.front()->object->IsActive(); }, "the catalogue");
  driver.Wait(1);
  ASSERT_EQ(game.grid->templates.size(), 2u);
  EXPECT_EQ(game.grid->templates[0]->starsNumber, 3) << "the house";
  EXPECT_EQ(game.grid->templates[1]->starsNumber, 0) << "the boat";
}

TEST(StepDrawing, ChoosingAThingRecordsItsSlugAndTheBarCountsItsDrawingSteps) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, kSlug);
  drive::Play play(driver, kSlug, false);
  const Game& game = play.Find<Game>();
  driver.Until([&] { return game.grid->templates.front()->object->IsActive(); }, "the catalogue");
  driver.Tap(game.grid->templates.front()->object);
  driver.Wait(1);
  EXPECT_EQ(drive::LoggedAnswers(), (std::vector<LoggedAnswer>{{"UAC_SSDRA", "house", 1, 1}}));
  EXPECT_EQ(game.info.DrawingSteps(), 3);
}

}  // namespace
}  // namespace brinko::space_time
