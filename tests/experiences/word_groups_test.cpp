/*
 * Plays whole scenes of the catalogue through the app, on book pages and on a cube's face, and
 * checks what they say, show and do when tapped. Group scenes are placed on a page that the
 * tracker has found, and their controller is then looked up under the node "Group". The windsurfer
 * comes from her own targets instead, so her tests use the plain page fixture. Taps go through the
 * app driver, and the tests wait for named animator states, with a time limit, before they tap
 * again.
 */
#include "experiences/catalogue/word_groups.h"

#include <gtest/gtest.h>

#include "ar/brinko_ar_controller.h"
#include "ar/brinko_data_trackable.h"
#include "book_page.h"
#include "challenges/widgets/touch/canvas_joystick.h"
#include "core/texts.h"
#include "experiences/catalogue/turtle.h"
#include "experiences/catalogue/windsurf.h"
#include "experiences/effects/water_cube.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/find.h"

namespace brinko {
namespace {

/// A page of the WYJ20 book, found by the real tracker, that then shows a group scene in place
/// of its own sheep, as a page that names the scene would.
class WordGroup : public BookPage {
 protected:
  // Places the scene and returns the first T under its group. Since it returns a reference, a
  // scene without one throws with its slug instead of giving null.
  template <class T>
  T& Place(const char* slug, std::vector<std::string> bundles) {
    PlaceOnPage(slug, std::move(bundles));
    T* found = FindObject("Group")->GetInChildren<T>().Get();
    if (!found) throw std::runtime_error(std::string("no controller in ") + slug);
    return *found;
  }

