/*
 * Checks two colour mixing activities, first as tables of colours and then as running games. The
 * table tests compare what Variants(), ColorTypes and ColorObject say with each other. The play
 * tests build an AppDriver, wrap it in a Play, enter an activity by its slug and hold a reference
 * to the live Game, whose fields they read between steps of the driver. Splashed measures by
 * pixels what one of them needs to see. Several tests first demand a minimum of things shown,
 * because their loops would pass on an empty pool.
 */
#include "games/comparing/color_mixer/color_mixer.h"

#include <gmock/gmock.h>

#include "content/vfs.h"
#include "core/country.h"
#include "core/texts.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/camera.h"
#include "platform/render/frame.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/screen.h"
#include "platform/ui/queries.h"
#include "theme/view_3d.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::color_mixer {
namespace {

using colormix::ColorCategory;
using colormix::ColorName;
using colormix::ColorObject;
using colormix::ColorTypes;
using colormix::Paint;
using drive::LoggedAnswer;
using testing::ElementsAre;
using Game = Challenge_VIS_MAT_Color_Mixer;

// Summing the booleans counts the pool colours that mix into a target, so a pool that offers a
// third ingredient fails as surely as one that lacks the second.
TEST(ColorMixer, EveryColourToFindMixesFromExactlyTwoOfTheBucketsOffered) {
  for (const Variant& variant : Variants()) {
    ColorTypes table;
    for (const colormix::Paint& target : table.Of(variant.toFind)) {
      int mixing = 0;
      for (const ColorName name : variant.pool) {
        // A fresh ColorObject is made for each name, so the match has to rest on which colour it
        // is, not on which object holds it.
        mixing += ColorObject(name).MixesInto(*target);
      }
      EXPECT_EQ(mixing, 2) << variant.slug << " " << target->GetColorName(true);
    }
  }
  // Red carries no mix. blue_purple takes blue and purple as its parts and refuses red: only
  // direct parts count, and red gets into that colour only by way of purple.
  EXPECT_FALSE(ColorObject(ColorName::red).mix);
  EXPECT_TRUE(ColorObject(ColorName::blue).MixesInto(ColorObject(ColorName::blue_purple)));
  EXPECT_TRUE(ColorObject(ColorName::purple).MixesInto(ColorObject(ColorName::blue_purple)));
  EXPECT_FALSE(ColorObject(ColorName::red).MixesInto(ColorObject(ColorName::blue_purple)));
}

TEST(ColorMixer, PurpleIsNamedForChileAndMatchedAsPurpleEverywhere) {
  const drive::AppDriver driver;
  const ColorObject purple(ColorName::purple);
  Country::Set("CL");
  // GetColorName(false) follows the country in force and GetColorName(true) does not: under CL
  // they give purple_cl and purple. Texts, clips and bucket names in these tests go by the first,
  // recorded answers by the second.
  EXPECT_EQ(purple.GetColorName(false), "purple_cl");
  EXPECT_EQ(purple.GetColorName(true), "purple");
  EXPECT_TRUE(purple.MixesInto(ColorObject(ColorName::red_purple)));
  // The object was made before either country was set, so its name has to be worked out at each
  // call and not kept from construction.
  Country::Set("MX");
  EXPECT_EQ(purple.GetColorName(false), "purple");
  // Two tables never share a colour.
  EXPECT_NE(ColorTypes().primary[0], ColorTypes().primary[0]);
}

// Every colour that either mixer offers or asks for has its word and its clip, in each language and
// for each country, Chile's purple included: no row of theirs is asked in silence.
TEST(ColorMixer, EveryColourOfBothMixersIsWrittenAndSaidInEachLanguageAndCountry) {
  // Each pair ties the code that the driver starts with to the enum value that the text lookup
  // takes. Both must name the same language, or texts would be looked up in one that is not
  // running.
  const std::pair<const char*, LANGUAGE> kLanguages[] = {
      {"ES", LANGUAGE::ES}, {"EN", LANGUAGE::EN}, {"PT", LANGUAGE::PT}};
  for (const auto& [name, language] : kLanguages) {
    drive::AppDriver driver{{.language = name}};
    for (const Variant& variant : Variants()) {
      drive::EnterActivity(driver, std::string(variant.slug));
      // Taken once the activity has been entered, and used only until ReturnToMain leaves it.
      const VFS sounds = kit::SoundLookup();
      ColorTypes table;
      std::vector<const ColorObject*> colours;
      for (const colormix::Paint& paint : table.Of(variant.toFind))
        colours.push_back(&*paint);
      // The list of colours holds bare addresses, so this vector must keep its size once they are
      // taken: growing would move its elements and leave the pointers dangling.
      std::vector<ColorObject> offered(variant.pool.begin(), variant.pool.end());
      for (const ColorObject& paint : offered)
        colours.push_back(&paint);
      for (const char* country : {"", "CL", "MX", "CO", "AR", "BR"}) {
        Country::Set(country);
        for (const ColorObject* colour : colours) {
          // Built inside the country loop because the name can change with the country: under CL,
          // purple asks for cmix_purple_cl, which needs a text and a clip of its own.
          const std::string key = "cmix_" + colour->GetColorName(false);
          SCOPED_TRACE(fmt::format("{} {} {}", variant.slug, country, key));
          EXPECT_TRUE(Texts::Find(TextTable::Activities, key, language));
          EXPECT_TRUE(sounds.Get<AudioClip>(key));
        }
      }
      // Country::Set is static, so BR, the last one tried, would otherwise still be set when the
      // next variant is entered.
      Country::Set("");
      drive::ReturnToMain(driver);
    }
  }
}

TEST(ColorMixer, ADropIsRecordedUnderTheColourToMakeAndEverySecondThingOfTheHuntWearsIt) {
  drive::AppDriver driver;
  drive::Play play(driver, "VIS_MAT_Color_Mixer_1", true);
  drive::EnterActivity(driver, "VIS_MAT_Color_Mixer_1");
  const Game& game = play.Find<Game>();
  const std::vector<LoggedAnswer> answers = drive::AnswerOnce(play);
  // Read after the answer, so the check also needs currentColor to stay the same through one wrong
  // and one right drop.
  const std::string target = game.currentColor->GetColorName(true);
  EXPECT_THAT(answers, ElementsAre(LoggedAnswer{"UAC_CMIX1", target, 2, 1}));

  drive::PlayUntil(play, [&] { return game.hunting; }, "the hunt");
  driver.Wait(14.5f);
  int shown = 0;
  int wearing = 0;
  for (const Ref<MovingObj>& thing : game.objectsPool) {
    if (!thing->object->IsActiveSelf()) continue;
    ++shown;
    // Paints compare by identity, as the check on two tables above shows: a thing counts only if
    // it holds the very paint that is asked for, not one that looks the same.
    wearing += thing->colorObject == game.currentColor;
    // What the child sees there is its 3D solid, in its colour.
    ASSERT_TRUE(thing->model && thing->model->IsActive());
    for (const Ref<MeshRenderer>& mesh : thing->model->GetAllInChildren<MeshRenderer>())
      EXPECT_EQ(mesh->GetMaterial()->color, thing->colorObject->color);
  }
  // Without a minimum, 0 == 0 / 2 would pass with nothing on screen. The half is rounded down: of
  // 11 things shown, 5 must wear the target, so the odd one out has another colour.
  EXPECT_GE(shown, 10);
  EXPECT_EQ(wearing, shown / 2);
}

TEST(ColorMixer, TheTertiaryMixerRecordsADropUnderTheColourToMakeOnItsOwnCard) {
  drive::AppDriver driver;
  drive::Play play(driver, "VIS_MAT_Color_Mixer_2", true);
  drive::EnterActivity(driver, "VIS_MAT_Color_Mixer_2");
  const Game& game = play.Find<Game>();
  const std::vector<LoggedAnswer> answers = drive::AnswerOnce(play);
  EXPECT_THAT(answers,
              ElementsAre(LoggedAnswer{"UAC_CMIX2", game.currentColor->GetColorName(true), 2, 1}));
}

TEST(ColorMixer, EachBucketIsAPailOfItsPaintAndTheMixingPailFillsWithWhatIsPoured) {
  drive::AppDriver driver;
  drive::Play play(driver, "VIS_MAT_Color_Mixer_2", false);
  drive::EnterActivity(driver, "VIS_MAT_Color_Mixer_2");
  const Game& game = play.Find<Game>();
  // The buckets are dealt some time after the activity opens. The wait ends at the first one, and
  // the count below then expects all six to be there already.
  ASSERT_TRUE(driver.WaitFor([&] { return !game.buckets->Dealt().empty(); }, 60));
  ASSERT_EQ(Count(game.buckets->Dealt()), 6);
  for (const Ref<Object>& bucket : game.buckets->Dealt()) {
    // A bucket is named after its paint in the country's wording, and that name is how the test
    // gets from the object on screen back to the paint it should show.
    const auto paint = std::ranges::find_if(game.colorsOptionsPool, [&](const Paint& each) {
      return each->GetColorName(false) == bucket->name;
    });
    ASSERT_NE(paint, game.colorsOptionsPool.end()) << bucket->name;
    const std::vector<Ref<MeshRenderer>> meshes =
        bucket->Find("View")->Get<theme::View3D>()->Stage().GetAllInChildren<MeshRenderer>();
    ASSERT_FALSE(meshes.empty());
    for (const Ref<MeshRenderer>& mesh : meshes)
      EXPECT_EQ(mesh->GetMaterial()->color, (*paint)->color) << bucket->name;
  }
  EXPECT_EQ(game.emptyBucket->Fill(), 0);
  drive::AnswerOnce(play);
  // The level is read 4 seconds after the drop, as an earlier look might catch the paint while it
  // is still rising.
  driver.Wait(4);
  // The first right paint fills half the pail, in its own colour.
  EXPECT_FLOAT_EQ(game.emptyBucket->Fill(), 0.5f);
  // Equality alone would also hold if mesh and target were both still white, so the next check
  // rules white out.
  EXPECT_EQ(game.emptyBucket->paintMesh->GetMaterial()->color, game.emptyBucket->targetColor);
  EXPECT_NE(game.emptyBucket->targetColor, kWhite);
}

/// The pixels of an area of the screen that the splashes paint: those that change when they are
/// hidden.
int Splashed(const Game& game, const Rect& area) {
  // Draws first, so that the splashes' latest state is what gets grabbed, and copies the pixels,
  // because the handle to the texture ends with the lambda.
  const auto grab = [] {
    Frame::Draw();
    const Asset<Texture> shot = Frame::Grab();
    return std::pair{shot->Width(), std::vector(shot->Pixels().begin(), shot->Pixels().end())};
  };
  const auto [width, with] = grab();
  // The driver is not stepped between the two grabs, so nothing else in the game moves and a pixel
  // that differs is owed to the splashes.
  for (const Ref<Image>& splash : game.splashes)
    splash->object->SetActive(false);
  const auto without = grab().second;
  // Every splash is switched on again, whatever it was before, so this is to be called while all
  // of them show. The caller sees to that by waiting for the last one to reach full size.
  for (const Ref<Image>& splash : game.splashes)
    splash->object->SetActive(true);
  int painted = 0;
  for (int y = std::max(0, int(area.min.y)); y < int(area.Max().y); ++y) {
    // x has to stop at the width, or the index would run into the next row: with a width of 100, x
    // = 100 and y = 2 would read pixel 300, the start of row 3. Rows beyond the top are dropped by
    // the size check on the index.
    for (int x = std::max(0, int(area.min.x)); x < std::min(width, int(area.Max().x)); ++x) {
      const size_t at = size_t(x + y * width);
      if (at < with.size() && with[at] != without[at]) ++painted;
    }
  }
  return painted;
}

TEST(ColorMixer, ColoursShownLargeSplashAboveTheirPailLeavingItsShapeAndTheirNameClear) {
  for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
    SCOPED_TRACE(screen.units);
    drive::AppDriver driver({.driver = {.screen = screen}});
    drive::Play play(driver, "VIS_MAT_Color_Mixer_1", false);
    drive::EnterActivity(driver, "VIS_MAT_Color_Mixer_1");
    const Game& game = play.Find<Game>();
    // The three colours of the introduction, and the first one made.
    for (int shown = 0; shown < 4; ++shown) {
      drive::PlayUntil(
          play,
          [&] {
            const Ref<Object> last = game.splashes.back()->object;
            return last->IsActive() && last->LocalScale().x >= 0.999f;
          },
          "splashes");
      SCOPED_TRACE(game.uiTextColorName->text.Utf8());
      // Splashed in its own colour, a pail seen through a splash round it has no shape: the
      // splashes rise from its mouth, and leave its lower half clear, and its name above them.
      Rect pail = Ui::ScreenRect(*game.bigBucket);
      // Halving the height leaves min.y where it is, and y grows upwards, so the lower half
      // remains: a pail from 100 to 300 becomes 100 to 200.
      pail.size.y /= 2;
      EXPECT_EQ(Splashed(game, pail), 0);
      EXPECT_EQ(Splashed(game, Ui::ScreenRect(*game.uiTextColorName->object)), 0);
      // And they are there to see, above it.
      EXPECT_GT(Splashed(game, {Vec2(0), Screen::Size()}), 1000);
      // Waits until the splashes are gone, or the next round would find the same ones still at
      // full size and count one colour twice.
      drive::PlayUntil(
          play, [&] { return !game.splashes.back()->object->IsActive(); }, "splashes gone");
    }
  }
}

