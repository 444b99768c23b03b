/*
 * Loads one word's packed bundles from a local server through a bank and checks that its card,
 * spoken name, sound and object are found under the paths used here.
 */
#include "tests/support/packed_content.h"

#include <gtest/gtest.h>

#include "content/asset_bundle_bank.h"
#include "core/language.h"
#include "platform/audio/audio_clip.h"
#include "platform/model/model.h"
#include "platform/render/sprite.h"
#include "platform/scene/object_template.h"
#include "tests/support/await.h"

namespace brinko {
namespace {

TEST(PackedContent, AWordArrivesFromTheLocalServerWhereTheAppLooksForIt) {
  const PackedContent content;
  Language::SetLanguage(LANGUAGE::PT);
  Model::EnableTemplates();

  AssetBundleBank bank;
  ASSERT_TRUE(Await(bank.Load({"words/cards/c", "obj/names/*/cow", "obj/prefabs/cow"})));
  EXPECT_EQ(bank.GetAsset<Sprite>("/Objects Cards/cow_2")->name, "cow_2");
  // A minimum length shows that the clip holds real audio and is more than a name.
  EXPECT_GT(bank.GetAsset<AudioClip>("/Objects Names/PT/cow")->Length(), 0.2f);
  EXPECT_GT(bank.GetAsset<AudioClip>("/_Sounds/cow")->Length(), 0.2f);
  EXPECT_EQ(bank.GetAsset<ObjectTemplate>("/Objects/cow")->Instantiate().name, "cow(Clone)");
}

}  // namespace
}  // namespace brinko
