#include "games/reading/sort_alpha/sort_alpha.h"

#include <gmock/gmock.h>

#include "core/texts.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/screen.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::sort_alpha {
namespace {

using testing::ElementsAreArray;
using Game = Challenge_LIN_VIS_Sort_Alpha;

TEST(SortAlpha, WordsSortByTheirLettersInTheAppsLanguage) {
  struct Row {
    const char* language;
    std::vector<std::string> ids;
    std::vector<std::string> sorted;
  };
  const Row rows[] = {
      // Periquitos, picaflor, pingüino: the ü counts as u.
      {"ES", {"penguin", "hummingbird", "parakeets"}, {"parakeets", "hummingbird", "penguin"}},
      // Ají before alpaca: accents do not count.
      {"ES", {"alpaca", "chili"}, {"chili", "alpaca"}},
      // Ñ is a letter of its own, after n: nido, ñandú.
      {"ES", {"nnandu", "nest"}, {"nest", "nnandu"}},
      // Rosa begins rosario, so it comes first.
      {"ES", {"rosary", "rose"}, {"rose", "rosary"}},
      // The same name twice, told apart by the ids.
      {"ES", {"corn_cl", "corn_2"}, {"corn_2", "corn_cl"}},
      // By the English names: duck, hen, toucan.
      {"EN", {"toucan", "chicken", "duck"}, {"duck", "chicken", "toucan"}},
      // By the Portuguese ones: onça, puma, raposa.
      {"PT", {"fox", "cougar", "jaguar"}, {"jaguar", "cougar", "fox"}},
  };
  for (const Row& row : rows) {
    drive::AppDriver driver{{.language = row.language}};
    EXPECT_THAT(AlphabeticalOrder(row.ids), ElementsAreArray(row.sorted)) << row.language;
  }
}

TEST(SortAlpha, EveryWordHasANameAndThereAreEnoughForEachLevel) {
  drive::AppDriver driver;
  for (int level : {1, 2, 3}) {
    EXPECT_GE(std::ranges::count(Words(), level, &SortWord::level), 2 * level + 2) << level;
  }
  for (const SortWord& word : Words()) {
    EXPECT_FALSE(Texts::GetTextNameCharacter(word.id).StartsWith("<NF")) << word.id;
  }
}

// On every level, the names under the pictures of one board are written at one size, each within
// its card, on the narrowest screen.
TEST(SortAlpha, TheNamesOfABoardShareOneSizeAndFitTheirCards) {
  drive::AppDriver driver{{.driver = {.screen = kPhoneScreen}}};
  drive::Play play{driver, "LIN_VIS_Sort_Alpha", false};
  drive::EnterActivity(driver, "LIN_VIS_Sort_Alpha");
  const Game& game = play.Find<Game>();
  for (int level = 0; level < 3; ++level) {
    SCOPED_TRACE(level + 1);
    drive::PlayUntil(
        play, [&] { return game.IsAsking() && game.CurrentLevel() == level; }, "the board");
    std::vector<float> sizes;
    for (const Ref<Object>& card : game.cards->Dealt()) {
      const Label& name = *card->Find("Text")->Get<Label>();
      SCOPED_TRACE(name.text.Utf8());
      sizes.push_back(name.UsedFontSize());
      EXPECT_LE(name.PreferredWidth(), name.object->Rect().Width() + 0.5f);
    }
    ASSERT_EQ(Count(sizes), 2 * level + 2);
    EXPECT_THAT(sizes, testing::Each(testing::FloatEq(sizes.front())));
  }
}

class SortAlphaBoard : public testing::Test {
 protected:
  void SetUp() override {
    drive::EnterActivity(driver, "LIN_VIS_Sort_Alpha");
    driver.Until([&] { return game().IsAsking(); }, "the first board");
  }
  const Game& game() { return play.Find<Game>(); }
  Ref<Object> Card(const std::string& id) { return game().cards->Find(id); }
  Ref<Object> Box(int index) { return game().boxes->Find(game().sorted[index]); }
  /// Presses at `from`, passes over `via`, and lets go at `to`.
  void DragVia(Vec2 from, Vec2 via, Vec2 to) {
    driver.Press(from);
    driver.MoveTo(via, 0.3f);
    driver.MoveTo(to, 0.4f);
    driver.Release();
    driver.Wait(0.5f);
  }
  bool SlotFilled(int index) {
    return static_cast<bool>(Box(index)->Find("Slot")->Get<Image>()->sprite);
  }

