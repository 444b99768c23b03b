#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "content/async_experience_loader.h"
#include "hubs/pets/morvi_pets_info.h"
#include "hubs/pets/pet_realistic.h"
#include "hubs/pets/pet_realistic_bath.h"
#include "platform/animation/animator.h"
#include "platform/assets/resources.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/scene/find.h"
#include "platform/scene/object_template.h"
#include "theme/theme.h"
#include "tools/drive/app_driver.h"
#include "tools/drive/tracking/camera_stage.h"

namespace brinko {
namespace {

class Pets : public testing::Test {
 protected:
  void SetUp() override { driver.UntilScene("Main"); }

  /// In a scene of its own, at the size that it has on its marker.
  PetRealistic& Place(const std::string& slug) {
    Scenes::Register("Yard", [](Scene& scene) {
      theme::AddBackdrop(scene, theme::Backdrop::Meadow).object->SetPosition({0, 20, -150});
    });
    driver.LoadScene("Yard");
    ExperienceWishes::Instance().need3DPet = true;
    AsyncExperienceLoader& loader = Object::Create("Loader").Add<AsyncExperienceLoader>();
    const TaskHandle loading =
        loader.BeginLoadExperienceAssets(slug, "none", {"obj/realistic/" + slug});
    driver.Until([&] { return !loading.IsRunning(); }, "the pet");
    Object& pet = loader.prefab->Instantiate();
    pet.SetLocalScale(60);
    driver.Step();
    return *pet.Get<PetRealistic>();
  }

