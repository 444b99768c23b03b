/*
 * Plays a small counter game through its levels, drops word pills into buckets that count
 * syllables, and adds up the length of a sound sequence. The counter game raises a flag once an
 * option has been asked, and the fixture waits for that flag before each answer. The pills are
 * tried with two listeners, one told only the id and one told the word as well, through the same
 * BindAnswers.
 */
#include <gmock/gmock.h>

#include "challenges/framework/ui_companion_message.h"
#include "challenges/kit/board.h"
#include "challenges/kit/syllables/syllable_bucket.h"
#include "challenges/kit/syllables/syllable_controller.h"
#include "challenges/kit/syllables/word_pill.h"
#include "challenges/kit/word_pieces/counter_game.h"
#include "core/language.h"
#include "platform/audio/samples.h"
#include "tests/challenges/framework/challenge_fixture.h"

namespace brinko::kit {
namespace {

using testing::ElementsAre;

/// Two levels, of two options and of one, which note what they deal.
class Counting final : public CounterGame {
 public:
  std::vector<std::string> dealt;
  int levelsStarted = 0;

  bool Asking() const { return asking; }
  void Right() {
    // Lowered before the next option is requested, or Next() would see the old flag and return at
    // once.
    asking = false;
    NextOption(0.5f);
  }
  void Wrong() {
    asking = false;
    Retry(0.5f);
  }

 private:
  // Two options, then one: the whole run is 0.0, 0.1 and 1.0 when nothing is retried.
  void Prepare() override { SetOptionsPerLevel({2, 1}); }
  void NewLevel() override { ++levelsStarted; }
  // Runs for a retried option too, so the list shows every deal and not just the progress.
  void NewGame() override { dealt.push_back(fmt::format("{}.{}", levelIndex, optionIndex)); }
  Task Ask() override {
    // The message is set only at a level's first option; the test relies on it still being
    // displayed at the second.
    if (optionIndex == 0) {
      UICompanionMessage::Instance().SetLinesByLeght("Cuenta");
      UICompanionMessage::Instance().ShowMessage(0);
    }
    asking = true;
    co_return;
  }

  bool asking = false;
};

class CounterFrame : public ChallengeTest {
 protected:
  CounterFrame() {
    Activities::Register(
        {.slug = "MUS_Counting",
         .icon = "default",
         .title = "ui_results_time",
         .scene = "Counting",
         .build = [](Scene& scene) { Board(scene, theme::Backdrop::Meadow).Add<Counting>(); }});
    HubAccessActivities::OpenActivity(Activities::Find("MUS_Counting")->Info());
    Next();
  }

