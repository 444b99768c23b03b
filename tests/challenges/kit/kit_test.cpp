#include <gmock/gmock.h>

#include "challenges/kit/board.h"
#include "challenges/kit/deck.h"
#include "challenges/kit/phrases.h"
#include "challenges/kit/variants.h"
#include "tools/drive/driver/driver.h"

namespace brinko::kit {
namespace {

struct Item {
  int level;
  int id;
};
constexpr Item kItems[] = {{1, 1}, {2, 9}, {1, 2}, {1, 3}};

TEST(Deck, AsksEveryItemOfALevelBeforeAnyComesAgain) {
  Deck<Item> deck(kItems);
  for (int round = 0; round < 2; ++round) {
    EXPECT_THAT((std::vector{deck.Take(1).id, deck.Take(1).id, deck.Take(1).id}),
                testing::UnorderedElementsAre(1, 2, 3));
  }
  EXPECT_THROW(deck.Take(3), ScriptError);

  Deck<Item> keeping(kItems, WhenSpent::KeepLast);
  keeping.Take(1);
  keeping.Take(1);
  const int last = keeping.Take(1).id;
  EXPECT_EQ(keeping.Take(1).id, last);
}

struct Variant {
  std::string slug;
  int turns = 0;
  std::string Slug() const { return "By_" + slug; }
};

TEST(VariantOf, FindsTheOpenActivitysRowByAFieldOrAMethodAndNamesAnUnknownSlug) {
  const std::vector<Variant> rows{{"A", 1}, {"B", 2}};
  EXPECT_EQ(VariantOf(std::span(rows), "B", &Variant::slug).turns, 2);
  EXPECT_EQ(VariantOf(std::span(rows), "By_A", &Variant::Slug).turns, 1);
  try {
    VariantOf(std::span(rows), "LIN_VIS_Missing_1", &Variant::slug);
    ADD_FAILURE() << "an unknown slug was found";
  } catch (const std::out_of_range& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("\"LIN_VIS_Missing_1\""));
  }
}

TEST(Phrases, AGapTakesWholeWordsOnly) {
  EXPECT_EQ(WithGap("La blanca, la ñala", "la", Gap("la")), "__ blanca, __ ñala");
  EXPECT_EQ(Gap("ñandú"), "_____");
}

TEST(Piece, IsJudgedByTheZoneUnderTheFingerAndGoesHomeUnlessKept) {
  drive::Driver driver;
  Scene scene("Test");
  const Board board(scene, theme::Backdrop::Sky);
  Object& left =
      *theme::AddDropZone(board.area, "sol", {.y = 0.8f, .w = 50, .h = 30, .dx = -26}).object;
  Object& right =
      *theme::AddDropZone(board.area, "mar", {.y = 0.8f, .w = 50, .h = 30, .dx = 26}).object;
  Dealer& pills = board.Pills({.y = 0.2f, .h = 30}, {.cell = {80, 26}});
  MakePiece(*pills.model);
  Object& pill = pills.Deal("mar");
  pills.Freeze();
  std::vector<std::string> drops;
  pill.Get<Piece>()->onDrop.Connect([&](Piece& piece, Object& zone) {
    drops.push_back(zone.name);
    if (piece.Fits(zone)) piece.KeepOn(zone);
  });
  const Vec3 home = pill.Position();

  driver.Drag(pill, Screen::Size() / 2.0f);
  driver.Drag(pill, left);
  driver.Wait(1);
  EXPECT_LT(glm::distance(pill.Position(), home), 0.1f);
  driver.Drag(pill, right);
  driver.Wait(1);
  driver.Drag(pill, left);
  EXPECT_LT(glm::distance(pill.Position(), right.Position()), 0.1f);
  EXPECT_THAT(drops, testing::ElementsAre("sol", "mar"));
}

}  // namespace
}  // namespace brinko::kit
