/*
 * Plays the kites game as the camera sees it over a workbook page, and checks its word lists apart
 * from that. The fixtures build on one another: OverTheBook readies the book and its tracking
 * databases, Kites shows the page and waits for the first question, and KitesInEnglish does the
 * same with the app in English. The tests then tap kites, take the page away, retry or break the
 * loading, and read the result from the game's static instance and list of kites.
 */
#include <gmock/gmock.h>

#include <set>
#include <span>

#include "ar/brinko_ar_controller.h"
#include "ar/content_choices.h"
#include "ar/live_set.h"
#include "challenges/framework/ui_companion_message.h"
#include "challenges/kit/game.h"
#include "challenges/kit/session.h"
#include "core/hosts.h"
#include "core/language.h"
#include "core/tracker_databases.h"
#include "games/phonemes/kites/kite.h"
#include "games/phonemes/kites/kite_game.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/net/http.h"
#include "platform/scene/find.h"
#include "platform/text/text_3d.h"
#include "platform/ui/label.h"
#include "tests/ar/recorded_content.h"
#include "tools/drive/app_driver.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/tracking/camera_stage.h"

namespace brinko::kites {
namespace {

using Game = LIN_VIS_Medial_Consonant_Exp_1;
using testing::ElementsAre;

constexpr char kPage[] = "marker_zuq3_76_medial_consonant_exp_1";

TEST(KitesContent, EveryTargetHasAnMInsideItsNameAndNoFillerHasOne) {
  drive::AppDriver driver;
  for (const std::string_view id : kTargets) {
    // The first and last letters are cut off before the search, so "cama" leaves "am" and passes,
    // while an M that only begins or ends a name does not count.
    const Text name = SylWord(0, std::string(id)).word.ToLower();
    EXPECT_TRUE(name.Substring(1, name.Length() - 2).Contains("m")) << id;
  }
  for (const std::string_view id : kFillers)
    EXPECT_FALSE(SylWord(0, std::string(id)).word.ToLower().Contains("m")) << id;
  EXPECT_EQ(Highlighted("cama"), Text("CA<color=yellow>M</color>A"));
}

TEST(KitesContent, AnyWordLeftCanBeDrawn) {
  std::set<int> drawn;
  // With three words left the draw must give 0, 1 and 2 and nothing else. If the draw is even, the
  // chance that 200 draws miss one of them is far too small to matter.
  for (int draw = 0; draw < 200; ++draw)
    drawn.insert(DrawTarget(3));
  EXPECT_THAT(drawn, ElementsAre(0, 1, 2));
}

/// The camera's view over the third phonological workbook.
class OverTheBook : public testing::Test {
 protected:
  explicit OverTheBook(std::string language = "ES")
      : driver{{.driver = {.screen = kPhoneScreen}, .language = std::move(language)}} {
    driver.UntilScene("Main");
    UseBook(TQMODE::ZUQ3);
    // The callback ignores the result it is handed, so the wait ends when the check reports back,
    // whatever it reports.
    bool downloaded = false;
    TrackerDatabases::VDataCheck(LiveSet::OfBook(TQMODE::ZUQ3).databases,
                                 [&](bool) { downloaded = true; });
    driver.Until([&] { return downloaded; }, "the databases");
    // Set once the databases have reported back, followed by two frames in which the controller
    // can act on it before a test shows a page.
    BrinkoARController::Shared().needSetTrackables = true;
    driver.Step(2);
  }
  ~OverTheBook() override {
    // The network state and the server are shared by the whole process, so they are put back even
    // after a test that changed neither. Otherwise a later test would start offline or with a dead
    // server.
    Http::SetOnline(true);
    Hosts::UseServer(server);
  }
  Game& game() { return *Game::instance; }
  void ShowPage() {
    drive::ShowTargets(driver, {kPage});
    // Waits for the game to exist, not for its content to load, so the tests of failed loads can
    // use it too.
    driver.Until([&] { return static_cast<bool>(Game::instance); }, "the game");
  }
  /// Whether a clip of that name plays within the seconds.
  bool Hears(std::string_view clip, float seconds) {
    // Returns as soon as the clip is heard. A test that expects silence therefore waits out the
    // full time.
    return driver.WaitFor(
        [&] {
          return std::ranges::any_of(FindComponents<AudioSource>(), [&](const auto& source) {
            return source->IsPlaying() && source->clip && source->clip->Name() == clip;
          });
        },
        seconds);
  }