TEST(ColorMixer, TheThingsOfTheHuntPassBelowItsClockAndScoreOnBothScreens) {
  for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
    for (const char* slug : {"VIS_MAT_Color_Mixer_1", "VIS_MAT_Color_Mixer_2"}) {
      SCOPED_TRACE(testing::Message() << slug << " " << screen.units);
      drive::AppDriver driver({.driver = {.screen = screen}});
      drive::Play play(driver, slug, false);
      drive::EnterActivity(driver, slug);
      const Game& game = play.Find<Game>();
      drive::PlayUntil(play, [&] { return game.hunting; }, "the hunt");
      std::vector<Rect> badges;
      // The label's parent is measured, so that the whole badge counts and not its digits alone.
      // The badges are measured once, so they must be in view as the hunt starts and stay where
      // they are.
      for (const Ref<Label>& label : {game.uiTextTime, game.uiTextScore})
        badges.push_back(*drive::SeenRect(*label->object->Parent()));
      // Forty looks, half a second apart, sample 20 seconds of the hunt, each against the boxes of
      // the single meshes and not one box round the whole thing.
      for (int look = 0; look < 40; ++look) {
        driver.Wait(0.5f);
        for (const Ref<MovingObj>& thing : game.objectsPool) {
          if (!thing->object->IsActiveSelf()) continue;
          for (const Rect& drawn : drive::MeshBoxes(*thing->model)) {
            for (const Rect& badge : badges)
              ASSERT_FALSE(drawn.Overlaps(badge)) << "at " << look / 2.0f << " s";
          }
        }
      }
    }
  }
}

