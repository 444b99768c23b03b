/*
 * Tests the classes that bring bundle content into a scene, from reference-counted banks and
 * experience loaders to components that fill images, sounds and materials. The fixture publishes
 * one animal with several templates and spoken names, and tests recognise what was picked by name,
 * identity or texture width. Banks and loaders fetch for themselves, while the filling components
 * and the instancer use what Load has already put into ABManager. An object that moves along a
 * path is checked at the end.
 */
#include "content/ab_components.h"
#include "content/ab_object_instancer.h"
#include "content/asset_bundle_loader.h"
#include "content/asset_updater_from_vfs.h"
#include "content/async_experience_loader.h"
#include "content/async_object_bundle_loader.h"
#include "content/move_object_ab.h"
#include "content/sounds_handler.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/speech.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"
#include "tests/content/bundles/bundles_fixture.h"
#include "tests/support/await.h"

namespace brinko {
namespace {

using testing::ElementsAre;

class LoadersTest : public BundlesFixture {
 protected:
  LoadersTest() {
    // This template leaves its object empty. The instancer test registers a richer one under the
    // same name before it loads anything.
    Templates::Register("Toy", [](Object&) {});
    const std::string line = SpokenLine{.voice = "es-419", .text = "hola"}.Encode();
    // The same name exists under Objects and Realistic, so a test can tell which was chosen by
    // comparing the prefabs.
    Publish("cow", {{"A/Objects/cow_ar.template", "Toy"},
                    {"A/Realistic/cow_ar.template", "Toy"},
                    {"A/Objects Environments/cow_environment.template", "Toy"},
                    {"A/bigcat.txt", "big"}});
    Publish("names/es", {{"A/Objects Names/ES/cow.speech", line},
                         {"A/Objects Names/ES/calf.speech", line},
                         {"ES/name.txt", "vaca"}});
    Publish("names/en", {{"EN/name.txt", "cow"}});
  }
};

TEST_F(LoadersTest, BanksShareOneFetchAndKeepWhatTheyPreloaded) {
  AssetBundleBank first;
  // Held in an optional so that the test can destroy this bank, and with it its reference, while
  // the other lives on.
  std::optional<AssetBundleBank> second(std::in_place);
  second->StartLoad({"cow"});
  // A bank refuses a second StartLoad while its first is still under way.
  EXPECT_THROW(second->StartLoad({"cow"}), ScriptError);
  EXPECT_TRUE(Await(first.Load({"cow", "unknown"})));
  // Both banks wanted cow but it was fetched once, and the unknown key was passed over without
  // failing the load.
  EXPECT_THAT(requests, ElementsAre("cow"));
  EXPECT_EQ(TextOf(first.GetAsset<TextAsset>("cat")), "big");
  // A bank matches the plain end of a path, so "cat" finds bigcat. The slash asks for a whole
  // segment, and there is none called cat.
  EXPECT_FALSE(first.GetAsset<TextAsset>("/cat"));

  const auto reference = AssetBundleLoader::Instance().GetAssetBundle("cow");
  // One reference for each bank. Destroying the second bank leaves one, and that is enough for
  // ClearCache to keep the bundle.
  EXPECT_EQ(reference->refCount, 2);
  second.reset();
  AssetBundleLoader::Instance().ClearCache();
  EXPECT_EQ(reference->refCount, 1);
  EXPECT_TRUE(reference->assetBundle);

  ABManager::Instance().Free();
  EXPECT_FALSE(reference->assetBundle);
  // The bundle is gone, but the bank kept the assets it had loaded from it.
  EXPECT_EQ(TextOf(first.GetAsset<TextAsset>("cat")), "big");
}

TEST_F(LoadersTest, ABankRecoversFromAnErrorAndFollowsTheLanguage) {
  AssetBundleBank bank;
  // Taking the entry out of the map makes the server answer 404 while the catalogue still lists
  // cow, so the load fails instead of skipping it.
  auto withheld = served.extract("cow");
  EXPECT_FALSE(Await(bank.Load({"names/*", "cow"})));
  // One of the two bundles arrived. Retry then completes the same load without being given the
  // keys again.
  EXPECT_EQ(bank.Progress(), 0.5f);
  served.insert(std::move(withheld));
  bank.Retry();
  world->StepSeconds(1);
  EXPECT_TRUE(bank.Loaded() && !bank.Error());
  EXPECT_EQ(TextOf(bank.GetAsset<TextAsset>("/name")), "vaca");

  Language::SetLanguage(LANGUAGE::EN);
  // The star is resolved at each Load, so the same key now brings names/en.
  Await(bank.Load({"names/*"}));
  EXPECT_EQ(TextOf(bank.GetAsset<TextAsset>("/name")), "cow");
}

TEST_F(LoadersTest, AnExperienceGetsItsObjectNameAndEnvironment) {
  auto& loader = Object::Create("Generator").Add<AsyncExperienceLoader>();
  const auto load = [&](const std::string& environment, const std::string& bundle) {
    loader.BeginLoadExperienceAssets("cow_ar", environment, {bundle, "names/*"});
    world->StepSeconds(1);
  };
  // This asks for another word's recording. The wish serves one load: it is not reset here, yet
  // the second load goes back to "cow".
  ExperienceWishes::Instance().wordIdSpecialNameAudio = "calf";
  load("", "cow");
  const auto toy = loader.prefab;
  EXPECT_EQ(toy->Name(), "cow_ar");
  EXPECT_EQ(loader.clip->Name(), "calf");
  EXPECT_EQ(loader.environment->Name(), "cow_environment");
  EXPECT_FALSE(loader.IsLoading() || loader.Error());

  ExperienceWishes::Instance().needScanPet = true;
  // "none" leaves the environment out, whereas the empty name of the first load gave the word's
  // own. The wish to scan a pet leads to a different prefab of the same name.
  load("none", "cow");
  EXPECT_TRUE(loader.prefab && loader.prefab != toy);
  EXPECT_EQ(loader.clip->Name(), "cow");
  EXPECT_FALSE(loader.environment);

  std::string name;
  Await(loader.LoadAssetAsync<TextAsset>("names/*", "name",
                                         [&](Asset<TextAsset> found) { name = TextOf(found); }));
  EXPECT_EQ(name, "vaca");

  served.erase("names/en");
  load("", "names/en");
  // After a failure the loader reports its error and still counts as loading, so callers must
  // check Error and not wait for IsLoading alone.
  EXPECT_TRUE(loader.IsLoading() && loader.Error());

  auto& hub = Object::Create("Hub").Add<AsyncObjectBundleLoader>();
  hub.BeginLoadObjectBudleAssets("cow_ar", {"cow"});
  world->StepSeconds(1);
  // A separate loader given the same object gets the very same prefab as the first load, not
  // another copy.
  EXPECT_EQ(hub.prefab, toy);
}

TEST_F(LoadersTest, ComponentsFillTheirScene) {
  // The images are 1, 2 and 3 pixels wide, so a texture's width tells which file it came from.
  Publish("scene", {{"A/sign.png", Texture(1, 1, kWhite).EncodePng()},
                    {"A/ES/sign.png", Texture(2, 1, kWhite).EncodePng()},
                    {"A/wall.material", R"({"color": "#ff0000"})"},
                    {"A/wall.png", Texture(3, 1, kWhite).EncodePng()}});
  List("Scene", {{"scene"}, {"names/*"}});
  Load("Scene");
  Object& plain = Object::Create("Plain");
  plain.Add<AudioSource>();
  plain.Add<Image>();
  plain.Add<ABAudio>().path = "ES/cow";
  plain.Add<ABSprite>().path = "sign";
  auto& sign = Object::Create("Sign").Add<Image>();
  auto& wall = Object::Create("Wall").Add<MeshRenderer>();
  // Both entries aim at the same renderer, and what the later one sets is what remains: the red of
  // wall.material and the texture of wall.png. For "sign" the updater prefers the ES picture,
  // while ABSprite takes the plain one.
  plain.Add<AssetUpdaterFromVFS>().files = {{.assetName = "sign", .image = sign, .renderer = wall},
                                            {.assetName = "wall", .renderer = wall}};
  world->Step();

  EXPECT_EQ(plain.Get<AudioSource>()->clip->Name(), "cow");
  EXPECT_EQ(plain.Get<Image>()->sprite->texture->Width(), 1);
  EXPECT_EQ(sign.sprite->texture->Width(), 2);
  EXPECT_EQ(wall.SharedMaterial()->color, Color::Hex(0xff0000));
  EXPECT_EQ(wall.SharedMaterial()->texture->Width(), 3);
}

TEST_F(LoadersTest, AnInstancerBuildsAWordsObjectAndPlaysItsClips) {
  const auto moo = AudioClip::FromSpeech("moo", {.voice = "es-419", .text = "mu"});
  Templates::Register("Toy",
                      [moo](Object& root) { root.Add<SoundsHandler>().sounds = {nullptr, moo}; });
  List("Farm", {{"cow"}});
  Load("Farm");
  Object& stand = Object::Create("Stand");
  auto& instancer = stand.Add<ABObjectInstancer>();
  instancer.experienceId = "cow_ar";
  // The child is built during this step, and PlayAudio needs it because the clips belong to the
  // child's SoundsHandler.
  world->Step();
  // Clips count from zero, so 1 is moo, after the null entry. It is played by the AudioSource on
  // the stand, not on the child.
  instancer.PlayAudio(1);
  EXPECT_EQ(stand.Child(0).name, "cow_ar(Clone)");
  EXPECT_EQ(stand.Get<AudioSource>()->clip, moo);
  EXPECT_TRUE(stand.Get<AudioSource>()->IsPlaying());
}

TEST_F(LoadersTest, AMovedObjectGrowsOnItsWayAndGoesOnArrival) {
  const Ref<Object> balloon = Object::Create("Balloon");
  auto& mover = balloon->Add<MoveObjectAB>();
  mover.SetPosition({0, 0, 0}, {3, 0, 0}, 1, true, true);
  world->StepSeconds(1);
  // Until run is set, time passes without effect and the object waits at scale zero.
  EXPECT_EQ(balloon->LocalScale().x, 0);
  mover.run = true;
  world->StepSeconds(1);
  // It covers one unit a second, so the three units take three seconds. After one it is at x = 1
  // and half grown; at 2.9 s it is full size and still there; at 3.1 s it has arrived and is
  // destroyed, which turns the Ref false.
  EXPECT_NEAR(balloon->LocalPosition().x, 1, 0.03);
  EXPECT_NEAR(balloon->LocalScale().x, 0.5, 0.02);
  world->StepSeconds(1.9f);
  EXPECT_NEAR(balloon->LocalScale().x, 1, 0.02);
  world->StepSeconds(0.2f);
  EXPECT_FALSE(balloon);
}

}  // namespace
}  // namespace brinko