  drive::AppDriver driver;
  // Read while the fixture is built, before a test body can switch servers, so the destructor has
  // the right one to restore.
  const std::string server = Hosts::Server();
};

TEST_F(OverTheBook, AFailedLoadAsksForTheInternetWhenThereIsNone) {
  Http::SetOnline(false);
  ShowPage();
  EXPECT_TRUE(Hears("Internet_Need", 15));
  EXPECT_FALSE(game().enviroment->IsActive());
}

TEST_F(OverTheBook, AFailedLoadWithTheInternetThereDoesNotAskForIt) {
  // The app still counts as online, but nothing is expected to answer at this local port. The load
  // fails for another reason than a missing connection, and the spoken request for the internet
  // would mislead.
  Hosts::UseServer("http://127.0.0.1:1");
  ShowPage();
  EXPECT_FALSE(Hears("Internet_Need", 15));
  EXPECT_FALSE(game().enviroment->IsActive());
}

class Kites : public OverTheBook {
 protected:
  explicit Kites(std::string language = "ES") : OverTheBook(std::move(language)) {
    ShowPage();
    UntilAsking();
  }
  void UntilAsking() {
    // The instance is tested first because game() dereferences it.
    driver.Until([&] { return Game::instance && game().Asking(); }, "the kites", 60);
  }
  std::vector<std::string> Shown() {
    std::vector<std::string> ids;
    for (const Ref<LIN_VIS_Kite>& kite : Game::kitesInGame) {
      if (kite && kite->object->IsActive()) ids.push_back(kite->word.id);
    }
    return ids;
  }
  // Gives the first kite of that kind, or an empty reference if there is none, so callers that tap
  // the result rely on a level being laid out.
  Ref<LIN_VIS_Kite> KiteOf(bool right) {
    for (const Ref<LIN_VIS_Kite>& kite : Game::kitesInGame) {
      if (kite && kite->isCorrect == right) return kite;
    }
    return {};
  }
};

TEST_F(Kites, EachLevelShowsOneRightKiteAmongFillersNotShownBefore) {
  EXPECT_TRUE(ContentChoices::Instance().kiteGameCreated);
  // Kept across all three levels, so a word shown in one level may not come back in a later one,
  // be it target or filler.
  std::set<std::string> seen;
  for (int level = 0; level < 3; ++level) {
    const std::vector<std::string> shown = Shown();
    EXPECT_EQ(Count(shown), Game::kOptionsLevels[level]);
    EXPECT_EQ(std::ranges::count_if(Game::kitesInGame,
                                    [](const Ref<LIN_VIS_Kite>& kite) { return kite->isCorrect; }),
              1);
    for (const std::string& id : shown)
      EXPECT_TRUE(seen.insert(id).second) << id << " again in level " << level + 1;
    // A wrong kite sinks and can be touched again; the right one ends the level.
    const Ref<LIN_VIS_Kite> wrong = KiteOf(false);
    driver.Tap(wrong->object);
    // A wrong kite shows its name in plain capitals; the right one shows it with the M coloured,
    // as Highlighted gives it.
    EXPECT_EQ(game().uiText->text, wrong->word.word.ToUpper());
    EXPECT_TRUE(wrong->interactable);
    driver.Wait(1);
    driver.Tap(KiteOf(true)->object);
    EXPECT_FALSE(game().Asking());
    EXPECT_EQ(game().uiText->text, Highlighted(game().currentWord.word));
    // No fourth level follows, so after the last right kite the test waits for the end of the
    // challenge instead.
    if (level < 2) UntilAsking();
  }
  driver.Until([&] { return kit::BaseGame::Controller().finishChallenge; }, "the end", 30);
}

TEST_F(Kites, EveryNameShownOverThePageKeepsClearOfThePhonesEdges) {
  for (const std::span<const std::string_view> ids :
       {std::span<const std::string_view>(kTargets), std::span<const std::string_view>(kFillers)}) {
    for (const std::string_view id : ids) {
      // The name is put straight into the label, so all the words are measured without playing a
      // level for each. The frame after it lets the label be drawn anew.
      game().uiText->text = Highlighted(SylWord(0, std::string(id)).word);
      driver.Step();
      EXPECT_EQ(drive::PaintedAtTheSides(*game().uiText->object), 0u) << id;
    }
  }
}

class KitesInEnglish : public Kites {
 protected:
  KitesInEnglish() : Kites("EN") {}
};

TEST_F(KitesInEnglish, PlayInSpanishAndGiveTheAppItsLanguageBackAtTheEnd) {
  // The app was started in English, so Spanish words in the companion's message show that the game
  // switched the language for itself.
  EXPECT_TRUE(UICompanionMessage::Instance().textMessage->text.Contains("el sonido de la eme"))
      << UICompanionMessage::Instance().textMessage->text.Utf8();
  const Ref<LIN_VIS_Kite> wrong = KiteOf(false);
  driver.Tap(wrong->object);
  EXPECT_EQ(game().uiText->text, wrong->word.word.ToUpper());
  for (int level = 0; level < 3; ++level) {
    driver.Tap(KiteOf(true)->object);
    EXPECT_EQ(game().uiText->text, Highlighted(game().currentWord.word));
    if (level < 2) UntilAsking();
  }
  driver.Until([&] { return kit::BaseGame::Controller().finishChallenge; }, "the end", 30);
  EXPECT_EQ(Language::Current(), LANGUAGE::EN);
}

// The other way out of the game: the page goes in mid-level and the challenge never finishes, yet
// the language must still be restored.
TEST_F(KitesInEnglish, LosingThePageGivesTheAppItsLanguageBack) {
  drive::ShowTargets(driver, {});
  driver.Until([] { return !Game::instance; }, "the game gone", 20);
  EXPECT_EQ(Language::Current(), LANGUAGE::EN);
}

TEST_F(Kites, ARetryLoadsEachBundleOnceAndShowsEachKiteOnce) {
  const std::vector<std::string> bundles = game().Bundles();
  const std::vector<Ref<LIN_VIS_Kite>> before = Game::kitesInGame;
  game().RetryStart();
  // The game was already asking before the retry, so Asking() alone could end the wait on the old
  // kites. Comparing with the copied list makes it wait for new ones.
  driver.Until([&] { return Game::kitesInGame != before && game().Asking(); }, "the retry", 60);
  EXPECT_EQ(game().Bundles(), bundles);
  // A retry that added to the word lists instead of filling them afresh would show here as a
  // doubled count.
  EXPECT_EQ(game().words.size(), std::size(kTargets));
  EXPECT_EQ(game().fillWords.size(), std::size(kFillers));
  const std::vector<std::string> shown = Shown();
  EXPECT_EQ(Count(shown), 3);
  EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), shown.size());
  EXPECT_EQ(Count(FindComponents<LIN_VIS_Kite>(Search::All)), 3);
}

TEST_F(Kites, WithoutThePicturesOfItsWordsALevelShowsTheErrorSignInPlaceOfKites) {
  std::vector<PageGame::Loading> states;
  game().loadingChanged.Connect(game(), [&](PageGame::Loading state) { states.push_back(state); });
  // Replaced after the first level has its pictures, so the failure falls on the level that the
  // next right tap brings.
  game().vfs = VFS::InBundles({"/Nowhere/"});
  driver.Tap(KiteOf(true)->object);
  driver.Until([&] { return !states.empty(); }, "the next level", 30);
  EXPECT_THAT(states, ElementsAre(PageGame::Loading::Failed));
  EXPECT_TRUE(Shown().empty());
}

TEST_F(Kites, LosingThePageTakesTheKitesAway) {
  drive::ShowTargets(driver, {});
  driver.Until([] { return !ContentChoices::Instance().kiteGameCreated; }, "the page gone", 20);
  // The flag clears first; two more frames are given before the count, which must find no kite
  // left in the scene.
  driver.Step(2);
  EXPECT_TRUE(FindComponents<LIN_VIS_Kite>(Search::All).empty());
}

}  // namespace
}  // namespace brinko::kites
