/*
 * Checks the lizard's changing skin, its moves and the words under which it appears. The skin is a
 * blend between two textures of one material: a tap turns the old goal into the starting texture,
 * picks a new goal and restarts the blend. The moves run apart from that, so a tap on the way
 * repaints the lizard without disturbing its animation. Other tests switch country or load the
 * models directly from their bundles.
 */
#include "experiences/catalogue/lizard.h"

#include <gtest/gtest.h>

#include <set>

#include "book_page.h"
#include "content/asset_bundle_bank.h"
#include "core/country.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/render/renderer.h"

namespace brinko {
namespace {

class LizardOnItsTwig : public BookPage {
 protected:
  Lizard& ShowLizard() {
    Show(TQMODE::KVY2, "marker_lizard");
    Lizard* lizard = Gen().character->GetInChildren<Lizard>().Get();
    EXPECT_TRUE(lizard);
    return *lizard;
  }
  /// The look that the skin is fading to, by its place in the list.
  static int LookOf(const Lizard& lizard) {
    // Searches by the texture being faded to. If it is not in the list the result equals the
    // list's size, so callers must check the range before using it as an index.
    const auto& looks = lizard.lizardTextures->texturesBody;
    return static_cast<int>(std::ranges::find(looks, lizard.bodyMat->GetTexture("_MainTex2")) -
                            looks.begin());
  }
};

TEST_F(LizardOnItsTwig, ItStandsWithItsForestSoundAndItsWholeSkinFadesAsOne) {
  Lizard& lizard = ShowLizard();
  ASSERT_TRUE(Gen().letterScript->aEnv && Gen().letterScript->aEnv->clip);
  EXPECT_EQ(Gen().letterScript->aEnv->clip->Name(), "lizard_environment");
  EXPECT_TRUE(Gen().letterScript->aEnv->IsPlaying());
  // A page has no cube to hide the twig in.
  EXPECT_FALSE(Gen().character->FindDeep("brinko_cube_mask")->IsActiveSelf());
  ASSERT_TRUE(lizard.bodyMat && lizard.eyeLeftMat && lizard.eyeRightMat);
  EXPECT_NE(lizard.eyeLeftMat, lizard.eyeRightMat);
  // Its legs, tail and head share its body's paint.
  for (const char* part : {"leg_front_left", "tail", "skull"}) {
    const Ref<Object> found = Gen().character->FindDeep(part);
    ASSERT_TRUE(found && found->Get<Renderer>()) << part;
    // Sharing the very same material is what makes one change of texture or blend reach these
    // parts as well.
    EXPECT_EQ(found->Get<Renderer>()->SharedMaterial(), lizard.bodyMat) << part;
  }
  app.Wait(2.5f);
  EXPECT_FLOAT_EQ(lizard.bodyMat->GetFloat("_TexBlend"), 1);
}

TEST_F(LizardOnItsTwig, EveryTapChangesItsLookButOnlyATapAtRestMovesIt) {
  Lizard& lizard = ShowLizard();
  const int looks = static_cast<int>(lizard.lizardTextures->texturesBody.size());
  ASSERT_GE(looks, 2);
  std::set<int> worn;
  std::set<std::string> moves;
  for (int tap = 0; tap < 16; ++tap) {
    SCOPED_TRACE(tap);
    app.Until(
        [&] { return lizard.anim->IsInState("lizard_idle") && !lizard.anim->IsInTransition(); },
        "the lizard at rest", 6);
    // Has to be read before the tap, which replaces it with the next look.
    const Asset<Texture> was = lizard.bodyMat->GetTexture("_MainTex2");
    app.Tap(lizard.object);
    app.Step();
    // What it was fading to is where it fades from.
    EXPECT_EQ(lizard.bodyMat->GetTexture("_MainTex"), was);
    // The blend starts again near 0 with the new look and reaches 1 when the fade is over, so one
    // step after the tap it must still be small.
    EXPECT_LT(lizard.bodyMat->GetFloat("_TexBlend"), 0.1f);
    const int look = LookOf(lizard);
    // Stops the test before an unknown look can index the eye textures, which are matched to the
    // body's by place.
    ASSERT_LT(look, looks);
    EXPECT_EQ(lizard.eyeLeftMat->GetTexture("_MainTex2"),
              lizard.lizardTextures->texturesEyes[look]);
    worn.insert(look);
    // Gives the animator time to leave idle, so that the state read next is the chosen move.
    app.Wait(0.4f);
    const bool walks = lizard.anim->IsInState("lizard_walking");
    ASSERT_TRUE(walks || lizard.anim->IsInState("lizard_eating"));
    moves.insert(walks ? "walk" : "eat");
    if (!walks && tap < 4) {
      const AudioSource& sound = *lizard.sounds.at(0);
      ASSERT_TRUE(sound.clip);
      EXPECT_EQ(sound.clip->Name(), "lizard_eating_fly");
    }
    // A tap on the way changes its look again and leaves its move alone.
    const std::string moving = lizard.anim->CurrentState().FullName();
    // The fade from the first tap may still be running; its goal must become the new start all the
    // same, as it does after a tap at rest.
    const Asset<Texture> during = lizard.bodyMat->GetTexture("_MainTex2");
    app.Tap(lizard.object);
    app.Step();
    EXPECT_EQ(lizard.bodyMat->GetTexture("_MainTex"), during);
    EXPECT_TRUE(lizard.anim->IsInState(moving));
  }
  EXPECT_EQ(moves.size(), 2u);
  // Only the look from the first tap of each round is counted; the one from the tap on the way is
  // not recorded.
  EXPECT_GE(worn.size(), 3u);
}

TEST_F(LizardOnItsTwig, InMexicoItIsAChameleonButTheLagartoOfItsWorkbook) {
  Country::Set("MX");
  Show(TQMODE::KVY2, "marker_lizard");
  EXPECT_EQ(Gen().letterScript->wordId, "chameleon");
  // Takes the page away and gives it time to go before the workbook's face is shown.
  drive::ShowTargets(app, {});
  app.Wait(3);
  Show(TQMODE::DXQ3S, "cube_03_letter_l");
  EXPECT_EQ(Gen().letterScript->wordId, "lizard_lagarto");
  // The country is set through a static call and not through the fixture, so the test itself puts
  // CL in place before it ends.
  Country::Set("CL");
}

TEST_F(LizardOnItsTwig, TheWordsThatGamesPlaceSmallAreTheSameLizardWithoutItsTwigOrCube) {
  // The page is here for its generation object, which serves as parent for the models placed
  // below.
  Show(TQMODE::KVY2, "marker_lizard");
  for (const std::string word : {"lizard", "chameleon", "lizard_ar"}) {
    SCOPED_TRACE(word);
    AssetBundleBank bank;
    bank.StartLoad({"obj/prefabs/" + word});
    // An error ends the wait too, so a failed load does not have to run out the time.
    app.Until([&] { return bank.Loaded() || bank.Error(); }, word, 5);
    const Asset<ObjectTemplate> model = bank.GetAsset<ObjectTemplate>("/Objects/" + word);
    ASSERT_TRUE(model);
    Object& placed = model->Instantiate(Gen().object);
    for (const char* part : {"lizard_body", "lizard_eye_left", "tail_tip", "fly"})
      EXPECT_TRUE(placed.FindDeep(part)) << part;
    // Only "lizard_ar" must have the twig and the cube mask; for "lizard" and "chameleon" both
    // must be absent.
    const bool onItsCube = word == "lizard_ar";
    EXPECT_EQ(bool(placed.FindDeep("Lizard_branch")), onItsCube);
    EXPECT_EQ(bool(placed.FindDeep("brinko_cube_mask")), onItsCube);
    placed.Destroy();
  }
}

}  // namespace
}  // namespace brinko
