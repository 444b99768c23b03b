#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "challenges/cards/card_rows.h"
#include "challenges/kit/phrases.h"
#include "challenges/templates/capture/bubble_sphere.h"
#include "challenges/templates/capture/canvas_elements.h"
#include "challenges/widgets/cameras/space_guide.h"
#include "core/texts.h"
#include "games/capture/capital_letter_game.h"
#include "games/capture/letter_games.h"
#include "games/capture/syllable_games.h"
#include "games/capture/word_games.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/screen.h"
#include "tests/support/expected_errors.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::capture {
namespace {

TEST(Capture, TheSphereGrowsOnlyWhenItIsFull) {
  for (const auto& [bubbles, slots] :
       {std::pair{1, 6}, {6, 6}, {7, 24}, {24, 24}, {25, 54}, {55, 96}}) {
    EXPECT_EQ(Count(SphereSlots(bubbles)), slots);
  }
}

TEST(Capture, EachWordHasItsOwnLettersAndNotThoseOfTheOtherGroup) {
  const drive::AppDriver driver;
  const auto check = [](const Words& words, bool que, bool qui) {
    for (const std::string& word : words) {
      EXPECT_EQ(kit::WordText(word).Contains("que"), que) << word;
      EXPECT_EQ(kit::WordText(word).Contains("qui"), qui) << word;
    }
  };
  check(QueQuiGame::Que(), true, false);
  check(QueQuiGame::Qui(), false, true);
  check(QueQuiGame::Fillers(), false, false);
  for (const auto& level : FindFrFlGame::Options()) {
    for (const auto& [word, group] : level) {
      EXPECT_EQ(kit::WordText(word).Contains("fr"), group == "fr") << word;
      EXPECT_EQ(kit::WordText(word).Contains("fl"), group == "fl") << word;
    }
  }
}

// In each language a paragraph asks for exactly its words that begin with a capital, each once, and
// the capture level's right bubbles are capitals and its fillers are not.
TEST(Capture, TheCapitalsOfEachLanguagesParagraphsAreTheWordsItAsksFor) {
  for (const char* language : {"ES", "EN", "PT"}) {
    SCOPED_TRACE(language);
    const drive::AppDriver driver({.language = language});
    for (const int level : {1, 2}) {
      const CapitalParagraph& paragraph = CapitalParagraphOf(level);
      std::vector<Text> capitals;
      for (Text word : paragraph.text.Split(" ")) {
        while (word.Last().IsPunctuation())
          word = word.Substring(0, word.Length() - 1);
        if (word.First().IsUpper()) capitals.push_back(word);
      }
      std::vector<Text> asked;
      for (const std::string& id : paragraph.words)
        asked.push_back(Texts::GetTextNameCharacter(id));
      EXPECT_THAT(capitals, testing::UnorderedElementsAreArray(asked)) << paragraph.text.Utf8();
      EXPECT_EQ(Count(paragraph.Finder().Left()), Count(asked));
    }
    const CapitalLetterGame game;
    for (const bool right : {true, false}) {
      for (const WordDef& word :
           right ? game.levelDefs[0].correctWords : game.levelDefs[0].incorrectWords)
        EXPECT_EQ(Texts::GetTextNameCharacter(word.audioId).First().IsUpper(), right)
            << word.audioId;
    }
  }
}

// The banner that asks for a letter in space shows that letter, in its case, in every language.
TEST(Capture, EachLanguageAsksForEverySpaceLetterInItsCase) {
  for (const char* language : {"ES", "EN", "PT"}) {
    SCOPED_TRACE(language);
    const drive::AppDriver driver({.language = language});
    for (const Text& letter : Text("xyzXYZ").Characters()) {
      const std::optional<Text> ask =
          Texts::Find(TextTable::Activities,
                      fmt::format("LIN_VIS_Space_Letters_Handwritten_1_ask_{}_{}", letter.ToLower(),
                                  letter.IsUpper() ? "upper" : "lower"));
      ASSERT_TRUE(ask) << letter.Utf8();
      EXPECT_TRUE(ask->Contains(" " + letter + " ")) << ask->Utf8();
    }
  }
}

TEST(Capture, ObjectsEndAsTheirDefinitionSaysAndAMissCountsOnARightBubble) {
  for (const auto& [slug, card] : {std::pair{"LIN_VIS_Capture_Final_Syllable_1", "UAC_RSFJTS"},
                                   {"LIN_VIS_Capture_Final_Syllable_2", "UAC_RCSFP2"}}) {
    drive::AppDriver driver;
    drive::Play play(driver, slug, true);
    const auto answers = drive::AnswerOnce(play);
    const auto& game = play.Find<FinalSyllableGame>();
    for (const auto& [word, ending] : game.objectMatchings) {
      EXPECT_TRUE(kit::WordText(word).StripAccents().EndsWith(ending)) << word;
    }
    int attempts = 0;
    for (const drive::LoggedAnswer& answer : answers) {
      EXPECT_EQ(answer.card, card);
      EXPECT_EQ(game.objectMatchings.at(answer.question),
                game.objectMatchings.at(game.current->id));
      attempts += answer.attempts;
    }
    EXPECT_EQ(attempts, 2);
  }
}

TEST(Capture, TheFirstBoardShowsAFingerTurningTheViewAndPressingARedButtonUntilATouch) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, "MAT_VIS_Create_Patterns_Elements_1");
  const auto hand = [] { return FindObject("HHINT_Brinko_Hint"); };
  ASSERT_TRUE(driver.WaitFor([&] { return static_cast<bool>(hand()); }, 8))
      << "nothing shows how to aim and shoot";
  // It turns the view, then presses the button, and again.
  bool dragged = false;
  bool pressed = false;
  for (int frame = 0; frame < 6 * 60 && !(dragged && pressed); ++frame) {
    driver.Step();
    if (!hand()) continue;
    const bool low = hand()->Position().y < Screen::Size().y * 0.3f;
    (low ? pressed : dragged) = true;
  }
  EXPECT_TRUE(dragged && pressed);
  driver.DragAt(Screen::Size() * Vec2(0.4f, 0.5f), Screen::Size() * Vec2(0.6f, 0.5f));
  driver.Step(2);
  EXPECT_FALSE(hand()) << "the finger stays after the child's touch";
  EXPECT_TRUE(driver.Errors().empty());
}

