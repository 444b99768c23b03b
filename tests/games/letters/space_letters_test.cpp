#include "games/letters/space_letters/space_letters.h"

#include <gmock/gmock.h>

#include "challenges/framework/activities.h"
#include "challenges/framework/challenge_controller.h"
#include "challenges/framework/challenge_signals.h"
#include "challenges/framework/hub_access_activities.h"
#include "challenges/kit/held_ready.h"
#include "core/app_modes.h"
#include "core/texts.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"
#include "platform/scene/screen.h"
#include "platform/ui/image.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"
#include "tools/drive/play/runs.h"

namespace brinko::space_letters {
namespace {

/// The game, with its first word said and its letters grown.
SpaceLetters& UntilAiming(drive::AppDriver& driver) {
  drive::Play play(driver, "LIN_VIS_2_Space", false);
  drive::EnterActivity(driver, play.slug);
  const auto& game = play.Find<SpaceLetters>();
  driver.Until([&] { return !game.playingInstruction && !game.closing; }, "the first word");
  driver.Wait(2);
  return const_cast<SpaceLetters&>(game);
}

TEST(SpaceLetters, EveryWordCanBeSpeltFromTheLettersAndCardsOfItsLanguage) {
  for (const char* language : {"ES", "EN", "PT"}) {
    drive::AppDriver driver({.language = language});
    SpaceLetters& game = UntilAiming(driver);
    const auto& table =
        std::string_view(language) == "ES" ? game.wordsByLevelES : game.wordsByLevelENPT;
    EXPECT_EQ(table[0].size(), std::string_view(language) == "ES" ? 6u : 5u);
    for (const auto& level : table) {
      for (const std::string& word : level) {
        const Text spelt = game.SpelledForm(word);
        ASSERT_FALSE(spelt.IsEmpty()) << word << " in " << language;
        EXPECT_FALSE(game.GetWordInEnglish(word).empty()) << word;
        // Its cards, its clip, and a letter for each character, or else the driver misses them.
        game.SetWord(word, false);
        EXPECT_EQ(game.letters_card.size(), static_cast<size_t>(spelt.Length())) << word;
        for (const Text& character : spelt.Characters()) {
          const Ref<SpaceLetter> letter = game.GetLetter(character);
          EXPECT_EQ(Text(letter->id), character) << word;
          letter->object->Destroy();
        }
      }
    }
    EXPECT_TRUE(driver.Missing().empty()) << language;
  }
}

/// Turns the view straight at a letter of the space that the circle then holds alone, of the
/// awaited character or of another.
Ref<SpaceLetter> LookAtOne(drive::AppDriver& driver, SpaceLetters& game, bool awaited) {
  for (const Ref<SpaceLetter>& letter : game.generated_letters) {
    if ((Text(letter->id) == game.NextCharacter()) != awaited) continue;
    game.cam->object->SetRotation(LookRotation(letter->direction, kUp));
    driver.Step();
    if (game.current == letter) return letter;
  }
  return {};
}

/// Counts the wrong answers that the game reports.
struct WrongAnswers final : Referable {
  int count = 0;
  WrongAnswers() {
    ChallengeSignals::Instance().answered.Connect(*this, [this](bool right) { count += !right; });
  }
};

TEST(SpaceLetters, ALetterInTheCircleTurnsItsFaceToTheView) {
  drive::AppDriver driver;
  SpaceLetters& game = UntilAiming(driver);
  for (const bool awaited : {false, true}) {
    const Ref<SpaceLetter> letter = LookAtOne(driver, game, awaited);
    ASSERT_TRUE(letter);
    // Aimed at, and then caught: either way it is read from the front, not mirrored.
    driver.Wait(1.5f);
    const Vec3 toView = glm::normalize(game.cam->object->Position() - letter->object->Position());
    EXPECT_GT(glm::dot(letter->object->Forward(), toView), 0.99f) << letter->id;
  }
  // At rest a letter leans away, but still shows its face.
  for (const Ref<SpaceLetter>& letter : game.generated_letters) {
    if (!letter->highlight && !letter->taken)
      EXPECT_GT(glm::dot(letter->object->Forward(), -letter->direction), 0) << letter->id;
  }
}

TEST(SpaceLetters, AWrongLetterHeldInTheCircleIsOneMistakeUntilTheViewLeavesIt) {
  drive::AppDriver driver;
  SpaceLetters& game = UntilAiming(driver);
  WrongAnswers wrong;
  const Ref<SpaceLetter> letter = LookAtOne(driver, game, false);
  ASSERT_TRUE(letter);
  // Judged three times, it says its name and sounds wrong only the first time.
  driver.Wait(6.2f);
  EXPECT_EQ(wrong.count, 1);
  EXPECT_FALSE(letter->taken);
  EXPECT_EQ(game.char_idx, 0);
  const Vec2 middle = Screen::Size() * 0.5f;
  driver.DragAt(middle, middle + Vec2(200, 0), 0.3f);
  driver.DragAt(middle + Vec2(200, 0), middle, 0.3f);
  ASSERT_EQ(game.current, letter);
  driver.Wait(2.2f);
  EXPECT_EQ(wrong.count, 2);
  // It costs nothing: the card has no answer yet.
  EXPECT_TRUE(drive::LoggedAnswers().empty());
}

TEST(SpaceLetters, OfTwoLettersInTheSameDirectionTheCircleCatchesTheAwaitedOne) {
  drive::AppDriver driver;
  SpaceLetters& game = UntilAiming(driver);
  // A wrong letter stands right before the last letter of the awaited character in the space, and
  // comes before it in the space's order.
  const auto& letters = game.generated_letters;
  const auto isAwaited = [&](const Ref<SpaceLetter>& letter) {
    return Text(letter->id) == game.NextCharacter();
  };
  const auto last = std::find_if(letters.rbegin(), letters.rend(), isAwaited);
  ASSERT_NE(last, letters.rend());
  const Ref<SpaceLetter> hidden = *last;
  const auto before = std::find_if_not(letters.begin(), last.base() - 1, isAwaited);
  ASSERT_NE(before, last.base() - 1);
  const Ref<SpaceLetter> front = *before;
  front->direction = hidden->direction;
  front->object->SetPosition(hidden->direction * (glm::length(hidden->object->Position()) - 1));
  game.cam->object->SetRotation(LookRotation(hidden->direction, kUp));
  driver.Wait(2.2f);
  EXPECT_TRUE(hidden->taken);
  EXPECT_FALSE(front->taken);
}

TEST(SpaceLetters, APlayWithoutMistakesMakesNoneAndReachesAnAccentedLetterInACrowd) {
  // In this space both letters "á" of the Portuguese "mágica" stand among others, one of them
  // exactly behind another letter.
  drive::AppOptions options{.language = "PT"};
  options.driver.screen = kPhoneScreen;
  drive::AppDriver driver(options);
  const drive::RunReport run = drive::PlayActivity(driver, "LIN_VIS_2_Space", false);
  ASSERT_TRUE(run.succeeded) << run.json.Dump();
  EXPECT_EQ(run.json["right"].AsInt(), 10);
  EXPECT_EQ(run.json["wrong"].AsInt(), 0);
}

TEST(SpaceLetters, TheSpaceHoldsSixHundredLettersAroundTheView) {
  drive::AppDriver driver;
  SpaceLetters& game = UntilAiming(driver);
  ASSERT_EQ(game.generated_letters.size(), 600u);
  std::set<std::string> wordLetters;
  for (const std::string& word : game.words) {
    for (const Text& character : game.SpelledForm(word).Characters())
      wordLetters.insert(character.Utf8());
  }
  for (const Ref<SpaceLetter>& letter : game.generated_letters) {
    const float distance = glm::length(letter->object->Position());
    EXPECT_GE(distance, 10.99f);
    EXPECT_LE(distance, 15.01f);
    // The fillers run from a to y: anything else comes from a word of the level.
    const Text id(letter->id);
    if (id == Text("z") || id == Text("ñ") || id.Utf8().size() > 1)
      EXPECT_TRUE(wordLetters.contains(letter->id)) << letter->id;
  }
}

TEST(SpaceLetters, AtALevelsEndEveryLetterFallsAwayAndThoseInSightCanStillBeTouched) {
  drive::AppDriver driver;
  SpaceLetters& game = UntilAiming(driver);
  const std::vector<Ref<SpaceLetter>> letters = game.generated_letters;
  std::vector<float> heights;
  for (const Ref<SpaceLetter>& letter : letters)
    heights.push_back(letter->object->Position().y);
  // As the level's last word ends.
  for (const Ref<SpaceLetter>& letter : letters)
    letter->DestroyLetter();
  driver.Wait(1);
  int seen = 0;
  for (size_t i = 0; i < letters.size(); ++i) {
    ASSERT_TRUE(letters[i]);
    const Vec3 at = letters[i]->object->Position();
    // Half of gravity in the first second, give or take a bump from a neighbour.
    EXPECT_NEAR(heights[i] - at.y, 9.81f / 2, 0.5f) << letters[i]->id;
    const Vec3 view = game.cam->WorldToViewport(at);
    if (view.z > 0 && view.x > 0 && view.x < 1 && view.y > 0 && view.y < 1) {
      ++seen;
      EXPECT_TRUE(letters[i]->object->Get<BoxCollider>()->IsEnabled()) << letters[i]->id;
    }
  }
  EXPECT_GT(seen, 0);
  driver.Wait(2.1f);
  EXPECT_TRUE(std::ranges::none_of(
      letters, [](const Ref<SpaceLetter>& letter) { return static_cast<bool>(letter); }));
}

TEST(SpaceLetters, TheViewTurnsByDraggingWithoutAGyroscope) {
  drive::AppDriver driver;
  SpaceLetters& game = UntilAiming(driver);
  const Vec3 before = game.cam->object->Forward();
  const Vec2 middle = Screen::Size() * 0.5f;
  driver.DragAt(middle + Vec2(120, 0), middle - Vec2(120, 0), 0.5f);
  const Vec3 after = game.cam->object->Forward();
  // Dragging the letters to the left turns the view to the right, as far as keeps them under the
  // finger.
  const float turned = glm::degrees(std::acos(std::clamp(glm::dot(before, after), -1.f, 1.f)));
  const float focal = middle.y / std::tan(glm::radians(game.cam->fieldOfView / 2));
  EXPECT_NEAR(turned, 2 * glm::degrees(std::atan(120 / focal)), 0.5f);
  EXPECT_GT(glm::dot(glm::cross(before, after), Vec3(0, 1, 0)), 0);
}

TEST(SpaceLetters, ATapSpeaksALetterWithoutCatchingIt) {
  drive::AppDriver driver;
  SpaceLetters& game = UntilAiming(driver);
  // A letter well in view, away from the circle in the middle.
  Ref<SpaceLetter> tapped;
  const Vec3 forward = game.cam->object->Forward();
  for (const Ref<SpaceLetter>& letter : game.generated_letters) {
    const float k = glm::dot(letter->direction, forward);
    if (k > 0.9f && k < 0.97f && drive::IsReady(letter->object)) {
      tapped = letter;
      break;
    }
  }
  ASSERT_TRUE(tapped);
  driver.Tap(tapped->object);
  EXPECT_GT(tapped->mdt, 0);
  EXPECT_FALSE(tapped->taken);
  EXPECT_TRUE(game.nameLetterInSpace->IsPlaying());
  EXPECT_EQ(game.char_idx, 0);
}

TEST(SpaceLetters, AWordIsRecordedOnceBegunAndOnceSpelt) {
  // Another activity's words go on its own card in Spanish, and by their English names on the
  // game's card in the other languages.
  struct Case {
    const char* slug;
    const char* language;
    std::string_view card;
  };
  int recorded = 0;
  for (const auto& [slug, language, card] :
       {Case{"LIN_VIS_2_Space", "ES", "UAC_RWWS"}, Case{"LIN_VIS_2_Space", "EN", "UAC_RWWS"},
        Case{"LIN_VIS_2_Space", "PT", "UAC_RWWS"},
        Case{"LIN_VIS_2_Space_Words_K", "ES", "UAC_SWK1"},
        Case{"LIN_VIS_2_Space_Words_K", "PT", "UAC_RWWS"}}) {
    drive::AppDriver driver({.language = language});
    drive::Play play(driver, slug, false);
    WrongAnswers wrong;
    const std::vector<drive::LoggedAnswer> answers = drive::AnswerOnce(play);
    const auto& game = play.Find<SpaceLetters>();
    ASSERT_GE(game.word_id, 1);
    const std::string spelt = game.words[game.word_id - 1];
    // Finding the first letter begins the word, and is no wrong answer.
    EXPECT_EQ(wrong.count, 0) << slug << " " << language;
    // Neither the attempt nor the success of the rhea counts.
    if (spelt == "nnandu") {
      EXPECT_TRUE(answers.empty()) << language;
      continue;
    }
    // The attempt comes with the first letter, and the success with the last.
    ASSERT_EQ(answers.size(), 1u) << slug << " " << language;
    EXPECT_EQ(answers[0].card, card);
    EXPECT_EQ(answers[0].question,
              card == SpaceLetters::kCard.Unique() ? game.GetWordInEnglish(spelt) : spelt);
    EXPECT_EQ(answers[0].attempts, 1);
    EXPECT_EQ(answers[0].successes, 1);
    ++recorded;
  }
  EXPECT_GT(recorded, 0);
}

}  // namespace
}  // namespace brinko::space_letters

