/*
 * Exercises the device services on a temporary data folder: where the token is kept, free space,
 * the analytics file, the push inbox, the gallery and the opening of addresses. Most of these
 * services are reached through static calls, so a test sets the stage by pointing the data folder
 * or adding vaults first, then reads back what the service returned or left on disk.
 */
#include "platform/device/device.h"

#include <gmock/gmock.h>

#include "platform/device/analytics_sink.h"
#include "platform/device/credentials.h"
#include "platform/device/disk_space.h"
#include "platform/device/gallery.h"
#include "platform/device/push_inbox.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "tests/support/temp_folder.h"

namespace brinko {
namespace {

using testing::ElementsAre;

// Points the shared data folder at a path inside a fresh temporary folder before the body of a
// test runs. The path is only named here, not created.
class DeviceTest : public testing::Test {
 protected:
  DeviceTest() { DataFolder::Set(folder / "data"); }

  TempFolder folder;
};

// Keeps secrets in a map that a test can look into. Being unusable affects only Store, which then
// keeps nothing and returns false; Load and Remove work on what is already there.
struct FakeVault final : Vault {
  bool Store(const std::string& entry, const std::string& secret) override {
    if (usable) secrets[entry] = secret;
    return usable;
  }
  std::optional<std::string> Load(const std::string& entry) override {
    return secrets.contains(entry) ? std::optional(secrets[entry]) : std::nullopt;
  }
  void Remove(const std::string& entry) override { secrets.erase(entry); }

  bool usable = true;
  std::map<std::string, std::string> secrets;
};

/// Adding a vault also forgets what is in memory, as a new start would.
FakeVault& AddFakeVault(bool usable) {
  auto vault = std::make_unique<FakeVault>();
  // Taken before the move, as the pointer is empty afterwards. The vault itself stays where it is,
  // now owned by Credentials.
  FakeVault& added = *vault;
  added.usable = usable;
  Credentials::AddVault(std::move(vault));
  return added;
}

TEST_F(DeviceTest, TheTokenGoesToTheFirstUsableVaultOfItsOwnDataFolder) {
  FakeVault& first = AddFakeVault(false);
  Credentials::StoreToken("in memory");
  EXPECT_EQ(Credentials::LoadToken(), "in memory");

  FakeVault& second = AddFakeVault(true);
  Credentials::StoreToken("old");
  EXPECT_EQ(second.secrets.size(), 1);
  // Once the earlier vault accepts, the new token goes there and the old copy must leave the
  // second one, or two vaults would hold different tokens.
  first.usable = true;
  Credentials::StoreToken("new");
  EXPECT_TRUE(second.secrets.empty());

  // With memory forgotten, the loads below have to come from a vault.
  AddFakeVault(false);
  DataFolder::Set(folder / "other");
  EXPECT_EQ(Credentials::LoadToken(), "");
  DataFolder::Set(folder / "data");
  EXPECT_EQ(Credentials::LoadToken(), "new");
  Credentials::RemoveToken();
  EXPECT_TRUE(first.secrets.empty());
  // Nothing was written under the temporary folder, so the token never reached a file there.
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST_F(DeviceTest, TheKernelKeyringReplacesAndRemovesAnEntry) {
  // The temporary path makes the entry this test's own. A new vault object is made for each call,
  // so the value must live in the keyring and not in the object.
  const std::string entry = "brinko:" + folder.Path().string();
  if (!MakeKeyringVault()->Store(entry, "one")) GTEST_SKIP() << "no kernel keyring here";
  EXPECT_TRUE(MakeKeyringVault()->Store(entry, "two"));
  EXPECT_EQ(MakeKeyringVault()->Load(entry), "two");
  MakeKeyringVault()->Remove(entry);
  EXPECT_EQ(MakeKeyringVault()->Load(entry), std::nullopt);
}

TEST_F(DeviceTest, DiskSpaceIsKnownBeforeTheDataFolderExists) {
  EXPECT_GT(DiskSpace::Query().available, 0);
}

TEST_F(DeviceTest, AnalyticsStayWithinTheirBoundAndKeepTheNewest) {
  for (int at = 0; at < 1000; ++at) {
    AnalyticsSink::Record("played", {{"filler", std::string(1000, 'x')}, {"at", at}});
  }
  std::uintmax_t bytes = 0;
  // Sums all files beside the current one, so older records that were set aside count towards the
  // bound too.
  for (const auto& file :
       std::filesystem::directory_iterator(AnalyticsSink::File().parent_path())) {
    bytes += file.file_size();
  }
  EXPECT_LE(bytes, 2 * AnalyticsSink::kMaxFileBytes);
  EXPECT_THAT(*ReadFile(AnalyticsSink::File()), testing::EndsWith("\"at\":999}}\n"));
}

TEST_F(DeviceTest, PushMessagesAreTakenOnceInOrderPastADamagedOne) {
  // Written in reverse, so the order of the result follows the file names and not the order of
  // writing. The middle file is no valid JSON and is passed over, which leaves two messages.
  WriteFile(PushInbox::Folder() / "3.json", R"({"opened": false})");
  WriteFile(PushInbox::Folder() / "2.json", "{");
  WriteFile(PushInbox::Folder() / "1.json", R"({"data": {"ga_id": "spring"}})");
  const std::vector<PushMessage> messages = PushInbox::Take();
  ASSERT_EQ(messages.size(), 2);
  EXPECT_EQ(messages[0].data.at("ga_id"), "spring");
  EXPECT_FALSE(messages[1].opened);
  EXPECT_TRUE(PushInbox::Take().empty());
}

TEST_F(DeviceTest, AGalleryPictureNeverReplacesAnother) {
  const auto first = Gallery::Save("Brinko", "draw", "png", std::vector<std::uint8_t>{'a'});
  const auto second = Gallery::Save("Brinko", "draw", "png", std::vector<std::uint8_t>{'b'});
  EXPECT_EQ(ReadFile(first.value()), "a");
  EXPECT_EQ(ReadFile(second.value()), "b");
}

TEST_F(DeviceTest, OpensOnlyWebAndMailAddresses) {
  Device device;
  for (const char* url :
       {"file:///bin/sh", "--help", "/bin/sh", "https://example.org/", "mailto:a@example.org"}) {
    device.OpenUrl(url);
  }
  EXPECT_THAT(device.Opened(), ElementsAre("https://example.org/", "mailto:a@example.org"));
}

}  // namespace
}  // namespace brinko
