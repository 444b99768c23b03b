/*
 * Plays the claw machine through its public controls and checks what it reports. The fixture
 * builds a machine on an overlay canvas and binds its two catch events to a recorder. A typical
 * test loads a round, waits until the claw is free, runs it over a figure, launches it and reads
 * the recorder, the boxes and the figures left. Times and positions are compared with small
 * tolerances, in the machine's own space.
 */
#include "challenges/kit/claw_machine/claw_machine.h"

#include <gmock/gmock.h>

#include "challenges/kit/claw_machine/claw_prize.h"
#include "platform/model/model.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/scene/time.h"
#include "platform/text/text_3d.h"
#include "platform/ui/canvas.h"
#include "theme/view_3d.h"
#include "tools/drive/driver/driver.h"

namespace brinko::kit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// What the machine reported.
struct Catches final : Component {
  void Right(const std::string& id, const std::string& group) { right.push_back(id + ":" + group); }
  void Wrong(const std::string& id, const std::string& group) { wrong.push_back(id + ":" + group); }
  std::vector<std::string> right;
  std::vector<std::string> wrong;
};

class ClawMachineTest : public testing::Test {
 protected:
  ClawMachineTest() {
    machine.onCorrect.Bind(catches, &Catches::Right);
    machine.onIncorrect.Bind(catches, &Catches::Wrong);
    driver.Step();
  }

  /// A round of these ids, each of the group after its colon, and the time until the claw is free.
  float NewGame(std::vector<std::string> rows) {
    std::vector<ClawPrizeRow> prizes;
    for (const std::string& row : rows) {
      // "star:tr" gives the id "star" and the group "tr". In "tiger" find returns npos, so substr
      // takes the whole row as the id and the group stays empty.
      const size_t colon = row.find(':');
      prizes.push_back({.id = row.substr(0, colon),
                        .word = Text(row.substr(0, colon)),
                        .group = colon == std::string::npos ? "" : row.substr(colon + 1)});
    }
    machine.NewGame(std::move(prizes));
    const float start = Time::Now();
    // EXPECT and not ASSERT, since gtest's fatal checks can only stand in a function that returns
    // void. If the claw never gets free, the time returned is about the ten second limit.
    EXPECT_TRUE(driver.WaitFor([&] { return machine.Status() == ClawStatus::Moving; }, 10));
    return Time::Now() - start;
  }
  // Gives null for an id that is not among the machine's prizes, which is also the case for a
  // figure already dropped into its box.
  Ref<ClawPrize> Prize(std::string_view id) {
    for (const Ref<ClawPrize>& prize : machine.Prizes()) {
      if (prize->id == id) return prize;
    }
    return nullptr;
  }
  /// Runs the claw along the rail until its plumb line is on the figure, and lets go.
  void AimAt(std::string_view id) {
    driver.Wait(1.5f);  // the figures settle
    const Ref<ClawPrize> prize = Prize(id);
    // A failed ASSERT leaves only this helper; the test that called it goes on with its next line.
    ASSERT_TRUE(prize);
    // ClawX is measured in the machine's space, so the figure's world position has to be brought
    // there before the two are compared.
    const float x = machine.object->ToLocal(prize->object->Position()).x;
    machine.Move(x > machine.ClawX() ? 1 : -1);
    // The claw runs at one unit a second, so it crosses this window of 0.06 units in about 0.06
    // seconds; it is stopped as soon as it is inside.
    ASSERT_TRUE(driver.WaitFor([&] { return std::abs(machine.ClawX() - x) < 0.03f; }, 4));
    machine.Move(0);
    driver.Step(2);
    ASSERT_TRUE(machine.Aimed());
    ASSERT_EQ(machine.Aimed()->id, id) << "the plumb line meets the figure";
  }
  /// Seconds from the launch until the claw is free again.
  float Catch() {
    const float start = Time::Now();
    machine.Launch();
    // The launch takes effect within the call, before any frame is stepped.
    EXPECT_EQ(machine.Status(), ClawStatus::Falling);
    EXPECT_TRUE(driver.WaitFor([&] { return machine.Status() == ClawStatus::Moving; }, 10));
    return Time::Now() - start;
  }

  drive::Driver driver;
  // Held only for the effect of its initializer. Members are built in the order declared, so
  // templates are enabled after the driver exists and before the machine is added.
  bool modelsLoad = (Model::EnableTemplates(), true);
  Object& canvas = *Canvas::CreateOverlay("Canvas").object;
  ClawMachine& machine = AddClawMachine(canvas, "Machine", {});
  Catches& catches = canvas.Add<Catches>();
};

