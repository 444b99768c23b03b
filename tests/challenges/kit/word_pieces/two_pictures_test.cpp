/*
 * Plays a game of two pictures from end to end: a colour is picked, the words are said, a picture
 * is chosen and the right one is painted. Two variants share the turns, one that presents both
 * words before the choice and one that says a word only when its picture is tapped. The tests
 * drive them through taps and strokes, wait on the game's own state between steps, and then read
 * the attempts that the challenge recorded. A last test checks the spring that raises and bumps an
 * object.
 */
#include "challenges/kit/word_pieces/two_pictures.h"

#include <gmock/gmock.h>

#include "challenges/kit/board.h"
#include "challenges/kit/syllables/syllable_controller.h"
#include "challenges/kit/syllables/word_syllabe_view.h"
#include "content/content_lookup.h"
#include "drawing/surfaces/fill_view.h"
#include "drawing/widgets/palette/color_palette.h"
#include "drawing/widgets/progress/linear_progress_bar.h"
#include "platform/ui/queries.h"
#include "tests/challenges/framework/challenge_fixture.h"
#include "tests/support/expected_errors.h"

namespace brinko::kit {
namespace {

// Registration and opening must use the same slug, as the activity is looked up by it.
constexpr const char* kSlug = "MUS_Two_Pictures";

/// Two turns over pictures of the colouring book: the word of two syllables is the right one.
class Colouring : public TwoPictureGame {
 public:
  struct Row {
    const char* right;
    const char* wrong;
    int color;
  };
  // The right word comes first in each row: frog, ra-na, has two syllables. The colour is the one
  // to pick for that turn.
  static constexpr Row kRows[] = {{"frog", "whale", Green}, {"apple", "sun", Red}};
  static constexpr CardCode kCard{"TWOPIC"};

  explicit Colouring(bool presentsBoth = true) {
    // Set in the constructor, so the card is known before the game's first turn.
    card = kCard.Unique();
    this->presentsBoth = presentsBoth;
  }

 private:
  // Tied to the table, so a row added there becomes a turn, and SetStep stays within its range.
  int Turns() const override { return Count(kRows); }

  static Word Of(const char* id) {
    const SylWord word(1, id, false);
    Word shown{.id = id, .picture = LoadBuiltIn<Sprite>(Base(id)), .parts = word.syllables};
    // Parts and clips run in parallel, one clip for each syllable at the same index; the flag
    // marks the first syllable of the word.
    for (int part = 0; part < Count(word.syllables); ++part)
      shown.clips.push_back(SyllableClip(word.syllables[part], part == 0));
    return shown;
  }
  static std::string Base(const char* id) {
    return fmt::format("Images/Challenges/Colouring/{}", id);
  }

  void SetStep(int id) override {
    const Row& row = kRows[id];
    NewGame({.right = Of(row.right),
             .wrong = Of(row.wrong),
             .color = row.color,
             .pattern = LoadBuiltIn<Texture>(Base(row.right) + "_mask_1"),
             .banner = "Pinta el dibujo de dos sílabas"});
  }
};

/// A game that presents no picture until it is tapped, and then only its first letter.
class AtTap final : public Colouring {
 public:
  AtTap() : Colouring(false) {}

 private:
  // The slot is not needed, since the view already holds the tapped word when this is called; the
  // turn goes on once the sequence has finished.
  Task Present(int /*slot*/) override { co_await syllabeView->PlayFirstLetterSequence(); }
};

template <class Kind>
void Build(Scene& scene) {
  const Board board(scene, theme::Backdrop::Classroom);
  // The last argument is true for AtTap alone and is settled at compile time from the kind.
  AddTwoPictures(board.area, board.Add<Kind>(), std::is_same_v<Kind, AtTap>);
}

std::string NameOf(const ScreenShape& screen) {
  return screen.units < 230 ? "phone" : "tablet";
}

/// Where the pictures of each screen go, when the test is asked to keep them.
std::filesystem::path Shots(const ScreenShape& screen) {
  const char* folder = std::getenv("BRINKO_WORD_PIECES_SHOTS");
  return folder ? std::filesystem::path(folder) / NameOf(screen) : std::filesystem::path();
}

class TwoPictures : public ChallengeTest, public testing::WithParamInterface<ScreenShape> {
 protected:
  // Made in the body, after the base has its driver, and as a member it is destroyed before that
  // base.
  TwoPictures() : ChallengeTest({.screen = GetParam()}) { errors.emplace(); }

