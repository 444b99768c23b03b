/*
 * Checks the word lists of two stress games against the syllable rules, then plays both games on
 * their boards. Each game has the player choose words by their stress and then write the words
 * chosen, and both are read through the shared type ChooseThenWrite, so one parameterized fixture
 * serves the two. The last tests look at one game each: where the robot stands in one, and the
 * burst of notes in the other. A driver has to exist before words are read or a game is entered.
 */
#include <gmock/gmock.h>

#include "challenges/framework/challenge_session.h"
#include "challenges/framework/level_bar_challenge.h"
#include "challenges/framework/level_track.h"
#include "challenges/kit/syllables/syl_word.h"
#include "challenges/kit/word_table/spanish_syllables.h"
#include "challenges/widgets/feedback/ui_particle_system_fx.h"
#include "games/reading/stress_words/esdrujulas.h"
#include "games/reading/stress_words/serious_words.h"
#include "platform/input/input.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/screen.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/queries.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::stress_words {
namespace {

// Gives the stressed syllable counted from the end, so 3 is the third from last. The id is first
// made into a SylWord, whose syllables are what the rule works on.
int StressOf(std::string_view id) {
  return kit::SpanishSyllables::StressFromEnd(SylWord(0, std::string(id), false).syllables);
}

TEST(StressWords, EveryWordIsOfTheKindItIsTaughtAsByTheRulesOfStress) {
  const drive::AppDriver driver;
  // Esdrújulas are stressed on the third syllable from the end, graves on the second.
  const std::pair<const Rules*, int> games[] = {{&EsdrujulaRules(), 3}, {&GraveRules(), 2}};
  for (const auto& [rules, stress] : games) {
    for (const StressWord& word : rules->words) {
      // Comparing the two truths tests both ways: a target must have the stress of its game, and
      // any other word must not. In the first game a word stressed on the second syllable from the
      // end passes only if it is no target.
      EXPECT_EQ(StressOf(word.id) == stress, word.target) << word.id << " " << StressOf(word.id);
    }
  }
}

TEST(StressWords, EachBoardOfChoosingHasEnoughWordsOfEachKind) {
  const drive::AppDriver driver;
  for (const Rules* rules : {&EsdrujulaRules(), &GraveRules()}) {
    for (const kit::WordRound& round : RoundsOf(*rules)) {
      EXPECT_GE(Count(round.right), round.needed) << round.label;
      // The options include the right words, so the difference is the number of wrong ones. A
      // board has six cards: with 4 right words needed, at least 2 wrong ones must be there to
      // fill it.
      EXPECT_GE(Count(round.options) - Count(round.right), 6 - round.needed) << round.label;
    }
  }
}

// Opens the game named by the parameter and waits for its first board. The driver is declared
// before the play because the play is built on it.
class StressBoard : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    drive::EnterActivity(driver, GetParam());
    driver.Until([&] { return game().IsAsking(); }, "the first board");
  }
  const ChooseThenWrite& game() { return play.Find<ChooseThenWrite>(); }

  drive::AppDriver driver;
  drive::Play play{driver, GetParam(), false};
};

INSTANTIATE_TEST_SUITE_P(Games, StressBoard,
                         testing::Values("LIN_VIS_Identify_Esdrujulas_Words",
                                         "LIN_VIS_Identify_Serious_Words"));

// The names under the pictures of one board are written at one size, each within its card.
TEST_P(StressBoard, TheNamesOfABoardShareOneSizeAndFitTheirCards) {
  std::vector<float> sizes;
  for (const Ref<Object>& card : game().choices->Dealt()) {
    const Label& name = *card->Find("Text")->Get<Label>();
    SCOPED_TRACE(name.text.Utf8());
    sizes.push_back(name.fontSize);
    // Half a unit of slack lets a name fill its card without failing on rounding.
    EXPECT_LE(name.PreferredWidth(), name.object->Rect().Width() + 0.5f);
  }
  ASSERT_EQ(sizes.size(), 6u);
  EXPECT_THAT(sizes, testing::Each(testing::FloatEq(sizes.front())));
}