  // Names what the first source is saying now; a clip that has ended reads as an empty string, the
  // same as no clip.
  static std::string Said(const Experience& scene) {
    const AudioSource& source = *scene.sounds.at(0);
    return source.clip && source.IsPlaying() ? source.clip->Name() : "";
  }
};

TEST_F(WordGroup, TheSheepBecomeAFlockAndOneSheepAgainAtEachTap) {
  SheepNoun& scene = Place<SheepNoun>(
      "sheep_noun", {"obj/prefabs/sheep", "obj/names/*/sheep", "obj/names/*/flock"});
  const SheepNounExperience& experience = *scene.sne;
  ASSERT_EQ(experience.sheeps.size(), 5u);
  std::vector<float> sizes;
  for (const Ref<Object>& sheep : experience.sheeps) {
    EXPECT_FALSE(sheep->IsActive());
    // The sizes are noted while the flock is still hidden, to compare with them after each tap.
    sizes.push_back(sheep->LocalScale().x);
    EXPECT_GE(sizes.back(), 0.5f);
    EXPECT_LE(sizes.back(), 0.7f);
  }
  for (const bool flock : {true, false, true}) {
    app.Tap(scene.object);
    app.Step(2);
    EXPECT_EQ(scene.aux, flock);
    for (size_t k = 0; k < 5; ++k) {
      EXPECT_EQ(experience.sheeps[k]->IsActive(), flock);
      // Exact equality is meant: showing or hiding the flock must not draw new sizes.
      EXPECT_EQ(experience.sheeps[k]->LocalScale().x, sizes[k]);
    }
    EXPECT_EQ(scene.pg->word->GetInChildren<AudioSource>()->clip->Name(),
              flock ? "sheep_colective_noun" : "sheep_individual_noun");
    app.Wait(1);
  }
}

TEST_F(WordGroup, TheGiraffeSaysItsTwoLinesInTurnAndMovesFromRest) {
  GiraffeTall& scene =
      Place<GiraffeTall>("giraffe_tall", {"obj/prefabs/giraffe", "obj/names/*/tall_f"});
  EXPECT_EQ(Said(scene), "gt_0");
  ASSERT_TRUE(scene.giraffe);
  app.Wait(3);
  // The opening line gt_0 is not repeated; the taps alternate between the other two, beginning
  // with gt_2.
  for (const char* line : {"gt_2", "gt_1", "gt_2"}) {
    // The giraffe must be back at rest before each tap, or the check below could pass on the
    // previous tap's move.
    app.Until([&] { return scene.giraffe->anim->IsInState("giraffe_idle"); }, "rest", 10);
    app.Tap(scene.object);
    app.Step();
    EXPECT_EQ(Said(scene), line);
    app.Step(20);
    EXPECT_FALSE(scene.giraffe->anim->IsInState("giraffe_idle"));
  }
}

TEST_F(WordGroup, OnlyTheFirstDuckPushesTheWaterAndEachDuckTakesTurnsAtItsTwoMoves) {
  Place<Experience>("ducks", {"obj/names/*/ducks"});
  // This controller sits on the target's own object, not under the group, so Place is asked only
  // for a plain Experience.
  const DucksExperience& experience = *Gen().object->Get<DucksExperience>();
  const WaterCube& water = *FindObject("Group")->GetInChildren<WaterCube>();
  ASSERT_EQ(water.obstacles.size(), 1u);
  EXPECT_EQ(water.obstacles[0], experience.controller);
  EXPECT_EQ(experience.sounds.size(), 3u);
  WordBehaviour& duck = *experience.controller->Get<WordBehaviour>();
  const Ref<Object> wings = experience.controller->FindDeep("animal_duck_wings");
  ASSERT_TRUE(wings);
  EXPECT_FALSE(wings->IsActiveSelf());
  std::vector<std::string> moves;
  for (int tap = 0; tap < 4; ++tap) {
    app.Until([&] { return duck.anim->IsInState("duck_idle"); }, "rest", 10);
    app.Tap(duck.object);
    app.Step(15);
    EXPECT_TRUE(duck.sounds.at(0)->IsPlaying());
    EXPECT_TRUE(duck.sounds.at(0)->clip->Name().starts_with("effect_duck_"));
    // Any state other than duck_rotate is noted as a dive.
    moves.push_back(duck.anim->IsInState("duck_rotate") ? "rotate" : "dive");
  }
  // Which move comes first is left open: rotate, dive, rotate, dive passes, and so does the
  // reverse.
  EXPECT_NE(moves[0], moves[1]);
  EXPECT_EQ(moves[0], moves[2]);
  EXPECT_EQ(moves[1], moves[3]);
}

TEST_F(WordGroup, TheTableKnocksTheChairsScootAndTheCowSaysHerName) {
  TableChairs& room = Place<TableChairs>("table_chairs", {"obj/names/*/table_chairs"});
  EXPECT_EQ(Said(room), "table_chairs");
  const Ref<Object> chair = FindObject("Group")->Find("chair(Clone)");
  ASSERT_TRUE(chair);
  WordBehaviour& scoots = *chair->Get<WordBehaviour>();
  app.Tap(chair);
  app.Step(10);
  // The clip's name is read without asking whether it still plays, so a short sound that has ended
  // does not fail the test.
  EXPECT_EQ(scoots.sounds.at(0)->clip->Name(), "chair_move");
  EXPECT_TRUE(scoots.anim->IsInState("chair_move"));

  CowNotebook& notebook = Place<CowNotebook>("cow_notebook", {});
  EXPECT_FALSE(Gen().word);
  app.Wait(2.2f);
  EXPECT_EQ(Said(notebook), "cow_name");
}

TEST_F(WordGroup, TheTurtleWalksOnceItsFirstLineHasBegunAndItsSecondFollows) {
  TurtleSand& sand = Place<TurtleSand>("turtle_sand", {"obj/names/*/turtle_sand"});
  EXPECT_EQ(sand.ai->Name(), "turtle_sand_1");
  app.Wait(1.2f);
  EXPECT_TRUE(sand.turtle->anim->IsInState("turtle_walk"));
  // The length is taken from the first line before the wait starts, as ai holds another clip
  // afterwards. Four seconds more leave room for the second line to follow.
  app.Wait(LengthOf(sand.ai) + 4);
  EXPECT_EQ(sand.ai->Name(), "turtle_sand_2");
}

TEST_F(BookPage, TheWindsurferOnHerFaceSailsRoundAtATapFromRestOnly) {
  drive::ShowTargets(app, {"cube_05_letter_w"});
  app.Until([] { return Gen().wordFinish && Gen().character; }, "the windsurfer", 10);
  Windsurf& board = *Gen().character->GetInChildren<Windsurf>();
  ASSERT_TRUE(board.anim);
  ASSERT_TRUE(board.foam_ps);
  // On the cube's face she has no joystick and answers to taps; her page, in the next test, brings
  // one.
  EXPECT_FALSE(CanvasJoystick::instance);
  EXPECT_FALSE(board.foam_ps->IsEmitting());
  app.Tap(board.object);
  app.Wait(0.5f);
  EXPECT_TRUE(board.anim->IsInState(Windsurf::kSailing));
  EXPECT_TRUE(board.foam_ps->IsEmitting());
  // A tap while it sails asks for nothing more: once round, it stays at rest.
  app.Tap(board.object);
  app.Until([&] { return board.anim->IsInState(Windsurf::kIdle); }, "rest again", 10);
  // A tap remembered from the sailing would start another round within this second.
  app.Wait(1);
  EXPECT_TRUE(board.anim->IsInState(Windsurf::kIdle));
  EXPECT_FALSE(board.foam_ps->IsEmitting());
  EXPECT_EQ(Gen().letterScript->sounds.size(), 3u);
}

TEST_F(BookPage, TheWindsurferIsSteeredToTheLettersOfHerPageAndCollectsThem) {
  Show(TQMODE::VKT56, "marker_vkt56_windsurf_joystic");
  ASSERT_TRUE(CanvasJoystick::instance);
  Windsurf& board = *Gen().character->GetInChildren<Windsurf>();
  const Ref<Object> page = Gen().object;
  for (const char* name : {"a", "b", "c", "d", "e", "f", "Windsurf_Buoy (3)"})
    EXPECT_TRUE(page->Find(name)) << name;
  const Vec3 start = board.object->LocalPosition();
  // Towards the d, on the right of the page.
  const Ref<Object> stick = CanvasJoystick::instance->stick;
  // The drag is measured from the stick's centre on the screen, so 60 to the right is a pure
  // sideways push.
  const Vec2 centre = drive::AppDriver::PointOn(stick);
  app.Press(centre);
  app.MoveTo(centre + Vec2(60, 0), 0.2f);
  // The stick stays pressed during this wait, so she keeps sailing until the d is gone from the
  // page or 40 seconds have passed.
  app.Until([&] { return !page->Find("d"); }, "the d collected", 40);
  app.Release();
  EXPECT_GT(glm::distance(board.object->LocalPosition(), start), 0.5f);
  // The letter a lies off her course and must remain: collecting one letter does not clear the
  // others.
  EXPECT_TRUE(page->Find("a"));
  Gen().character->Destroy();
  // The steps let the destruction run its course before the controller's flag is read.
  app.Step(2);
  EXPECT_FALSE(BrinkoARController::Instance()->objectCreated);
}

}  // namespace
}  // namespace brinko