// Software GL pays for every pixel of a view that is painted again: each thing of the hunt has a
// picture of its own, which moves with it. A solid is painted as it comes; an animal's idle goes
// on, its poses painted at a quarter of the frames.
TEST(ColorMixer, TheHuntsThingsAreNotPaintedAgainAsTheyMoveButAnAnimalsIdleGoesOn) {
  for (const char* slug : {"VIS_MAT_Color_Mixer_1", "VIS_MAT_Color_Mixer_2"}) {
    SCOPED_TRACE(slug);
    drive::AppDriver driver;
    drive::Play play(driver, slug, false);
    drive::EnterActivity(driver, slug);
    const Game& game = play.Find<Game>();
    drive::PlayUntil(play, [&] { return game.hunting; }, "the hunt");
    driver.Wait(20);
    // The driver draws only when asked: this frame paints all that is shown.
    Frame::Draw();
    std::vector<Ref<MovingObj>> shown;
    int64_t pictures = 0;
    for (const Ref<MovingObj>& thing : game.objectsPool) {
      if (!thing->object->IsActiveSelf()) continue;
      shown.push_back(thing);
      const Vec2 size = thing->view->GetCamera().target->Size();
      // The sum is what it costs to paint each thing's picture once, in pixels. The limits at the
      // end of the test are multiples of it.
      pictures += static_cast<int64_t>(size.x * size.y);
    }
    ASSERT_GE(Count(shown), 8);
    // A pose is the world matrix of each mesh of the model. A thing's travel across the screen
    // leaves these alone, as the solids show by moving with no pose changed, so a difference means
    // animation.
    const auto pose = [](const MovingObj& thing) {
      std::vector<Mat4> parts;
      for (const Ref<MeshRenderer>& mesh : thing.model->GetAllInChildren<MeshRenderer>())
        parts.push_back(mesh->object->WorldMatrix());
      return parts;
    };
    std::vector<Vec2> places;
    std::vector<std::vector<Mat4>> poses;
    for (const Ref<MovingObj>& thing : shown) {
      places.push_back(drive::SeenRect(*thing->object)->Center());
      poses.push_back(pose(*thing));
    }
    // A second, in which one more thing comes.
    int64_t painted = 0;
    for (int frame = 0; frame < 60; ++frame) {
      driver.Step();
      Frame::Draw();
      // LastStats tells of the latest frame only, so it is read after each Draw and added up.
      painted += Frame::LastStats().viewPixelsDrawn;
    }
    int moved = 0;
    int idling = 0;
    for (size_t at = 0; at < shown.size(); ++at) {
      // A thing that has left is counted neither as moved nor as idling. The second mixer still
      // expects idling to equal the full count, so there none may leave within the second.
      if (!shown[at]->object->IsActiveSelf()) continue;
      moved += glm::distance(drive::SeenRect(*shown[at]->object)->Center(), places[at]) > 2;
      idling += pose(*shown[at]) != poses[at];
    }
    EXPECT_GE(moved, Count(shown) / 2);
    if (std::string_view(slug) == "VIS_MAT_Color_Mixer_1") {
      EXPECT_EQ(idling, 0);
      // Room for three average pictures in 60 frames: with 10 things of 10,000 pixels the limit is
      // 30,000, while painting them all at every frame would take 6,000,000.
      EXPECT_LT(painted, pictures / Count(shown) * 3);
    } else {
      EXPECT_EQ(idling, Count(shown));
      // A quarter of 60 frames is 15 paintings of each picture. The limits stand on either side of
      // it, at fewer than 20 and more than 10, so both a repaint at every frame and a frozen idle
      // fail.
      EXPECT_LT(painted, pictures * 60 / 3);
      EXPECT_GT(painted, pictures * 60 / 6);
    }
  }
}

