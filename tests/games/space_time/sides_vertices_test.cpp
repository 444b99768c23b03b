/*
 * Checks the figure builder alone and then the game around it. The fixture builds figures directly
 * and places corners, sides or pieces by index, reading back the count, the colours and the hint.
 * The remaining tests look through the question banks or let a player run the activity, and
 * compare the log and the questions asked with the game's current question.
 */
#include "games/space_time/sides_vertices/sides_vertices.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <set>

#include "challenges/kit/dealer.h"
#include "games/space_time/sides_vertices/shape_builder.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/image.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/recorded.h"
#include "tools/drive/play/roads.h"

namespace brinko::space_time {
namespace {

using Game = Challenge_MAT_VIS_Sides_Vertices_Figures;
using drive::LoggedAnswer;
constexpr char kSlug[] = "MAT_VIS_Sides_Vertices_Figures";

/// A figure builder on a canvas of its own.
struct Figure : testing::Test {
  // The driver is a member, so the app is already up when this body creates objects. The four
  // colours differ from one another, so a colour alone tells an empty side or corner from a ready
  // one.
  Figure() {
    Object& world = Object::Create("Figure");
    world.MakeRect();
    DynamicGeometricShapeChallenge& made = world.Add<DynamicGeometricShapeChallenge>();
    made.SideLineEmpty = Color::Hex(0x111111);
    made.SideLineReady = Color::Hex(0x222222);
    made.VertexEmpty = Color::Hex(0x333333);
    made.VertexReady = Color::Hex(0x444444);
    shape = made;
  }
  Color ColourOf(const Ref<Object>& element) const { return element->Get<Image>()->color; }

  drive::AppDriver driver;
  Ref<DynamicGeometricShapeChallenge> shape;
};

TEST_F(Figure, CornersPlacedMakeTheSidesBetweenThemAndSidesTheCornersTheyShare) {
  ASSERT_EQ(shape->BuildNewShape("square", false, true), 4);
  // Each call overwrites this with the number of pieces of the placed kind now on the figure: 2
  // after the second corner, 4 after the fourth. A refused call sets it to 0.
  int placed = 0;
  EXPECT_TRUE(shape->AddVertex(0, placed));
  EXPECT_TRUE(shape->AddVertex(1, placed));
  EXPECT_EQ(placed, 2);
  // Side 0 runs between corners 0 and 1, so it is ready although no side was placed.
  EXPECT_TRUE(shape->IsTrReady(*shape->SidesTr[0]));
  EXPECT_FALSE(shape->CheckComplete());
  EXPECT_TRUE(shape->AddVertex(2, placed));
  EXPECT_TRUE(shape->AddVertex(3, placed));
  EXPECT_EQ(placed, 4);
  EXPECT_TRUE(shape->CheckComplete());
  // A corner placed twice is refused.
  EXPECT_FALSE(shape->AddVertex(3, placed));
  EXPECT_EQ(placed, 0);

  ASSERT_EQ(shape->BuildNewShape("triangle", true, false), 3);
  // Taken before any side is placed, so the later comparison shows a real change. Corner 1 is the
  // one that sides 0 and 1 share.
  const Color given = ColourOf(shape->VerticesTr[1]);
  EXPECT_TRUE(shape->AddSide(0, placed));
  EXPECT_TRUE(shape->AddSide(1, placed));
  EXPECT_TRUE(shape->IsTrReady(*shape->VerticesTr[1]));
  EXPECT_NE(given, ColourOf(shape->VerticesTr[1]));
  EXPECT_EQ(ColourOf(shape->VerticesTr[1]), Color::Hex(0x444444));
}

// Piece A is a short one: it is refused by side 1, taken by sides 2 and 0 in either order, and
// refused by side 0 once that is filled. A refusal leaves the side empty, as the later success on
// side 0 shows.
TEST_F(Figure, ASidePieceFitsOnlyAnEmptySideOfItsLength) {
  ASSERT_EQ(shape->BuildNewShape("rectangle", true, false), 4);
  int placed = 0;
  // The rectangle's sides go short, long, short, long.
  EXPECT_FALSE(shape->AddElement(*shape->SidesTr[1], "A", placed));
  EXPECT_FALSE(shape->AddElement(*shape->SidesTr[0], "wrongSide", placed));
  EXPECT_EQ(placed, 0);
  EXPECT_TRUE(shape->AddElement(*shape->SidesTr[2], "A", placed));
  EXPECT_TRUE(shape->AddElement(*shape->SidesTr[0], "A", placed));
  EXPECT_EQ(placed, 2);
  EXPECT_FALSE(shape->AddElement(*shape->SidesTr[0], "A", placed));
  // A side's length is the width of its rectangle, whichever way it is turned.
  EXPECT_GT(shape->SidesTr[1]->Rect().Width(), shape->SidesTr[0]->Rect().Width());
  // With sides 0 and 2 filled, 1 and 3 remain, and the hint is the first of them.
  EXPECT_EQ(shape->GetHint(), shape->SidesTr[1]);
}

TEST(SidesVertices, EveryQuestionCanBeBuiltAndItsFigureIsAmongThoseOffered) {
  for (const int level : {0, 1}) {
    EXPECT_GE(BankOf(level).size(), 3u);
    for (const QuestionData& question : BankOf(level)) {
      // Fewer than three corners would not close a figure.
      EXPECT_GE(DynamicGeometricShapeChallenge::GetShapeData(question.Correct).verticesPos.size(),
                3u)
          << question.Correct;
    }
  }
  for (const QuestionData& question : BankOf(2)) {
    const std::vector<std::string> options = question.GetOptions();
    EXPECT_EQ(std::ranges::count(options, question.Correct), 1) << question.Correct;
    EXPECT_EQ(options.size(), 3u);
  }
}

TEST(SidesVertices, ARefusedPieceFailsTheFigureAndACompletedOneSucceedsOnTheSidesCard) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, kSlug);
  drive::Play play(driver, kSlug, true);
  const Game& game = play.Find<Game>();
  const std::vector<LoggedAnswer> answers = drive::AnswerOnce(play);
  // The pieces that fit are not answers: the refused one is, and so is the whole figure.
  ASSERT_EQ(answers.size(), 1u);
  // One entry carries both the refusal and the success: two tries, one right.
  EXPECT_EQ(answers[0], (LoggedAnswer{"UAC_SPFG_LAD", game._currentQuestion.Correct, 2, 1}));
}

