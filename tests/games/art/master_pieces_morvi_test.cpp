/*
 * Drives the folder activity through taps and checks what it leaves behind: the language, the
 * recorded options, the mails in the server's outbox and the page handed to the device. OpenFolder
 * brings a test to the point where a folder's window is shown, and the tests go on from there with
 * one of the window's buttons. Records are read from the ChallengeController singleton and mails
 * from files on disk, so the mail test compares with a count taken beforehand.
 */
#include "games/art/master_pieces_morvi/master_pieces_morvi.h"

#include <gmock/gmock.h>

#include "challenges/framework/challenge_controller.h"
#include "core/data_controller.h"
#include "core/language.h"
#include "games/art/master_pieces_morvi/ui_morvi_windows_process_master_pieces.h"
#include "platform/device/device.h"
#include "platform/scene/find.h"
#include "platform/storage/data_folder.h"
#include "platform/ui/label.h"
#include "tools/drive/play/roads.h"

namespace brinko::art {
namespace {

using Game = Challenge_VIS_KIN_Master_Pieces_Morvi_1;
using Window = UIMorviWindowsProcessMasterPieces;

// Flattens the options of the attempt being played into name and success pairs, in stored order,
// and checks on the way that each sits under the expected card. With no options the inner check
// never runs and the result is empty.
std::vector<std::pair<std::string, int>> Recorded() {
  std::vector<std::pair<std::string, int>> records;
  for (const auto& card :
       ChallengeController::Instance().challengeInfoPlayed.challenge_attempt.options_data) {
    for (const auto& question : card.options) {
      EXPECT_EQ(card.card_slug, "UAC_PMCPA");
      records.emplace_back(question.name, question.success);
    }
  }
  return records;
}

// A directory_iterator on a missing path throws, so an outbox that has not been created yet counts
// as zero mails.
int Mails() {
  const std::filesystem::path outbox = DataFolder::Path() / "server" / "outbox";
  if (!std::filesystem::exists(outbox)) return 0;
  return static_cast<int>(std::distance(std::filesystem::directory_iterator(outbox), {}));
}

class MasterPiecesMorvi : public testing::Test {
 protected:
  /// Opens the game and touches a folder, whose window shows after its name.
  Game& OpenFolder(std::string_view cover) {
    drive::EnterActivity(driver, "VIS_KIN_Master_Pieces_Morvi_1");
    driver.Wait(0.5f);
    Game& game = *FindComponent<Game>();
    const Ref<Object> folder = game.contentInitial->FindDeep(cover);
    driver.ScrollTo(folder);
    driver.Tap(folder);
    EXPECT_FALSE(game.windowsProcess->IsShown()) << "not before the folder's name";
    // A window that opened at once would fail the check before this wait, and one slower than 0.9
    // seconds the check after it.
    driver.Wait(0.9f);
    EXPECT_TRUE(game.windowsProcess->IsShown());
    return game;
  }

  drive::AppDriver driver{{.language = "EN"}};
};

TEST_F(MasterPiecesMorvi, PlaysInSpanishAndGivesTheLanguageBackAndRecordsOnlyChosenFolders) {
  // The app starts in EN, so ES here and EN after the return show that the switch is made on entry
  // and undone on leaving.
  drive::EnterActivity(driver, "VIS_KIN_Master_Pieces_Morvi_1");
  driver.Wait(1);
  EXPECT_EQ(Language::Code(), "ES");
  EXPECT_THAT(Recorded(), testing::IsEmpty()) << "no folder has been chosen";
  drive::ReturnToMain(driver);
  EXPECT_EQ(Language::Code(), "EN");

  Game& game = OpenFolder("template_morvi_nativepeoples_1");
  driver.Tap(game.windowsProcess->view1->Find("ButtonOpenCategory"));
  EXPECT_EQ(game.indexCanvas, 1);
  int rows = 0;
  for (Object* row : game.contentFolder->Children())
    rows += row->IsActiveSelf();
  EXPECT_EQ(rows, 3) << "six templates";
  EXPECT_THAT(Recorded(), testing::ElementsAre(testing::Pair("morvi_originpeople", 1)));
  EXPECT_THAT(driver.Errors(), testing::IsEmpty());
  EXPECT_THAT(driver.Missing(), testing::IsEmpty());
}

TEST_F(MasterPiecesMorvi, ADoublePressMailsTheTemplatesOnce) {
  Game& game = OpenFolder("template_morvi_farm_animals_1");
  const Window& window = *game.windowsProcess;
  EXPECT_EQ(window.textEmailUser->text, DataController::Instance().parent.email);
  const int before = Mails();
  // The second press comes while the first request is under way.
  const Vec2 send = drive::Driver::PointOn(window.view1->Find("ButtonSendEmail"));
  driver.Press(send);
  driver.Release();
  // The second press proves something only while a request is under way, so the test stops here
  // otherwise.
  ASSERT_TRUE(window.sending);
  driver.Press(send);
  driver.Release();
  EXPECT_TRUE(driver.WaitFor([&] { return window.view2->IsActive(); }, 5));
  // Gives a second mail time to reach the outbox before the count.
  driver.Wait(0.5f);
  EXPECT_EQ(Mails(), before + 1);
  EXPECT_THAT(Recorded(), testing::ElementsAre(testing::Pair("morvi_farm", 1)));
}

TEST_F(MasterPiecesMorvi, ThePrintableOpensInTheBrowserAndOnlyAFolderThatHasOne) {
  Game& game = OpenFolder("template_morvi_dinosaurs_1");
  driver.Tap(game.windowsProcess->view1->Find("ButtonOpenLink"));
  EXPECT_FALSE(game.windowsProcess->IsShown());
  ASSERT_FALSE(Device::Current().Opened().empty());
  EXPECT_THAT(Device::Current().Opened().back(),
              testing::EndsWith("Assets/PDF/MORVI/brinko_morvi_2d_dinosaurs.pdf"));
  EXPECT_THAT(Recorded(), testing::ElementsAre(testing::Pair("morvi_dinosaurs", 1)));
  EXPECT_EQ(Window::FileOf("morvi_animals"), "brinko_morvi_2d_animals.pdf");
  EXPECT_EQ(Window::FileOf("tolvin"), "");
}

TEST_F(MasterPiecesMorvi, AnEndedSessionAsksForTheLoginAgain) {
  Game& game = OpenFolder("template_morvi_chilean_animals_1");
  // The window is already open when the sessions end, so it is the mail request that meets the
  // ended session.
  driver.Server().EndAllSessions();
  driver.Tap(game.windowsProcess->view1->Find("ButtonSendEmail"));
  EXPECT_TRUE(driver.WaitFor([] { return DataController::Instance().user.jwt.empty(); }, 5));
}

}  // namespace
}  // namespace brinko::art
