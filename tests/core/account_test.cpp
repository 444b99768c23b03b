/*
 * Checks what the account, the children's files and the log queue leave on the disk, and what is
 * read back from it. Most tests write through the app's own calls, some then spoil a file by hand,
 * and Restart makes the app load again, so what follows it speaks of the stored state and not of
 * memory. Others look at the folder itself, at a full disk and at an expired session. The check of
 * email addresses needs none of this and runs without the fixture.
 */
#include "core/app_modes.h"
#include "core/child_files.h"
#include "core/damage_notice.h"
#include "core/language.h"
#include "core/local_files.h"
#include "core/log_queue.h"
#include "core/shell_signals.h"
#include "platform/device/credentials.h"
#include "platform/device/disk_space.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "tests/core/core_fixture.h"

namespace brinko {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

using Account = CoreFixture;

TEST_F(Account, IsStoredAsUtf16WithoutItsToken) {
  // The token is in memory before the account is written, so it would show in the file if it were
  // stored with the rest.
  DataController::Instance().parent.jwt = "secret-token";
  Credentials::StoreToken("secret-token");
  SignInParent({{.id = "child-1", .name = "Iñaki"}});
  EXPECT_THAT(*ReadFile(data / "user_info.json"), StartsWith("\xFF\xFE"));
  // Read as text this time: in the raw UTF-16 a zero byte follows each of these letters, and the
  // search would find nothing even if the token were there.
  EXPECT_THAT(*ReadTextFile(data / "user_info.json"), Not(HasSubstr("secret-token")));

  Restart();
  EXPECT_TRUE(DataController::Instance().existUserData);
  EXPECT_EQ(DataController::Instance().parent.childrens.at(0).name, "Iñaki");
  // The file does not hold the token, so after a restart it has to come from the credentials.
  EXPECT_EQ(DataController::Account().jwt, "secret-token");
}

TEST_F(Account, UnreadableFilesAreSetAsideNotOverwritten) {
  SignInParent({{.id = "child-1"}});
  const auto files = {data / "user_info.json", data / "user_logs.json",
                      data / "child-1/lin_data_child-1.json"};
  for (const auto& file : files)
    WriteFile(file, "{\"cut");
  Restart();
  // The child's file is read on request, so it has to be loaded here for its damage to be met. For
  // the other two the restart is enough.
  ChildFiles::LoadIntelligenceData("LIN", "child-1");
  EXPECT_FALSE(DataController::Instance().existUserData);
  // Compares raw bytes: the file set aside must be just what was found, not a version written
  // again.
  for (const auto& file : files)
    EXPECT_EQ(ReadFile(file.string() + ".damaged"), "{\"cut") << file;
}

// Values of the wrong kind are damage too: the file is set aside, what reads of it stays and is
// written again, and the parent is told.
TEST_F(Account, FilesOfTheWrongShapeAreSetAsideAndKeepWhatReads) {
  SignInParent({{.id = "child-1", .name = "Iñaki"}});
  Json account = Json::Parse(ReadTextFile(data / "user_info.json").value()).value();
  // A copy, taken before the next line puts an empty list in the place of the one it comes from.
  const Json child = account["childrens"][0];
  account.Set("childrens", Json::Array()).Add(child);
  account.Edit("childrens").Add("child-2");
  WriteFile(data / "user_info.json", account.Dump());
  // Beside one good entry the queue holds a bare 7, and coinsLogs is a single object. With the
  // string put among the children, both files have values of the wrong kind.
  WriteFile(data / "user_logs.json",
            R"({"challengesPlayedLogs": [{"child_id": "child-1", "entry": "name-1",)"
            R"( "challenge_attempt": {"challenge_slug": "game"}}, 7],)"
            R"( "coinsLogs": {"id": "child-1", "coins": 5}})");
  Restart();
  const std::vector<Children>& children = DataController::Instance().parent.childrens;
  ASSERT_EQ(children.size(), 1u);
  EXPECT_EQ(children[0].name, "Iñaki");
  const BrinkoLogs& queue = LogQueue::Instance().logs;
  ASSERT_EQ(queue.challengesPlayedLogs.size(), 1u);
  EXPECT_EQ(queue.challengesPlayedLogs[0].entry, "name-1");
  // Taking the notice also clears it, so the check after the next restart can tell new damage from
  // this one.
  EXPECT_TRUE(DamageNotice::Take());
  for (const char* name : {"user_info.json", "user_logs.json"}) {
    EXPECT_TRUE(FileExists(data / (std::string(name) + ".damaged"))) << name;
  }
  // What was kept reads whole.
  Restart();
  // The first restart has written the files again with what it kept, so the entry is still there
  // and no damage is found.
  EXPECT_EQ(LogQueue::Instance().logs.challengesPlayedLogs.size(), 1u);
  EXPECT_FALSE(DamageNotice::Take());
}

TEST_F(Account, AFullDiskKeepsTheOldFileAndSaysSo) {
  SignInParent({{.id = "child-1"}});
  int windows = 0;
  ShellSignals::Instance().needSpace.Connect([&](float) { ++windows; });
  // No space is left for the second sign-in, whose account has no children.
  DiskSpace::Replace(DiskSpace{.available = 0, .total = 100});
  SignInParent({});
  // Ends the pretence of a full disk before the restart. The account must then come from the file
  // of the first sign-in.
  DiskSpace::Replace(std::nullopt);
  EXPECT_EQ(windows, 1);
  Restart();
  EXPECT_TRUE(DataController::Instance().existUserData);
}

TEST_F(Account, AnExpiredSessionSignsOutAndKeepsTheQueue) {
  SignInSchool({{.id = "student-1"}});
  Credentials::StoreToken("token");
  // These lines give the sign-out something to undo: a signed-in user, a workbook mode and a
  // language other than the Spanish expected at the end.
  Settings::SetInt("LOGED_USER", 1);
  Settings::SetString("MODE_TQ", "WYJ11");
  Language::SetInfo(LANGUAGE::PT);
  // The one thing that must outlive the sign-out, since the coins still wait in the queue.
  LogQueue::Add(CoinsChild{"student-1", 3});
  bool loginNeeded = false;
  DataController::Instance().loginNeeded.Connect([&] { loginNeeded = true; });

  DataController::LogoutAfterExpiredSession();
  // The signal has to come during the call, as nothing is stepped or awaited in between.
  EXPECT_TRUE(loginNeeded);
  Restart();
  EXPECT_FALSE(DataController::IsSignedIn());
  EXPECT_TRUE(DataController::Instance().school.levels.empty());
  EXPECT_EQ(DataController::Account().jwt, "");
  EXPECT_EQ(AppModes::Instance().tqMode, TQMODE::None);
  EXPECT_EQ(Language::Code(), "ES");
  EXPECT_TRUE(LogQueue::HaveLogs());
}

TEST_F(Account, DeletingAllFilesSparesTheSettingsAndTheChildrensFolders) {
  SignInParent({{.id = "child-1"}});
  ChildFiles::SaveIntelligenceData("MAT", "child-1", {});
  LocalFiles::DeleteAllFiles();
  EXPECT_FALSE(FileExists(data / "user_info.json"));
  EXPECT_TRUE(FileExists(data / "settings.conf"));
  // The data saved as MAT is in a file that begins with log, whereas that of LIN begins with lin.
  EXPECT_TRUE(FileExists(data / "child-1/log_data_child-1.json"));
}

TEST_F(Account, IdsFromTheBackendTouchNothingOutsideTheirPlace) {
  SignInParent({});
  // Files that a wrong id could reach: one outside the data folder, one in a folder of the app's
  // own and one deep in a school's course.
  const auto files = {folder / "x/keep", data / "Resources/keep",
                      data / "Brinko_School/a/b/c/keep"};
  for (const auto& file : files)
    WriteFile(file, "");
  ChildFiles::SaveIntelligenceData("LIN", "LOCALA", {});
  // Lists paths and not contents, so it shows what is created, removed or renamed.
  const auto everything = [&] {
    return std::set<std::filesystem::path>(
        std::filesystem::recursive_directory_iterator(folder.Path()), {});
  };
  // The settings are written behind the game thread: all is on the disk before it is listed.
  FinishWrites();
  const auto before = everything();

  // An empty id or a dot would mean the parent folder itself, and two dots the one above. The last
  // id is an absolute path, which replaces all that stands before it when paths are joined with /.
  for (const std::string& id :
       std::vector<std::string>{"", ".", "..", "../x", "Resources", folder / "x"}) {
    ChildFiles::SaveIntelligenceData("LIN", id, {});
    ChildFiles::CreateCourseFolder("a", id);
    // LOCALA has files, so a rename that was carried out would make its paths vanish from the
    // list.
    ChildFiles::ChangeNameFilesChild("LOCALA", id);
    ChildFiles::DeleteFolderChild(id);
    ChildFiles::DeleteFolderChild({"a", "b", id});
    ChildFiles::DeleteFolderCourse("a", id);
    ChildFiles::DeleteFolderLevel(id);
    EXPECT_EQ(everything(), before) << id;
  }
  // Shows that a good id does delete: calls that never did anything would pass the loop above too.
  ChildFiles::DeleteFolderLevel("a");
  EXPECT_FALSE(FileExists(data / "Brinko_School/a"));
}

TEST(Email, IsOneAddressAndNothingMore) {
  // An apostrophe, a plus, a hyphen and a letter outside ASCII are all allowed.
  for (const char* email : {"ana@mail.cl", "o'neil+x@a-b.co.uk", "muñoz@colegio.cl"}) {
    EXPECT_TRUE(DataController::ReviewEmailExpression(email)) << email;
  }
  // In turn: nothing at all, a domain without a dot, text after the address, two addresses, and
  // two dots together.
  for (const char* email : {"", "ana@mail", "ana@mail.cl x", "a@b.cl c@d.cl", "a..b@c.cl"}) {
    EXPECT_FALSE(DataController::ReviewEmailExpression(email)) << email;
  }
  // A very long name must be turned down without running out of stack, as a matcher that recursed
  // for each letter might.
  EXPECT_FALSE(DataController::ReviewEmailExpression(std::string(100000, 'a') + "@b.cl"));
}

}  // namespace
}  // namespace brinko
