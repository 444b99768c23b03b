/*
 * Checks a game in which words with a strong or a soft r are painted in the colour of their kind,
 * both in its option list and in play. Paint draws one stroke over a slot's canvas, Choose taps
 * one of the two colour buttons, and ShownIn tells from the outline which word a slot holds. A
 * colour has to be chosen before a stroke leaves paint. After a wrong word the slots must be read
 * again, since a new page is dealt.
 */
#include "games/phonemes/r_colouring/r_colouring.h"

#include <gmock/gmock.h>

#include "drawing/surfaces/brush_drawer.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/queries.h"
#include "tests/games/phonemes/spoken_r.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::r_colouring {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;
using Game = Challenge_LIN_VIS_Recognize_Strong_Soft_R_1;

constexpr std::string_view kSlug = "LIN_VIS_Recognize_Strong_Soft_R_1";

TEST(RColouringContent, EachLevelFillsWholePagesWithBothKindsAndEachWordSoundsItsRAsMarked) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, std::string(kSlug));
  for (int level = 0; level < 3; ++level) {
    const auto count = std::ranges::count(Options(), level, &Option::level);
    EXPECT_GT(count, 0);
    // A level whose count did not divide by kSlots would leave a page short of words.
    EXPECT_EQ(count % Game::kSlots, 0) << "level " << level;
    EXPECT_EQ(std::ranges::count_if(Options(),
                                    [&](const Option& o) { return o.level == level && o.strong; }),
              count / 2);
  }
  for (const Option& option : Options()) {
    const Text name = kit::WordGame::Name(option.sound_id);
    EXPECT_EQ(spoken_r::WrittenSound(name) == spoken_r::Sound::Trill, option.strong)
        << option.sprite_id;
    const std::string said = spoken_r::SaidName(option.sound_id);
    ASSERT_FALSE(said.empty()) << option.sound_id;
    EXPECT_EQ(spoken_r::Trills(said), option.strong)
        << name.Utf8() << " is said [[" << said << "]]";
    EXPECT_EQ(spoken_r::Taps(said), !option.strong) << name.Utf8() << " is said [[" << said << "]]";
  }
}

class RColouring : public testing::Test {
 protected:
  void SetUp() override {
    play.emplace(driver, std::string(kSlug), false);
    drive::EnterActivity(driver, std::string(kSlug));
    driver.Until([&] { return game().IsAsking(); }, "the first page");
  }
  const Game& game() { return play->Find<Game>(); }
  /// One stroke over the share of the word's width from its left.
  void Paint(int slot, float share = 1) {
    const Rect screen = Ui::ScreenRect(*game().slots[slot].canvas->object);
    std::vector<Vec2> stroke;
    bool rightwards = true;
    // Zigzags over the word in 20 rows, from 0.02 to 0.97 of its height, changing direction after
    // each row so that it stays one stroke.
    for (float y = 0.02f; y <= 0.99f; y += 0.05f) {
      // The extra 0.001 keeps the last column in when the added steps land just above share; with
      // a share of 0.4 a row has nine points.
      for (float x = 0; x <= share + 0.001f; x += 0.05f)
        stroke.push_back(screen.min + Vec2(rightwards ? x : share - x, y) * screen.size);
      rightwards = !rightwards;
    }
    driver.Trace(stroke);
    driver.Release();
    driver.Step(2);
  }
  Option ShownIn(int slot) {
    // Goes by the picture on screen and not by currentOptions, so a slot that shows one word and
    // judges another would be noticed.
    const std::string outline = game().slots[slot].outline->sprite->name;
    const auto shown = std::ranges::find_if(Options(), [&](const Option& o) {
      return outline == fmt::format("{}_outline", o.sprite_id);
    });
    EXPECT_NE(shown, Options().end()) << outline;
    return *shown;
  }
  void Choose(bool strong) {
    driver.Tap(strong ? game().buttonStrong : game().buttonWeak);
    driver.Wait(0.2f);
  }

  drive::AppDriver driver;
  std::optional<drive::Play> play;
};

TEST_F(RColouring, NothingIsPaintedBeforeAColourAndLessThanMostOfAWordIsWipedUnjudged) {
  Paint(0);
  EXPECT_EQ(game().slots[0].canvas->GetProgress(), 0);
  // The right colour is chosen, so a judged word would earn its checkmark; that none appears shows
  // that 0.4 of the width is too little to be judged.
  Choose(game().currentOptions[0].strong);
  Paint(0, 0.4f);
  EXPECT_TRUE(drive::LoggedAnswers().empty());
  EXPECT_FALSE(game().slots[0].checkmark->IsActiveSelf());
}

TEST_F(RColouring, AWrongWordDealsANewPageWhoseWordsAreJudgedAndRecordedAsThemselves) {
  const Option first = ShownIn(0);
  Choose(!first.strong);
  Paint(0);
  EXPECT_TRUE(game().slots[0].cross->IsActiveSelf());
  driver.Until([&] { return game().IsAsking(); }, "the next page");
  // The word that the second slot shows now, by its outline.
  const Option second = ShownIn(1);
  Choose(second.strong);
  Paint(1);
  const std::string card = [](bool strong) {
    return strong ? "UAC_RESSR1STR" : "UAC_RESSR1SOF";
  }(second.strong);
  EXPECT_TRUE(game().slots[1].checkmark->IsActiveSelf());
  const std::vector<LoggedAnswer> answers = drive::LoggedAnswers();
  EXPECT_THAT(answers, testing::Contains(LoggedAnswer{card, std::string(second.sprite_id), 1, 1}));
  // The first word was painted in the other colour, yet its answer goes under the card of its own
  // kind, with a final 0 for wrong.
  EXPECT_THAT(answers,
              testing::Contains(LoggedAnswer{first.strong ? "UAC_RESSR1STR" : "UAC_RESSR1SOF",
                                             std::string(first.sprite_id), 1, 0}));
}

}  // namespace
}  // namespace brinko::r_colouring
