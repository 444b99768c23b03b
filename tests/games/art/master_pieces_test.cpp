/*
 * Checks the painting activity from its page selector to its tools: pictures in each language,
 * coins and records, the way back through the canvases, the tool bar and the colour strip. Apart
 * from the strip test, which reads a small texture built by hand, the tests run the app under an
 * AppDriver. OpenAndChoose plays until a page is being painted, and the tests then read records
 * and coins from the singletons that hold them for the current opening.
 */
#include "games/art/master_pieces/master_pieces.h"

#include <gmock/gmock.h>

#include "challenges/framework/challenge_controller.h"
#include "content/vfs.h"
#include "core/childrens_controller.h"
#include "core/coins_controller.h"
#include "core/data_controller.h"
#include "core/language.h"
#include "drawing/surfaces/brush_drawer.h"
#include "games/art/painting/color_selector.h"
#include "games/art/painting/template_draw_option.h"
#include "games/art/painting/tool_bar.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/queries.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::art {
namespace {

using Game = Challenge_VIS_KIN_1_Master_Pieces;

/// Opens the activity and lets its player choose a page.
const Game& OpenAndChoose(drive::AppDriver& driver, const std::string& slug) {
  drive::Play play(driver, slug, false);
  drive::EnterActivity(driver, slug);
  const Game& game = play.Find<Game>();
  const drive::Move& move = drive::Player::For(slug);
  // The player's move for this slug is repeated until the game reports that it is painting, so the
  // helper does not depend on which page is chosen or how many touches that takes.
  driver.Until(
      [&] {
        move(play);
        return game.IsPainting();
      },
      "a page to paint");
  return game;
}

// Adds up the success values of the current attempt, so an option with success 0 is checked for
// its card and name but adds nothing to the count.
int Recorded() {
  int count = 0;
  for (const auto& card :
       ChallengeController::Instance().challengeInfoPlayed.challenge_attempt.options_data) {
    for (const auto& question : card.options) {
      EXPECT_EQ(card.card_slug, "UAC_PMCP");
      EXPECT_EQ(question.name, Game::LABEL_PAINTED);
      count += question.success;
    }
  }
  return count;
}

TEST(MasterPieces, EveryOptionAndTemplateHasItsPictureInEachLanguageAndEachFolderItsCount) {
  for (const std::string language : {"ES", "EN", "PT"}) {
    drive::AppDriver driver({.language = language});
    for (const std::string slug : {"VIS_KIN_1_Master_Pieces", "VIS_KIN_1_Free_Painting"}) {
      SCOPED_TRACE(slug + " " + language);
      drive::Play play(driver, slug, false);
      drive::EnterActivity(driver, slug);
      const Game& game = play.Find<Game>();
      driver.Wait(0.5f);
      for (const TemplateInfo& entry : game.templateInfoInitial) {
        // NEW entries are passed over. A folder's picture is looked up in the directory named
        // after that folder, any other picture directly under Images.
        if (entry.type == TypeTemplateOption::NEW) continue;
        const std::string path =
            entry.type == TypeTemplateOption::FOLDER_DRAW
                ? fmt::format("Images/{}/{}", FolderName(entry.folderOption), entry.idImg)
                : "Images/" + entry.idImg;
        EXPECT_TRUE(game.vfs.Get<Sprite>(path)) << path;
      }
      // Options of the first selector, placeholders included: four and seven give two rows and
      // four.
      int shown = 0;
      for (Object* row : game.contentInitial->Children())
        shown += row->ChildCount();
      // With two options to a row, seven entries take four rows and eight children, the eighth
      // being a placeholder. The sum is therefore compared with the slots and not with the
      // entries.
      EXPECT_EQ(shown, PaintingFrame::Slots(Count(game.templateInfoInitial)));
      EXPECT_EQ(game.contentInitial->ChildCount(), game.FreeMode ? 4 : 2);
      // Each folder's templates, all of them, and the instructions.
      for (const TemplateInfo& entry : game.templateInfoInitial) {
        if (entry.type != TypeTemplateOption::FOLDER_DRAW) continue;
        const Ref<Object> folder = game.contentInitial->FindDeep(entry.idImg);
        driver.ScrollTo(folder);
        driver.Tap(folder);
        int templates = 0;
        for (const Ref<UITemplateDrawOption>& option :
             game.contentFolder->GetAllInChildren<UITemplateDrawOption>()) {
          // A placeholder carries a CanvasGroup, which keeps it invisible, and a real template has
          // none. That difference decides what is counted and what must have a texture.
          templates += option->object->Get<CanvasGroup>() == nullptr;
          if (!option->object->Get<CanvasGroup>()) EXPECT_TRUE(option->texture) << option->idImage;
        }
        EXPECT_EQ(templates, entry.numOptionsFolder);
        // Goes back up to the selector, where the next folder of the loop can be touched.
        driver.Tap("ButtonExitChallenge");
      }
      for (const Asset<AudioClip>& clip : game.instructionsCompanion)
        EXPECT_TRUE(clip);
      drive::ReturnToMain(driver);
    }
    EXPECT_THAT(driver.Errors(), testing::IsEmpty());
    EXPECT_THAT(driver.Missing(), testing::IsEmpty());
  }
}

TEST(MasterPieces, TheFirstPageOfEachChildInARunGivesCoinsAndOneRecord) {
  // The run lasts as long as this object, so all three openings below fall within it. That is what
  // lets the second opening count as a repeat.
  const PaintingFrame::ScopedRun run;
  drive::AppDriver driver;
  OpenAndChoose(driver, "VIS_KIN_1_Master_Pieces");
  EXPECT_EQ(Recorded(), 1);
  EXPECT_EQ(CoinsController::Instance().coinsWon, 5);
  EXPECT_EQ(Game::CardOfRecord().Id(), "UAC_PMCP");
  drive::ReturnToMain(driver);

  OpenAndChoose(driver, "VIS_KIN_1_Master_Pieces");
  EXPECT_EQ(Recorded(), 0) << "the same child, again in this run";
  drive::ReturnToMain(driver);

  // Another child of the account plays next, in the same run.
  Children sister = ChildrensController::ChildPlaying();
  // The sister is a copy of the playing child with only id and name changed, so a fresh record for
  // her has to come from those two fields.
  sister.id = "OTHER2";
  sister.name = "Zulema";
  DataController::Instance().parent.childrens.push_back(sister);
  ASSERT_TRUE(ChildrensController::FindByName("Zulema"));
  OpenAndChoose(driver, "VIS_KIN_1_Master_Pieces");
  EXPECT_EQ(Recorded(), 1);
  // Five and not ten: the first child's coins are not carried into this opening.
  EXPECT_EQ(CoinsController::Instance().coinsWon, 5);
}

TEST(MasterPieces, FoldersOpenTheirTemplatesAndBackStepsUpOneLevelAtATime) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, "VIS_KIN_1_Master_Pieces");
  driver.Wait(0.5f);
  auto& game = *FindComponent<Game>();
  const Ref<Object> folder = game.contentInitial->FindDeep("template_artwork_1");
  driver.Tap(folder);
  // indexCanvas is the depth of the screen shown: 0 for the selector, 1 for an open folder, 2 for
  // the painting. Each touch of ButtonExitChallenge below lowers it by one.
  EXPECT_EQ(game.indexCanvas, 1);
  // Five artworks: three rows, the last with a placeholder that cannot be touched.
  int rows = 0;
  for (Object* row : game.contentFolder->Children())
    rows += row->IsActiveSelf();
  EXPECT_EQ(rows, 3);
  // Rows are numbered from zero, so row_2 is the third. The fifth artwork is its Child(0), which
  // leaves Child(1) for the placeholder.
  const Ref<Object> last = game.contentFolder->Find("row_2");
  EXPECT_EQ(last->Child(1).Get<CanvasGroup>()->alpha, 0);

  const Ref<Object> sunflowers = game.contentFolder->FindDeep("template_artwork_2");
  driver.ScrollTo(sunflowers);
  driver.Tap(sunflowers);
  EXPECT_EQ(game.indexCanvas, 2);
  EXPECT_TRUE(game.IsPainting());
  EXPECT_EQ(game.rawImageTemplate->texture, sunflowers->Get<UITemplateDrawOption>()->texture);

  driver.Tap("ButtonExitChallenge");
  EXPECT_EQ(game.indexCanvas, 1);
  EXPECT_EQ(game.canvasGroupFolder->alpha, 1);
  EXPECT_FALSE(game.IsPainting());
  // The painting stays until the next page is chosen.
  EXPECT_EQ(game.rawImageTemplate->texture, sunflowers->Get<UITemplateDrawOption>()->texture);

  driver.Tap("ButtonExitChallenge");
  EXPECT_EQ(game.indexCanvas, 0);
  EXPECT_EQ(game.canvasGroupSelector->alpha, 1);
  // A second opening leaves the rows of the first hidden under its own.
  driver.Tap(game.contentInitial->FindDeep("template_artwork_1"));
  // Three hidden rows and three new ones make six, which is why the rows above are counted with
  // IsActiveSelf and not with ChildCount.
  EXPECT_EQ(game.contentFolder->ChildCount(), 6);
  EXPECT_THAT(driver.Errors(), testing::IsEmpty());
}