TEST(Capture, WhenTimeRunsOutTheLevelStartsOverWithAFullSphere) {
  drive::AppDriver driver;
  drive::Play play(driver, "LIN_VIS_Capture_Final_Syllable_2", false);
  drive::AnswerOnce(play);
  const auto& game = play.Find<CaptureGame>();
  driver.Until([&] { return game.addedObjects.empty(); }, "the time to run out", 140);
  driver.Until([&] { return game.canShoot; }, "the level");
  EXPECT_EQ(game.CurrentLevel(), 0);
  EXPECT_EQ(std::ranges::count_if(game.addedObjects,
                                  [](const auto& bubble) { return bubble->rightAnswer; }),
            3);
}

TEST(Capture, TheContentCheckFindsEveryWordsSoundAndNamesAMissingOne) {
  for (const char* slug :
       {"LIN_VIS_Recognize_Diphthong_Words", "LIN_VIS_Identify_Words_Start_Capital_Letter_1"}) {
    drive::AppDriver driver;
    drive::EnterActivity(driver, slug);
    driver.Until([] { return static_cast<bool>(FindComponent<Challenge_Capture_Words_Generic>()); },
                 "the game");
    Challenge_Capture_Words_Generic& game = *FindComponent<Challenge_Capture_Words_Generic>();
    EXPECT_TRUE(game.IntegrityCheck().empty()) << slug;
    game.levelDefs.back().incorrectWords.emplace_back("no_such_word");
    const ExpectedErrors logged;
    EXPECT_EQ(game.IntegrityCheck(), std::vector<std::string>{"no_such_word"}) << slug;
    EXPECT_THAT(logged.messages,
                testing::Contains(testing::HasSubstr("Audio not found: no_such_word")));
  }
}

