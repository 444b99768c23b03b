/*
 * Plays the clay modelling activity from its grid of models on to the tutorial, the camera view
 * over a marker and the window for a finished model. OpenAtTheGrid and ChooseModel bring a test to
 * its starting point, after which it taps, lets time pass through the driver and reads the state
 * of the game's components. The chosen model is held in both the static Game::objectSelected and
 * the game's itemSelected, while the mark of a finished model is kept in Settings and so lasts
 * from one opening to the next. Several layout tests repeat their checks on a phone's and a
 * tablet's screen.
 */
#include "games/art/modeling_clay/modeling_clay.h"

#include <gmock/gmock.h>

#include <set>

#include "challenges/framework/companion/companion_in_canvas.h"
#include "challenges/framework/ui_companion_message.h"
#include "challenges/kit/session.h"
#include "content/content_lookup.h"
#include "core/brinko_info.h"
#include "experiences/catalogue/word_behaviour.h"
#include "platform/animation/animator.h"
#include "platform/assets/text_asset.h"
#include "platform/base/log.h"
#include "platform/render/frame.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/scene/find.h"
#include "platform/scene/object_template.h"
#include "platform/scene/rect_transform.h"
#include "platform/storage/json_record.h"
#include "platform/storage/settings.h"
#include "platform/tracking/image_target.h"
#include "platform/tracking/tracker.h"
#include "platform/tracking/tracking_camera.h"
#include "platform/ui/label.h"
#include "platform/ui/queries.h"
#include "shell/speak.h"
#include "theme/filmed_loop.h"
#include "theme/view_3d.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"
#include "tools/drive/tracking/camera_stage.h"