  template <class Kind>
  void Open() {
    Activities::Register({.slug = kSlug,
                          .icon = "default",
                          .title = "ui_results_time",
                          .scene = "Two_Pictures",
                          .build = Build<Kind>,
                          .cards = OneCard(Colouring::kCard, 2)});
    HubAccessActivities::OpenActivity(Activities::Find(kSlug)->Info());
    // Game() is null until the scene holds the component, so it is tested before it is used.
    driver.Until([&] { return Game() && Game()->IsAsking(); }, "the first turn");
  }

  std::optional<ExpectedErrors> errors;

  // Finds either variant, as AtTap derives from Colouring.
  static Colouring* Game() { return FindComponent<Colouring>().Get(); }

  void Shot(const std::string& name) {
    const std::filesystem::path folder = Shots(GetParam());
    // An empty path means that no folder was asked for, and nothing is written.
    if (folder.empty()) return;
    std::filesystem::create_directories(folder);
    driver.Shot(folder / (name + ".png"));
  }

  // The touch is aimed at the picture's parent, not at the image itself.
  void TapPicture(int slot) { driver.Tap(Game()->images[slot]->object->Parent()); }

  /// Strokes from side to side over the painting until it is full. Each begins within it, where
  /// the touch that starts a stroke must be.
  void Paint() {
    const auto& view = *Game()->fillView;
    const Rect screen = Ui::ScreenRect(*view.object);
    // Rows lie less than half a stroke apart, so neighbours overlap and leave no gap: a thickness
    // of 0.1 gives rows 0.045 apart.
    const float step = view.thick * 0.45f;
    // Painting may be complete before the last row, and then no more strokes are sent.
    for (float y = 0.01f; y <= 1 && Game()->IsPainting(); y += step) {
      std::vector<Vec2> row;
      // Runs from 0.01 to at most 0.99 of the width, 66 points, so that no touch falls outside the
      // painting.
      for (float x = 0.01f; x <= 0.99f; x += 0.015f)
        row.push_back(screen.min + Vec2(x, y) * screen.size);
      driver.Trace(row);
      driver.Release();
      // Several rows can fall in this range; they share one name, so the last picture is the one
      // kept.
      if (view.GetProgress() > 0.5f && view.GetProgress() < 0.8f) Shot("painting");
    }
  }

