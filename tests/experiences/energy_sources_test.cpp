/*
 * Plays with the energy landscape as a child would: the marker is shown, plants are tapped, and
 * particles, sounds, animator states and the blackboard are read back. The plants depend on each
 * other through the scene, because starting one stops the rest, and the last one started decides
 * which lines the blackboard tells. Waits are therefore part of the checks, as the lines follow a
 * choice only after a delay. The last test leaves the landscape for the challenge's scene.
 */
#include "experiences/catalogue/energy_sources.h"

#include <gtest/gtest.h>

#include "challenges/framework/challenge_controller.h"
#include "core/setting_keys.h"
#include "core/texts.h"
#include "experiences/effects/particles.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/find.h"
#include "platform/scene/scenes.h"
#include "platform/storage/settings.h"
#include "platform/text/text_3d.h"
#include "platform/tracking/tracker.h"
#include "tools/drive/app_driver.h"
#include "tools/drive/tracking/camera_stage.h"

namespace brinko {
namespace {

/// The app in its main scene, with the energy marker standing before the camera.
class EnergyScene : public testing::Test {
 protected:
  EnergyScene() {
    Settings::SetInt(SettingKeys::NOTIFICATION_FIRST_TIME, 1);
    app.UntilScene("Main");
    app.Until([] { return !Tracker::Instance().ActiveDatabases().empty(); }, "the databases");
    drive::ShowTargets(app, {"marker_energy_sources"}, true);
    app.Until([] { return static_cast<bool>(FindComponent<Energy_Sources>()); }, "the landscape",
              10);
    // A plain pointer that owns nothing and is good as long as the Main scene lasts. The test that
    // moves on to a challenge no longer uses it after the scene has changed.
    scene = FindComponent<Energy_Sources_Experience>().Get();
  }
  ~EnergyScene() override {
    EXPECT_EQ(app.Errors(), std::vector<std::string>());
    EXPECT_EQ(app.Missing(), std::set<std::string>());
  }

  Text Board() const { return scene->textBlackboard->text; }
  // Builds the key from its ending: "coal_1" looks up "ui_energy_sources_blackboard_coal_1". Tests
  // compare with the looked-up text, so they do not depend on its wording.
  static Text Line(const std::string& key) {
    return Texts::GetTextActivities("ui_energy_sources_blackboard_" + key);
  }
  void UntilBoard(const std::string& key, float seconds) {
    app.Until([&] { return Board() == Line(key); }, key, seconds);
  }
  // The type ends in an underscore, as "coal_" does, and the line's number follows it in the
  // blackboard's keys.
  std::string Chosen() const { return scene->energySources->idType; }