TEST_F(ClawMachineTest, ItMakesABoxForEachGroupSideBySideAndFreesTheClawOnceAllFiguresAreIn) {
  machine.paintedGroups = {"tr"};
  // Figures come 0.4 seconds apart, so seven take 2.8. Four of them name a group, but only two
  // groups differ, which makes two boxes.
  EXPECT_NEAR(NewGame({"tiger", "atlas:tl", "star:tr", "train:tr", "tree", "clover:tr", "lamp"}),
              7 * 0.4f, 0.05f);
  ASSERT_EQ(machine.boxes->ChildCount(), 2);
  const Object& tl = machine.boxes->Child(0);
  const Object& tr = machine.boxes->Child(1);
  EXPECT_EQ(tl.name, "tl") << "in the order in which the groups first come";
  EXPECT_EQ(tr.name, "tr");
  EXPECT_EQ(machine.BoxOf("TR").Get(), &tr) << "whatever the case";
  EXPECT_FALSE(machine.BoxOf(""));
  // Two crates of 0.9 side by side, apart.
  EXPECT_GT(tr.LocalPosition().x - tl.LocalPosition().x, 1.0f);
  EXPECT_EQ(tl.LocalPosition().y, tr.LocalPosition().y);
  EXPECT_EQ(tl.LocalPosition().z, tr.LocalPosition().z);
  // Spawned at offsets 0, 0.25, 0.5, 0.75, 0, 0.25, 0.5 of the spawning point, spread over the
  // pit; the next round starts where this one left off.
  EXPECT_EQ(Count(machine.Prizes()), 7);
  const float spawnX = machine.spawn->LocalPosition().x;
  NewGame({"a", "b"});
  EXPECT_EQ(Count(machine.Prizes()), 2) << "the last round's figures are gone";
  EXPECT_EQ(machine.boxes->ChildCount(), 0);
  // Seven figures move the cycle of four offsets on by three, so this round begins at 0.75 of the
  // pit's 2.6 units: 1.95 to the right of the spawning point.
  EXPECT_NEAR(machine.object->ToLocal(Prize("a")->object->Position()).x, spawnX + 0.75f * 2.6f,
              0.1f);
}

TEST_F(ClawMachineTest, ALongWordWidensItsPlateAndShrinksOnlyPastThat) {
  NewGame({"letra", "Atlántico", "cuaderno", "electrodoméstico"});
  const float letra = Prize("letra")->faces[0]->Layout().UsedSize();
  const auto plateOf = [&](const char* id) { return Prize(id)->object->FindDeep("plate"); };
  EXPECT_FLOAT_EQ(plateOf("letra")->LocalScale().x, 1);
  for (const char* id : {"letra", "Atlántico", "cuaderno", "electrodoméstico"}) {
    const Text3D& face = *Prize(id)->faces[0];
    EXPECT_LE(face.Layout().Extent().size.x, face.box.x + 0.01f) << id;
    // A plate at scale 1 has a text box 5.4 wide, and both grow together: a box of 6.48 would need
    // a plate scaled by 1.2.
    EXPECT_NEAR(face.box.x / 5.4f, plateOf(id)->LocalScale().x, 1e-4f) << id;
  }
  // An eight or nine letter word keeps nearly the size of a short one; a far longer one shrinks.
  for (const char* id : {"Atlántico", "cuaderno"}) {
    EXPECT_GT(plateOf(id)->LocalScale().x, 1) << id;
    EXPECT_GE(Prize(id)->faces[0]->Layout().UsedSize(), 0.9f * letra) << id;
  }
  EXPECT_LT(Prize("electrodoméstico")->faces[0]->Layout().UsedSize(), 0.8f * letra);
}

TEST_F(ClawMachineTest, TheClawRunsAtOneUnitASecondAndStopsAtTheRailsEnd) {
  NewGame({"star:tr"});
  machine.Move(1);
  driver.Wait(0.5f);
  EXPECT_NEAR(machine.ClawX(), 0.5f, 0.03f);
  // A second more at this speed would carry the claw to 1.5, but the rail ends at 1.
  driver.Wait(1);
  EXPECT_LE(machine.ClawX(), 1);
  EXPECT_GT(machine.ClawX(), 0.97f);
  EXPECT_EQ(machine.Direction(), 0) << "it needs a direction anew";
  driver.Wait(0.5f);
  EXPECT_GT(machine.ClawX(), 0.97f);
  machine.Move(-1);
  driver.Wait(0.5f);
  EXPECT_NEAR(machine.ClawX(), 0.5f, 0.05f);
  machine.Move(0);
  // Compared exactly below: once stopped, the claw may not drift at all.
  const float stopped = machine.ClawX();
  driver.Wait(0.5f);
  EXPECT_EQ(machine.ClawX(), stopped);
}

