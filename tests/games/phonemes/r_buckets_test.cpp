/*
 * Checks a game in which word pills are sorted into buckets by the sound of their r, and holds its
 * word lists to spelling and speech. The content tests build the lists with Words, whose three
 * draws choose between alternative words, and lay out one phase at a time with PhaseWords. The
 * played tests find buckets and pills by RType, which a bucket keeps as its value and a pill as
 * its count. A phase stops asking once its two words of the level's kind are in their bucket.
 */
#include "games/phonemes/r_buckets/r_buckets.h"

#include <gmock/gmock.h>

#include "challenges/kit/syllables/syllable_bucket.h"
#include "content/word_objects.h"
#include "platform/ui/label.h"
#include "tests/games/phonemes/spoken_r.h"
#include "tests/games/syllables/syllable_games.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::r_buckets {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;
using Game = Challenge_LIN_VIS_Recognize_Strong_Soft_R_2;

constexpr std::string_view kSlug = "LIN_VIS_Recognize_Strong_Soft_R_2";

std::vector<std::string> IdsOf(const std::vector<BucketWord>& words) {
  std::vector<std::string> ids;
  for (const BucketWord& word : words)
    ids.push_back(word.id);
  return ids;
}

TEST(RBucketsContent, EachPhaseShowsTwoWordsOfItsLevelsKindAndTheDrawsChooseOneOfACell) {
  // 50 and 51 stand on either side of the switch: a draw up to 50 gives the first word of a cell,
  // a higher one the second.
  for (const int draw : {0, 50, 51, 99}) {
    const std::vector<BucketWord> words = Words({draw, draw, draw});
    for (int level = 1; level <= 3; ++level) {
      for (int phase = 1; phase <= 2; ++phase) {
        const std::vector<BucketWord> laid = PhaseWords(words, level, phase);
        // The values of RType run in the order of the levels, so level 1 counts kind 0, level 2
        // kind 1 and level 3 kind 2.
        EXPECT_EQ(std::ranges::count(laid, static_cast<RType>(level - 1), &BucketWord::rClass), 2)
            << "draw " << draw << " level " << level << " phase " << phase;
      }
    }
    EXPECT_THAT(IdsOf(PhaseWords(words, 2, 1)),
                ElementsAre("rose", draw > 50 ? "swirl" : "frog", "pear", "snail", "bull"));
    EXPECT_THAT(IdsOf(PhaseWords(words, 2, 2))[1], draw > 50 ? "wheel" : "branch");
    EXPECT_THAT(IdsOf(PhaseWords(words, 3, 1))[1], draw > 50 ? "earth" : "guitar");
  }
  EXPECT_THAT(IdsOf(PhaseWords(Words({0, 0, 0}), 1, 1)),
              ElementsAre("rose", "guitar", "blackberry", "earring", "jar_2"));
  EXPECT_EQ(PhaseWords(Words({0, 0, 0}), 2, 2).size(), 6u);
}

/// Every word's kind is the one its spelling teaches, and its spoken name sounds its r so.
TEST(RBucketsContent, TheROfEveryWordIsSpokenAsItsKindSays) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, std::string(kSlug));
  // One draw from each side of the switch brings up both words of a cell, so the alternatives are
  // checked too.
  for (const int draw : {0, 99}) {
    for (const BucketWord& word : Words({draw, draw, draw})) {
      const Text name = kit::WordGame::Name(word.id);
      // The strong r and the rr are both trilled; the spelling with rr, checked below, tells them
      // apart.
      const bool trilled = word.rClass != RType::Soft;
      EXPECT_EQ(spoken_r::WrittenSound(name) == spoken_r::Sound::Trill, trilled) << word.id;
      EXPECT_EQ(name.ToLower().Contains("rr"), word.rClass == RType::Rr) << word.id;
      const std::string said = spoken_r::SaidName(word.id);
      ASSERT_FALSE(said.empty()) << word.id;
      EXPECT_EQ(spoken_r::Trills(said), trilled) << word.id << " is said [[" << said << "]]";
      EXPECT_EQ(spoken_r::Taps(said), !trilled) << word.id << " is said [[" << said << "]]";
    }
  }
}