namespace brinko::art {
namespace {

using Game = Challenge_KIN_VIS_Modeling_Clay_1;

/// The activity, open at its grid of models.
Game& OpenAtTheGrid(drive::AppDriver& driver) {
  drive::EnterActivity(driver, "KIN_VIS_Modeling_Clay_1");
  driver.Wait(0.5f);
  return *FindComponent<Game>();
}

/// A touch on a model's card, and then on that button of its product's window.
void ChooseModel(drive::AppDriver& driver, const Game& game, size_t model,
                 std::string_view button) {
  driver.Tap(game.gridOptions[model]->object);
  // The product's window does not come up at the touch itself, so its button is looked for only
  // after this wait.
  driver.Wait(0.8f);
  driver.Tap(game.windowsProcess->object->FindDeep(button));
}

TEST(ModelingClay, EveryModelHasItsPicturesItsColoursAndAStepForEachPartWithItsFrames) {
  for (const std::string language : {"ES", "EN", "PT"}) {
    drive::AppDriver driver({.language = language});
    const Game& game = OpenAtTheGrid(driver);
    for (const UIMorviItemObject3DInfo& model : ClayModels()) {
      const std::string& slug = model.slugObject3D;
      SCOPED_TRACE(slug + " " + language);
      EXPECT_TRUE(game.vfs.Get<Sprite>("sticker_" + slug + "_1"));
      // The ladybug's sound is filed under ladybug_cl, while the other models' sounds carry the
      // plain slug.
      EXPECT_TRUE(game.soundsVfs.Get<AudioClip>(slug == "ladybug" ? "ladybug_cl" : slug));
      // A colour's slug links the model to an entry of ClayColours and to a sound of the same
      // name, so both have to exist.
      for (const std::string& colour : model.colors) {
        EXPECT_THAT(ClayColours(),
                    testing::Contains(testing::Field(&UIMorviItemObjectColor::slugColor, colour)));
        EXPECT_TRUE(game.soundsVfs.Get<AudioClip>(colour)) << colour;
      }
      const Asset<TextAsset> text = LoadBuiltIn<TextAsset>("Clay/clay_" + slug);
      ASSERT_TRUE(text);
      const std::optional<JsonClayRootObject> definition =
          ParseRecord<JsonClayRootObject>(text->text);
      ASSERT_TRUE(definition);
      // Each step adds the part of the model's node of its number.
      Object& made = game.vfs.Require<ObjectTemplate>("prefabs/experiences/" + slug)->Instantiate();
      // Steps count from one and the definition's entries from zero, hence step - 1 below. The
      // ladybug has four entries, so step_1 to step_4 must exist and step_5 must not: a node too
      // many would never be shown, and one too few would leave a step with nothing to add.
      for (size_t step = 1; step <= definition->data.size(); ++step) {
        EXPECT_TRUE(made.FindDeep(fmt::format("step_{}", step))) << step;
        EXPECT_TRUE(
            game.soundsVfs.Get<AudioClip>(fmt::format("Indications/{}/step_{}", slug, step)));
        EXPECT_GT(definition->data[step - 1].frames, 0);
      }
      EXPECT_FALSE(made.FindDeep(fmt::format("step_{}", definition->data.size() + 1)));
      // The instance was made by this loop and not by the game, so the loop also removes it before
      // the next model's is made.
      made.Destroy();
    }
    EXPECT_THAT(driver.Missing(), testing::IsEmpty());
  }
}

TEST(ModelingClay, ThreeCardsToARowStandApartOnAPhoneAsOnATablet) {
  for (const float width : {180.0f, 300.0f}) {
    // The wished card width is 0.2624 of the row, below the cap of 0.3. At width 180 a card is
    // about 47.2 wide and the four gaps, two between cards and two at the sides, about 9.6 each.
    // At 300 they are about 78.7 and 16.
    const float card = 0.64f * 0.41f * width;
    const float gap = (width - 3 * std::min(card, width * 0.3f)) / 4;
    const float c = std::min(card, width * 0.3f);
    // Holds the right edge of the card before, starting from the row's own left edge. The first
    // card is thereby held inside the row, and each later one clear of its neighbour.
    float right = 0;
    for (int column = 0; column < 3; ++column) {
      // CardX gives the centre of a card, so half the width is taken off or added to reach its
      // edges.
      const float x = Game::CardX(column, 3, width, c, gap);
      EXPECT_GE(x - c / 2, right) << "column " << column << " at width " << width;
      right = x + c / 2;
    }
    EXPECT_LE(right, width);
  }
  drive::AppDriver driver({.driver = {.screen = kPhoneScreen}});
  const Game& game = OpenAtTheGrid(driver);
  ASSERT_EQ(Count(game.gridOptions), 3);
  // The same rule on the real grid: a card's right edge may touch the next card's left edge but
  // not pass it. The bound i + 1 < 3 leaves out the last card, which has no neighbour to the
  // right.
  for (int i = 0; i + 1 < 3; ++i) {
    EXPECT_LE(Ui::ScreenRect(*game.gridOptions[i]->object).Max().x,
              Ui::ScreenRect(*game.gridOptions[i + 1]->object).min.x);
  }
}

// The companion over the grid idles in pictures filmed ahead, which are what the view would paint,
// and the view is painted only while it does more: here, while it waves and talks after a tap.
TEST(ModelingClay, TheCompanionOverTheGridShowsItsFilmedIdleAndIsPaintedOnlyWhileItDoesMore) {
  drive::AppDriver driver;
  Game& game = OpenAtTheGrid(driver);
  Companion_In_Canvas& companion = *game.imgCompanionTop;
  const theme::FilmedLoop& loop = *companion.filmedIdle;
  theme::View3D& view = *loop.view;
  // Its idle of 4.8 seconds, about eight pictures a second.
  ASSERT_EQ(loop.Pictures().size(), 38u);
  // Steps the app and draws a frame for each 60th of a second, then returns the pixels drawn for
  // views and the number of different textures shown. The set holds each texture once, however
  // many frames it stays on screen.
  const auto painted = [&](float seconds) {
    std::set<const Texture*> shown;
    int pixels = 0;
    for (float waited = 0; waited < seconds; waited += 1 / 60.0f) {
      driver.Step();
      Frame::Draw();
      pixels += Frame::LastStats().viewPixelsDrawn;
      shown.insert(view.object->Get<Image>()->texture.Get());
    }
    return std::pair(pixels, shown.size());
  };
  const auto [idling, pictures] = painted(1);
  EXPECT_EQ(idling, 0);
  // A second of idling shows about eight pictures, so seven leaves room for one. Fewer would mean
  // that the loop is standing still or running slow.
  EXPECT_GE(pictures, 7u);

  driver.Tap(view.object->FindDeep("Body"));
  EXPECT_GT(painted(0.5f).first, 0);
  // All three conditions are needed. The state alone can already be the idle while a transition
  // still blends into it or the voice is still speaking, and the view may be painted until both
  // have ended.
  driver.Until(
      [&] {
        return companion.anim->IsInState("companion_idle") && !companion.anim->IsInTransition() &&
               !companion.speakCompanion->IsSpeaking();
      },
      "its idle again");
  EXPECT_EQ(painted(0.5f).first, 0);

  // In the first pose of the loop, painted now, the view shows what was filmed behind the loader.
  companion.anim->SetController(companion.anim->Controller());
  companion.anim->Advance(0);
  const Asset<Texture> now = Frame::ReadBack(*view.Film());
  const Asset<Texture> filmed = Frame::ReadBack(*loop.Pictures().front());
  EXPECT_TRUE(std::ranges::equal(now->Pixels(), filmed->Pixels()));
}

// It stands over the cards, clear of them and of the banner that asks for a model.
TEST(ModelingClay, TheCompanionStandsBetweenTheBannerAndTheCardsOnAPhoneAsOnATablet) {
  for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
    SCOPED_TRACE(screen.units);
    drive::AppDriver driver({.driver = {.screen = screen}});
    Game& game = OpenAtTheGrid(driver);
    // The banner's rectangle is one of those compared below, so the test waits until it is
    // displayed and a second more before measuring.
    driver.Until([] { return UICompanionMessage::Instance().IsDisplayed(); }, "the banner");
    driver.Wait(1);
    // The box that takes its touches holds its figure.
    Object& view = *game.imgCompanionTop->filmedIdle->view->object;
    EXPECT_TRUE(Ui::IsDrawn(view));
    const Rect figure = Ui::ScreenRect(*view.FindDeep("Body"));
    for (const Ref<UIMorviItemGridOptionModeling>& card : game.gridOptions)
      EXPECT_FALSE(figure.Overlaps(Ui::ScreenRect(*card->object)));
    EXPECT_FALSE(figure.Overlaps(Ui::ScreenRect(*UICompanionMessage::Instance().bannerMessage)));
  }
}

TEST(ModelingClay, AFinishedTutorialRecordsTheModelAndMarksItAsMade) {
  drive::AppDriver driver;
  drive::Play play(driver, "KIN_VIS_Modeling_Clay_1", false);
  const std::vector<drive::LoggedAnswer> answers = drive::AnswerOnce(play);
  EXPECT_THAT(answers, testing::ElementsAre(drive::LoggedAnswer{"UAC_MCLAY", "ladybug", 1, 1}));
  const Game& game = play.Find<Game>();
  // Choosing the model has already logged the answer, but the mark of a made model is still
  // absent. It is found set once the finish window shows.
  EXPECT_NE(Settings::GetInt(Game::DoneKey("ladybug")), 1);
  drive::PlayUntil(play, [&] { return game.finish->canvasGroup->alpha > 0; }, "the finished model");
  EXPECT_EQ(Settings::GetInt(Game::DoneKey("ladybug")), 1);
  EXPECT_TRUE(game.expEndAnimated);
  EXPECT_EQ(game.tutorial->m_videoTutorialController->lastExp, "ladybug");
  drive::ReturnToMain(driver);

  // The activity is opened anew and its game looked up again, so the green card has to come from
  // what Settings kept and not from the game that was left.
  const Game& again = OpenAtTheGrid(driver);
  EXPECT_EQ(again.gridOptions[0]->backgroundImgObject->color, again.greenColor);
  EXPECT_NE(again.gridOptions[1]->backgroundImgObject->color, again.greenColor);
  EXPECT_THAT(driver.Errors(), testing::IsEmpty());
}

TEST(ModelingClay, TheWindowOfAModelDimsTheWholeScreen) {
  for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
    drive::AppDriver driver({.driver = {.screen = screen}});
    const Game& game = OpenAtTheGrid(driver);
    driver.Tap(game.gridOptions[0]->object);
    // Waiting for an alpha of exactly 1 lets the fade end before the area is measured.
    driver.Until([&] { return game.windowsProcess->canvasGroup->alpha == 1; }, "the window", 5);
    // The seen area has to start at the corner and span all the screen's pixels, so a dimmed area
    // that stopped at a margin would fail.
    EXPECT_EQ(drive::SeenRect(*game.windowsProcess->canvasGroup->object),
              (Rect{{0, 0}, Vec2(screen.pixels)}));
  }
}