  drive::AppDriver driver;
  drive::Play play{driver, "LIN_VIS_Sort_Alpha", false};
};

TEST_F(SortAlphaBoard, BoxesAreNumberedInTheWordsOrderAndARightDropFillsItsBox) {
  ASSERT_EQ(game().sorted.size(), 2u);
  EXPECT_EQ(game().sorted, AlphabeticalOrder(game().sorted));
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Box(i)->Find("Number/Text")->Get<Label>()->text, fmt::format("{}", i + 1));
  }
  driver.Drag(Card(game().sorted[1]), Box(1));
  driver.Wait(0.5f);
  EXPECT_TRUE(SlotFilled(1));
  EXPECT_FALSE(Card(game().sorted[1])->IsActive());
  EXPECT_TRUE(game().IsAsking());
}

TEST_F(SortAlphaBoard, AWrongDropEmptiesEveryBoxAndBringsBackEveryCard) {
  driver.Drag(Card(game().sorted[0]), Box(0));
  driver.Wait(0.5f);
  ASSERT_TRUE(SlotFilled(0));
  driver.Drag(Card(game().sorted[1]), Box(0));
  driver.Wait(0.5f);
  EXPECT_FALSE(SlotFilled(0));
  EXPECT_TRUE(Card(game().sorted[0])->IsActive());
  EXPECT_TRUE(Card(game().sorted[1])->IsActive());
  EXPECT_TRUE(game().IsAsking());
  EXPECT_EQ(drive::LoggedAnswers().size(), 0u);
}

TEST_F(SortAlphaBoard, OnlyTheBoxesCountSoBrushingACardOrLettingGoOverNothingWipesNothing) {
  drive::PlayUntil(
      play, [&] { return game().CurrentLevel() == 1 && game().IsAsking(); }, "the second level");
  driver.Drag(Card(game().sorted[0]), Box(0));
  driver.Wait(0.5f);
  ASSERT_TRUE(SlotFilled(0));
  const Vec2 from = drive::Driver::PointOn(Card(game().sorted[1]));
  const Vec2 otherCard = drive::Driver::PointOn(Card(game().sorted[2]));
  const Vec2 wrongBox = drive::Driver::PointOn(Box(2));
  const Vec2 ownBox = drive::Driver::PointOn(Box(1));
  // Over another card, and let go where there is no box.
  DragVia(from, otherCard, from + Vec2(0, -10));
  EXPECT_TRUE(SlotFilled(0));
  // Onto a wrong box on the way, and let go back where there is none.
  DragVia(from, wrongBox, from + Vec2(0, -10));
  EXPECT_TRUE(SlotFilled(0));
  // Over another card, onto its own box.
  DragVia(from, otherCard, ownBox);
  EXPECT_TRUE(SlotFilled(1));
  EXPECT_TRUE(SlotFilled(0));
}

// On each screen and at each level, the cards stand clear of the numbered boxes.
TEST(SortAlphaScreens, TheCardsStandClearOfTheBoxesAtEveryLevel) {
  for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
    drive::AppDriver driver{{.driver = {.screen = screen}}};
    drive::Play play{driver, "LIN_VIS_Sort_Alpha", false};
    drive::EnterActivity(driver, "LIN_VIS_Sort_Alpha");
    const Game& game = play.Find<Game>();
    for (const size_t words : {2u, 4u, 6u}) {
      SCOPED_TRACE(fmt::format("{} words on {} units", words, screen.units));
      drive::PlayUntil(
          play, [&] { return game.IsAsking() && game.sorted.size() == words; }, "the level");
      driver.Step(2);
      for (const std::string& id : game.sorted) {
        const std::optional<Rect> card = drive::SeenRect(*game.cards->Find(id));
        ASSERT_TRUE(card);
        for (const std::string& other : game.sorted) {
          const std::optional<Rect> box = drive::SeenRect(*game.boxes->Find(other));
          ASSERT_TRUE(box);
          EXPECT_FALSE(card->Overlaps(*box)) << id << " over the box of " << other;
        }
      }
    }
  }
}

}  // namespace
}  // namespace brinko::sort_alpha