class RBuckets : public testing::Test {
 protected:
  void SetUp() override {
    play.emplace(driver, std::string(kSlug), false);
    drive::EnterActivity(driver, std::string(kSlug));
    driver.Until([&] { return game().IsAsking(); }, "the first phase");
  }
  const Game& game() { return play->Find<Game>(); }
  Ref<Object> BucketOf(RType kind) {
    for (const Ref<Object>& bucket : game().buckets->Dealt()) {
      if (bucket->Get<SyllableBucket>()->value == static_cast<int>(kind)) return bucket;
    }
    return {};
  }
  // Takes the first active pill of the kind, so once a pill has been sorted the same call gives
  // the next one.
  Ref<Object> PillOf(RType kind) {
    for (const Ref<Object>& pill : game().pills->Dealt()) {
      if (pill->IsActive() && pill->Get<WordPill>()->count == static_cast<int>(kind)) return pill;
    }
    return {};
  }

  drive::AppDriver driver;
  std::optional<drive::Play> play;
};

TEST_F(RBuckets, EachWordIsWrittenWithItsCapital) {
  // An empty deal would let the loop below pass without checking a single word.
  ASSERT_FALSE(game().pills->Dealt().empty());
  for (const Ref<Object>& pill : game().pills->Dealt()) {
    const WordPill& word = *pill->Get<WordPill>();
    EXPECT_EQ(word.uiText->text,
              kit::WordGame::Name(WordObjects::NormalizeId(word.id)).Capitalized());
  }
}

TEST_F(RBuckets, RecordsEachDropOnItsWordsKindAndADistractorInItsOwnBucketIsWrong) {
  // The first level asks for the soft r: a strong word in the strong bucket is still wrong.
  const Ref<Object> strong = PillOf(RType::Strong);
  const std::string strongId = strong->Get<WordPill>()->id;
  driver.Drag(strong, BucketOf(RType::Strong));
  driver.Wait(2);
  EXPECT_TRUE(strong->IsActive());
  const Ref<Object> soft = PillOf(RType::Soft);
  // Copied now, because the pill is gone after the right drop and its Ref turns empty.
  const std::string softId = soft->Get<WordPill>()->id;
  // Over its bucket and away: the last bucket that it came onto judges it.
  driver.Press(driver.PointOn(soft));
  const Vec2 bucket = driver.PointOn(BucketOf(RType::Soft));
  driver.MoveTo(bucket, 0.3f);
  // The release comes 200 away from the bucket, so the place of the drop alone could not tell
  // which bucket was meant.
  driver.MoveTo(bucket - Vec2(0, 200), 0.3f);
  driver.Release();
  driver.Wait(1);
  // Each word has an entry of its own with the count 1. The wrong drop ends in 0 and goes under a
  // different card from the right one.
  EXPECT_THAT(drive::LoggedAnswers(), ElementsAre(LoggedAnswer{"UAC_RWSR22", strongId, 1, 0},
                                                  LoggedAnswer{"UAC_RWSR21", softId, 1, 1}));
  EXPECT_FALSE(soft);
  EXPECT_TRUE(game().IsAsking());
  // This is the second of the phase's two soft words, so it completes the phase.
  driver.Drag(PillOf(RType::Soft), BucketOf(RType::Soft));
  driver.Step();
  // Nothing is taken while the next phase comes.
  EXPECT_FALSE(game().IsAsking());
}

TEST(RBucketsOnThePhone, TheThreeBucketsFillItsWidth) {
  drive::AppDriver driver({.driver = {.screen = kPhoneScreen}});
  drive::Play play(driver, std::string(kSlug), false);
  drive::EnterActivity(driver, std::string(kSlug));
  const Game& game = play.Find<Game>();
  driver.Until([&] { return game.IsAsking(); }, "the first phase");
  ExpectBucketsFillThePhone(game.buckets->Dealt());
}

}  // namespace
}  // namespace brinko::r_buckets