TEST(ModelingClay, ASecondTouchWhileTheFirstIsSaidIsIgnoredAndTheTickMovesToTheNextModelChosen) {
  drive::AppDriver driver;
  const Game& game = OpenAtTheGrid(driver);
  driver.Tap(game.gridOptions[0]->object);
  // After 0.2 seconds the first choice is still under way. The touch on the second card must then
  // change neither the selection nor the log, which keeps its single answer for the ladybug.
  driver.Wait(0.2f);
  driver.Tap(game.gridOptions[1]->object);
  driver.Wait(0.8f);
  EXPECT_EQ(Game::objectSelected, "ladybug");
  EXPECT_THAT(drive::LoggedAnswers(),
              testing::ElementsAre(drive::LoggedAnswer{"UAC_MCLAY", "ladybug", 1, 1}));
  // Lists the slugs of all ticked cards, so a match with a single element also shows that no other
  // card is ticked.
  const auto ticked = [&] {
    std::vector<std::string> slugs;
    for (const Ref<UIMorviItemGridOptionModeling>& card : game.gridOptions) {
      if (card->checkmark->IsActive()) slugs.push_back(card->info.slugObject3D);
    }
    return slugs;
  };
  EXPECT_THAT(ticked(), testing::ElementsAre("ladybug"));
  // The window lies over the grid, so it is closed before another card is touched.
  driver.Tap(game.windowsProcess->rectWindows->FindDeep("ButtonClose"));
  driver.Wait(0.3f);
  driver.Tap(game.gridOptions[2]->object);
  driver.Wait(0.8f);
  EXPECT_EQ(Game::objectSelected, "caterpillar");
  EXPECT_THAT(ticked(), testing::ElementsAre("caterpillar"));
}

