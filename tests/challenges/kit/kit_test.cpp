/*
 * Checks the kit's decks, lookups, phrases, pieces and dealers. The first three are called
 * directly with fixed data. The piece and dealer tests create a driver, a scene and a board, in
 * that order, then prepare one model and deal copies of it, so whatever the copies need must be on
 * the model before the first deal. A simulated finger then drags the copies, callbacks write what
 * happened into a local log, and the waits give a released pill time to settle before its position
 * is read.
 */
#include <gmock/gmock.h>

#include "challenges/kit/board.h"
#include "challenges/kit/dealer.h"
#include "challenges/kit/deck.h"
#include "challenges/kit/phrases.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/variants.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/surfaces.h"
#include "tools/drive/driver/driver.h"

namespace brinko::kit {
namespace {

struct Item {
  int level;
  int id;
};
// Level 1 has three items, level 2 has one and level 3 has none, which gives the tests a full
// round, a lone item and an empty level.
constexpr Item kItems[] = {{1, 1}, {2, 9}, {1, 2}, {1, 3}};

TEST(Deck, AsksEveryItemOfALevelBeforeAnyComesAgain) {
  Deck<Item> deck(kItems);
  for (int round = 0; round < 2; ++round) {
    // The order within a round is left open, so only the set is compared. The second pass shows
    // that the round starts over once all three ids have been taken.
    EXPECT_THAT((std::vector{deck.Take(1).id, deck.Take(1).id, deck.Take(1).id}),
                testing::UnorderedElementsAre(1, 2, 3));
  }
  // A level without items throws rather than returning something from another level.
  EXPECT_THROW(deck.Take(3), ScriptError);

  // With KeepLast the spent level does not start over: the fourth take gives the same item as the
  // third.
  Deck<Item> keeping(kItems, WhenSpent::KeepLast);
  keeping.Take(1);
  keeping.Take(1);
  const int last = keeping.Take(1).id;
  EXPECT_EQ(keeping.Take(1).id, last);
}

TEST(Deck, AWrongAnswerDealsTheNextItemAndAsksTheOneAnsweredAgainAfterIt) {
  Deck<Item> deck(kItems);
  const int wrong = deck.Take(1).id;
  // Swap stands for a wrong answer. If Take gave 1 and Swap gives 3, the next Take gives 1 again
  // and the one after it 2, so the round still covers all three ids.
  const int next = deck.Swap(1).id;
  EXPECT_NE(next, wrong);
  EXPECT_EQ(deck.Take(1).id, wrong);
  const int last = deck.Take(1).id;
  EXPECT_THAT((std::vector{wrong, next, last}), testing::UnorderedElementsAre(1, 2, 3));
  // A level with no other item left asks the same one again.
  EXPECT_EQ(deck.Take(2).id, 9);
  EXPECT_EQ(deck.Swap(2).id, 9);
  EXPECT_EQ(deck.Take(2).id, 9);
}

struct Variant {
  std::string slug;
  int turns = 0;
  std::string Slug() const { return "By_" + slug; }
};

// The key may be a data member or a const method, and the rows a span, a vector or a plain array.
// "By_A" matches only through Slug(), which puts "By_" before the stored "A".
TEST(VariantOf, FindsTheOpenActivitysRowByAFieldOrAMethodAndNamesAnUnknownSlug) {
  const std::vector<Variant> rows{{"A", 1}, {"B", 2}};
  EXPECT_EQ(VariantOf(std::span(rows), "B", &Variant::slug).turns, 2);
  EXPECT_EQ(VariantOf(rows, "By_A", &Variant::Slug).turns, 1);
  const Variant table[] = {{"C", 3}};
  EXPECT_EQ(VariantOf(table, "C", &Variant::slug).turns, 3);
  // The message has to quote the slug, so EXPECT_THROW, which checks only the type, would not be
  // enough.
  try {
    VariantOf(std::span(rows), "LIN_VIS_Missing_1", &Variant::slug);
    ADD_FAILURE() << "an unknown slug was found";
  } catch (const std::out_of_range& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("\"LIN_VIS_Missing_1\""));
  }
}

TEST(Phrases, AGapTakesWholeWordsOnly) {
  // "La" is replaced in spite of its capital, while the "la" inside "blanca" and at the end of
  // "ñala" stays.
  EXPECT_EQ(WithGap("La blanca, la ñala", "la", Gap("la")), "__ blanca, __ ñala");
  // The gap has one underscore for each letter, not for each byte: "ñandú" is five letters but
  // seven bytes in UTF-8.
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
  // The model becomes a piece before the deal, so the dealt pill already has the Piece that is
  // looked up below.
  MakePiece(*pills.model);
  Object& pill = pills.Deal("mar");
  pills.Freeze();
  std::vector<std::string> drops;
  pill.Get<Piece>()->onDrop.Connect([&](Piece& piece, Object& zone) {
    drops.push_back(zone.name);
    if (piece.Fits(zone)) piece.KeepOn(zone);
  });
  // Read after Freeze, when the layout has placed the pill, so this is the place it must return
  // to.
  const Vec3 home = pill.Position();

  // Let go over no zone, the pill reports no drop. On "sol" it reports one but does not fit, so it
  // goes home. On "mar" it fits and is kept, and the last drag neither moves it nor adds to the
  // log.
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

TEST(Piece, IsJudgedByTheLastTargetItCameOntoAndNeverByAnotherPieceItBrushed) {
  drive::Driver driver;
  Scene scene("Test");
  const Board board(scene, theme::Backdrop::Sky);
  Object& zone = *theme::AddDropZone(board.area, "sol", {.y = 0.85f, .w = 70, .h = 30}).object;
  Dealer& pills = board.Pills({.y = 0.2f, .h = 30}, {.cell = {70, 26}, .columns = 2});
  // With this set, the drop is judged by the last target touched during the drag, even if the
  // finger is let go elsewhere.
  MakePiece(*pills.model).judgedByLastTouched = true;
  Object& sol = pills.Deal("sol");
  Object& luna = pills.Deal("luna");
  pills.Freeze();
  std::vector<std::string> drops;
  for (Object* pill : {&sol, &luna}) {
    Piece& piece = *pill->Get<Piece>();
    piece.onDrop.Connect([&](Piece& dropped, Object& on) {
      drops.push_back(dropped.object->name + " on " + on.name);
    });
    piece.onMiss.Connect([&] { drops.push_back("missed"); });
  }
  // A point just above the middle of the board's area, where a release meets neither a zone nor a
  // pill.
  const Vec2 nothing = driver.PointOn(board.area) + Vec2(0, 20);
  // Each drag starts where the pill lies at that moment. No handler here calls KeepOn, so the wait
  // lets the pill go home before the next drag.
  const auto dragThrough = [&](std::initializer_list<Vec2> points) {
    driver.Press(driver.PointOn(sol));
    for (const Vec2& point : points)
      driver.MoveTo(point, 0.3f);
    driver.Release();
    driver.Wait(1);
  };

  // Onto the zone, then over the other pill, and let go over nothing: the zone was the last target.
  dragThrough({driver.PointOn(zone), driver.PointOn(luna), nothing});
  // Over the other pill alone, it touched no target.
  dragThrough({driver.PointOn(luna), nothing});
  // Let go off the zone, it forgot what it touched the time before.
  dragThrough({nothing});
  EXPECT_THAT(drops, testing::ElementsAre("sol on sol", "missed", "missed"));
}

TEST(Piece, ThatComesOntoTwoTargetsAtOnceOrIsLetGoOnTheOneItLeftForAnotherIsJudgedByTheNearer) {
  drive::Driver driver;
  Scene scene("Test");
  const Board board(scene, theme::Backdrop::Sky);
  // The zones are 26 high with their centres 28 apart, which leaves a gap of 2 between them, so a
  // pill in the middle reaches both.
  Object& upper = *theme::AddDropZone(board.area, "sol", {.y = 0.8f, .w = 60, .h = 26}).object;
  Object& lower =
      *theme::AddDropZone(board.area, "mar", {.y = 0.8f, .w = 60, .h = 26, .dy = -28}).object;
  Dealer& pills = board.Pills({.y = 0.2f, .h = 30}, {.cell = {60, 26}});
  MakePiece(*pills.model).judgedByLastTouched = true;
  Object& pill = pills.Deal("sol");
  pills.Freeze();
  std::vector<std::string> drops;
  pill.Get<Piece>()->onDrop.Connect([&](Piece&, Object& on) { drops.push_back(on.name); });
  // Just above the middle between them, it lies on both, and nearer the upper one; and the other
  // way about.
  const Vec2 between = (driver.PointOn(upper) + driver.PointOn(lower)) / 2.0f;
  for (const float up : {6.0f, -6.0f}) {
    driver.Press(driver.PointOn(pill));
    // A move of no duration puts the pill on both zones at once, so neither was touched first and
    // distance decides: 6 up gives "sol", 6 down gives "mar".
    driver.MoveTo(between + Vec2(0, up), 0);
    driver.Release();
    driver.Wait(1);
  }
  // Onto the lower one, then onto the upper one too, and back off it: it lies on the lower one.
  driver.Press(driver.PointOn(pill));
  driver.MoveTo(driver.PointOn(lower), 0.2f);
  // Here the upper zone is the last one newly touched, but the pill goes back to the lower one and
  // is let go there, so "mar" is expected.
  driver.MoveTo(between + Vec2(0, 6), 0.2f);
  driver.MoveTo(driver.PointOn(lower), 0.2f);
  driver.Release();
  EXPECT_THAT(drops, testing::ElementsAre("sol", "mar", "mar"));
}

TEST(Dealer, SetsACopyUpBeforeItWakesAndFreezesWhatItDealtWhereTheLayoutPutIt) {
  // Records the label's text at the moment the copy is enabled, which shows whether the setup
  // callback had already run.
  struct Seen final : Component {
    std::string textAtWake;
    void OnEnable() override { textAtWake = object->Find("Text")->Get<Label>()->text.Utf8(); }
  };
  drive::Driver driver;
  Scene scene("Test");
  const Board board(scene, theme::Backdrop::Sky);
  Dealer& pills = board.Pills({.y = 0.5f, .h = 30}, {.cell = {60, 26}, .columns = 2});
  pills.model->Add<Seen>();
  Object& first = pills.Deal("uno", [](Object& pill) { SetText(pill, "uno"); });
  Object& second = pills.Deal("dos", [](Object& pill) { SetText(pill, "dos"); });
  EXPECT_EQ(first.Get<Seen>()->textAtWake, "uno");
  EXPECT_EQ(second.Get<Seen>()->textAtWake, "dos");
  pills.Freeze();
  const Vec3 placed = second.LocalPosition();
  // Two pills in different places show that the layout had run by the time Freeze returned, with
  // no frame stepped in between.
  EXPECT_GT(glm::distance(placed, first.LocalPosition()), 1.0f);
  // Frozen, the row keeps its places though one of them goes.
  first.SetActive(false);
  driver.Wait(0.1f);
  EXPECT_EQ(second.LocalPosition(), placed);
  // A new deal lays them out again.
  pills.Deal("tres");
  driver.Wait(0.1f);
  EXPECT_NE(second.LocalPosition(), placed);
}

}  // namespace
}  // namespace brinko::kit