TEST(SidesVertices, TheCornersLevelRecordsAWrongAndARightFigureOnTheCornersCard) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, kSlug);
  drive::Play play(driver, kSlug, true);
  const Game& game = play.Find<Game>();
  drive::PlayUntil(
      play, [&] { return game.CurrentLevel() == 1 && game.IsAsking(); }, "the corners level");
  const std::string asked = game._currentQuestion.Correct;
  // Playing goes on until the log holds both outcomes for the figure noted above, which is copied
  // because the game may move on meanwhile.
  drive::PlayUntil(
      play, [&] { return drive::RecordedWrongAndRight("UAC_SPFG_VER", asked); },
      "a wrong and a right figure on the corners card");
}

// The last level's bank holds two questions about the triangle and two about the rectangle, each
// with other figures beside it: one answered rightly is not asked again, though its twin may be.
TEST(SidesVertices, AQuestionAnsweredRightlyIsNotAskedAgain) {
  // Several seeds vary the draw, since a repeat might not show in a single run.
  for (const uint64_t seed : {1, 2, 3, 4, 5, 6}) {
    drive::AppDriver driver({.driver = {.seed = seed}});
    drive::EnterActivity(driver, kSlug);
    drive::Play play(driver, kSlug, false);
    const Game& game = play.Find<Game>();
    std::vector<std::string> asked;
    bool asking = false;
    const drive::Move& move = drive::Player::For(kSlug);
    driver.Until(
        [&] {
          // This runs over and over while a question is up, so a question is noted only when
          // asking turns from false to true.
          if (game.CurrentLevel() == 2 && game.IsAsking() && !asking) {
            std::vector<std::string> wrong = game._currentQuestion.Wrong;
            // Sorting makes the text independent of the order of the other figures: the same
            // question always gives the same text, while its twin with other figures gives a
            // different one.
            std::ranges::sort(wrong);
            asked.push_back(
                fmt::format("{}: {}", game._currentQuestion.Correct, fmt::join(wrong, ", ")));
          }
          // Updated after the test above and before the move, so a question that the move brings
          // up is noticed on the next pass.
          asking = game.IsAsking();
          if (game.CurrentLevel() == 3) return true;
          move(play);
          return false;
        },
        "the end of the last level", 600);
    // Also keeps the check for repeats from passing on an empty list.
    EXPECT_EQ(asked.size(), 3u) << seed;
    EXPECT_EQ(std::set(asked.begin(), asked.end()).size(), asked.size())
        << "seed " << seed << ": " << fmt::format("{}", fmt::join(asked, " / "));
  }
}

}  // namespace
}  // namespace brinko::space_time
