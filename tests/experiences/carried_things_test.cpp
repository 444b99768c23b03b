#include <gtest/gtest.h>

#include <string>

#include "book_page.h"
#include "content/content_lookup.h"
#include "core/app_modes.h"
#include "core/brinko_info.h"
#include "experiences/catalogue/magic_simple.h"
#include "experiences/catalogue/maracas.h"
#include "experiences/catalogue/sun.h"
#include "experiences/effects/particles.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/render/particle_system.h"
#include "platform/scene/object_template.h"

namespace brinko {
namespace {

/// Things whose behaviour comes with them, seen through the real tracker and tapped on the
/// screen.
class CarriedThings : public BookPage {
 protected:
  /// A copy of a template of the app's own on the page found last, beside what the page brings.
  Object& PutOnPage(const std::string& path, float scale, Vec3 position) {
    const Asset<ObjectTemplate> model = LoadBuiltIn<ObjectTemplate>(path);
    if (!model) throw std::runtime_error("no template " + path);
    Object& copy = model->Instantiate(BrinkoDataTrackable::Instance().currentTrackableBehaviour);
    copy.SetLocalScale(scale);
    copy.SetLocalPosition(position);
    app.Step(2);
    return copy;
  }
  /// The page of the WYJ20 book with the sheep, through the real tracker.
  void ShowPage() {
    AppModes::Instance().appType = APPTYPE::TQ;
    AppModes::Instance().ARDisplay = ARDISPLAY::BOOKS;
    AppModes::Instance().tqMode = TQMODE::WYJ20;
    MainSceneLink::Instance().trackablesNeeded.Emit();
    app.Wait(3);
    drive::ShowTargets(app, {kPage});
    app.Until([] { return static_cast<bool>(Gen().character); }, "the page's sheep", 10);
  }
  static constexpr char kPage[] = "marker_wyj20_story_sheep";
  static std::string Playing(const Experience& thing) {
    const Ref<AudioSource>& source = thing.sounds.at(0);
    return source->IsPlaying() && source->clip ? source->clip->Name() : "";
  }
  static bool SpaceShown() {
    const Ref<Object> space = BrinkoInfo::Instance().spaceBackground;
    return space && space->IsActiveSelf();
  }
};

TEST_F(CarriedThings, MaracasTappedAtRestShakeTheirRhythmOnceUnderNotesAndTakeNoTapMeanwhile) {
  PlaceOnPage("maracas", {"obj/prefabs/maracas"});
  Maracas& maracas = *Gen().character->GetInChildren<Maracas>();
  const Ref<MusicNotes> notes = maracas.object->GetInChildren<MusicNotes>();
  ASSERT_TRUE(notes);
  for (int round = 0; round < 2; ++round) {
    app.Until([&] { return maracas.anim->IsInState("new_state"); }, "rest", 6);
    app.Wait(0.5f);
    EXPECT_EQ(Playing(maracas), "");
    app.Tap(maracas.object);
    app.Step(4);
    ASSERT_TRUE(maracas.anim->IsInState("maraca_moving"));
    EXPECT_EQ(Playing(maracas), "maracas_playing");
    EXPECT_TRUE(notes->object->Get<ParticleSystem>()->IsEmitting());
    // A tap while they shake neither starts them again nor restarts the rhythm.
    app.Wait(1);
    const float into = maracas.anim->CurrentState().normalizedTime;
    app.Tap(maracas.object);
    app.Step(2);
    EXPECT_GT(maracas.anim->CurrentState().normalizedTime, into);
    EXPECT_EQ(Playing(maracas), "maracas_playing");
  }
}

TEST_F(CarriedThings, TheSunOfTheSFaceBringsSpaceWhileItsFaceIsInViewAndTakesItAwayAtOnce) {
  // On the M face of the cubes, so that the S face's own word, which brings space too, is away when
  // the face is.
  AppModes& modes = AppModes::Instance();
  modes.tqMode = TQMODE::None;
  modes.appType = APPTYPE::BRINKO;
  modes.ARDisplay = ARDISPLAY::CUBES;
  MainSceneLink::Instance().trackablesNeeded.Emit();
  app.Wait(3);
  constexpr char kOther[] = "cube_03_letter_m";
  drive::ShowTargets(app, {kOther});
  app.Until([] { return Gen().wordFinish && Gen().character; }, "the M face's word", 10);
  Sun& sun = *PutOnPage("Prefabs/Cube 4/Sun", 0.35f, {0.45f, 0.2f, 0}).Get<Sun>();
  EXPECT_EQ(sun.nameTrackable, "cube_04_letter_s");
  app.Wait(1);
  EXPECT_FALSE(sun.showSpace);
  EXPECT_FALSE(SpaceShown());
  for (int time = 0; time < 2; ++time) {
    drive::ShowTargets(app, {kOther, "cube_04_letter_s"});
    app.Until([&] { return sun.showSpace; }, "space", 5);
    EXPECT_TRUE(SpaceShown());
    drive::ShowTargets(app, {kOther});
    app.Until([&] { return !sun.showSpace; }, "no space", 5);
    EXPECT_FALSE(SpaceShown());
  }
}

TEST_F(CarriedThings, TheStarWandSaysItsMagicAndSparklesForThreeSecondsFromEachTap) {
  ShowPage();
  MagicSimple& wand =
      *PutOnPage("Prefabs/Elements/Magic_Wand", 0.4f, {-0.42f, 0, 0.15f}).Get<MagicSimple>();
  ASSERT_TRUE(wand.ps);
  EXPECT_EQ(wand.ps->object.Get(), &wand.object->Child(1));
  EXPECT_FALSE(wand.ps->IsEmitting());
  app.Tap(wand.object);
  app.Step(2);
  EXPECT_TRUE(Playing(wand).starts_with("magic_effect_")) << Playing(wand);
  EXPECT_TRUE(wand.ps->IsEmitting());
  // A second tap sounds again, and the first tap's wait still ends the sparkles.
  app.Wait(2);
  app.Tap(wand.object);
  app.Step(2);
  EXPECT_TRUE(Playing(wand).starts_with("magic_effect_"));
  app.Wait(1.1f);
  EXPECT_FALSE(wand.ps->IsEmitting());
  app.Wait(2.5f);
  EXPECT_FALSE(wand.ps->IsEmitting());
}

}  // namespace
}  // namespace brinko
