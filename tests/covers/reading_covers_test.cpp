/*
 * Loads printed reading covers by book code and marker, then checks which scenery variant shows,
 * where the figures stand and what they say or do when touched. The fixtures pass their codes and
 * options to CoverScene, and the tests drive the scene through app. A sound check taps, steps a
 * few frames so that the clip can start, reads the clip's name, then waits before the next tap.
 * Silence reads as an empty string, so a check made too early or too late looks the same as a
 * figure that never spoke.
 */
#include <gtest/gtest.h>

#include "covers/family/cover_wyj.h"
#include "covers/pieces/cover_pets.h"
#include "hubs/companions/book_character_hub.h"
#include "hubs/companions/companion_in_cube.h"
#include "hubs/pets/pet_realistic.h"
#include "hubs/ring/hub_generation.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/find.h"
#include "shell/speak.h"
#include "tests/covers/cover_fixture.h"

namespace brinko {
namespace {

// Reads the voice at this instant only. The companion and its speaker must exist, since nothing
// here tests them for null.
std::string Said(const Ref<Object>& companion) {
  const Ref<AudioSource> voice = companion->Get<Companion_In_Cube>()->speakCompanion->audioToSpeak;
  return voice->IsPlaying() && voice->clip ? voice->clip->Name() : "";
}

/// Which of the scenery's print variants show.
std::vector<int> ShownVariants(const char* scenery) {
  const Ref<Object> root = FindObject(scenery);
  std::vector<int> shown;
  // Testing root in the condition makes a missing scenery give an empty list, so the comparison in
  // the test fails instead of dereferencing null.
  for (int i = 0; root && i < root->ChildCount(); ++i) {
    if (root->Child(i).IsActiveSelf()) shown.push_back(i);
  }
  return shown;
}

// Compares local positions, so the expected numbers are relative to the object's parent, and each
// axis has its own tolerance. The named object must exist.
void ExpectAt(const char* name, Vec3 position) {
  SCOPED_TRACE(name);
  const Vec3 at = FindObject(name)->LocalPosition();
  EXPECT_NEAR(at.x, position.x, 1e-4f);
  EXPECT_NEAR(at.y, position.y, 1e-4f);
  EXPECT_NEAR(at.z, position.z, 1e-4f);
}

class Wyj12CoverH : public CoverScene<Cover_WYJ> {
 protected:
  // No settling time, because the test measures the silence that comes before the first phrase.
  Wyj12CoverH() : CoverScene("WYJ12", "cover_wyj12_h", {.settle = 0}) {}
};

TEST_F(Wyj12CoverH, ThePrintOfTheHillShowsItsSceneryAndTheCompanionSpeaksBySelf) {
  EXPECT_EQ(ShownVariants("forest_cover_wyj12(Clone)"), std::vector<int>{2});
  ExpectAt("Companion", {-0.37f, -0.83f, -0.09f});
  ExpectAt("tq_wyj12_lirra(Clone)", {0.247f, -0.975f, -0.108f});
  EXPECT_TRUE(FindObject("tq_wyj12_lirra(Clone)")->Get<BookCharacterHub>());
  EXPECT_TRUE(FindComponents<HubGeneration>().empty());
  const Ref<Object> companion = FindObject("Companion");
  // Brackets the start of the greeting: still silent at 1.8 seconds, speaking by 1.8 + 0.4 = 2.2.
  app.Wait(1.8f);
  EXPECT_EQ(Said(companion), "");
  app.Wait(0.4f);
  EXPECT_EQ(Said(companion), "phrase_1");
}

class Wyj20CoverC : public CoverScene<Cover_WYJ> {
 protected:
  Wyj20CoverC() : CoverScene("WYJ20", "cover_wyj20_c") {}
};

TEST_F(Wyj20CoverC, TheCompanionStandsOnThePodiumOfItsPrint) {
  EXPECT_EQ(ShownVariants("sports_cover_wyj20(Clone)"), std::vector<int>{0});
  ExpectAt("Companion", {-0.26f, -0.75f, -0.24f});
  ExpectAt("sports_cover_wyj20(Clone)", {0, -1, 0.16f});
  EXPECT_TRUE(FindObject("tq_wyj20_grum(Clone)"));
}

class Wyj11Cover : public CoverScene<Cover_WYJ> {
 protected:
  Wyj11Cover() : CoverScene("WYJ11", "cover_wyj11_v", {.language = "PT"}) {}
};

TEST_F(Wyj11Cover, DoboStandsByOneOfTheFirstTwoRainbowsAndTheCompanionSaysItsPhrases) {
  const std::vector<int> shown = ShownVariants("rainbow_cover_wyj(Clone)");
  // Must stop the test on failure, as front() on an empty vector is undefined.
  ASSERT_EQ(shown.size(), 1u);
  // Index 0 or 1 will do; which of the two shows is left open.
  EXPECT_LT(shown.front(), 2);
  EXPECT_TRUE(FindObject("tq_wyj11_dobo(Clone)"));
  app.Wait(4);
  std::vector<std::string> said;
  // phrase_1 is already spent when the taps begin, so three taps give phrase_2 and phrase_3 and
  // then wrap round to phrase_1.
  for (int i = 0; i < 3; ++i) {
    app.Tap("Companion");
    app.Step(3);
    said.push_back(Said(FindObject("Companion")));
    app.Wait(4);
  }
  // The first came by itself.
  EXPECT_EQ(said, (std::vector<std::string>{"phrase_2", "phrase_3", "phrase_1"}));
}

class Mdup1Cover : public CoverScene<Cover_MDUP1> {
 protected:
  Mdup1Cover() : CoverScene("MDUP1", "marker_morvi_cover_mdup1") {}
  static std::string Playing(const Ref<AudioSource>& source) {
    return source->IsPlaying() && source->clip ? source->clip->Name() : "";
  }
  /// Puts the pet in a state, and lets it notice.
  void Enter(CoverPet& pet, std::string_view state) {
    // Play only sets the state; the pet reacts in the frames stepped afterwards, so a check placed
    // between the two would be too early.
    pet.anim->Play(state);
    app.Step(2);
  }
  /// What the pet began to say since the last call.
  static std::vector<std::string> Heard(CoverPet& pet) {
    std::vector<std::string> heard;
    for (const Ref<AudioSource>& source : pet.sounds) {
      if (source->IsPlaying()) heard.push_back(source->clip->Name());
      // Stopping every source, playing or not, is what limits the next call to new sounds. A clip
      // left running would be reported twice.
      source->Stop();
    }
    return heard;
  }
};

TEST_F(Mdup1Cover, TheDalmatianStandsByTheCompanionWhoSaysThePetsPhrases) {
  const Ref<PetRealistic> dalmatian = FindComponent<PetRealistic>();
  ASSERT_TRUE(dalmatian);
  EXPECT_TRUE(FindObject("cover_mdup1_ar(Clone)"));
  app.Wait(2);
  // The first tap must already give the second phrase, so the turn has moved past phrase_1 by now.
  app.Tap("Companion");
  app.Step(3);
  EXPECT_EQ(Said(FindObject("Companion")), "phrase_2");
}

TEST_F(Mdup1Cover, TouchesGiveTheCatANewAnimationEachTime) {
  const Ref<CatCover> cat = FindComponent<CatCover>();
  ASSERT_TRUE(cat);
  // Lies outside the valid ids 0 to 2, so the first touch cannot clash with it.
  int last = -1;
  for (int touch = 0; touch < 6; ++touch) {
    app.Tap(cat->object);
    app.Step(1);
    const int id = cat->anim->GetInteger("id");
    // Only a repeat of the previous id is forbidden: 0, 2, 0 passes, while 0, 0 fails.
    EXPECT_NE(id, last);
    EXPECT_TRUE(id >= 0 && id < 3);
    last = id;
    app.Wait(3);
  }
}

TEST_F(Mdup1Cover, ACatStateSoundsAgainOnlyAfterAnotherAndTheDogSoundsOnce) {
  const Ref<CatCover> cat = FindComponent<CatCover>();
  const Ref<DogCover> dog = FindComponent<DogCover>();
  ASSERT_TRUE(cat && dog);
  // Discards whatever the cat was already saying, so that the first row sees only its own sound.
  Heard(*cat);
  struct Step {
    const char* state;
    std::vector<std::string> heard;
  };
  // The order of the rows matters. Idle is silent and does not release the jump, so the second
  // jump stays silent too; the sit makes a sound of its own, and after it the jump is heard again.
  const Step steps[] = {{"Cat State.pet_cat_jump", {"run_pet_cat_1"}},
                        {"Cat State.pet_cat_idle", {}},
                        {"Cat State.pet_cat_jump", {}},
                        {"Cat State.pet_cat_sit", {"sniff_pet_cat_1"}},
                        {"Cat State.pet_cat_jump", {"run_pet_cat_1"}}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.state);
    Enter(*cat, step.state);
    EXPECT_EQ(Heard(*cat), step.heard);
  }
  Heard(*dog);
  Enter(*dog, "Dog State.p_dog_woof");
  const std::vector<std::string> bark = Heard(*dog);
  // Exactly one source may sound, and the check also guards the front() below. Any clip with the
  // dog_ prefix is accepted.
  ASSERT_EQ(bark.size(), 1u);
  EXPECT_TRUE(bark.front().starts_with("dog_"));
  Enter(*dog, "Dog State.p_dog_roll");
  EXPECT_TRUE(Heard(*dog).empty());
  Enter(*dog, "Dog State.p_dog_idle_sit");
  EXPECT_TRUE(Heard(*dog).empty());
}

}  // namespace
}  // namespace brinko
