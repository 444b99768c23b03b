#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "challenges/framework/activities.h"
#include "platform/assets/asset_path.h"
#include "platform/assets/bundle.h"
#include "platform/assets/resources.h"
#include "tools/drive/play/runs.h"

namespace brinko::drive {
namespace {

/// The folded keys of every packed bundle's entries.
std::set<std::string> BundleKeys() {
  std::set<std::string> keys;
  const auto folder = Resources::ContentFolder() / "server/v2.63/Linux";
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (const Asset<Bundle> bundle = Bundle::Open(file.path())) {
      for (const AssetEntry& entry : bundle->Entries())
        keys.insert(entry.Key());
    }
  }
  return keys;
}

bool BuiltIn(const std::string& folded) {
  const auto entries = Resources::FindUnder(folded.substr(0, folded.rfind('/') + 1));
  return std::ranges::any_of(
      entries, [&](const AssetEntry& entry) { return entry.Key().starts_with(folded); });
}

// What the loader makes ready is found by the start of its path, so a misspelt one makes nothing
// ready and says nothing: the boards are only slower to show.
TEST(EveryActivity, MakesReadyPicturesAndModelsThatAreThere) {
  RegisterFamilies();
  std::set<std::string> inBundles;
  bool bundlesRead = false;
  for (const Activity* activity : Activities::All()) {
    for (const std::vector<std::string>* paths : {&activity->pictures, &activity->models}) {
      for (const std::string& path : *paths) {
        const std::string folded = FoldPath(path);
        if (BuiltIn(folded)) continue;
        if (!bundlesRead) inBundles = BundleKeys(), bundlesRead = true;
        const auto after = inBundles.lower_bound(folded);
        EXPECT_TRUE(after != inBundles.end() && after->starts_with(folded))
            << activity->slug << " names " << path << ", which no entry's path starts with";
      }
    }
  }
}

}  // namespace
}  // namespace brinko::drive