  static const std::vector<AchievementCardLog>& Recorded() {
    return ChallengeController::Instance().challengeInfoPlayed.challenge_attempt.options_data;
  }
};

TEST_P(TwoPictures, TheColourComesFirstThenBothWordsThenTheChoiceAndThePainting) {
  Open<Colouring>();
  Colouring& game = *Game();
  // Messages about i0_, i2_ or i3_ are accepted, as is having none; one about i1_ would fail.
  ASSERT_THAT(errors->messages, testing::Each(testing::ContainsRegex("i[023]_")))
      << "this game has no instructions of its own";
  Shot("colour");
  // No colour has been chosen yet, so the tap moves the palette and records no attempt.
  TapPicture(0);
  driver.Wait(0.1f);
  EXPECT_GT(game.paletteBump->X, 0) << "the palette calls for the colour first";
  EXPECT_TRUE(Recorded().empty());

  // A wrong colour leaves the turn where it was: colorSelected stays false and the right button
  // can still be tapped.
  driver.Tap(game.colorPalette->incorrect_buttons.front()->object);
  EXPECT_FALSE(game.colorSelected);
  driver.Tap(game.colorPalette->correct_button->object);
  // Both flags together mark the time when the words are being said, which is when the next tap
  // must be ignored.
  driver.Until([&] { return game.selectingImage && game.colorSelected; }, "the first word");
  Shot("presenting");
  TapPicture(game.wrongImage);
  driver.Until([&] { return !game.selectingImage; }, "both words");
  EXPECT_TRUE(Recorded().empty()) << "a tap while the words are said is no choice";
  EXPECT_FALSE(game.wordContainer->IsActiveSelf());

  // Now the tap counts: the word is said again and the attempt is recorded as a failure, and the
  // turn stays open for another choice.
  TapPicture(game.wrongImage);
  driver.Until([&] { return !game.selectingImage; }, "the wrong word");
  TapPicture(game.correctImage);
  driver.Until([&] { return game.IsPainting(); }, "the painting");
  // With the painting open, the container of the first picture is hidden and the right word is
  // left on view.
  EXPECT_FALSE(game.containers[0]->IsActiveSelf());
  EXPECT_FALSE(game.fillOverlay->IsActiveSelf());
  EXPECT_TRUE(game.wordContainer->IsActiveSelf()) << "the right word stays while it is painted";
  Paint();
  // The step alone is not enough: the second turn must also be asking before its colour is tapped.
  driver.Until([&] { return game.current_step == 1 && game.IsAsking(); }, "the second turn");

  driver.Tap(game.colorPalette->correct_button->object);
  driver.Until([&] { return game.colorSelected && !game.selectingImage; }, "both words");
  TapPicture(game.correctImage);
  driver.Until([&] { return game.IsPainting(); }, "the painting");
  Paint();
  driver.Until([] { return ChallengeController::Instance().finishChallenge; }, "the end");

  // Both choices of the first turn count on its right word, "frog".
  ASSERT_EQ(Count(Recorded()), 1);
  const auto& options = Recorded()[0].options;
  ASSERT_EQ(Count(options), 2);
  EXPECT_EQ(options[0].name, "frog");
  // One wrong choice and one right one make two attempts and a single success.
  EXPECT_EQ(options[0].attempts, 2);
  EXPECT_EQ(options[0].success, 1);
  EXPECT_EQ(options[1].name, "apple");
  EXPECT_EQ(options[1].success, 1);
  EXPECT_TRUE(driver.Errors().empty());
}

TEST_P(TwoPictures, WithoutPresentingATapSaysThePicturesWordAndJudgesIt) {
  Open<AtTap>();
  Colouring& game = *Game();
  EXPECT_EQ(game.colorPalette->colors[Gray].color_name, "Gray");
  driver.Tap(game.colorPalette->correct_button->object);
  // Long enough for a presentation to have begun; the word container must still be hidden.
  driver.Wait(3);
  EXPECT_TRUE(game.colorSelected);
  EXPECT_FALSE(game.wordContainer->IsActiveSelf()) << "nothing is presented";
  TapPicture(game.wrongImage);
  // One frame is enough: the tap starts the word at once and lights its first letter.
  driver.Step();
  EXPECT_TRUE(game.selectingImage);
  EXPECT_EQ(game.syllabeView->currentSyllabes[0][0]->color, game.syllabeView->hlColor);
  driver.Until([&] { return !game.selectingImage; }, "the word");
  EXPECT_FALSE(game.IsPainting());
  ASSERT_EQ(Count(Recorded()), 1);
  // The wrong tap already creates the entry, without a success; the right tap below raises that
  // same entry to one.
  EXPECT_EQ(Recorded()[0].options[0].success, 0);
  TapPicture(game.correctImage);
  driver.Until([&] { return game.IsPainting(); }, "the painting");
  EXPECT_EQ(Recorded()[0].options[0].success, 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, TwoPictures, testing::Values(kPhoneScreen, kTabletScreen),
                         [](const auto& screen) { return NameOf(screen.param); });

// The raise adds a share of 0.3 to the scale, so an object of size 1 rests at 1.3. X is the
// spring's offset, which a bump kicks up and which returns to zero.
TEST(AnimatedScaleHL, GrowsByItsShareWhenRaisedAndABumpSpringsBack) {
  drive::Driver driver;
  Object& thing = Object::Create("Thing");
  AnimatedScaleHL& raise = thing.Add<AnimatedScaleHL>();
  driver.Step();
  raise.PushUp();
  driver.Wait(2);
  EXPECT_NEAR(thing.LocalScale().x, 1.3f, 0.01f);
  // Lowered and bumped in the same frame: the bump must show within a tenth of a second even
  // though the object was still raised, and the scale must then settle at 1, not 1.3.
  raise.PushDown();
  raise.Bump();
  driver.Wait(0.1f);
  EXPECT_GT(raise.X, 0.15f) << "a bump first kicks it up";
  driver.Wait(3);
  EXPECT_NEAR(thing.LocalScale().x, 1, 0.01f);
}

}  // namespace
}  // namespace brinko::kit
