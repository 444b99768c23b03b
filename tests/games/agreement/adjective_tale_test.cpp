/*
 * Checks the tale's rule for a long enough description, the agreement of each character with its
 * adjectives, and the saving of a description as a picture. The first two call the game's
 * functions directly, while the saving tests play the activity up to its third step, which takes
 * them through the save of the second. One of them blocks the album's folder to show that a failed
 * save is told and does not stop the tale.
 */
#include "games/agreement/adjective_tale/adjective_tale.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "challenges/kit/banner.h"
#include "challenges/kit/game.h"
#include "core/texts.h"
#include "platform/device/gallery.h"
#include "platform/ui/label.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::adjective_tale {
namespace {

using Game = Challenge_LIN_VIS_Qualifying_Adjective_1;

TEST(AdjectiveTale, ADescriptionIsReadyWithMoreBlankSeparatedPiecesThanItsStepAsks) {
  // Three pieces for a step that asks 3 are not enough; the fourth, "y", makes it ready. The same
  // holds for five and six pieces against 5 below.
  EXPECT_FALSE(IsLongEnough("es muy grande", 3));
  EXPECT_TRUE(IsLongEnough("es muy grande y", 3));
  // A blank at the end makes a piece of its own.
  EXPECT_TRUE(IsLongEnough("es muy grande ", 3));
  EXPECT_FALSE(IsLongEnough("el lobo es muy grande", 5));
  EXPECT_TRUE(IsLongEnough("el lobo es muy grande y", 5));
}

TEST(AdjectiveTale, EachCharacterHasTwoAdjectivesThatAgreeWithIt) {
  const drive::AppDriver driver;
  const std::map<std::string, std::string> described = {{"grandma", "abuela canosa anciana"},
                                                        {"tolvin", "Tolvin pequeño rubio"},
                                                        {"wolf", "lobo grande peludo"}};
  // For the wolf, the name "lobo" is followed by " grande" and " peludo". Only the adjectives are
  // put in lower case, so a name such as "Tolvin" keeps its capital. A character that the map
  // lacks makes at() throw and fails the test.
  for (const TaleCharacter& character : Characters()) {
    Text words = Texts::GetTextNameCharacter(character.id);
    for (const std::string& adjective : character.adjectives)
      words += " " + Texts::GetTextNameCharacter(adjective).ToLower();
    EXPECT_EQ(words.Utf8(), described.at(character.id));
  }
}

class AdjectiveTalePlay : public testing::Test {
 protected:
  void SetUp() override { drive::EnterActivity(driver, play.slug); }
  const Game& TheGame() { return play.Find<Game>(); }
  /// Plays to the third step, through the second one's save.
  void ToTheLastStep() {
    // Levels count from 0, so level 2 is the third step. Waiting for IsAsking as well makes sure
    // that the step has begun to take answers.
    drive::PlayUntil(
        play, [&] { return TheGame().CurrentLevel() == 2 && TheGame().IsAsking(); },
        "the last step");
  }

  // Declared before the play, which is built from it and must be destroyed first.
  drive::AppDriver driver;
  drive::Play play{driver, "LIN_VIS_Qualifying_Adjective_1", false};
};

TEST_F(AdjectiveTalePlay, ASavedDescriptionIsAPictureInTheAlbumUnderItsOwnName) {
  ToTheLastStep();
  std::vector<std::string> saved;
  for (const auto& file : std::filesystem::directory_iterator(Gallery::Folder() / "Brinko"))
    saved.push_back(file.path().filename().string());
  // Stops the test here if the count is wrong, since the lines below read saved[0]. One file also
  // shows that the steps before the last saved a single picture between them.
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_TRUE(saved[0].starts_with("brinko_adj_")) << saved[0];
  EXPECT_TRUE(saved[0].ends_with(".png")) << saved[0];
  EXPECT_EQ(TheGame().failedSaves, 0);
}

TEST_F(AdjectiveTalePlay, APictureThatCannotBeSavedIsSaidToHaveFailedAndTheTaleGoesOn) {
  const std::filesystem::path blocked = std::filesystem::temp_directory_path() / "brinko_no_album";
  // An earlier run that broke off may have left something under this name, and a folder there
  // would keep the file from being created.
  std::filesystem::remove_all(blocked);
  {
    std::ofstream(blocked) << "a file where the albums would go";
  }
  // No folder can be made below a plain file, so the save has to fail whatever the rights of the
  // user.
  Gallery::SetFolder(blocked);
  const Text failed = Texts::GetTextActivities("companion_adj_save_failed");
  bool told = false;
  drive::PlayUntil(
      play,
      [&] {
        // The banner may show other words by the time the last step comes, so the message is
        // looked for at each check and remembered once seen.
        told = told || Banner().textMessage->PlainText() == failed;
        return TheGame().CurrentLevel() == 2 && TheGame().IsAsking();
      },
      "the last step");
  EXPECT_TRUE(told);
  EXPECT_EQ(TheGame().failedSaves, 1);
  std::filesystem::remove(blocked);
}

}  // namespace
}  // namespace brinko::adjective_tale