TEST(Capture, AWordWithACardOfItsOwnCountsThereAndTheOthersOnTheGames) {
  drive::AppDriver driver;
  drive::Play play(driver, "LIN_VIS_Recognize_Diphthong_Words", false);
  CardRows rows = OneCard("RDIPW", 12);
  rows.unique.push_back({"UAC_OWN", 6});
  RegisterCardRows(play.slug, rows);
  drive::EnterActivity(driver, play.slug);
  driver.Until([] { return static_cast<bool>(FindComponent<DiphthongGame>()); }, "the game");
  DiphthongGame& game = *FindComponent<DiphthongGame>();
  for (WordDef& word : game.levelDefs[1].correctWords) {
    word.ac = "UAC_OWN";
  }
  const drive::Move& move = drive::Player::For(play.slug);
  driver.Until(
      [&] {
        if (game.CurrentLevel() == 1 && game.canShoot) return true;
        move(play);
        return false;
      },
      "the second level");
  // Level 1 counted on the game's card; the first capture of level 2 counts on the word's own.
  const auto& cards =
      ChallengeController::Instance().challengeInfoPlayed.challenge_attempt.options_data;
  const auto answersOn = [&](std::string_view card) {
    const auto found =
        std::ranges::find(cards, card, [](const auto& each) { return each.card_slug; });
    return found == cards.end() ? 0 : Count(found->options);
  };
  EXPECT_EQ(answersOn("UAC_RDIPW"), 3);
  driver.Until(
      [&] {
        move(play);
        return answersOn("UAC_OWN") > 0;
      },
      "a capture in the second level");
  EXPECT_EQ(answersOn("UAC_RDIPW"), 3);
}

TEST(Capture, TheArrowLeavesTheSignReadableWhicheverWayItPoints) {
  for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
    drive::AppDriver driver({.driver = {.screen = screen}});
    drive::EnterActivity(driver, "LIN_VIS_Capture_Final_Syllable_1");
    driver.Until([] { return static_cast<bool>(FindComponent<CaptureGame>()); }, "the game");
    CaptureGame& game = *FindComponent<CaptureGame>();
    driver.Until([&] { return game.canShoot; }, "the first question");
    // It would turn the arrow to the bubble, or hide it.
    game.SetEnabled(false);
    SpaceGuide& guide = *FindComponent<SpaceGuide>();
    Object& arrow = *guide.object->Find("Arrow");
    Object& sign = *FindComponent<CanvasElements>()->object->Find("Sign");
    for (int angle = 0; angle < 360; angle += 15) {
      guide.object->SetLocalEuler({0, 0, float(angle)});
      guide.Show();
      driver.Wait(0.5f);
      const auto arrowRect = drive::SeenRect(arrow);
      const auto signRect = drive::SeenRect(sign);
      ASSERT_TRUE(arrowRect && signRect) << angle;
      EXPECT_FALSE(arrowRect->Overlaps(*signRect)) << "at " << angle;
    }
  }
}

TEST(Capture, ThePatternsRowLeavesTheBubblesOfTheFirstViewClearOnBothScreens) {
  for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
    drive::AppDriver driver({.driver = {.screen = screen}});
    drive::EnterActivity(driver, "MAT_VIS_Create_Patterns_Elements_1");
    driver.Until([] { return static_cast<bool>(FindComponent<CaptureGame>()); }, "the game");
    const CaptureGame& game = *FindComponent<CaptureGame>();
    driver.Until([&] { return game.canShoot; }, "the first pattern");
    const auto row = drive::SeenRect(*driver.UntilReady("Question").Parent());
    ASSERT_TRUE(row);
    const Camera& camera = *Camera::Main();
    int seen = 0;
    for (const Ref<ObjectBubble>& bubble : game.addedObjects) {
      // The round shell's top, as drawn: its box would reach further, at its corners.
      const SpriteRenderer& shell = *bubble->object->Find("Shell")->Get<SpriteRenderer>();
      const float radius = static_cast<float>(shell.sprite->texture->Size().x) /
                           shell.sprite->pixelsPerUnit * shell.object->WorldScale().x / 2;
      const Vec3 centre = camera.WorldToScreen(shell.object->Position());
      if (!drive::SeenRect(*bubble->object)) continue;
      ++seen;
      const float top =
          camera.WorldToScreen(shell.object->Position() + camera.object->Up() * radius).y;
      const bool across = std::abs(centre.x - row->Center().x) < row->size.x / 2 + radius;
      EXPECT_FALSE(across && top > row->min.y) << bubble->id << " at " << screen.units;
    }
    EXPECT_GE(seen, 4) << screen.units;
  }
}

}  // namespace
}  // namespace brinko::capture
