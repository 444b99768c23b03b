#include <gtest/gtest.h>

#include "content/asset_bundle_bank.h"
#include "core/hosts.h"
#include "core/language.h"
#include "platform/assets/resources.h"
#include "platform/audio/audio_clip.h"
#include "platform/model/model.h"
#include "platform/render/sprite.h"
#include "platform/scene/object_template.h"
#include "platform/storage/data_folder.h"
#include "tests/support/await.h"
#include "tests/support/temp_folder.h"
#include "tools/server/local_server.h"

namespace brinko {
namespace {

TEST(PackedContent, AWordArrivesFromTheLocalServerWhereTheAppLooksForIt) {
  const TempFolder folder;
  DataFolder::Set(folder / "app");
  const LocalServer server({.dataFolder = folder / "server",
                            .contentFolder = Resources::ContentFolder() / "server",
                            .cheapHashing = true});
  World world;
  Hosts::UseServer(server.Url());
  Language::SetLanguage(LANGUAGE::PT);
  Model::EnableTemplates();

  AssetBundleBank bank;
  ASSERT_TRUE(Await(bank.Load({"words/cards/c", "obj/names/*/cow", "obj/prefabs/cow"})));
  EXPECT_EQ(bank.GetAsset<Sprite>("/Objects Cards/cow_2")->name, "cow_2");
  EXPECT_GT(bank.GetAsset<AudioClip>("/Objects Names/PT/cow")->Length(), 0.2f);
  EXPECT_GT(bank.GetAsset<AudioClip>("/_Sounds/cow")->Length(), 0.2f);
  EXPECT_EQ(bank.GetAsset<ObjectTemplate>("/Objects/cow")->Instantiate().name, "cow(Clone)");
}

}  // namespace
}  // namespace brinko