TEST_F(ClawMachineTest, FromTwoDropPointsFiguresFallInTurnAndLandBesideThoseBefore) {
  machine.dropPoints = {-0.8f, 0.8f};
  machine.dropGap = 0.2f;
  // The gap set above replaces the usual 0.4 seconds, so four figures take 0.8.
  EXPECT_NEAR(NewGame({"a", "b", "c", "d"}), 4 * 0.2f, 0.05f);
  driver.Wait(1);
  std::vector<float> xs;
  for (const std::string_view id : {"a", "b", "c", "d"})
    xs.push_back(machine.object->ToLocal(Prize(id)->object->Position()).x);
  // The first and third at the left point, the second and fourth at the right one.
  EXPECT_LT(xs[0], xs[2]);
  // Later figures land nearer the middle: from left to right the order is a, c, d, b.
  EXPECT_LT(xs[2], 0);
  EXPECT_GT(xs[1], xs[3]);
  EXPECT_GT(xs[3], 0);
  // None lands on another: a figure's width apart.
  std::vector<float> sorted = xs;
  std::ranges::sort(sorted);
  // Once sorted, comparing neighbours is enough to cover every pair.
  for (size_t i = 1; i < sorted.size(); ++i)
    EXPECT_GT(sorted[i] - sorted[i - 1], 0.45f);
}

TEST_F(ClawMachineTest, AFigureThatLandsSquareOnAnotherSlidesOffIt) {
  machine.slideOffOthers = true;
  // Both are dropped at the same place, so the second comes down on the first.
  machine.NewGame({{.id = "star", .at = 0.5f}, {.id = "tiger", .at = 0.5f}});
  ASSERT_TRUE(driver.WaitFor([&] { return machine.Status() == ClawStatus::Moving; }, 10));
  // A figure whose height is under 0.5 counts as lying on the floor; one resting on another is
  // higher.
  const auto height = [&](std::string_view id) {
    return machine.object->ToLocal(Prize(id)->object->Position()).y;
  };
  EXPECT_TRUE(driver.WaitFor([&] { return height("star") < 0.5f && height("tiger") < 0.5f; }, 3))
      << "one stays on the other, at " << height("star") << " and " << height("tiger");
}

TEST_F(ClawMachineTest, WhileTheFloorHasRoomNoFigureStaysOnAnother) {
  // Left as a word to catch with one of no box over it, as when few are left.
  machine.NewGame({{.id = "clover", .group = "tr", .at = 0.8f}, {.id = "banana", .at = 0.8f}});
  ASSERT_TRUE(driver.WaitFor([&] { return machine.Status() == ClawStatus::Moving; }, 10));
  const auto height = [&](std::string_view id) {
    return machine.object->ToLocal(Prize(id)->object->Position()).y;
  };
  // Both have to be low in the same frame, so a figure that is merely passing by does not satisfy
  // it. This test leaves slideOffOthers as the machine has it.
  EXPECT_TRUE(driver.WaitFor([&] { return height("clover") < 0.5f && height("banana") < 0.5f; }, 3))
      << "one stays on the other, at " << height("clover") << " and " << height("banana");
}

TEST_F(ClawMachineTest, ARightCatchGoesIntoItsBoxAndAFigureOfNoGroupIsLetGoWithAHop) {
  NewGame({"star:tr", "tiger"});
  AimAt("tiger");
  // A wrong catch frees the claw a second sooner than the right one below, which takes 3.8
  // seconds.
  EXPECT_NEAR(Catch(), 2.8f, 0.1f);
  // The recorder joins id and group with a colon, so a figure of no group ends in a bare one.
  EXPECT_THAT(catches.wrong, ElementsAre("tiger:"));
  EXPECT_THAT(catches.right, IsEmpty());
  const Ref<ClawPrize> tiger = Prize("tiger");
  ASSERT_TRUE(tiger) << "it is back in the pit";
  // Let go, it is moved by the pit's physics again like any other, not left standing in the air.
  EXPECT_FALSE(tiger->body->isKinematic);

  AimAt("star");
  // Taken before the catch, because afterwards the machine no longer lists the star and Prize
  // would give null.
  const Ref<ClawPrize> star = Prize("star");
  EXPECT_NEAR(Catch(), 3.8f, 0.1f);
  EXPECT_THAT(catches.right, ElementsAre("star:tr"));
  EXPECT_FALSE(star->object->IsActive()) << "dropped into the box and put away";
  EXPECT_EQ(Count(machine.Prizes()), 1);
}