TEST(MasterPieces, TheToolBarPicksTheNearestToolAndGivesBackTheOneBeforeThePicture) {
  drive::AppDriver driver;
  const Game& game = OpenAndChoose(driver, "VIS_KIN_1_Master_Pieces");
  ToolBar& bar = *game.toolBar;
  ASSERT_EQ(bar.buttons.front()->object->name, "regular");
  EXPECT_EQ(bar.current->object->name, "regular") << "the first tool, from the start";

  // Halfway between two tools the one earlier in the row wins.
  const Vec2 wide = Ui::ScreenRect(*bar.Find("wide")->object).Center();
  const Vec2 pencil = Ui::ScreenRect(*bar.Find("pencil")->object).Center();
  EXPECT_EQ(bar.Nearest((wide + pencil) / 2.0f)->object->name, "wide");
  // At 0.6 of the way from wide to pencil, the pencil is 0.4 of the distance away and wide 0.6, so
  // the pencil is nearer.
  EXPECT_EQ(bar.Nearest(glm::mix(wide, pencil, 0.6f))->object->name, "pencil");

  // The eraser is picked before the picture because it differs from the starting tool. A bar that
  // simply went back to its first button would otherwise pass.
  driver.Tap(bar.Find("eraser")->object);
  EXPECT_TRUE(game.drawer->drawingCanvas.eraserMode);
  driver.Tap(bar.Find("camera")->object);
  // Eraser mode goes off while the camera is the current tool. When the lock ends, both the eraser
  // button and its mode have to be back.
  EXPECT_FALSE(game.drawer->drawingCanvas.eraserMode);
  EXPECT_TRUE(bar.locked);
  // A locked bar takes no touch.
  driver.TapAt(Ui::ScreenRect(*bar.Find("palette")->object).Center());
  EXPECT_EQ(bar.current->object->name, "camera");
  EXPECT_TRUE(driver.WaitFor([&] { return !bar.locked; }, 3));
  EXPECT_EQ(bar.current->object->name, "eraser");
  EXPECT_TRUE(game.drawer->drawingCanvas.eraserMode);
  EXPECT_EQ(game.picturesTaken, 1);
  EXPECT_THAT(driver.Errors(), testing::IsEmpty());
}

TEST(MasterPieces, TheColourStripIsReadAlongItsMiddleUpToItsLastColumn) {
  // Of the three rows only the middle one, y = 1, gets other colours: red in column 0 and white in
  // column 3. A read from another row would give black at both ends.
  Texture strip(4, 3, Color(0, 0, 0, 1));
  strip.SetPixel(3, 1, kWhite);
  strip.SetPixel(0, 1, Color(1, 0, 0, 1));
  // Taken as a part of four columns, 1 would come to column 4, one past the end, so it has to be
  // held to column 3. By the same measure 0.99 comes to 3.96 and also lands in column 3.
  EXPECT_EQ(ColorSelector::ColorAt(strip, 1), kWhite);
  EXPECT_EQ(ColorSelector::ColorAt(strip, 0.99f), kWhite);
  EXPECT_EQ(ColorSelector::ColorAt(strip, 0), Color(1, 0, 0, 1));
  // 0.3 of four columns is 1.2, which lies in column 1 and is black.
  EXPECT_EQ(ColorSelector::ColorAt(strip, 0.3f), Color(0, 0, 0, 1));
}

}  // namespace
}  // namespace brinko::art