TEST(ModelingClay, AStepShowsThePartsOfItsOwnGroupAndOfAllBefore) {
  drive::AppDriver driver;
  Object& model = Object::Create("Model");
  ClayExperienceSteps& steps = model.Add<ClayExperienceSteps>();
  std::vector<Ref<Object>> parts;
  // Each group gets one part, so a part's index is also the number of its group.
  for (int group = 0; group < 3; ++group) {
    parts.push_back(model.AddChild(fmt::format("part_{}", group)));
    steps.steps.emplace_back(std::vector<Ref<Object>>{parts.back()});
  }
  const auto shown = [&] {
    std::vector<bool> active;
    for (const Ref<Object>& part : parts)
      active.push_back(part->IsActive());
    return active;
  };
  struct Row {
    int step;
    std::vector<bool> shown;
  };
  // Steps count from zero here. A step below zero still shows the first group, and one beyond the
  // last shows them all: step 5 of three groups gives parts 0, 1 and 2.
  const Row rows[] = {{-1, {true, false, false}},
                      {0, {true, false, false}},
                      {1, {true, true, false}},
                      {5, {true, true, true}}};
  for (const Row& row : rows) {
    // Hiding everything first keeps parts left over from the row before from passing as shown by
    // this step.
    steps.HideAll();
    EXPECT_THAT(shown(), testing::Each(false));
    steps.Show(row.step);
    EXPECT_EQ(shown(), row.shown) << row.step;
  }
  model.Destroy();
}