  drive::AppDriver driver;
};

TEST_F(Pets, WalksByTheStickAlongAnyDiagonalAndSitsByItsButton) {
  PetRealistic& pet = Place("dog_corgi");
  const Ref<Animator> animator = pet.object->GetInChildren<Animator>();
  Templates::Find("Prefabs/UI/CanvasMorviPetControllerAR")->Instantiate();
  driver.Step(2);
  const Vec2 stick = driver.PointOn(driver.UntilReady("Joystick"));
  driver.Press(stick);
  driver.MoveTo(stick + Vec2(70, -70), 0.1f);
  driver.Wait(1);
  EXPECT_TRUE(animator->IsInState("walk"));
  driver.Release();
  EXPECT_GT(pet.object->Position().x, 10);
  EXPECT_LT(pet.object->Position().z, -10);

  driver.Tap("Button_sit");
  driver.Wait(0.6f);
  EXPECT_TRUE(animator->IsInState("sit"));
}

// Each pet a child can choose plays each action that the games ask of it, in a state of its own;
// with BRINKO_PET_SHEET set, a picture of each goes to that folder for the sheet.
TEST_F(Pets, EveryDogAndCatOfTheShelfPlaysTheSixActions) {
  using Action = PetRealistic::PetAnimations;
  constexpr std::pair<Action, std::string_view> kActions[] = {
      {Action::Sit, "sit"},   {Action::Sleep, "sleep"}, {Action::Eat, "eat"},
      {Action::Jump, "jump"}, {Action::Fear, "fear"},   {Action::Lick, "lick"}};
  const char* sheet = std::getenv("BRINKO_PET_SHEET");
  for (const MorviPetInfo& info : MorviPets()) {
    SCOPED_TRACE(info.slugPet);
    PetRealistic& pet = Place(info.slugPet);
    // Turned three quarters to the camera, where a paw or a tongue shows.
    pet.object->SetEuler({0, 145, 0});
    const Ref<Animator> animator = pet.object->GetInChildren<Animator>();
    const Ref<Object> trunk = pet.object->FindDeep("trunk");
    const Ref<Object> head = pet.object->FindDeep("head");
    const float ground = pet.object->Position().y;
    const auto above = [&](const Object& part) { return part.Position().y - ground; };
    const float headHeight = above(*head);
    for (const auto& [action, state] : kActions) {
      pet.Animate(action, false);
      // A jump is seen at its height; the rest once they have settled into their pose.
      driver.Wait(action == Action::Jump ? 0.45f : 0.7f);
      EXPECT_TRUE(animator->IsInState(state)) << state;
      // Well clear of the ground, whatever the pet's own pace: by a third of its head's height.
      if (action == Action::Jump) EXPECT_GT(above(*trunk), headHeight / 3) << state;
      if (sheet)
        driver.Shot(std::filesystem::path(sheet) /
                    (info.slugPet + "_" + std::string(state) + ".png"));
      // Back to rest, so that every action starts from the pet standing.
      pet.Animate(Action::None, false);
      driver.Wait(1.5f);
    }
  }
}

// What falls as a pet eats is what it eats: a fish for a cat, a bowl of kibble for a dog.
TEST_F(Pets, EachPetEatsItsOwnFood) {
  constexpr std::pair<std::string_view, std::string_view> kFoods[] = {
      {"cat_calico", "Images/Pets/effect_food_cat"}, {"dog_pug", "Images/Pets/effect_food"}};
  for (const auto& [slug, picture] : kFoods) {
    SCOPED_TRACE(slug);
    PetRealistic& pet = Place(std::string(slug));
    pet.Animate(PetRealistic::PetAnimations::Eat, false);
    const Ref<Object> food = pet.object->Find("food");
    ASSERT_TRUE(food);
    EXPECT_EQ(food->Get<ParticleSystem>()->GetMaterial()->texture,
              Resources::Load<Texture>(picture));
  }
}

// A pet's bites rise one after another, each clear of the last, so that each reads as a fish or a
// bowl: a dozen packed together read as one lump.
TEST_F(Pets, TheBitesThatRiseAsAPetEatsStandApart) {
  PetRealistic& pet = Place("cat_calico");
  pet.Animate(PetRealistic::PetAnimations::Eat, false);
  ParticleSystem& bites = *pet.object->Find("food")->Get<ParticleSystem>();
  int looks = 0;
  for (int frame = 0; frame < 150; frame += 5) {
    driver.Step(5);
    const std::vector<Particle>& alive = bites.Particles();
    for (size_t i = 1; i < alive.size(); ++i) {
      const float size = std::max(alive[i].startSize, alive[i - 1].startSize);
      EXPECT_GT(glm::distance(alive[i].position, alive[i - 1].position), 0.7f * size)
          << "frame " << frame << ", bites " << i - 1 << " and " << i;
    }
    looks += alive.size() > 1;
  }
  EXPECT_GT(looks, 5) << "more than one bite at a time";
}

// A pet that goes after something leaves its meal: no bite rises before it as it runs.
TEST_F(Pets, APetThatWalksOffWhileEatingStopsItsBites) {
  PetRealistic& pet = Place("dog_pug");
  pet.Animate(PetRealistic::PetAnimations::Eat, false);
  driver.Wait(0.5f);
  ParticleSystem& bites = *pet.object->Find("food")->Get<ParticleSystem>();
  ASSERT_TRUE(bites.IsPlaying());
  Object& ball = Object::Create("Ball");
  ball.SetPosition(pet.object->Position() + Vec3(-600, 0, 0));
  pet.followObject = ball;
  driver.Until([&] { return pet.object->GetInChildren<Animator>()->GetBool("walk"); }, "a walk");
  int withBites = 0;
  for (int frame = 0; frame < 60; ++frame) {
    driver.Step();
    withBites += bites.IsPlaying();
  }
  EXPECT_EQ(withBites, 0) << "frames of the second that follows in which bites rise as it runs";
}

TEST_F(Pets, EveryFourthTapDelightsItAndItsEffectsAreReused) {
  PetRealistic& pet = Place("cat_calico");
  for (int tap = 1; tap <= 24; ++tap) {
    driver.Tap(pet.object);
    driver.Tap(pet.object);
    if (tap <= 4)
      EXPECT_EQ(static_cast<bool>(pet.object->GetInChildren<ParticleSystem>()), tap == 4);
    driver.Wait(1.1f);
  }
  EXPECT_LE(pet.object->GetAllInChildren<ParticleSystem>().size(), 2u);
}

TEST_F(Pets, EffectsMadeAheadAreTheOnesThatPlayLater) {
  PetRealistic& pet = Place("dog_pug");
  pet.PrepareEffects();
  const size_t made = pet.object->GetAllInChildren<ParticleSystem>(Search::All).size();
  EXPECT_EQ(made, 6u);
  for (const PetRealistic::PetEffect effect :
       {PetRealistic::PetEffect::Love, PetRealistic::PetEffect::Bubbles,
        PetRealistic::PetEffect::Dirt}) {
    pet.PlayEffect(effect);
    driver.Wait(3);
  }
  EXPECT_EQ(pet.object->GetAllInChildren<ParticleSystem>(Search::All).size(), made);
}

TEST_F(Pets, RubbingWashesADirtyPet) {
  PetRealistic& pet = Place("dog_husky");
  pet.PlayEffect(PetRealistic::PetEffect::Dirt);
  PetRealisticBath& bath = pet.object->Add<PetRealisticBath>();
  bath.active = true;
  const Vec2 fur = driver.PointOn(pet.object);
  for (int rub = 0; rub < 20; ++rub) {
    driver.DragAt(fur, fur + Vec2(60, 0), 1);
  }
  EXPECT_EQ(bath.petDirtPercent, 0);
  EXPECT_TRUE(pet.IsDirty());
  pet.PlayEffect(PetRealistic::PetEffect::Happy);
  EXPECT_FALSE(pet.IsDirty());
}

TEST_F(Pets, TheShelfShowsOneGoesBackAfterADoubleTapAndTakesItToTheCameraAndTheCoverBringsIt) {
  for (const char* name :
       {"ButtonSwitchMode", "ButtonModeMORVI", "MDUP1", "ButtonPets", "dog_akita", "dog_akita"}) {
    driver.Tap(name);
  }
  driver.Until([] { return static_cast<bool>(FindComponent<PetRealistic>()); }, "the preview");
  for (const char* name : {"Button_health", "Pets/ButtonBack", "dog_collie", "ButtonSeeInAR"}) {
    driver.Tap(name);
  }
  driver.UntilReady("ButtonActivities");
  EXPECT_TRUE(ExperienceWishes::Instance().needScanPet);
  EXPECT_FALSE(FindComponent<PetRealistic>());

  // The pets book's cover then brings the chosen pet, facing the child, with its panel.
  drive::ShowTargets(driver, {"marker_morvi_cover_mdup1"});
  driver.Until([] { return static_cast<bool>(FindComponent<PetRealistic>()); }, "the pet", 10);
  const Ref<PetRealistic> pet = FindComponent<PetRealistic>();
  EXPECT_EQ(pet->object->name, "dog_collie(Clone)");
  EXPECT_EQ(pet->object->LocalPosition(), Vec3(0, -1, 0));
  EXPECT_NEAR(pet->object->LocalEuler().y, 180, 1e-3f);
  driver.Tap("Button_sit");
  driver.Wait(0.6f);
  EXPECT_TRUE(pet->object->GetInChildren<Animator>()->IsInState("sit"));
  EXPECT_EQ(driver.Errors(), std::vector<std::string>());
}

}  // namespace
}  // namespace brinko
