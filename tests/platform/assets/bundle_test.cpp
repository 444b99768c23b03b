/*
 * Builds small bundles and archives in memory, or on disk for the mapped case, and checks how
 * entries are found, decoded, cached and freed. A path goes through Bundle or Resources to an
 * entry, whose bytes a type's static Decode turns into an Asset. Lazy and Holder are such types,
 * made to show what a decoded asset keeps alive. Resources and Templates are reached through
 * static calls, so what a test registers there is shared state.
 */
#include "platform/assets/bundle.h"

#include <gmock/gmock.h>

#include <fstream>

#include "platform/assets/resources.h"
#include "platform/assets/text_asset.h"
#include "platform/scene/object_template.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "tests/support/expected_errors.h"
#include "tests/support/temp_folder.h"

namespace brinko {
namespace {

using testing::ElementsAre;

std::vector<std::string> Paths(const std::vector<AssetEntry>& entries) {
  std::vector<std::string> paths;
  for (const AssetEntry& entry : entries)
    paths.push_back(entry.Path());
  return paths;
}

TEST(Bundle, FindsByPathEndingAndFolderInItsOwnOrder) {
  const auto bundle = Bundle::Of(
      {{"z/bigcat.txt"}, {"Z/Cat.png"}, {"a/cat.txt"}, {"a/Ñandú.txt"}, {"ab/v1.2/dog"}});
  // Matching ignores case and the extension and may begin inside a name, so "bigcat" counts.
  // Results keep the order in which the bundle was given its files, not a sorted one.
  EXPECT_THAT(Paths(bundle->FindEnding("CAT")),
              ElementsAre("z/bigcat.txt", "Z/Cat.png", "a/cat.txt"));
  // A leading slash ties the match to the start of a name, which drops "bigcat"; a doubled slash
  // counts as one.
  EXPECT_THAT(Paths(bundle->FindEnding("//cat")), ElementsAre("Z/Cat.png", "a/cat.txt"));
  EXPECT_THAT(Paths(bundle->Find("A//ñANDÚ")), ElementsAre("a/Ñandú.txt"));
  // The dot in the folder "v1.2" must not be taken for the start of an extension.
  EXPECT_THAT(Paths(bundle->Find("ab/v1.2/dog")), ElementsAre("ab/v1.2/dog"));
  EXPECT_THAT(Paths(bundle->Find("cat")), ElementsAre());
  // A folder matches as a whole name: "a" does not take in "ab/".
  EXPECT_THAT(Paths(bundle->FindUnder("a")), ElementsAre("a/cat.txt", "a/Ñandú.txt"));
}

TEST(Bundle, StoresRepeatedBytesOnceAndRefusesDamage) {
  const std::string picture(10'000, 'p');
  std::string bytes = Archive::Write({{"cow_1.txt", picture}, {"cow_2.txt", picture}});
  // Two separate copies would need 20,000 bytes, so a size below 11,000 shows that the second
  // entry shares the first one's bytes.
  EXPECT_LT(bytes.size(), 11'000u);
  const uint32_t crc = Crc32(bytes);
  const auto second = Bundle::FromBytes(bytes, crc)->Load<TextAsset>("cow_2");
  EXPECT_EQ(second->name, "cow_2");
  EXPECT_EQ(second->text, picture);

  bytes[5000] = 'x';
  EXPECT_FALSE(Bundle::FromBytes(bytes, crc));
  // Without the expected checksum the bundle still opens, and the damage comes to light when the
  // entry is read. Cut short or empty, it does not open at all.
  EXPECT_THROW(Bundle::FromBytes(bytes)->Entries()[0].Read(), std::runtime_error);
  EXPECT_FALSE(Bundle::FromBytes(bytes.substr(0, 5000)));
  EXPECT_FALSE(Bundle::FromBytes(""));
}

struct Lazy {
  AssetEntry entry;
  // Keeps the entry rather than its bytes, so a later Read shows whether the archive is still
  // there.
  static Asset<Lazy> Decode(const AssetEntry& entry) { return MakeAsset<Lazy>(entry); }
};

TEST(Bundle, AssetsAreDecodedOnceOutliveItAndAreFreedInTheEnd) {
  auto bundle = Bundle::Of({{"a.bin", "bytes"}});
  auto asset = bundle->Load<Lazy>("a");
  EXPECT_EQ(asset, bundle->Load<Lazy>("A"));
  // The path is already decoded as Lazy, yet asking for it as another type gives nothing.
  EXPECT_FALSE(bundle->Load<TextAsset>("a"));

  bundle = nullptr;
  EXPECT_EQ(asset->entry.Read(), "bytes");
  // A weak pointer does not keep the asset alive, so it expires only if no cache or cycle still
  // owns the asset.
  const std::weak_ptr<Lazy> watch = asset.Shared();
  asset = nullptr;
  EXPECT_TRUE(watch.expired());
}

/// Holds the asset of another entry, as a sprite holds its picture.
struct Holder {
  Asset<TextAsset> held;
  static Asset<Holder> Decode(const AssetEntry& entry) {
    return MakeAsset<Holder>(Resources::Load<TextAsset>(entry.Read()));
  }
};

TEST(Bundle, LettingGoFreesWhatNothingHoldsInEveryOpenBundleAndKeepsTheRest) {
  World world;
  Resources::Use(Bundle::Of({{"kept.txt", "k"}, {"dropped.txt", "d"}, {"holder.bin", "dropped"}}));
  const auto downloaded = Bundle::Of({{"other.txt", "o"}});
  const Asset<TextAsset> kept = Resources::Load<TextAsset>("kept");
  // The temporary Asset ends with this statement, which leaves the bundle's own hold as what keeps
  // the text alive. The same goes for the two below.
  const std::weak_ptr<TextAsset> dropped = Resources::Load<TextAsset>("dropped").Shared();
  const std::weak_ptr<Holder> holder = Resources::Load<Holder>("holder").Shared();
  const std::weak_ptr<TextAsset> other = downloaded->Load<TextAsset>("other").Shared();
  ASSERT_FALSE(dropped.expired());
  ASSERT_FALSE(other.expired());

  Bundle::LetGoOfUnusedInAll();
  // The holder owns the dropped text, so one call has to free both the holder and what its going
  // releases.
  EXPECT_TRUE(holder.expired());
  EXPECT_TRUE(dropped.expired());
  EXPECT_TRUE(other.expired());
  EXPECT_EQ(Resources::Load<TextAsset>("kept"), kept);
  EXPECT_EQ(Resources::Load<TextAsset>("dropped")->text, "d");
  EXPECT_EQ(downloaded->Load<TextAsset>("other")->text, "o");
  Resources::Use(nullptr);
}

/// Kilobytes of the file's mapping that are in memory, from the process's own account.
int MappedKilobytes(const std::filesystem::path& file) {
  std::ifstream maps("/proc/self/smaps");
  bool inFile = false;
  int kilobytes = 0;
  for (std::string line; std::getline(maps, line);) {
    // A mapping's heading starts with an address range, so its '-' comes before the first space;
    // "Rss:    4096 kB" has none there. The heading decides whether the figures after it belong to
    // the file.
    if (line.find('-') < line.find(' ') && line.find(' ') != line.npos) {
      inFile = line.ends_with(file.string());
    } else if (inFile && line.starts_with("Rss:")) {
      kilobytes += std::stoi(line.substr(4));
    }
  }
  return kilobytes;
}

TEST(Archive, PagesReadFromAFileAreHandedBackAndComeBackWhenReadAgain) {
  const TempFolder folder;
  const auto file = folder.Path() / "big.zip";
  const std::string picture(4 << 20, 'p');
  std::ofstream(file) << Archive::Write({{"small.txt", "s"}, {"big.bin", picture}});
  const auto archive = Archive::Open(file);
  ASSERT_EQ(archive->Read(1), picture);
  EXPECT_GT(MappedKilobytes(file), 4000);

  Archive::HandBackReadPages();
  EXPECT_LT(MappedKilobytes(file), 100);
  EXPECT_EQ(archive->Read(0), "s");
  EXPECT_EQ(archive->Read(1), picture);
}

TEST(Resources, TemplatesComeFromTheirBuilders) {
  World world;
  Templates::Register("Game/Pill", [](Object& root) { root.AddChild("Label"); });
  Resources::Use(Bundle::Of(
      {{"prefabs/option.template", "Game/Pill"}, {"prefabs/lost.template", "Game/Lost"}}));

  const Object& copy = Resources::Load<ObjectTemplate>("Prefabs/Option")->Instantiate();
  // The name comes from the entry's path, in the entry's own case, not from the path that was
  // asked for.
  EXPECT_EQ(copy.name, "option(Clone)");
  EXPECT_TRUE(copy.Find("Label"));
  // A registered name also loads directly, whatever its case, with no entry in the bundle.
  EXPECT_TRUE(Resources::Load<ObjectTemplate>("game/pill"));

  const ExpectedErrors errors;
  EXPECT_FALSE(Resources::Load<ObjectTemplate>("prefabs/lost"));
  EXPECT_THAT(errors.messages, ElementsAre("Game/Lost"));
}

}  // namespace
}  // namespace brinko
