/*
 * Covers the cookie-eating letter game from its ids and saved stars to a long play. The plain
 * tests call the id and stars functions directly, including the repair of a damaged file on
 * loading. The driven ones pick a letter in the menu, wait for its cookies and feed the monster,
 * moving on only once the game reports that it is ready. The closing test opens the menu in three
 * languages to see that its letters have their picture and sound.
 */
#include "games/letters/monster_letters/monster_letters.h"

#include <gmock/gmock.h>

#include "challenges/widgets/drag/drag_3d_simple.h"
#include "platform/storage/files.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::monster_letters {
namespace {

using drive::LoggedAnswer;
using Game = Challenge_LIN_VIS_1_Monster_Letters;
using testing::ElementsAre;

TEST(MonsterLetters, CardsAndQuestionsNameTheLetterWithNnForTheTilde) {
  struct Row {
    const char* form;
    const char* letter;
    const char* card;
    const char* question;
  };
  for (const Row& row : {Row{"A", "A", "UAC_IFMAA", "A"}, Row{"a", "A", "UAC_IFMA", "A"},
                         Row{"Ñ", "Ñ", "UAC_IFMANN", "NN"}, Row{"ñ", "Ñ", "UAC_IFMNN", "NN"},
                         Row{"z", "Z", "UAC_IFMZ", "Z"}}) {
    // The form decides whether an A follows UAC_IFM, while the question depends on the letter
    // alone: A and a have different cards but both ask A.
    EXPECT_EQ(CardOf(row.form, row.letter), row.card) << row.form;
    EXPECT_EQ(QuestionOf(row.letter), row.question) << row.letter;
  }
}

TEST(MonsterLetters, TheStarsFileIsCompactUtf16WithEveryLetterInOrder) {
  const drive::AppDriver driver;
  std::vector<StarsAcquired> stars = DefaultStars();
  stars[0].stars[0] = true;
  ASSERT_TRUE(SaveStars(stars));
  const std::optional<std::string> bytes = ReadFile(*StarsPath());
  ASSERT_TRUE(bytes);
  // FF FE is the byte order mark of little-endian UTF-16.
  EXPECT_EQ(bytes->substr(0, 2), "\xFF\xFE");
  const std::optional<std::string> text = ReadTextFile(*StarsPath());
  EXPECT_TRUE(text->starts_with(R"({"Items":[{"id":"A","stars":[true,false,false]},)"
                                R"({"id":"B","stars":[false,false,false]},)"));
  const std::vector<StarsAcquired> loaded = LoadStars();
  ASSERT_EQ(loaded.size(), 27u);
  EXPECT_EQ(loaded[14].id, "Ñ");
  EXPECT_EQ(loaded[26].id, "Z");
  EXPECT_EQ(StarsShown(loaded[0]), 1);
}

TEST(MonsterLetters, AnUnreadableOrPartialStarsFileStillGivesEveryLetter) {
  EXPECT_EQ(ParseStars("not json at all").size(), 27u);
  // Valid JSON whose Items is not a list must fall back just as text that does not parse.
  EXPECT_EQ(ParseStars(R"({"Items": 3})").size(), 27u);
  // Only B, with a short list of stars: the others come back where they belong.
  const std::vector<StarsAcquired> partial =
      ParseStars(R"({"Items":[{"id":"B","stars":[false,true]}]})");
  ASSERT_EQ(partial.size(), 27u);
  EXPECT_EQ(partial[0].id, "A");
  EXPECT_EQ(partial[1].id, "B");
  EXPECT_EQ(partial[1].stars, (std::vector<bool>{false, true, false}));
  // Two, though only one flag is set: what counts is the position of the highest star that is
  // true, here index 1.
  EXPECT_EQ(StarsShown(partial[1]), 2);
  EXPECT_EQ(partial[14].id, "Ñ");
}

TEST(MonsterLetters, TheFirstLevelRecordsOnTheCapitalCard) {
  drive::AppDriver driver;
  drive::Play play(driver, "LIN_VIS_1_Monster_Letters", true);
  const std::vector<LoggedAnswer> answers = drive::AnswerOnce(play);
  const auto& game = play.Find<Game>();
  const std::string question = QuestionOf(game.letterSelected);
  EXPECT_THAT(answers, ElementsAre(LoggedAnswer{"UAC_IFMA" + question, question, 2, 1}));
}

/// Opens the game, picks the letter in the middle, and waits for its first cookies.
const Game& StartLetter(drive::Play& play) {
  drive::EnterActivity(play.driver, play.slug);
  const auto& game = play.Find<Game>();
  // The selected item is part of the condition because the tap below dereferences it.
  play.driver.Until([&] { return game.canClickCard && game.lettersMenu->GetSelectedItem(); },
                    "the menu");
  play.driver.Tap(game.lettersMenu->GetSelectedItem()->object);
  play.driver.Until([&] { return game.CookiesReady(); }, "the cookies");
  return game;
}

TEST(MonsterLetters, LeavingWhileACookieIsEatenEndsItsSequence) {
  drive::AppDriver driver;
  drive::Play play(driver, "LIN_VIS_1_Monster_Letters", false);
  const Game& game = StartLetter(play);
  // Dropping the right cookie on the mouth starts the eating sequence, and the assertion after it
  // makes sure that the exit falls in its middle.
  driver.Drag(game.RightCookie()->drag->object, game.monsterOfCookies->object->FindDeep("mouth"));
  ASSERT_TRUE(game.IsEating());
  // The menu clears every cookie a second later, the one in the mouth too.
  driver.Wait(0.5f);
  driver.Tap("ButtonExitChallenge");
  // No bubbles, no step of the level bar, no next batch.
  driver.Wait(5.5f);
  EXPECT_FALSE(game.colorBubblesParticles[0]->IsEnabled());
  // Twelve seconds in all since the exit, so steps left over from the sequence would have had time
  // to change the state checked below.
  driver.Wait(6.5f);
  EXPECT_TRUE(driver.Errors().empty());
  EXPECT_FALSE(game.IsEating());
  EXPECT_TRUE(game.lettersMenuShown);
  EXPECT_FALSE(game.RightCookie());
  EXPECT_EQ(game.cookiesEatenOnLevel, 0);
}

TEST(MonsterLetters, AfterFourLettersTheMenuComesBackForAnother) {
  drive::AppDriver driver;
  drive::Play play(driver, "LIN_VIS_1_Monster_Letters", false);
  const Game& game = StartLetter(play);
  const drive::Move& move = drive::Player::For(play.slug);
  driver.Until(
      [&] {
        // The end is tested before a move is made, so no extra move follows once enough letters
        // are played and play has stopped.
        if (!game.IsPlaying() && game.playedLetters >= Game::LETTERS_TO_PLAY) return true;
        move(play);
        return false;
      },
      "four letters", 900);
  // Being out of play does not yet mean that the menu takes taps, so the next tap waits for its
  // group to be interactable.
  driver.Until([&] { return game.lettersMenuGroup->interactable; }, "the menu to take taps");
  // Another letter plays as the first ones did.
  driver.Tap(game.lettersMenu->GetSelectedItem()->object);
  driver.Until([&] { return game.CookiesReady(); }, "the next letter's cookies");
  EXPECT_EQ(game.level, 1);
  EXPECT_TRUE(game.RightCookie());
}

}  // namespace
}  // namespace brinko::monster_letters

namespace brinko::monster_letters {
namespace {

TEST(MonsterLetters, EveryLetterOfTheMenuHasItsPictureAndItsSoundInEachLanguage) {
  for (const char* language : {"ES", "EN", "PT"}) {
    // Built anew in each pass, since the language is given when the driver is made, and destroyed
    // before the next one is built.
    drive::AppDriver driver({.language = language});
    drive::Play play(driver, "LIN_VIS_1_Monster_Letters", false);
    drive::EnterActivity(driver, play.slug);
    const auto& game = play.Find<Game>();
    EXPECT_EQ(game.options.size(), std::string_view(language) == "ES" ? 27u : 26u);
    EXPECT_EQ(game.letterOptions.size(), game.options.size());
    for (const std::string& letter : game.options)
      EXPECT_TRUE(game.LetterSound(letter)) << letter << " in " << language;
    // The pictures are not checked one by one: one that could not be found would show up in the
    // driver's list.
    EXPECT_TRUE(driver.Missing().empty()) << language;
  }
}

}  // namespace
}  // namespace brinko::monster_letters