  drive::AppDriver app;
  Energy_Sources_Experience* scene = nullptr;
};

/// Whether its smoke, steam, water or glints come, with its working sound.
bool Working(const PowerPlant& plant) {
  // The check for an empty list matters, because all_of is true for no particles and a plant
  // without effects would otherwise count as working.
  const Ref<ParticlesHandler> effects = plant.object->Get<ParticlesHandler>();
  const bool emitting =
      effects && !effects->particles.empty() &&
      std::ranges::all_of(effects->particles,
                          [](const Ref<ParticleSystem>& each) { return each->IsEmitting(); });
  return emitting && plant.sounds[0]->IsPlaying() && plant.sounds[0]->clip;
}

bool Quiet(const PowerPlant& plant) {
  // Needs a plant that has a ParticlesHandler, so the turbines are judged by their speed instead.
  // This is stricter than not Working: a plant with only some particles or only its sound is
  // neither.
  const Ref<ParticlesHandler> effects = plant.object->Get<ParticlesHandler>();
  return std::ranges::none_of(effects->particles,
                              [](const Ref<ParticleSystem>& each) { return each->IsEmitting(); }) &&
         !plant.sounds[0]->IsPlaying();
}

float Speed(const Power_Wind& wind) {
  return wind.rotateObject->speed;
}

TEST_F(EnergyScene, InvitesTheChildAtFourSecondsAndTellsTwoLinesAboutTheEnergyTappedBefore) {
  // Tapped before the invitation: it still comes, and the energy's lines follow it.
  app.Tap(scene->pcoal->object);
  EXPECT_EQ(Chosen(), "coal_");
  EXPECT_TRUE(Board().IsEmpty());
  UntilBoard("touch_power_plant", 4.5f);
  UntilBoard("coal_1", 2);
  const float said = scene->energySources->sounds[0]->clip->Length();
  EXPECT_GT(said, 1);
  EXPECT_TRUE(scene->energySources->sounds[0]->IsPlaying());
  app.Wait(said - 0.3f);
  EXPECT_EQ(Board(), Line("coal_1"));
  UntilBoard("coal_2", 1.5f);

  // Two choices within the delay: only the second one's lines come.
  app.Tap(scene->pgas->object);
  app.Wait(1);
  app.Tap(scene->pnuclear->object);
  // A new choice clears the board at once, well before its own lines are due.
  EXPECT_TRUE(Board().IsEmpty());
  // Five seconds have now passed since the gas tap and four since the nuclear one. The nuclear
  // line comes between four and five seconds after its tap, so a gas line on the same delay would
  // already be on the board.
  app.Wait(4);
  EXPECT_TRUE(Board().IsEmpty());
  UntilBoard("nuclear_1", 1);
}

TEST_F(EnergyScene, ATapStartsAPlantAndStopsTheOthersButASecondTapOnlyStopsItself) {
  Power_Coal& coal = *scene->pcoal;
  Power_Gas& gas = *scene->pgas;
  app.Tap(coal.object);
  EXPECT_TRUE(Working(coal));
  EXPECT_TRUE(coal.actived);

  app.Tap(gas.object);
  EXPECT_TRUE(Working(gas));
  EXPECT_TRUE(Quiet(coal));
  // The scene stopped it, so it still counts itself on: this tap only clears that.
  EXPECT_TRUE(coal.actived);
  app.Tap(coal.object);
  EXPECT_FALSE(coal.actived);
  EXPECT_TRUE(Working(gas));
  // The tap that only cleared the coal plant's flag chose nothing, so gas is still both working
  // and chosen.
  EXPECT_EQ(Chosen(), "gas_");
  app.Tap(coal.object);
  EXPECT_TRUE(Working(coal));
  EXPECT_TRUE(Quiet(gas));
  EXPECT_EQ(Chosen(), "coal_");

  // The four turbines turn at a middle speed, each with its sound; the panels stop them.
  app.Tap("container_wind");
  EXPECT_TRUE(Quiet(coal));
  EXPECT_EQ(Chosen(), "wind_");
  ASSERT_EQ(scene->winds.size(), 4u);
  for (const Ref<Power_Wind>& wind : scene->winds) {
    // The turbines need not share one speed; each has to lie within this range.
    EXPECT_GE(Speed(*wind), 45);
    EXPECT_LE(Speed(*wind), 69);
    EXPECT_TRUE(wind->sounds[0]->IsPlaying());
    // Unlike the panels below, turbines that are turning do not count themselves on.
    EXPECT_FALSE(wind->actived);
  }
  // Kept to show that the blades really move, which a speed above zero alone would not prove.
  const Quat before = scene->winds[0]->rotateObject->object->LocalRotation();
  app.Wait(0.5f);
  EXPECT_NE(scene->winds[0]->rotateObject->object->LocalRotation(), before);

  app.Tap("container_solar");
  EXPECT_EQ(Chosen(), "solar_");
  ASSERT_EQ(scene->solars.size(), 3u);
  for (const Ref<Power_Solar>& panel : scene->solars) {
    EXPECT_TRUE(Working(*panel));
    EXPECT_TRUE(panel->actived);
  }
  for (const Ref<Power_Wind>& wind : scene->winds) {
    EXPECT_EQ(Speed(*wind), 0);
    EXPECT_FALSE(wind->sounds[0]->IsPlaying());
  }

  // The dam pours its water until it is tapped again.
  app.Tap(scene->pdam->object);
  EXPECT_TRUE(Working(*scene->pdam));
  EXPECT_TRUE(Quiet(*scene->solars[0]));
  EXPECT_EQ(Chosen(), "dam_");
  app.Tap(scene->pdam->object);
  EXPECT_TRUE(Quiet(*scene->pdam));
  // Stopping a plant by its own tap leaves it as the last choice.
  EXPECT_EQ(Chosen(), "dam_");
}

TEST_F(EnergyScene, ThePumpAndTheTidalTurbineWorkFromATapAndRestFromTheNext) {
  struct Case {
    AnimatedPlant* plant;
    const char* idle;
    const char* work;
    const char* type;
  };
  const Case cases[] = {
      {scene->ppetrol.Get(), Power_Petrol::kIdle, Power_Petrol::kPump, "petrol_"},
      {scene->ptilda.Get(), Power_Tilda::kIdle, Power_Tilda::kMove, "tilda_"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.type);
    AnimatedPlant& plant = *each.plant;
    // Tapped only from rest, so that the working state seen next is the answer to this tap.
    app.Until([&] { return plant.stateInfo.IsName(each.idle); }, "at rest", 2);
    app.Tap(plant.object);
    EXPECT_EQ(Chosen(), each.type);
    app.Until([&] { return plant.stateInfo.IsName(each.work); }, "at work", 2);
    // The sound is read one frame after the state has been reached, both here and on the way back.
    app.Step();
    EXPECT_TRUE(plant.sounds[0]->IsPlaying());
    // Still working a second later, so the state lasts until the next tap.
    app.Wait(1);
    EXPECT_TRUE(plant.stateInfo.IsName(each.work));
    app.Tap(plant.object);
    app.Until([&] { return plant.stateInfo.IsName(each.idle); }, "back at rest", 2);
    app.Step();
    EXPECT_FALSE(plant.sounds[0]->IsPlaying());
    EXPECT_EQ(Chosen(), each.type);
  }
  // Another plant's tap brings a working pump to rest.
  app.Tap(scene->ppetrol->object);
  app.Until([&] { return scene->ppetrol->stateInfo.IsName(Power_Petrol::kPump); }, "pumping", 2);
  app.Tap(scene->pnuclear->object);
  app.Until([&] { return scene->ppetrol->stateInfo.IsName(Power_Petrol::kIdle); }, "stopped", 2);
}

TEST_F(EnergyScene, TheSignOpensTheEnergyGameOrSaysKindlyThatItIsNotThereYet) {
  Energy_Sources_Button_Activity& sign = *scene->energySources->buttonActivity;
  EXPECT_EQ(sign.text->text, Texts::GetTextUI("ui_enter_challenge"));

  // Names an activity that does not exist, so the tap must change the sign's text and speak, and
  // leave both the scene and the challenge alone.
  sign.slugActivity = "NAT_VIS_Sources_Energy_Unbuilt";
  app.Tap(sign.object);
  EXPECT_EQ(sign.text->text, Texts::GetTextUI("ui_energy_sources_challenge_soon"));
  EXPECT_TRUE(sign.sounds[0]->IsPlaying());
  app.Wait(1);
  EXPECT_EQ(Scenes::Current(), "Main");
  EXPECT_FALSE(ChallengeController::Instance().challengeInitiated);

  sign.slugActivity = Energy_Sources_Button_Activity::kActivity;
  app.Tap(sign.object);
  // The chosen activity is recorded with the tap itself, before the scene has changed.
  EXPECT_EQ(ChallengeController::Instance().currentAccessInfo.slugActivity,
            "NAT_VIS_Sources_Energy_1");
  app.UntilScene("Challenge_NAT_VIS_Sources_Energy_1");
  // Lets the new scene run a while, so that errors from its start reach the fixture's check at the
  // end.
  app.Wait(2);
}

}  // namespace
}  // namespace brinko
