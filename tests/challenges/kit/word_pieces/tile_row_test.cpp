/*
 * Shows a word as a row of letter tiles, on a phone and on a tablet, and checks its colours,
 * touches, pulses and width. Setting a word rebuilds the tiles by syllable; the row then says one
 * syllable or all of them through the controller it was given. Two helpers turn the tiles into
 * short strings, so that a whole row can be compared at once.
 */
#include "challenges/kit/word_pieces/tile_row.h"

#include <gmock/gmock.h>

#include "challenges/kit/board.h"
#include "core/language.h"
#include "platform/scene/scenes.h"
#include "platform/scene/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/queries.h"
#include "theme/art.h"
#include "tools/drive/driver/driver.h"

namespace brinko::kit {
namespace {

using testing::ElementsAre;

/// Each tile's letter, with a bar where the colour changes.
std::string Coloured(const LetterTiles& tiles) {
  std::string shown;
  for (int index = 0; index < Count(tiles); ++index) {
    // Only neighbours are compared, so two adjoining syllables of one colour would run together
    // without a bar.
    if (index > 0 && tiles[index]->GetColor() != tiles[index - 1]->GetColor()) shown += "|";
    shown += tiles[index]->object->Get<Label>()->text.Utf8();
  }
  return shown;
}

// One mark for each tile in order, '^' while it is being tweened.
std::string Pulsing(const LetterTiles& tiles) {
  std::string marks;
  for (const auto& tile : tiles)
    marks += Tween::IsTweening(tile->object) ? '^' : '-';
  return marks;
}

class TileRows : public testing::TestWithParam<ScreenShape> {
 protected:
  TileRows() : driver({.screen = GetParam()}) { Language::SetInfo(LANGUAGE::ES); }

  // Members are built in this order and destroyed in reverse: the scene needs the driver, the
  // board the scene, and the row both the board and the controller.
  drive::Driver driver;
  Scene scene{"Test"};
  Board board{scene, theme::Backdrop::Classroom};
  SyllableController& syllables = board.canvas.object->Add<SyllableController>();
  TileRow& row = AddTileRow(board.area, {.y = 0.5f, .h = 46}, syllables);
};

TEST_P(TileRows, ColourEachSyllableAndSayThemInTurnOrOneByItsPlace) {
  row.SetWord(SylWord(1, "chocolate", false));
  EXPECT_EQ(Coloured(row.Tiles()), "CHO|CO|LA|TE");
  EXPECT_FALSE(row.IsShown()) << "a row waits to be shown";

  row.Show();
  driver.Wait(0.6f);
  // The row settles a little above its natural size, at 1.1.
  EXPECT_NEAR(row.object->LocalScale().x, 1.1f, 0.02f);
  std::vector<Text> touched;
  row.onTouch.Connect(row, [&](const Text& syllable) { touched.push_back(syllable); });
  // Tile 5 of C-H-O-C-O-L-A-T-E is the L. The touch reports its whole syllable, in the word's own
  // small letters and not the capitals shown.
  driver.Tap(row.Tiles()[5]->object);
  EXPECT_THAT(touched, ElementsAre("la"));

  // A word that holds one syllable twice pulses only the one at the place asked for.
  row.SetWord(SylWord(1, "banana_2", false));
  driver.Step();
  // Places count from zero: in ba-na-na place 1 is the first "na", tiles 2 and 3.
  row.SaySyllable(1);
  driver.Step();
  EXPECT_EQ(Pulsing(row.Tiles()), "--^^--");
  driver.Wait(1.1f);

  int ended = 0;
  row.SayAll([&] { ++ended; });
  driver.Wait(0.7f);
  EXPECT_EQ(Pulsing(row.Tiles()), "^^----");
  // With the 0.7 seconds before, this outlasts three syllables of about a second each, so the end
  // must have been reported.
  driver.Wait(3);
  EXPECT_EQ(ended, 1);

  row.SetText("3 sílabas");
  // Plain text has a single colour and no syllable groups, and the accented "í" stays small among
  // the capitals.
  EXPECT_EQ(Coloured(row.Tiles()), "3 SíLABAS");
  EXPECT_EQ(row.Tiles()[0]->GetSylGroup(), Text());
}

TEST_P(TileRows, ALongWordFitsWithinTheBoard) {
  row.SetWord(SylWord(1, "hippopotamus", false));
  row.Show();
  driver.Wait(1);
  const Rect area = Ui::ScreenRect(board.area);
  // Measures the tiles' own container on the screen, after scaling, against the board's area.
  const Rect seen = Ui::ScreenRect(*row.plate->dealer->object);
  EXPECT_GT(seen.min.x, area.min.x);
  EXPECT_LT(seen.Max().x, area.Max().x);
  if (const char* folder = std::getenv("BRINKO_WORD_PIECES_SHOTS")) {
    const std::filesystem::path shots =
        std::filesystem::path(folder) / (GetParam().units < 230 ? "phone" : "tablet");
    std::filesystem::create_directories(shots);
    driver.Shot(shots / "tile_row.png");
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, TileRows, testing::Values(kPhoneScreen, kTabletScreen),
                         [](const auto& screen) {
                           return std::string(screen.param.units < 230 ? "phone" : "tablet");
                         });

}  // namespace
}  // namespace brinko::kit