TEST(ModelingClay, AModelWithoutADefinitionTakesTheChildBackToTheGrid) {
  drive::AppDriver driver;
  Game& game = OpenAtTheGrid(driver);
  VideoTutorialController& video = *game.tutorial->m_videoTutorialController;
  std::vector<std::string> logged;
  // Only errors are collected. The comparison at the end is with the whole list, so a second error
  // would fail the test as well as a missing one.
  const LogListener listener([&](LogLevel level, std::string_view message) {
    if (level != LogLevel::Error) return false;
    logged.emplace_back(message);
    return true;
  });
  // Another model's definition, loaded before, is not taken for this one's.
  ASSERT_TRUE(video.LoadJson("clay_ladybug"));
  // With four steps in place beforehand, the zero below can only come from Initialize having
  // cleared them, and not from a controller that never held a definition.
  ASSERT_EQ(video.totalSteps, 4);
  video.Initialize("rocket", *game.tutorial, game.tutorial->bank);
  EXPECT_EQ(video.totalSteps, 0) << "so the tutorial goes back to the grid";
  EXPECT_FALSE(video.ready);
  EXPECT_THAT(logged, testing::ElementsAre("<i18n> - File not found clay_rocket"));
}

TEST(ModelingClay, EachNeededColourIsAClayStickThatGrowsSparklesAndSaysItsNameOnceAtATime) {
  drive::AppDriver driver;
  Game& game = OpenAtTheGrid(driver);
  ChooseModel(driver, game, 0, "ButtonTutorial");
  // The sticks say their colours in turn; then a touch is the child's own.
  driver.Wait(15);
  const std::vector<Ref<ClayStick>> sticks =
      game.tutorial->containerClaySticks->GetAllInChildren<ClayStick>();
  const std::vector<std::string>& needed = game.itemSelected.colors;
  // The sizes must match before the loop, because it uses one index for both lists: stick i stands
  // for needed colour i.
  ASSERT_EQ(sticks.size(), needed.size());
  for (size_t i = 0; i < sticks.size(); ++i) {
    const ClayStick& stick = *sticks[i];
    SCOPED_TRACE(stick.slugId);
    EXPECT_EQ(stick.slugId, needed[i]);
    // The result of find is dereferenced without a check, so each needed colour must be in
    // ClayColours. The test of every model's pictures and colours holds the models to that.
    const Color colour =
        std::ranges::find(ClayColours(), needed[i], &UIMorviItemObjectColor::slugColor)->color;
    Object& clay = *stick.stick->FindDeep("stick");
    const std::vector<Ref<MeshRenderer>> meshes = clay.GetAllInChildren<MeshRenderer>();
    ASSERT_FALSE(meshes.empty());
    for (const Ref<MeshRenderer>& mesh : meshes)
      EXPECT_EQ(mesh->GetMaterial()->color, colour);
    // A solid stick standing upright on the stage of its own view.
    const std::optional<Bounds> drawn = theme::DrawnBounds(clay);
    ASSERT_TRUE(drawn);
    // More than two and a half times as tall as wide tells a standing stick from a lying one, and
    // a depth above 0.2 tells a solid from a flat picture.
    EXPECT_GT(drawn->Size().y, 2.5f * drawn->Size().x);
    EXPECT_GT(drawn->Size().z, 0.2f);
    EXPECT_EQ(stick.stick->Parent().Get(), &stick.object->Get<theme::View3D>()->Stage());
  }

  ClayStick& first = *sticks.front();
  // The wait above must have outlasted the spoken colours. If this stick were still talking, the
  // touch below would start nothing and the following checks would say nothing about it.
  ASSERT_FALSE(first.m_audioSource->IsPlaying());
  driver.Tap(first.object);
  ASSERT_TRUE(first.m_audioSource->IsPlaying());
  const size_t sparkles = first.psTouch->Particles().size();
  EXPECT_GT(sparkles, 0u);
  // While it is still saying its colour, another touch starts nothing but still tells how long.
  EXPECT_FLOAT_EQ(first.Animate(), first.m_audioSource->clip->Length());
  EXPECT_EQ(first.psTouch->Particles().size(), sparkles);
  driver.Wait(0.4f);
  EXPECT_GT(first.stick->LocalScale().y, first.initialScale.y + 0.2f);
  driver.Wait(0.6f);
  // The growth is over within the two waits, and the scale is compared exactly. The animation
  // therefore has to end on the stored initialScale itself and not merely near it, or repeated
  // touches could change the stick's size.
  EXPECT_EQ(first.stick->LocalScale(), first.initialScale);
  EXPECT_THAT(driver.Errors(), testing::IsEmpty());
}