TEST(ClawMachineView, FramesTheMachineWhereverItsStageStands) {
  drive::Driver driver;
  Model::EnableTemplates();
  Object& canvas = *Canvas::CreateOverlay("Canvas").object;
  // Another view on the screen takes the first place for a stage.
  theme::AddView3D(canvas, "Other", {}).Stage();
  ClawMachine& machine = AddClawMachine(canvas, "Machine", {});
  driver.Step();
  // The camera hangs two levels above the machine, beside the branch that holds it.
  const Camera& camera = *machine.object->Parent()->Parent()->Find("Camera")->Get<Camera>();
  // The two opposite corners of the machine's front; viewport coordinates between 0 and 1 are on
  // the screen.
  for (const Vec3& corner : {Vec3(-1.4f, 0, 0), Vec3(1.4f, 2.7f, 0)}) {
    const Vec3 seen = camera.WorldToViewport(machine.ToWorld(corner));
    EXPECT_GT(seen.x, 0);
    EXPECT_LT(seen.x, 1);
    EXPECT_GT(seen.y, 0);
    EXPECT_LT(seen.y, 1);
    EXPECT_GT(seen.z, camera.nearClip) << "in front of the camera";
    EXPECT_LT(seen.z, camera.farClip);
  }
}

TEST_F(ClawMachineTest, AStockedMachineKeepsItsStockHiddenAndOutOfPlay) {
  machine.Stock({{.id = "star"}, {.id = "tiger"}});
  const Ref<Object> stock = machine.object->Find("Stock");
  ASSERT_TRUE(stock);
  EXPECT_FALSE(stock->IsActive());
  // One crate is shared by the stock, plus the two figures.
  EXPECT_EQ(stock->ChildCount(), 3) << "a crate and a figure of each";
  NewGame({"atlas:tl"});
  // Only the new round's figure counts; the stocked ones are not prizes.
  EXPECT_EQ(Count(machine.Prizes()), 1);
  EXPECT_FALSE(stock->IsActive());
}

TEST_F(ClawMachineTest, MoreFiguresDropOntoThoseInWithoutHoldingUpTheClaw) {
  NewGame({"star:tr", "tiger:tl"});
  AimAt("tiger");
  machine.Launch();
  // Dropped while the claw is falling. Unlike NewGame, this adds to the round: the figures and
  // boxes already there remain, and the train belongs to the "tr" box that the star brought.
  machine.Drop({{.id = "train", .group = "tr"}, {.id = "lamp"}});
  EXPECT_EQ(machine.Status(), ClawStatus::Falling) << "the claw goes on with its catch";
  ASSERT_TRUE(driver.WaitFor([&] { return machine.Status() == ClawStatus::Moving; }, 10));
  EXPECT_THAT(catches.right, ElementsAre("tiger:tl"));
  EXPECT_EQ(machine.boxes->ChildCount(), 2) << "the boxes stay";
  EXPECT_TRUE(Prize("star"));
  EXPECT_TRUE(Prize("train"));
  EXPECT_TRUE(Prize("lamp"));
}

TEST_F(ClawMachineTest, TheClawIgnoresTheStickWhileBusyAndGoesOnTheSameWayWhenFree) {
  // Calls the machine directly, since the fixture's own NewGame would wait until loading is over.
  machine.NewGame({{.id = "star", .group = "tr"}, {.id = "tiger"}});
  machine.Move(1);
  machine.Launch();
  EXPECT_EQ(machine.Status(), ClawStatus::Loading) << "until every figure is in";
  // A direction given while loading is dropped, not kept for later.
  EXPECT_EQ(machine.Direction(), 0);
  ASSERT_TRUE(driver.WaitFor([&] { return machine.Status() == ClawStatus::Moving; }, 10));
  AimAt("tiger");
  // No frame passes between this and the launch, so the claw is still over the tiger. The
  // direction held at the launch is the one that lasts; the two moves after it are ignored.
  machine.Move(1);
  machine.Launch();
  machine.Move(-1);
  machine.Move(0);
  EXPECT_EQ(machine.Direction(), 1);
  ASSERT_TRUE(driver.WaitFor([&] { return machine.Status() == ClawStatus::Moving; }, 10));
  // Read as soon as the claw is free, so the growth after it comes from the kept direction without
  // a new Move.
  const float freed = machine.ClawX();
  driver.Wait(0.2f);
  EXPECT_GT(machine.ClawX(), freed);
}

}  // namespace
}  // namespace brinko::kit