namespace brinko::space_letters {
namespace {

/// The partner workbook's edition, open on its family grid.
SpaceLetters& OnTheFamilyGrid(drive::AppDriver& driver, drive::Play& play) {
  // As a workbook's hub opens it, in the partner's display.
  driver.UntilScene("Main");
  AppModes::Instance().ARDisplay = ARDISPLAY::BOOKS;
  HubAccessActivities::OpenActivity(*Activities::GetActivityInfo(play.slug), true);
  driver.UntilScene("Challenge_LIN_VIS_2_Space");
  const auto& game = play.Find<SpaceLetters>();
  driver.Until([&] { return !game.gridGeneric->templates.empty(); }, "the family grid");
  return const_cast<SpaceLetters&>(game);
}

TEST(SpaceLetters, APartnerWordIsCreditedToOneNormalWordAndToItsFamily) {
  drive::AppDriver driver;
  drive::Play play(driver, "LIN_VIS_2_Space", false);
  SpaceLetters& game = OnTheFamilyGrid(driver, play);
  ASSERT_TRUE(game.partner);
  ASSERT_EQ(game.gridGeneric->templates.size(), 6u);
  driver.Tap(game.gridGeneric->templates[1]->object);
  driver.Until([&] { return game.numView == 1 && !game.closing && !game.playingInstruction; },
               "the family of P");
  EXPECT_EQ(game.words.size(), 4u);
  EXPECT_EQ(game.generated_letters.size(), 600u);
  const std::vector<drive::LoggedAnswer> answers = drive::AnswerOnce(play);
  // Two questions, each begun and spelt once: the normal word drawn for it, and the family.
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_THAT(answers, testing::Contains(drive::LoggedAnswer{"UAC_RWWS", "Planet", 1, 1}));
  for (const drive::LoggedAnswer& answer : answers) {
    EXPECT_EQ(answer.attempts, 1) << answer.question;
    EXPECT_EQ(answer.successes, 1) << answer.question;
  }
}

// A family's board fills its cards as the letters are caught: the filled pictures are held with
// the family grid, so that the board does not send them as it shows.
TEST(SpaceLetters, AFamilysFilledCardsAreHeldWithTheGrid) {
  drive::AppDriver driver;
  drive::Play play(driver, "LIN_VIS_2_Space", false);
  SpaceLetters& game = OnTheFamilyGrid(driver, play);
  std::vector<Asset<Texture>> held;
  for (const Ref<Image>& image :
       kit::HeldReady(*game.object).GetAllInChildren<Image>(Search::All)) {
    if (image->sprite) held.push_back(image->sprite->texture);
  }
  driver.Tap(game.gridGeneric->templates[5]->object);
  driver.Until([&] { return game.numView == 1 && !game.playingInstruction; }, "the mixed words");
  ASSERT_FALSE(game.letters_card.empty());
  for (const Ref<SpaceLetterCard>& card : game.letters_card) {
    ASSERT_TRUE(card->filled_image) << card->letter;
    EXPECT_THAT(held, testing::Contains(card->filled_image->texture)) << card->letter;
  }
}

TEST(SpaceLetters, TheExitButtonBringsTheFamilyGridBack) {
  drive::AppDriver driver;
  drive::Play play(driver, "LIN_VIS_2_Space", false);
  SpaceLetters& game = OnTheFamilyGrid(driver, play);
  driver.Tap(game.gridGeneric->templates[5]->object);
  driver.Until([&] { return game.numView == 1 && !game.playingInstruction; }, "the mixed words");
  EXPECT_EQ(game.words.size(), 21u);
  driver.Tap("ButtonExitChallenge");
  driver.Wait(1);
  EXPECT_EQ(game.numView, 0);
  EXPECT_TRUE(game.generated_letters.empty());
  EXPECT_TRUE(game.gridGeneric->object->IsActive());
  EXPECT_TRUE(driver.Errors().empty());
}

}  // namespace
}  // namespace brinko::space_letters