TEST(ModelingClay, TheStepsScreenKeepsTheModelThePartsNameTheFramesAndTheButtonsApart) {
  for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
    SCOPED_TRACE(screen.pixels.x);
    drive::AppDriver driver({.driver = {.screen = screen}});
    drive::Play play(driver, "KIN_VIS_Modeling_Clay_1", false);
    drive::EnterActivity(driver, "KIN_VIS_Modeling_Clay_1");
    const Game& game = play.Find<Game>();
    const UIMorviTutorialModeling& tutorial = *game.tutorial;
    const VideoTutorialController& video = *tutorial.m_videoTutorialController;
    drive::PlayUntil(
        play,
        [&] {
          // currentStep counts from one, so 2 is the second step. Navigation has to be on as well,
          // since the three buttons are among the things measured.
          return tutorial.screenTutorial->alpha > 0 && video.navigation && video.currentStep == 2;
        },
        "the second step");
    const Ref<Object> parts[] = {tutorial.container3d->object,
                                 video.uiText3dPart->object,
                                 video.videoTop->object->Parent(),
                                 video.btnPrev,
                                 video.btnAgain,
                                 video.btnNext};
    const Rect area = Ui::ScreenRect(*tutorial.object);
    // Each of the six parts must lie inside the tutorial's area, with half a unit of tolerance on
    // every side. The inner loop starts at i + 1, so each of the 15 pairs is compared once and no
    // part with itself.
    for (size_t i = 0; i < std::size(parts); ++i) {
      const Rect rect = Ui::ScreenRect(*parts[i]);
      EXPECT_TRUE(glm::all(glm::greaterThanEqual(rect.min, area.min - 0.5f)) &&
                  glm::all(glm::lessThanEqual(rect.Max(), area.Max() + 0.5f)))
          << parts[i]->name;
      for (size_t j = i + 1; j < std::size(parts); ++j)
        EXPECT_FALSE(rect.Overlaps(Ui::ScreenRect(*parts[j])))
            << parts[i]->name << " and " << parts[j]->name;
    }
  }
}

// False both when there is no tracking camera and when there is one that is switched off. The
// reference is tested first, so an empty one is never followed.
bool CameraOn() {
  const Ref<TrackingCamera> eye = FindComponent<TrackingCamera>(Search::All);
  return eye && eye->IsEnabled();
}

TEST(ModelingClay, TheProductWindowOpensTheCameraOnTheProductsMarkerAndBackClosesIt) {
  drive::AppDriver driver;
  Game& game = OpenAtTheGrid(driver);
  ChooseModel(driver, game, 0, "ButtonAR");
  const UIMorviARViewModeling& view = *game.viewAR;
  // view is 0 at the grid and 1 once the camera view has been opened from it, and the way back has
  // to bring it to 0 again.
  EXPECT_EQ(game.view, 1);
  EXPECT_TRUE(view.IsShown() && CameraOn());
  EXPECT_TRUE(view.imageMarker->sprite) << "the marker comes with the game";
  EXPECT_THAT(view.textLocation->text.Utf8(), testing::HasSubstr("plasticina"));

  drive::ShowTargets(driver, {"marker_morvi_mkor1"});
  const Ref<ImageTarget> marker = Tracker::Instance().FindTarget("marker_morvi_mkor1");
  ASSERT_TRUE(marker);
  // The model is placed as a child of the marker's object, so the first child there is the sign
  // that it has appeared.
  driver.Until([&] { return marker->object->ChildCount() > 0; }, "the model over the marker");
  EXPECT_FALSE(view.reminderTarget->IsActive());
  drive::ShowTargets(driver, {});

  driver.Tap("ButtonExitChallenge");
  driver.Wait(0.2f);
  EXPECT_EQ(game.view, 0);
  // Negating the pair joined by "or" requires both to be off. A camera left running behind the
  // grid would fail here even with its view hidden.
  EXPECT_FALSE(view.IsShown() || CameraOn());
  EXPECT_EQ(game.canvasGroupGrid->alpha, 1);
}

