/*
 * Checks the word pairs of the table and bank games, then joins pairs on a real board by dragging
 * from one handle to another. The data tests walk the rules of each game, by region or by
 * language, with a driver alive to supply the texts. The board tests share a fixture that opens
 * one bank game, and they read the handles and the lines under the join line object. The rest
 * cover the hubs that offer the games and the finish hook, which is set on a game already in play.
 */
#include <gtest/gtest.h>

#include <set>

#include "challenges/framework/challenge_controller.h"
#include "challenges/framework/challenge_level_completed.h"
#include "challenges/kit/phrases.h"
#include "challenges/templates/parts/circle_handle.h"
#include "challenges/templates/relation/join_line.h"
#include "core/records/access_info.h"
#include "core/texts.h"
#include "games/relation/bank_game.h"
#include "games/relation/table_game.h"
#include "platform/ui/image.h"
#include "theme/palette.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::relation {
namespace {

TEST(Relation, EveryPictureHasItsKeyWhereTheGameAsksForItInBothRegions) {
  const drive::AppDriver driver;
  for (const TableRules* table : TableGames()) {
    const TableRules& rules = *table;
    const Text slug = rules.settings.slug;
    for (const bool inChile : {true, false}) {
      for (const auto& [picture, key] : rules.Matchings(inChile)) {
        // Accents are dropped so that a plain key also matches an accented letter in the name.
        const Text name = kit::WordText(rules.WordOf(picture)).StripAccents();
        SCOPED_TRACE(name.Utf8());
        if (slug.Contains("Final")) {
          EXPECT_TRUE(name.EndsWith(key));
        } else if (slug.Contains("Medial")) {
          // The first and last letters are cut off, so the key must lie inside the word. Of
          // "paloma" the part "alom" is left, which holds "lo" but not "pa".
          EXPECT_TRUE(name.Substring(1, name.Length() - 2).Contains(key));
        } else {
          EXPECT_TRUE(name.StartsWith(key));
        }
      }
    }
  }
}

TEST(Relation, AWordRhymesWithItsPartnerAndWithNoOther) {
  const drive::AppDriver driver;
  // Takes the part of the name that has to rhyme: three letters after a final vowel, two after a
  // consonant. "Gato" gives "ato" and "camión" gives "ón".
  const auto ending = [](const std::string& id) {
    const Text name = kit::WordText(id);
    const int length = name.Last().IsVowel() ? 3 : 2;
    return name.Substring(name.Length() - length);
  };
  const auto rhyming =
      std::ranges::find(BankGames(), "LIN_KIN_Words_Rhyme_Relation_1",
                        [](const BankRules* rules) { return rules->settings.slug; });
  ASSERT_NE(rhyming, BankGames().end());
  const std::vector<QuestionPair>& rhymes = (*rhyming)->banks[0].pairs;
  for (const QuestionPair& left : rhymes) {
    for (const QuestionPair& right : rhymes) {
      // Both loops run over the same list, so equal addresses mean the same pair. Endings must
      // agree within a pair and differ between pairs; otherwise a second answer would be just as
      // right.
      EXPECT_EQ(ending(left.a) == ending(right.b), &left == &right) << left.a << " " << right.b;
    }
  }
}

// The bank games deal from the banks of the child's language: each of their words is named in it,
// stands in one pair only, and a bank that does not wrap holds a pair for every line of the game.
TEST(Relation, EachLanguageDealsNamedWordsThatStandInOnePairOnly) {
  for (const LANGUAGE language : {LANGUAGE::ES, LANGUAGE::EN, LANGUAGE::PT}) {
    const drive::AppDriver driver({.language = NameOf(language)});
    for (const BankRules* each : BankGames()) {
      const BankRules& rules = *each;
      if (std::ranges::count(rules.settings.languages, language) == 0) continue;
      const std::vector<BankLevel>& banks = rules.BanksIn(language);
      SCOPED_TRACE(rules.settings.slug + " in " + NameOf(language));
      // Adds up the pairs of all levels. Levels of 3, 4 and 5 pairs need 12 in the bank when there
      // is only one to deal from.
      int lines = 0;
      for (const int pairs : rules.settings.optionsPerLevel)
        lines += pairs;
      if (banks.size() == 1) EXPECT_GE(Count(banks[0].pairs), lines);
      for (const BankLevel& bank : banks) {
        std::set<std::string> words;
        for (const auto& [a, b] : bank.pairs) {
          for (const std::string& word : {a, b}) {
            // A side of a pair may have no word, and several empty ones must not count as repeats.
            if (word.empty()) continue;
            // The set takes in both sides of every pair in one bank, so a word on the left of one
            // pair and on the right of another is caught as well. Another bank starts with an
            // empty set.
            EXPECT_TRUE(words.insert(word).second) << word << " stands in two pairs";
            EXPECT_TRUE(Texts::Find(TextTable::NamesCharacters, word)) << word << " has no name";
          }
        }
      }
    }
  }
}

TEST(Relation, AWrongAndARightLineCountOnTheTruePair) {
  drive::AppDriver driver;
  drive::Play play(driver, "LIN_KIN_Read_Relation_Words_1", true);
  const auto answers = drive::AnswerOnce(play);
  const auto& handles = play.Find<BankGame>().handles;
  // Which pair the player joined is not fixed, so it is found afterwards by its completed handle.
  const auto joined =
      std::ranges::find_if(handles, [](const auto& handle) { return handle->completed; });
  ASSERT_NE(joined, handles.end());
  // The question is built from the id on both sides of "_w_": the id "sun" gives "sun_w_sun". The
  // wrong line is recorded there too, which makes two attempts and one success.
  EXPECT_EQ(answers, (std::vector<drive::LoggedAnswer>{
                         {"UAC_RRWCH1", fmt::format("{0}_w_{0}", (*joined)->id), 2, 1}}));
}

/// The first board of pairs of a bank game, open and asking.
class ABoardOfPairs : public testing::Test {
 protected:
  // Six handles make three pairs, enough for the tests to take two left handles or to find a wrong
  // partner. The driver and the play are declared above `game`, so both are ready when this body
  // runs.
  ABoardOfPairs() {
    drive::EnterActivity(driver, play.slug);
    game = &play.Find<BankGame>();
    driver.Until([&] { return game->IsAsking() && Count(game->handles) >= 6; }, "a board of pairs");
  }