TEST_P(StressBoard, TheWordsChosenLastAreWrittenAndOnlyTheirNamesWithTheirAccentsCount) {
  // Both conditions are needed: the game must have reached a writing level and be ready to take
  // answers there.
  drive::PlayUntil(play, [&] { return game().IsWriting() && game().IsAsking(); }, "writing");
  std::vector<std::string> written;
  for (const Ref<Object>& card : game().written->Dealt())
    written.push_back(card->name);
  EXPECT_EQ(written, game().chosen);
  // The words to write are those of the choosing level just before, so its index is one less than
  // the current one. Index 0 leaves 3 words to write, any later one leaves 4.
  const int last = game().CurrentLevel() - 1;
  EXPECT_EQ(Count(written), std::vector<int>({3, 4})[last == 0 ? 0 : 1]);
  const kit::TypedWord& word = *game().written->Dealt().front()->Get<kit::TypedWord>();
  const Text name = kit::WordGame::Name(word.Id());
  // Replaces what the field holds and confirms it. End comes first because Backspace removes what
  // stands before the caret. Twenty presses clear any text up to twenty letters; a longer one
  // would leave its beginning in place.
  const auto write = [&](const Text& text) {
    driver.Tap(word.field->object);
    driver.PressKey(Key::End);
    for (int i = 0; i < 20; ++i)
      driver.PressKey(Key::Backspace);
    driver.Type(text.Utf8());
    driver.PressKey(Key::Enter);
    driver.Wait(0.3f);
  };
  // Without its accent, or where it has none, a letter short.
  write(name != name.StripAccents() ? name.StripAccents() : name.Substring(0, name.Length() - 1));
  EXPECT_FALSE(word.IsRight());
  // Capitals and a trailing space are forgiven, unlike a missing accent or letter.
  write(name.ToUpper() + " ");
  EXPECT_TRUE(word.IsRight());
  drive::PlayUntil(play, [] { return kit::BaseGame::Controller().finishChallenge; }, "the end");
  EXPECT_TRUE(drive::LoggedAnswers().empty());
}

class GraveShop : public testing::TestWithParam<ScreenShape> {};

INSTANTIATE_TEST_SUITE_P(Screens, GraveShop, testing::Values(kPhoneScreen, kTabletScreen));

// The robot under the shop stands over no star of the level bar.
TEST_P(GraveShop, TheRobotStandsOverNoStarOfTheLevelBar) {
  drive::AppDriver driver{{.driver = {.screen = GetParam()}}};
  drive::Play play{driver, "LIN_VIS_Identify_Serious_Words", false};
  drive::EnterActivity(driver, "LIN_VIS_Identify_Serious_Words");
  const auto& game = play.Find<Challenge_LIN_VIS_Identify_Serious_Words>();
  driver.Until([&] { return game.IsAsking(); }, "the shop");
  // The robot and the stars are both measured on the screen, so their edges can be compared
  // although they hang from different parents.
  const Rect robot = Ui::ScreenRect(*game.robot);
  const LevelTrack& track = *kit::BaseGame::LevelBar().track;
  // Without this, a bar with no points would pass the loop below untested.
  ASSERT_EQ(track.PointCount(), 3);
  for (int star = 0; star < track.PointCount(); ++star) {
    const Rect under = Ui::ScreenRect(track.Point(star));
    // Only the horizontal spans are compared, whatever the heights. With the robot from x 100 to
    // 160, a star from 165 to 185 is clear of it, and one from 150 to 170 is not.
    EXPECT_TRUE(under.Max().x < robot.min.x || under.min.x > robot.Max().x)
        << "star " << star + 1 << " at x " << under.min.x << " to " << under.Max().x
        << ", the robot at x " << robot.min.x << " to " << robot.Max().x;
  }
}

// An instrument found on the shelf sends notes of music out over it.
TEST(EsdrujulaBoard, NotesBurstFromAnInstrumentFound) {
  drive::AppDriver driver;
  drive::Play play{driver, "LIN_VIS_Identify_Esdrujulas_Words", false};
  drive::EnterActivity(driver, "LIN_VIS_Identify_Esdrujulas_Words");
  const ChooseThenWrite& game = play.Find<ChooseThenWrite>();
  driver.Until([&] { return game.IsAsking(); }, "the shelf");
  // The words on offer may change from play to play, so the test takes the first target among them
  // instead of a fixed word.
  const auto found =
      std::ranges::find_if(game.offered, [&](const std::string& id) { return game.IsTarget(id); });
  ASSERT_NE(found, game.offered.end());
  const Ref<Object> card = game.choices->Find(*found);
  driver.Tap(card);
  driver.Step(10);
  ASSERT_TRUE(game.notes);
  int flying = 0;
  for (Object* note : game.notes->object->ChildSpan()) {
    const Ref<Image> image = note->Get<Image>();
    // The object may have children that are not notes, so one counts only if it is active and its
    // image carries the particle sprite.
    if (note->IsActive() && image && image->sprite == game.notes->particleSprite) ++flying;
  }
  EXPECT_GT(flying, 5);
}

}  // namespace
}  // namespace brinko::stress_words
