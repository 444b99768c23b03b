/*
 * Checks two variants of a game that says a word in separate sounds and then has the player pick
 * its picture out of two. The content tests go through the word lists of both slugs and both
 * countries, the rounds, the recorded sounds and the splitting into sound units. The played tests
 * run once per slug, and a turn has two stages: IsAsking turns true first, and CardsOpen follows
 * when the sounds have been said. Taps count only from then on.
 */
#include "games/phonemes/phonemic_integration/phonemic_integration.h"

#include <gmock/gmock.h>

#include "content/clips.h"
#include "platform/audio/audio_clip.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::phonemic_integration {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;
using Game = Challenge_LIN_VIS_Phonemic_Integration_1;

constexpr std::string_view kSlugs[] = {"LIN_VIS_Phonemic_Integration_1",
                                       "LIN_VIS_Phonemic_Integration_2"};

TEST(PhonemicIntegrationContent, EveryLevelHasAWordMoreThanItsTurnsAndEveryRoundOneRightPicture) {
  const int levelsOf[] = {2, 3};
  for (int slug = 0; slug < 2; ++slug) {
    for (const bool chile : {true, false}) {
      const std::vector<WordSimil> words = WordsOf(kSlugs[slug], chile);
      for (int level = 1; level <= levelsOf[slug]; ++level) {
        // A level lasts three turns and repeats no word, so four words leave at least one to
        // spare.
        EXPECT_GE(std::ranges::count(words, level, &WordSimil::level), 4)
            << kSlugs[slug] << " " << level;
      }
      EXPECT_EQ(std::ranges::max(words, {}, &WordSimil::level).level, levelsOf[slug]);
    }
    for (const kit::WordRound& round : Rounds(kSlugs[slug])) {
      ASSERT_EQ(round.options.size(), 2u) << round.label;
      EXPECT_NE(round.options[0], round.options[1]) << round.label;
      EXPECT_THAT(round.right, ElementsAre(round.options[0])) << round.label;
    }
  }
  const auto motorbikeLevel = [](bool chile) { return WordsOf(kSlugs[0], chile).back(); };
  EXPECT_EQ(motorbikeLevel(true).id, "car");
  EXPECT_THAT(motorbikeLevel(true).simils, ElementsAre("flute", "motorcycle", "lizard"));
  EXPECT_EQ(motorbikeLevel(false).id, "motorcycle");
  EXPECT_THAT(motorbikeLevel(false).simils, ElementsAre("flute", "lizard"));
  EXPECT_EQ(PictureIdOf("wave"), "beach");
  EXPECT_EQ(PictureIdOf("bus_cl"), "bus");
}

TEST(PhonemicIntegrationContent, EverySoundOfEveryWordIsRecorded) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, std::string(kSlugs[0]));
  const VFS sounds = LetterSounds();
  for (const std::string_view slug : kSlugs) {
    for (const bool chile : {true, false}) {
      for (const WordSimil& word : WordsOf(slug, chile)) {
        const Text name = kit::WordGame::Name(word.id).ToLower();
        // Goes by letter, not by sound unit, so the second l of silla is looked up too. The accent
        // is stripped before the lookup, so é needs the clip of e.
        for (int i = 0; i < name.Length(); ++i) {
          const Text sound = Clips::LetterSoundAt(name, i).StripAccents();
          EXPECT_TRUE(sounds.Get<AudioClip>(sound.Utf8())) << word.id << " " << sound.Utf8();
        }
      }
    }
  }
}

TEST(PhonemicIntegrationContent, SaysLlRrAndChAsOneSoundEach) {
  const auto units = [](const char* word) {
    std::string joined;
    // The bar after each unit shows where it ends: silla gives ll| where a split by letters would
    // give l|l|.
    for (const Text& unit : SoundUnits(Text(word)))
      joined += unit.Utf8() + "|";
    return joined;
  };
  EXPECT_EQ(units("silla"), "s|i|ll|a|");
  EXPECT_EQ(units("perro"), "p|e|rr|o|");
  EXPECT_EQ(units("chal"), "ch|a|l|");
  EXPECT_EQ(units("café"), "c|a|f|é|");
}

class PhonemicIntegration : public testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    slug = std::string(kSlugs[GetParam()]);
    play.emplace(driver, slug, false);
    drive::EnterActivity(driver, slug);
    driver.Until([&] { return game().IsAsking(); }, "the first turn");
  }
  const Game& game() { return play->Find<Game>(); }
  Ref<Object> CardOf(bool right) {
    for (const Ref<ChallengeCard>& card : game().cards->Cards()) {
      if (card->IsCorrect() == right) return card->object;
    }
    return {};
  }

  std::string slug;
  drive::AppDriver driver;
  std::optional<drive::Play> play;
};

TEST_P(PhonemicIntegration, TakesNoTouchUntilTheSoundsAreSaidAndRecordsEachUnderTheWord) {
  const std::string id = game().currentWord->id;
  EXPECT_FALSE(game().CardsOpen());
  // This tap comes while the sounds are still being said; the empty log below shows that it was
  // dropped and not kept for later.
  driver.Tap(CardOf(true));
  driver.Until([&] { return game().CardsOpen(); }, "the sounds");
  EXPECT_TRUE(drive::LoggedAnswers().empty());
  driver.Tap(CardOf(false));
  driver.Wait(1);
  driver.Tap(CardOf(true));
  driver.Step();
  const std::string card = GetParam() == 0 ? "UAC_IFSC1" : "UAC_IFSC2";
  // The count is 2, for the wrong tap and the right one; the early tap is left out.
  EXPECT_THAT(drive::LoggedAnswers(), ElementsAre(LoggedAnswer{card, id, 2, 1}));
  EXPECT_FALSE(game().IsAsking());
}

TEST_P(PhonemicIntegration, AsksEachWordOnceAndOnlyInItsLevel) {
  std::vector<std::string> asked;
  // Three turns to a level make 6 for the two levels of the first slug and 9 for the three of the
  // second. Turn 5 gives 5 / 3 + 1 = 2, turn 8 gives 3.
  const int turns = GetParam() == 0 ? 6 : 9;
  for (int turn = 0; turn < turns; ++turn) {
    EXPECT_EQ(game().currentWord->level, turn / 3 + 1);
    asked.push_back(game().currentWord->id);
    if (turn == turns - 1) break;
    driver.Until([&] { return game().CardsOpen(); }, "the sounds");
    driver.Tap(CardOf(true));
    // Asking for closed cards as well catches the new turn before its sounds are over, so the next
    // wait for CardsOpen belongs to that turn.
    driver.Until([&] { return game().IsAsking() && !game().CardsOpen(); }, "the next turn");
  }
  std::ranges::sort(asked);
  EXPECT_EQ(std::ranges::adjacent_find(asked), asked.end());
}

INSTANTIATE_TEST_SUITE_P(Slugs, PhonemicIntegration, testing::Values(0, 1));

}  // namespace
}  // namespace brinko::phonemic_integration