TEST(ModelingClay, EachModelStandsOverTheMarkerAndTheSnowmanAnswersATapInTheSnow) {
  drive::AppDriver driver;
  Game& game = OpenAtTheGrid(driver);
  for (size_t i = 0; i < ClayModels().size(); ++i) {
    const std::string& slug = ClayModels()[i].slugObject3D;
    SCOPED_TRACE(slug);
    ChooseModel(driver, game, i, "ButtonAR");
    drive::ShowTargets(driver, {"marker_morvi_mkor1"});
    const Ref<ImageTarget> marker = Tracker::Instance().FindTarget("marker_morvi_mkor1");
    ASSERT_TRUE(marker);
    // An instance bears its template's name with (Clone) added, so searching by this round's slug
    // makes the wait end on the model just chosen.
    driver.Until([&] { return bool(FindObject(slug + "(Clone)")); }, slug + " over the marker");
    if (slug == "snowman") {
      // The snow is a separate instance under the marker, so it is awaited on its own after the
      // snowman.
      driver.Until([&] { return bool(marker->object->FindDeep("yeti_environment(Clone)")); },
                   "the snow round it");
      WordBehaviour& snowman = *FindObject("snowman(Clone)")->GetInChildren<WordBehaviour>();
      // The tap comes only once the idle is reached, so that a wave or hop seen afterwards is the
      // answer to the tap and not part of the snowman's entrance.
      driver.Until([&] { return snowman.anim->IsInState("snowman_idle"); }, "its idle");
      driver.Tap(snowman.object);
      driver.Wait(0.3f);
      // A tap may be answered with either movement, so both are accepted.
      EXPECT_TRUE(snowman.anim->IsInState("snowman_wave") ||
                  snowman.anim->IsInState("snowman_hop"));
    }
    drive::ShowTargets(driver, {});
    driver.Tap("ButtonExitChallenge");
    driver.Wait(0.2f);
    // The next round touches a card on the grid, which makes sense only if the camera view has
    // closed, so the test stops here when it has not.
    ASSERT_EQ(game.view, 0);
  }
  EXPECT_THAT(driver.Errors(), testing::IsEmpty());
  EXPECT_THAT(driver.Missing(), testing::IsEmpty());
}

TEST(ModelingClay, TheFinishWindowsCameraButtonIsSizedToTheScreenAndKeepsTheDepth) {
  for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
    drive::AppDriver driver({.driver = {.screen = screen}});
    Game& game = OpenAtTheGrid(driver);
    // The finish window is opened directly here, without a touch on a card or a played tutorial.
    // The choice those would have made is set by hand, and both places must name the same model.
    game.itemSelected = ClayModels().front();
    Game::objectSelected = game.itemSelected.slugObject3D;
    game.finish->DisplayWindows();
    const float width = BrinkoInfo::Instance().screenWidth;
    // Both sides follow from the width alone: a screen 1000 wide gives a button of 400 by 200,
    // whatever its height.
    EXPECT_EQ(game.finish->rectButton->Rect().Size(), Vec2(0.4f * width, 0.2f * width));
    driver.Wait(0.5f);
    // From the grid the camera view adds a level, but from here it takes the place of the finish
    // window. The depth must stay as it was, or one touch of the back button would no longer lead
    // to the same screen.
    const int depth = game.view;
    driver.Tap(game.finish->rectButton);
    EXPECT_EQ(game.view, depth);
    EXPECT_FALSE(game.finish->canvasGroup->alpha > 0);
    EXPECT_TRUE(game.viewAR->IsShown());
  }
}

}  // namespace
}  // namespace brinko::art