TEST(ColorMixer, TheAnimalsOfTheTertiaryHuntAreDrawnWithTheFacetsTheirSizeNeeds) {
  // Some thirty of them at once, each about a third of the screen's width: a frame of the hunt
  // drew over 200,000 triangles, and software GL took longer than a frame for them.
  for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
    drive::AppDriver driver({.driver = {.screen = screen}});
    drive::Play play(driver, "VIS_MAT_Color_Mixer_2", false);
    drive::EnterActivity(driver, "VIS_MAT_Color_Mixer_2");
    const Game& game = play.Find<Game>();
    drive::PlayUntil(play, [&] { return game.hunting; }, "the hunt");
    driver.Wait(30);
    int shown = 0;
    for (const Ref<MovingObj>& thing : game.objectsPool) {
      // Every thing in the pool is weighed, shown or not. The mesh data lists three corners for
      // each triangle, hence the division by 3.
      int triangles = 0;
      for (const Ref<MeshRenderer>& mesh :
           thing->model->GetAllInChildren<MeshRenderer>(Search::All))
        triangles += Count(mesh->mesh->Data().triangles) / 3;
      EXPECT_LT(triangles, 5000) << thing->model->name;
      shown += thing->object->IsActiveSelf();
    }
    // The frame's limit means something only with many animals in view. At 20 of them, 90,000
    // triangles leave 4,500 each, which is tighter than the 5,000 allowed to a single model.
    ASSERT_GE(shown, 20);
    driver.Step();
    Frame::Draw();
    EXPECT_LT(Frame::LastStats().triangles, 90000) << shown << " animals in view";
  }
}

}  // namespace
}  // namespace brinko::color_mixer