  Counting& Game() const { return *FindComponent<Counting>(); }
  void Next() {
    // The component is looked for first, because Game() dereferences it and the scene may not have
    // been built yet.
    driver.Until([this] { return FindComponent<Counting>() && Game().Asking(); }, "an option");
  }
};

TEST_F(CounterFrame, EachLevelStartsOnceAndAnOptionDealtAgainCountsNothing) {
  EXPECT_TRUE(Game().FirstOption());
  Game().Right();
  Next();
  EXPECT_TRUE(UICompanionMessage::Instance().IsDisplayed())
      << "what the level is about stays over its options";
  Game().Wrong();
  Next();
  EXPECT_EQ(Game().optionIndex, 1) << "a retried option is still the second";
  Game().Right();
  Next();
  EXPECT_EQ(Game().levelIndex, 1);
  // This is option 0 of level 1, so FirstOption() means the first of the whole game, not of each
  // level.
  EXPECT_FALSE(Game().FirstOption());
  Game().Right();
  driver.Until([] { return ChallengeController::Instance().finishChallenge; }, "the end");
  // The wrong answer deals "0.1" a second time, yet levelsStarted stays at two.
  EXPECT_THAT(Game().dealt, ElementsAre("0.0", "0.1", "0.1", "1.0"));
  EXPECT_EQ(Game().levelsStarted, 2);
}

/// A game of each kind that the pills report to: by id, or by id and word.
class ById final : public Component {
 public:
  std::vector<std::string> right, wrong;
  void OnDropCorrect(const std::string& id) { right.push_back(id); }
  void OnDropWrong(const std::string& id) { wrong.push_back(id); }
};

class ByWord final : public Component {
 public:
  std::vector<std::string> right, wrong;
  void OnDropCorrect(const std::string& id, const SylWord& word) {
    // Writes the syllables out, as in "frog:ra-na", to prove that the word arrives whole along
    // with its id.
    right.push_back(id + ":" + Text::Join(word.syllables, "-").Utf8());
  }
  void OnDropWrong(const std::string& id) { wrong.push_back(id); }
};

// One body serves both kinds of listener; withWord has to agree with Game, since it selects the
// overload of Set and the answer expected at the end.
template <class Game>
void DropOnBothBuckets(bool withWord, const ScreenShape& screen) {
  drive::Driver driver({.screen = screen});
  Language::SetInfo(LANGUAGE::ES);
  Scene scene("Test");
  const Board board(scene, theme::Backdrop::Meadow);
  Game& game = board.area.Add<Game>();
  Object& row = *theme::AddRow(board.area, "Buckets", {.y = 0.2f, .h = 60}, 20).object;
  std::array<Ref<SyllableBucket>, 2> buckets;
  for (int count = 2; count <= 3; ++count) {
    // Index 0 holds the bucket for two syllables and index 1 the one for three.
    buckets[count - 2] = AddSyllableBucket(row);
    buckets[count - 2]->Set(count, {});
  }
  const SylWord frog(1, "frog", false);
  std::array<Ref<WordPill>, 2> pills;
  for (int index = 0; index < 2; ++index) {
    WordPill& pill =
        MakeWordPill(theme::AddPill(board.area, "frog", {},
                                    {.x = 0.3f + 0.4f * index, .y = 0.7f, .w = 70, .h = 30})
                         .object);
    if (withWord) {
      pill.Set(frog, "frog", frog.word, 2, 30, theme::kYellow);
    } else {
      pill.Set("frog", frog.word, 2, 30.0f, theme::kYellow);
    }
    // The same call binds either listener, whose OnDropCorrect takes one argument or two.
    BindAnswers(pill, game);
    pills[index] = pill;
  }
  EXPECT_EQ(pills[0]->uiText->fontSize, theme::Units(10));
  driver.Step(2);
  // Pictures are written only when the variable names a folder; otherwise the test leaves no
  // files.
  if (const char* folder = std::getenv("BRINKO_WORD_PIECES_SHOTS")) {
    const std::filesystem::path shots =
        std::filesystem::path(folder) / (screen.units < 230 ? "phone" : "tablet");
    std::filesystem::create_directories(shots);
    driver.Shot(shots / (withWord ? "pills_with_word.png" : "pills.png"));
  }
  // "ra-na" has two syllables, so the bucket for three is wrong and the bucket for two, tried next
  // with the other pill, is right.
  driver.Drag(pills[0]->object, buckets[1]->object);
  driver.Drag(pills[1]->object, buckets[0]->object);
  EXPECT_THAT(game.wrong, ElementsAre("frog"));
  EXPECT_TRUE(game.right.empty()) << "the pill first flies into its bucket";
  // A wrong drop is known at once, but a right one is reported only after the flight, which this
  // wait covers.
  driver.Wait(0.6f);
  EXPECT_THAT(game.right, ElementsAre(withWord ? "frog:ra-na" : "frog"));
}

TEST(WordPill, TellsAGameOfEitherKindOfItsAnswerOnceItHasFlownIn) {
  for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
    DropOnBothBuckets<ById>(false, screen);
    DropOnBothBuckets<ByWord>(true, screen);
  }
}

TEST(Sequences, TheSyllableControllerCountsItsDelaysAndPassesOverWhatIsMissing) {
  drive::Driver driver;
  SyllableController& controller = Object::Create("Game").Add<SyllableController>();
  const auto clip = [](float seconds) {
    // At 100 samples a second, clip(2) holds 200 silent samples and lasts two seconds.
    return MakeAsset<AudioClip>("c", Samples{std::vector<float>(int(100 * seconds)), 100});
  };
  // 1 + 0.5 + 2 + 0.5 = 4 seconds: the missing clip adds neither length nor delay.
  EXPECT_FLOAT_EQ(controller.PlayAudioSecuence({clip(1), nullptr, clip(2)}, 0.5f), 4);
}

}  // namespace
}  // namespace brinko::kit