  // Picks the handles of one side and keeps the order the game holds them in.
  std::vector<Ref<CircleHandle>> Column(bool left) const {
    std::vector<Ref<CircleHandle>> found;
    for (const Ref<CircleHandle>& handle : game->handles) {
      if (handle->isLeft == left) found.push_back(handle);
    }
    return found;
  }

  drive::AppDriver driver;
  drive::Play play{driver, "LIN_KIN_Read_Relation_Words_1", false};
  const BankGame* game = nullptr;
};

TEST_F(ABoardOfPairs, KeepsALineDrawnRightAfterARightOne) {
  const std::vector<Ref<CircleHandle>> lefts = Column(true);
  for (const int pair : {0, 1}) {
    driver.Drag(lefts[pair]->object, game->PartnerOf(*lefts[pair]).object);
    // The short wait matters: the second line is drawn a tenth of a second after the first, and
    // must be kept all the same.
    driver.Wait(0.1f);
    EXPECT_TRUE(lefts[pair]->completed) << pair;
  }
}

TEST_F(ABoardOfPairs, ShowsAWrongLineRedWithItsEndsUntilItGoesAndTheNextLineIsBlueAgain) {
  const Ref<CircleHandle> from = Column(true)[0];
  const std::vector<Ref<CircleHandle>> rights = Column(false);
  // The two handles of a pair share their id, so a different one on the right marks a wrong
  // partner. With three pairs on the board there is one to find.
  const Ref<CircleHandle> wrong = *std::ranges::find_if(
      rights, [&](const Ref<CircleHandle>& other) { return other->id != from->id; });
  const auto colourOf = [](const Ref<CircleHandle>& handle) {
    return handle->mark->Get<Image>()->color;
  };
  const Object& lines = *game->joinLine->object;

  driver.Drag(from->object, wrong->object);
  driver.Wait(0.1f);
  // Each line drawn is a child of this object, so a single child is the wrong line itself.
  ASSERT_EQ(lines.ChildCount(), 1);
  EXPECT_EQ(lines.Child(0).Get<Image>()->color, theme::kRed);
  EXPECT_EQ(colourOf(from), theme::kRed);
  EXPECT_EQ(colourOf(wrong), theme::kRed);
  EXPECT_TRUE(wrong->object->Find("WrongMark"));

  driver.Until([&] { return game->IsAsking(); }, "the board after the try again");
  driver.Step();
  EXPECT_EQ(lines.ChildCount(), 0);
  for (const Ref<CircleHandle>& handle : {from, wrong}) {
    EXPECT_FALSE(handle->mark->IsActiveSelf());
    // The colour is checked although the mark is hidden, because a red one left there would show
    // again with the next line.
    EXPECT_EQ(colourOf(handle), theme::kBlue);
  }
  driver.Drag(from->object, game->PartnerOf(*from).object);
  driver.Wait(0.1f);
  EXPECT_TRUE(from->completed);
  EXPECT_EQ(colourOf(from), theme::kBlue);
}

TEST(Relation, TheHubsOfTheirWorkbookPagesOfferTheGames) {
  const drive::AppDriver driver;
  const std::pair<const char*, const char*> kHubs[] = {
      {"ZUQ1_VIR1", "LIN_VIS_Vowel_Initial_Relation_1"},
      {"ZUQ1_VFR1", "LIN_VIS_Vowel_Final_Relation_1"},
      {"ZUQ2_VIR2", "LIN_VIS_Vowel_Initial_Relation_2"},
      {"ZUQ3_SMR1", "LIN_VIS_Syllable_Medial_Relation_1"},
      {"ZUQ2_CFS1", "LIN_VIS_Capture_Final_Syllable_1"},
      {"ZUQ3_CFS2", "LIN_VIS_Capture_Final_Syllable_2"}};
  const auto& hubs = AccessInfo::Instance().hubsTQ;
  for (const auto& [type, slug] : kHubs) {
    const auto hub = std::ranges::find(hubs, std::string_view(type), &ActivitiesTQInfo::type);
    ASSERT_NE(hub, hubs.end()) << type;
    // With exactly one activity in the hub, the front one checked next is all that it offers.
    EXPECT_EQ(Count(hub->activities), 1) << type;
    EXPECT_EQ(hub->activities.front().slugActivity, slug);
  }
}

TEST(Relation, InOneLevelNoOverlayShowsBetweenBoardsAndAFinishHookTakesTheResultsPlace) {
  drive::AppDriver driver;
  drive::Play play(driver, "LIN_KIN_Read_Relation_Words_1", false);
  drive::AnswerOnce(play);
  BankGame& game = *FindComponent<BankGame>();
  int overlays = 0;
  int finished = 0;
  // Set once the first line has been answered, while the game is still on its way, so both take
  // effect on a board already open.
  game.singleLevel = true;
  game.callbackOnFinish = [&] {
    ++finished;
    // Looks for the overlay at the moment the hook runs, so the sum tells whether it was up by
    // then.
    overlays += FindComponent<ChallengeLevelCompleted>() ? 1 : 0;
  };
  const drive::Move& move = drive::Player::For(play.slug);
  bool overlayBetweenLevels = false;
  // The condition also plays the game: each time it is asked it makes a move, unless an overlay is
  // up, and it ends once the hook has run.
  driver.Until(
      [&] {
        const bool overlay = static_cast<bool>(FindComponent<ChallengeLevelCompleted>());
        // Keeps any sighting of an overlay before level index 3, even if it has gone by the next
        // look.
        overlayBetweenLevels |= overlay && game.CurrentLevel() < 3;
        if (!overlay) move(play);
        return finished > 0;
      },
      "the finish hook");
  EXPECT_EQ(finished, 1);
  // Only the overlay of the end shows, and it gives way to the hook, not to the results.
  EXPECT_EQ(overlays, 1);
  EXPECT_EQ(game.CurrentLevel(), 3);
  // Leaves the results time to appear, so that their absence below means something.
  driver.Wait(5);
  EXPECT_FALSE(ChallengeController::Instance().challengeFinished);
  EXPECT_FALSE(overlayBetweenLevels);
}

}  // namespace
}  // namespace brinko::relation
