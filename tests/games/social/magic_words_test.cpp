#include "games/social/magic_words/magic_words.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "challenges/framework/ui_companion_message.h"
#include "games/social/courtesy/actions.h"
#include "games/social/courtesy/answer_bubbles.h"
#include "games/social/courtesy/balloons.h"
#include "games/social/courtesy/characters.h"
#include "games/social/courtesy/drag_buttons.h"
#include "games/social/courtesy/phrases.h"
#include "games/social/courtesy/scene_audio.h"
#include "games/social/courtesy/sequence.h"
#include "games/social/magic_words/level1.h"
#include "games/social/magic_words/level2.h"
#include "games/social/magic_words/level3.h"
#include "games/social/magic_words/level4.h"
#include "platform/animation/animator.h"
#include "platform/base/random.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/scene/find.h"
#include "platform/scene/scenes.h"
#include "platform/scene/screen.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/queries.h"
#include "theme/view_3d.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::INTER_LIN_1_Magic_Words {
namespace {

using courtesy::Phrases;
using courtesy::Translation;
using drive::LoggedAnswer;
using testing::ElementsAre;

struct Shown {
  Phrases phrase;
  std::string_view en;
  std::string_view es;
  std::string_view pt;
};

// As a child reads them: accents in their capitals and apostrophes in place.
constexpr Shown kShown[] = {
    {Phrases::Good_Morning_High, "GOOD MORNING", "BUENOS DÍAS", "BOM DIA"},
    {Phrases::Help_Me, "HELP ME", "AYÚDAME", "ME AJUDE"},
    {Phrases::Im_Sorry, "I'M SORRY", "LO SIENTO", "SINTO MUITO"},
    {Phrases::Lets_Share, "LET'S SHARE", "COMPARTAMOS", "COMPARTILHAMOS"},
    {Phrases::Is_Your_Turn, "IT'S YOUR TURN", "ES TU TURNO", "É A SUA VEZ"},
    {Phrases::Sorry, "SORRY", "PERDÓN", "DESCULPE"},
    {Phrases::Permission_High, "EXCUSE ME", "PERMISO", "COM LICENÇA"},
    {Phrases::Im_Sleepy, "Im_Sleepy", "Im_Sleepy", "Im_Sleepy"},
    {Phrases::Yellow, "YELLOW", "AMARILLO", "AMARELO"},
};

TEST(Phrases, AreShownSpelledRightInEachLanguage) {
  for (const Shown& row : kShown) {
    SCOPED_TRACE(courtesy::PhraseName(row.phrase));
    EXPECT_EQ(Translation("EN", row.phrase), row.en);
    EXPECT_EQ(Translation("ES", row.phrase), row.es);
    EXPECT_EQ(Translation("PT", row.phrase), row.pt);
  }
  EXPECT_EQ(courtesy::PhraseName(Phrases::Light_Blue), "Light_Blue");
}

TEST(Sequence, RunsItsStepsInTheOrderAddedOnceTheirTimeHasCome) {
  std::vector<int> ran;
  courtesy::ESequence seq;
  seq.On(0, [&] { ran.push_back(0); })
      .On(3, [&] { ran.push_back(3); })
      .On(1, [&] { ran.push_back(1); })
      .On(4, [&] { ran.push_back(4); });
  seq.Play();
  EXPECT_TRUE(ran.empty());
  seq.Update(0.5f);
  EXPECT_THAT(ran, ElementsAre(0));
  // The step at 1 s waits for the one before it, at 3 s, and runs with it.
  seq.Update(1.5f);
  EXPECT_THAT(ran, ElementsAre(0));
  seq.Update(1);
  EXPECT_THAT(ran, ElementsAre(0, 3, 1));
  seq.Update(1);
  EXPECT_THAT(ran, ElementsAre(0, 3, 1, 4));
  // Cleared and given a step without a new play, it goes on from where it was.
  seq.Clear();
  seq.On(4.5f, [&] { ran.push_back(5); });
  seq.Update(0.6f);
  EXPECT_THAT(ran, ElementsAre(0, 3, 1, 4));
  seq.Play();
  seq.Update(4.5f);
  EXPECT_THAT(ran, ElementsAre(0, 3, 1, 4, 5));
}

TEST(ActionManager, AnActionCompletesOnceHoweverManyStepsFollow) {
  drive::Driver driver;
  Scene scene("Test");
  courtesy::ActionManager& manager = Object::Create("Actions").Add<courtesy::ActionManager>();
  int completed = 0;
  manager.actions.resize(1);
  manager.actions[0].steps_to_complete = 2;
  manager.actions[0].eventDelay = 0.5f;
  manager.actions[0].onActionComplete.Connect(manager, [&] { ++completed; });
  driver.Step();
  for (int step = 0; step < 3; ++step)
    manager.addStepDone();
  driver.Wait(1);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(manager.actions[0].steps_completed, 3);
}

TEST(AnswerBubble, ARightBubbleIsTakenOnceAndCannotBeTakenOffAgain) {
  drive::Driver driver;
  Scene scene("Test");
  Object& target = Object::Create("Target");
  courtesy::AnswerBubble& answer = target.Add<courtesy::AnswerBubble>();
  answer.answer = "Please";
  courtesy::ActivityAnswerBubble& judge = target.Add<courtesy::ActivityAnswerBubble>();
  judge.answerBubble = answer;
  judge.maxDistance = 10;
  int taken = 0;
  judge.callback = [&] { ++taken; };
  Object& wrong = Object::Create("Wrong");
  courtesy::BtnDragable& other = wrong.Add<courtesy::BtnDragable>();
  other.answer = "Thanks";
  Object& right = Object::Create("Right");
  courtesy::BtnDragable& bubble = right.Add<courtesy::BtnDragable>();
  bubble.answer = "Please";
  driver.Step();

  right.SetPosition({3, 0, 0});
  judge.CheckAnswer(bubble);
  EXPECT_EQ(right.Position(), target.Position());
  judge.CheckAnswer(bubble);
  EXPECT_EQ(taken, 1);
  EXPECT_TRUE(bubble.placed);
  // A press on the taken bubble does not lift it again.
  bubble.OnPointerDown({});
  EXPECT_FALSE(bubble.isSelected);
  // Too far, even a right bubble glides back; a wrong one near glides back too.
  wrong.SetPosition({10, 0, 0});
  judge.CheckAnswer(other);
  wrong.SetPosition({1, 0, 0});
  judge.CheckAnswer(other);
  EXPECT_EQ(taken, 1);
}

TEST(AnswerBubble, AShuffledBubbleRecordsAsRightOnlyWhenItSaysTheRightPhrase) {
  int moved = 0;
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    drive::Driver driver;
    Scene scene("Test");
    Random::Seed(seed);
    courtesy::RandomizeBubbles& mix = Object::Create("Bubbles").Add<courtesy::RandomizeBubbles>();
    constexpr std::string_view kAnswers[] = {"Im_Sorry", "Thanks", "Please"};
    for (std::string_view answer : kAnswers) {
      Object& pill = Object::Create(std::string(answer));
      courtesy::BtnDragable& bubble = pill.Add<courtesy::BtnDragable>();
      bubble.answer = std::string(answer);
      pill.Add<courtesy::OptionInfo>().optionCorrect = answer == kAnswers[0];
      mix.bots.push_back(bubble);
    }
    driver.Step();
    for (const Ref<courtesy::BtnDragable>& bubble : mix.bots)
      EXPECT_EQ(bubble->object->Get<courtesy::OptionInfo>()->optionCorrect,
                bubble->answer == kAnswers[0])
          << bubble->object->name << " says " << bubble->answer;
    if (mix.bots[0]->answer != kAnswers[0]) ++moved;
  }
  EXPECT_GT(moved, 0) << "the right phrase never left its first bubble";
}

TEST(DraggedAnswer, TheRightButtonIsTakenOnce) {
  drive::Driver driver;
  Scene scene("Test");
  courtesy::ValidateDraggedAnswer& slot =
      Object::Create("Slot").Add<courtesy::ValidateDraggedAnswer>();
  Object& right = Object::Create("Right");
  Object& wrong = Object::Create("Wrong");
  slot.answersWithFlow = {right};
  int selected = 0;
  int wrongs = 0;
  slot.eventsOnAnswerSelected.Connect(slot, [&] { ++selected; });
  slot.eventsOnWrongAnswer.Connect(slot, [&] { ++wrongs; });
  driver.Step();
  EXPECT_FALSE(slot.ValidateAnswer(wrong));
  EXPECT_TRUE(slot.ValidateAnswer(right));
  EXPECT_FALSE(slot.ValidateAnswer(right));
  driver.Wait(0.5f);
  EXPECT_EQ(selected, 1);
  EXPECT_EQ(wrongs, 2);
}

TEST(LetterCubes, APoseThatDoesNotSettleFallsBackToASquarePoseThatHolds) {
  const Vec3 camera{0, 0, -1};
  // The blank face on top, and the face that must not look at the camera looking at it.
  const Quat up = FromEuler({0, 0, -90});
  const PoseRule rule{.blank = 0, .forbidden = 5, .toward = camera};
  const Quat start = FromEuler({0, 0, 0}) * up;
  ASSERT_FALSE(Holds(start, rule));
  // No random turn at all: the fallback alone must give a pose that holds.
  EXPECT_TRUE(Holds(Settle(start, rule, 0), rule));
  EXPECT_TRUE(Holds(Settle(start, rule), rule));
  EXPECT_TRUE(Holds(Settle(Quat(1, 0, 0, 0), PoseRule{.blank = 3}), PoseRule{.blank = 3}));
}

TEST(LetterCubes, OnceTheLetterIsFoundATapOnACubeDoesNothingMore) {
  drive::Driver driver;
  Scene scene("Test");
  Level2a& level = Object::Create("Level").Add<Level2a>();
  level.playing = true;
  level.finished = true;
  level.correctLetter = "W";
  BrinkoFCube& cube = Object::Create("Cube").Add<BrinkoFCube>();
  cube.faces[0] = {.word = "W", .visible = true};
  cube.lev = level;
  cube.OnPressClick();
  EXPECT_EQ(cube.jump, 0);
}

/// The cubes that a child touches in a scene: the letter cubes of 2A and the toy cubes of the
/// tower scenes.
std::vector<Ref<Object>> CubesToTouch() {
  std::vector<Ref<Object>> cubes;
  if (const Ref<Level2a> level = FindComponent<Level2a>()) {
    for (const Ref<BrinkoFCube>& cube : level->gen_cubes)
      cubes.push_back(cube->object);
  }
  if (const Ref<Level3a> level = FindComponent<Level3a>()) {
    for (const Ref<Level3aCube>& cube : level->c_set)
      cubes.push_back(cube->object);
  }
  return cubes;
}

// The cubes stand a little apart, turned every way: a touch at the middle of one, where it shows
// on the screen, takes that cube and not one beside it, in every layout the table is dealt.
TEST(LetterCubes, ATouchAtTheMiddleOfACubeTakesThatCube) {
  const struct {
    ActivityLevel scene;
    int seeds;
  } kScenes[] = {
      {ActivityLevel::Level_2_A, 6},
      {ActivityLevel::Level_3_A, 1},
      {ActivityLevel::Level_3_C, 1},
  };
  for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
    for (const auto& [scene, seeds] : kScenes) {
      for (int seed = 1; seed <= seeds; ++seed) {
        SCOPED_TRACE(fmt::format("{} {} seed {}", screen.units, SceneName(scene), seed));
        drive::AppDriver driver{
            {.driver = {.screen = screen, .seed = static_cast<uint64_t>(seed)}}};
        drive::EnterActivity(driver, std::string(kSlug));
        driver.LoadScene(SceneName(scene));
        driver.Until([] { return CubesToTouch().size() >= 4; }, "the cubes");
        driver.Wait(1);
        for (const Ref<Object>& cube : CubesToTouch()) {
          const std::optional<Bounds> drawn = theme::DrawnBounds(*cube);
          ASSERT_TRUE(drawn);
          const Vec3 middle = Camera::Main()->WorldToScreen(drawn->Center());
          const Ref<Object> touched = Physics::PressTargetAt({middle.x, middle.y});
          // The table's sixth cube is a copy of one of the five, under the same name.
          EXPECT_EQ(touched.Get(), cube.Get()) << cube->name << " gives way to "
                                               << (!touched                      ? "nothing"
                                                   : touched->name == cube->name ? "its copy"
                                                                                 : touched->name);
        }
      }
    }
  }
}

TEST(Scenes, FollowOneAnotherInFourLevelsOrFromTheThirdInThreeScenes) {
  std::vector<std::string> cube;
  for (int index = 0; index < kScenes; ++index) {
    const kit::SceneLink link = LinkOf(ActivityLevel(index));
    SCOPED_TRACE(ContentName(ActivityLevel(index)));
    EXPECT_EQ(link.cube.level, index / 4);
    EXPECT_EQ(link.tasks, 1);
    EXPECT_EQ(link.cube.levelCompletedFirst, index % 4 == 3);
    EXPECT_EQ(link.cube.final, index == kScenes - 1);
    if (index + 1 < kScenes) {
      EXPECT_EQ(link.cube.next, SceneName(ActivityLevel(index + 1)));
    }
  }
  const auto other = [](ActivityLevel level) { return LinkOf(level).other; };
  EXPECT_EQ(other(ActivityLevel::Level_3_A).next, SceneName(ActivityLevel::Level_3_B));
  EXPECT_EQ(other(ActivityLevel::Level_3_B).next, SceneName(ActivityLevel::Level_3_C));
  EXPECT_FALSE(other(ActivityLevel::Level_3_B).final);
  EXPECT_TRUE(other(ActivityLevel::Level_3_C).final);
  EXPECT_TRUE(other(ActivityLevel::Level_3_C).levelCompletedFirst);
  EXPECT_EQ(LinkOf(ActivityLevel::Level_1_A).levels.Count(), 4);
}

/// An answer as the child reads it: its words, or its name when it shows none.
std::string Named(Object& answer) {
  const Ref<Label> label = answer.GetInChildren<Label>(Search::All);
  const std::string text = label ? std::string(label->PlainText()) : "";
  return text.empty() ? answer.name : "\"" + text + "\"";
}

/// What a scene asks: the question and card its answer is recorded under, and the phrases it
/// offers, the right one first; none where the child does something in place of giving a phrase.
struct Asked {
  ActivityLevel level;
  std::string_view question;
  std::string_view card;
  std::vector<Phrases> offered;
};

const std::vector<Asked>& EveryScenesQuestion() {
  using enum ActivityLevel;
  using enum Phrases;
  static const std::vector<Asked> asked{
      {Level_1_A, "Sorry", "UAC_CNCD", {Im_Sorry, Thanks, Please}},
      {Level_1_B, "Help me", "UAC_ABDC", {}},
      {Level_1_C, "Please", "UAC_RSAO", {Please, Thanks, Sorry}},
      {Level_1_D, "Good morning", "UAC_CCCO", {Good_Morning_High, Good_Night_High}},
      {Level_2_A, "Help me", "UAC_ABDC", {}},
      {Level_2_B, "Please", "UAC_RSAO", {Please, Sorry, Good_Bye}},
      {Level_2_C, "Please", "UAC_RSAO", {Please, Thanks, Sorry}},
      {Level_2_D, "Good night", "UAC_RCCE", {Good_Night_High, Good_Morning_High}},
      {Level_3_A, "Let's share", "UAC_RFPF", {}},
      {Level_3_B, "Excuse me", "UAC_ABNC", {Permission_High, Thanks, Im_Sorry}},
      {Level_3_C, "Let's share", "UAC_RFPF", {}},
      {Level_3_D, "Excuse me", "UAC_ABNC", {Permission_High, Thanks, Im_Sorry}},
      {Level_4_A, "Good morning", "UAC_CCCO", {Good_Morning_Low, Good_Night_Low, Sorry}},
      {Level_4_B, "Good morning", "UAC_CCCO", {Good_Morning_Low, Good_Night_Low, Sorry}},
      {Level_4_C, "Good night", "UAC_RCCE", {Good_Night_Low, Good_Morning_Low, Thanks}},
      {Level_4_D, "Good night", "UAC_RCCE", {Good_Night_Low, Good_Morning_Low, Thanks}},
  };
  return asked;
}

/// Whether the bubble's target takes it: by its answer, or by its time of day where the target
/// judges by the time it drew.
bool Takes(const courtesy::BtnDragable& bubble) {
  const courtesy::ActivityAnswerBubble& target = *bubble.challenge;
  if (const auto* drawn = dynamic_cast<const courtesy::ChallengeInterLin1*>(&target))
    return bubble.timeOfDay == drawn->timeOfDay();
  return bubble.answer == target.answerBubble->answer;
}

// Each scene offers the phrases meant, each written in the language played and none twice, of
// which exactly one is right, and records under the question and card of its magic word.
TEST(MagicWords, EachSceneOffersItsPhrasesWithOneRightAndRecordsOnItsCard) {
  ASSERT_EQ(EveryScenesQuestion().size(), static_cast<size_t>(kScenes));
  for (const char* language : {"ES", "EN", "PT"}) {
    drive::AppDriver driver{{.language = language}};
    drive::EnterActivity(driver, std::string(kSlug));
    for (const Asked& scene : EveryScenesQuestion()) {
      SCOPED_TRACE(fmt::format("{} {}", language, ContentName(scene.level)));
      driver.LoadScene(SceneName(scene.level));
      driver.Step(2);
      // The bedroom whose target draws the time of day asks as the night's bedroom does at night.
      const Ref<courtesy::ChallengeInterLin1> drawn =
          FindComponent<courtesy::ChallengeInterLin1>(Search::All);
      const Asked& asked = drawn && drawn->timeOfDay() == courtesy::TimeOfDay::Night
                               ? EveryScenesQuestion()[static_cast<int>(ActivityLevel::Level_2_D)]
                               : scene;
      std::set<std::pair<std::string, std::string>> records;
      for (const Ref<courtesy::OptionInfo>& option :
           FindComponents<courtesy::OptionInfo>(Search::All)) {
        // Where only the greeting of the time drawn is taken, only its option can be recorded.
        const Ref<courtesy::BtnDragable> bubble = option->object->Get<courtesy::BtnDragable>();
        if (bubble && !Takes(*bubble)) continue;
        records.emplace(option->nameOption, option->idAchievementCard);
      }
      EXPECT_THAT(records,
                  ElementsAre(std::pair<std::string, std::string>(asked.question, asked.card)));
      // The phrases offered, by name, with their texts and whether each is right.
      std::map<std::string, std::pair<std::string, bool>> offered;
      for (const Ref<courtesy::ValidateDraggedAnswer>& slot :
           FindComponents<courtesy::ValidateDraggedAnswer>(Search::All)) {
        for (const Ref<courtesy::DragUIButton>& button : slot->allAnswerOptions) {
          const bool right = std::ranges::count(slot->answersWithFlow, button->object) > 0;
          offered[button->object->name] = {Named(*button->object), right};
        }
      }
      for (const Ref<courtesy::BtnDragable>& bubble :
           FindComponents<courtesy::BtnDragable>(Search::All)) {
        offered[bubble->answer] = {Named(*bubble->object), Takes(*bubble)};
      }
      std::map<std::string, std::pair<std::string, bool>> meant;
      for (const Phrases phrase : asked.offered) {
        meant[std::string(courtesy::PhraseName(phrase))] = {
            "\"" + std::string(Translation(language, phrase)) + "\"",
            phrase == asked.offered.front()};
      }
      EXPECT_EQ(offered, meant);
      std::set<std::string> texts;
      for (const auto& [name, shown] : offered)
        EXPECT_TRUE(texts.insert(shown.first).second) << shown.first << " is offered twice";
    }
  }
}

TEST(MagicWords, ARightAndAWrongPhraseAreRecordedUnderTheScenesQuestionOnItsCard) {
  drive::AppDriver driver;
  drive::Play play(driver, std::string(kSlug), true);
  EXPECT_THAT(drive::AnswerOnce(play), ElementsAre(LoggedAnswer{"UAC_CNCD", "Sorry", 2, 1}));
}

TEST(MagicWords, OnlyTheSevenPhrasesAreRecorded) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, std::string(kSlug));
  Object& holder = Object::Create("Option");
  courtesy::OptionInfo& option = holder.Add<courtesy::OptionInfo>();
  option.idAchievementCard = "UAC_RSAO";
  option.optionCorrect = true;
  option.nameOption = "Thanks";
  option.ProcessOption();
  option.nameOption = "Please";
  option.ProcessOption();
  EXPECT_THAT(drive::LoggedAnswers(), ElementsAre(LoggedAnswer{"UAC_RSAO", "Please", 1, 1}));
}

// Played by touch on either screen and in each language, every scene counts its task once.
TEST(MagicWords, EachOfTheSixteenScenesCountsItsOneTaskAndHandsOver) {
  for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
    for (const char* language : {"ES", "EN", "PT"}) {
      SCOPED_TRACE(fmt::format("{} {}", screen.units, language));
      drive::AppDriver driver{{.driver = {.screen = screen}, .language = language}};
      drive::Play play(driver, std::string(kSlug), false);
      drive::EnterActivity(driver, play.slug);
      for (int index = 0; index < kScenes; ++index) {
        const ActivityLevel level{index};
        SCOPED_TRACE(ContentName(level));
        drive::PlayUntil(
            play,
            [&] {
              const Ref<Stage> stage = FindComponent<Stage>();
              return stage && stage->level == level;
            },
            ContentName(level));
        EXPECT_EQ(kit::TasksCompleted(), index);
      }
      drive::PlayUntil(play, [&] { return kit::TasksCompleted() == kScenes; }, "the last task");
      driver.Wait(10);
      EXPECT_EQ(kit::TasksCompleted(), kScenes);
    }
  }
}

// The banner outlives the scenes: it shows only what the scene on screen says, beside the face
// of whoever says it.
TEST(MagicWords, EachScenesBannerShowsOnlyItsOwnLinesBesideTheirSpeaker) {
  drive::AppDriver driver;
  drive::Play play(driver, std::string(kSlug), false);
  drive::EnterActivity(driver, play.slug);
  std::set<std::string> strays;
  Ref<Stage> last;
  const auto check = [&] {
    const Ref<Stage> stage = FindComponent<Stage>();
    // Between the load and the scene's first frame nothing is drawn.
    const bool drawn = stage && stage == last;
    last = stage;
    const UICompanionMessage& banner = UICompanionMessage::Instance();
    if (!drawn || !banner.IsDisplayed()) return;
    const std::string shown = banner.textMessage->text.Utf8();
    const Asset<Sprite>& face = banner.object->FindDeep("Portrait")->Get<Image>()->sprite;
    const std::string portrait = face ? face->name : "";
    bool own = false;
    for (const Ref<courtesy::AudioManager>& voices :
         FindComponents<courtesy::AudioManager>(Search::All))
      for (const courtesy::AudioArrayI18N& line : voices->audioClips) {
        if (line.caption.Utf8() != shown) continue;
        own = true;
        // Whoever says the line shows beside it.
        const bool boys = static_cast<bool>(voices->object->Get<courtesy::BrinqoMiniCharacter>());
        if ((portrait.find("mw_boy") != std::string::npos) != boys)
          strays.insert(ContentName(stage->level) + ": " + shown + " beside " + portrait);
      }
    if (!own) strays.insert(ContentName(stage->level) + ": " + shown);
  };
  for (int done = 1; done <= kScenes; ++done)
    drive::PlayUntil(
        play,
        [&] {
          check();
          return kit::TasksCompleted() == done;
        },
        "a task");
  EXPECT_THAT(strays, testing::IsEmpty());
}

// The chair waits for the boy's call: grabbed before his scene starts, it would skip his plea.
TEST(MagicWords, TheBoyAsksForHelpOnceHisChairHasComeAndOnlyThenCanItBeDragged) {
  drive::AppDriver driver;
  drive::Play play(driver, std::string(kSlug), false);
  drive::EnterActivity(driver, play.slug);
  drive::PlayUntil(play, [] { return static_cast<bool>(FindComponent<Level1b>()); }, "1_B");
  const Ref<Level1b> level = FindComponent<Level1b>();
  EXPECT_FALSE(level->chaircont->IsEnabled());
  EXPECT_FALSE(level->helpme_e->IsActive());
  driver.Wait(2);
  EXPECT_TRUE(level->helpme_e->IsActive());
  EXPECT_TRUE(level->chaircont->IsEnabled());
}

/// The edges of the screen that an element runs past.
std::vector<std::string_view> PastTheEdges(const Object& element) {
  const Rect shown = Ui::ScreenRect(element);
  const Vec2 screen = Screen::Size();
  std::vector<std::string_view> edges;
  if (shown.min.x < 0) edges.push_back("left");
  if (shown.Max().x > screen.x) edges.push_back("right");
  if (shown.min.y < 0) edges.push_back("bottom");
  if (shown.Max().y > screen.y) edges.push_back("top");
  return edges;
}

// The boy stands near the right side, and what he says stays whole above him on both screens: his
// plea and his thanks for the chair, and his offer to share the cubes.
TEST(MagicWords, WhatTheBoySaysStaysWithinTheScreen) {
  for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
    SCOPED_TRACE(screen.units);
    drive::AppDriver driver{{.driver = {.screen = screen}}};
    drive::Play play(driver, std::string(kSlug), false);
    drive::EnterActivity(driver, play.slug);
    const auto look = [&](const Ref<Object>& said) {
      drive::PlayUntil(play, [&] { return said->IsActive(); }, said->name);
      // Once it has grown to its size.
      driver.Wait(0.6f);
      EXPECT_THAT(PastTheEdges(*said), testing::IsEmpty()) << said->name;
    };
    drive::PlayUntil(play, [] { return static_cast<bool>(FindComponent<Level1b>()); }, "1_B");
    const Ref<Level1b> chair = FindComponent<Level1b>();
    look(chair->helpme_e);
    look(chair->thanks_e);
    drive::PlayUntil(play, [] { return static_cast<bool>(FindComponent<Level3a>()); }, "3_A");
    look(FindComponent<Level3a>()->lets_share->object);
  }
}

/// Whether the figure paints at a side of the screen, over what the scene shows behind it there.
/// Only one whose meshes' boxes run past a side may, and it is hidden by turning off what it draws
/// alone, so that looking stirs nothing of what it is doing.
bool PaintedAtASide(Object& figure) {
  const Vec2 screen = Screen::Size();
  const bool past = std::ranges::any_of(
      figure.GetAllInChildren<MeshRenderer>(), [&](const Ref<MeshRenderer>& mesh) {
        const std::optional<drive::Projected> seen =
            mesh->IsLive() ? drive::ProjectedRect(*mesh->object) : std::nullopt;
        return seen && (seen->whole.min.x < 0 || seen->whole.Max().x > screen.x);
      });
  if (!past) return false;
  Object* scene = &figure;
  while (scene->Parent())
    scene = scene->Parent().Get();
  const Rect left{{0, 0}, {2, screen.y}};
  const Rect right{{screen.x - 2, 0}, {2, screen.y}};
  return drive::PaintedOver(figure, *scene, left) + drive::PaintedOver(figure, *scene, right) > 0;
}

/// Plays through each of the scenes and looks at each: as it first shows, every two seconds as the
/// child plays on, and as its task is done, so that one who starts or ends badly placed is seen as
/// well as one who stands so.
void LookThrough(drive::Play& play, std::span<const ActivityLevel> levels,
                 const std::function<void(ActivityLevel)>& look) {
  constexpr float kFirstLook = 0.1f;
  constexpr float kEvery = 2;
  for (const ActivityLevel level : levels) {
    const auto in = [&] {
      const Ref<Stage> stage = FindComponent<Stage>();
      return stage && stage->level == level;
    };
    drive::PlayUntil(play, in, ContentName(level));
    float nextLook = kFirstLook;
    int tasks = kit::TasksCompleted();
    while (true) {
      drive::PlayUntil(
          play,
          [&] {
            return !in() || Time::SinceSceneLoad() >= nextLook || kit::TasksCompleted() != tasks;
          },
          "a look");
      if (!in()) break;
      if (Time::SinceSceneLoad() > 120) {
        ADD_FAILURE() << ContentName(level) << " does not end";
        break;
      }
      tasks = kit::TasksCompleted();
      nextLook = Time::SinceSceneLoad() + kEvery;
      look(level);
    }
  }
}

/// The names of each scene's people and things that a side of the screen cuts.
std::set<std::string> CutAtTheSides(drive::Play& play, std::span<const ActivityLevel> levels) {
  std::set<std::string> cut;
  LookThrough(play, levels, [&](ActivityLevel level) {
    const std::vector<Ref<Object>> shown = drive::SeenObjects();
    for (const Ref<Object>& seen : shown) {
      const std::string& name = seen->name;
      const bool model = name.starts_with("mw_") || name == "Boy" || name == "Companion";
      // The room runs past the sides, and balloons float where they will.
      if (seen->HasRect() || !model || name.starts_with("mw_playroom") ||
          name.starts_with("mw_bedroom") || name.starts_with("mw_balloon") ||
          (seen->Parent() && seen->Parent()->name.starts_with("mw_"))) {
        continue;
      }
      if (PaintedAtASide(*seen)) {
        cut.insert(
            fmt::format("{} {} at {:.1f} s", ContentName(level), name, Time::SinceSceneLoad()));
      }
    }
  });
  return cut;
}

TEST(MagicWords, EachScenesPeopleAndThingsAreWhollyInSightFromItsStartToItsEndOnBothScreens) {
  std::vector<ActivityLevel> every;
  for (int index = 0; index < kScenes; ++index)
    every.push_back(ActivityLevel{index});
  for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
    SCOPED_TRACE(screen.units);
    drive::AppDriver driver{{.driver = {.screen = screen}}};
    drive::Play play(driver, std::string(kSlug), false);
    drive::EnterActivity(driver, play.slug);
    EXPECT_THAT(CutAtTheSides(play, every), testing::IsEmpty());
  }
  // From the workbook's page, whose scenes come first.
  drive::AppDriver driver{{.driver = {.screen = kPhoneScreen}}};
  drive::EnterActivityFromPage(driver, TQMODE::YWP3, "marker_activity_inter_help_others",
                               std::string(kSlug));
  drive::Play play(driver, std::string(kSlug), false);
  const ActivityLevel book[] = {ActivityLevel::Level_3_A, ActivityLevel::Level_3_B,
                                ActivityLevel::Level_3_C};
  EXPECT_THAT(CutAtTheSides(play, book), testing::IsEmpty());
}

/// Where each face of the scene's people lies on the screen, by its figure's name: around the
/// meshes of its head, hair and ears with it, as far as the screen shows them.
std::vector<std::pair<std::string, Rect>> Faces() {
  std::vector<std::pair<std::string, Rect>> faces;
  for (const Ref<Object>& seen : drive::SeenObjects()) {
    const std::string& name = seen->name;
    if (seen->HasRect() || !(name == "Boy" || name == "Companion" || name.starts_with("mw_friend")))
      continue;
    const Ref<Object> head = seen->FindDeep("skull");
    if (!head) continue;
    const std::vector<Rect> boxes = drive::MeshBoxes(*head);
    if (boxes.empty()) continue;
    Vec2 low = boxes.front().min;
    Vec2 high = boxes.front().Max();
    for (const Rect& box : boxes) {
      low = glm::min(low, box.min);
      high = glm::max(high, box.Max());
    }
    faces.emplace_back(name, Rect{low, high - low});
  }
  return faces;
}

/// What the scene's people say or think, as it shows over them: its speech clouds and the phrase
/// that the child gives.
std::vector<Ref<Object>> Said() {
  std::vector<Ref<Object>> said;
  for (const Ref<Object>& seen : drive::SeenObjects()) {
    if (seen->Get<PopCard>() || seen->name == "AnswerSlot") said.push_back(seen);
  }
  return said;
}

/// What hides a face in the scenes, at each look: a face within `kClear` of a side of the screen,
/// or covered by what is said. A face that has left the screen altogether is not looked at.
std::set<std::string> FacesHidden(drive::Play& play, std::span<const ActivityLevel> levels) {
  constexpr float kClear = 0.06f;
  std::set<std::string> hidden;
  LookThrough(play, levels, [&](ActivityLevel level) {
    const std::string when =
        fmt::format("{} at {:.1f} s", ContentName(level), Time::SinceSceneLoad());
    const float width = Screen::Size().x;
    for (const auto& [name, face] : Faces()) {
      if (face.Max().x <= 0 || face.min.x >= width) continue;
      if (face.min.x < width * kClear || face.Max().x > width * (1 - kClear)) {
        hidden.insert(fmt::format("{}: {}'s face at a side, {:.0f}..{:.0f}", when, name, face.min.x,
                                  face.Max().x));
      }
      for (const Ref<Object>& said : Said()) {
        if (Ui::ScreenRect(*said).Overlaps(face))
          hidden.insert(fmt::format("{}: {} over {}'s face", when, said->name, name));
      }
    }
  });
  return hidden;
}

// Whoever speaks in the chair's scenes and the chat in the way, their faces stay in sight: clear of
// the sides as they start and end, and of the clouds over the talk, with the longest phrases.
TEST(MagicWords, InTheRampAndTheChatScenesEveryFaceStaysClearOfTheSidesAndOfWhatIsSaid) {
  const ActivityLevel scenes[] = {ActivityLevel::Level_2_B, ActivityLevel::Level_3_B,
                                  ActivityLevel::Level_3_D};
  for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
    for (const char* language : {"ES", "EN", "PT"}) {
      SCOPED_TRACE(fmt::format("{} {}", screen.units, language));
      drive::AppDriver driver{{.driver = {.screen = screen}, .language = language}};
      drive::Play play(driver, std::string(kSlug), false);
      drive::EnterActivity(driver, play.slug);
      EXPECT_THAT(FacesHidden(play, scenes), testing::IsEmpty());
    }
  }
}

/// What the child answers with, as it shows: the phrases to drag and where they go, and the
/// colours to tap.
std::vector<Ref<Object>> AnswersShown() {
  std::vector<Ref<Object>> shown;
  for (const Ref<Object>& seen : drive::SeenObjects()) {
    if (seen->Get<courtesy::DragUIButton>() || seen->Get<courtesy::ValidateDraggedAnswer>() ||
        seen->Get<courtesy::BtnDragable>() || seen->Get<courtesy::ActivityAnswerBubble>() ||
        seen->Get<courtesy::BalloonBubble>()) {
      shown.push_back(seen);
    }
  }
  return shown;
}

/// Of what shows together, what runs past the screen, and each two that touch or overlap, or stand
/// closer than a small gap.
void LookForCrowding(const std::vector<Ref<Object>>& shown, std::string_view where,
                     std::set<std::string>& crowded) {
  const float gap = 2 * Screen::PixelsPerUnit();
  const auto grown = [&](Rect rect) { return Rect{rect.min - gap / 2, rect.size + gap}; };
  for (size_t i = 0; i < shown.size(); ++i) {
    for (std::string_view edge : PastTheEdges(*shown[i]))
      crowded.insert(fmt::format("{}: {} past the {}", where, Named(*shown[i]), edge));
    for (size_t j = i + 1; j < shown.size(); ++j) {
      if (grown(Ui::ScreenRect(*shown[i])).Overlaps(grown(Ui::ScreenRect(*shown[j])))) {
        crowded.insert(fmt::format("{}: {} and {}", where, Named(*shown[i]), Named(*shown[j])));
      }
    }
  }
}

/// Plays the scenes through and looks at each set of answers as it first shows, before the child
/// touches it.
std::set<std::string> AnswersCrowded(drive::Play& play, std::span<const ActivityLevel> levels) {
  std::set<std::string> crowded;
  int looked = 0;
  for (const ActivityLevel level : levels) {
    const auto in = [&] {
      const Ref<Stage> stage = FindComponent<Stage>();
      return stage && stage->level == level;
    };
    drive::PlayUntil(play, in, ContentName(level));
    std::set<Object*> seen;
    drive::PlayUntil(
        play,
        [&] {
          if (!in()) return true;
          const std::vector<Ref<Object>> shown = AnswersShown();
          if (std::ranges::all_of(shown, [&](const Ref<Object>& o) { return seen.contains(&*o); }))
            return false;
          ++looked;
          for (const Ref<Object>& answer : shown)
            seen.insert(&*answer);
          LookForCrowding(shown, ContentName(level), crowded);
          return false;
        },
        "the scene's end");
  }
  EXPECT_GT(looked, 0) << "no answers were seen";
  return crowded;
}

// The phrases to give, the place to drop them and the colours to choose stand apart and whole on
// the screen in every scene that asks, with the longest phrases of each language.
TEST(MagicWords, EveryScenesAnswersStandApartAndWithinTheScreen) {
  std::vector<ActivityLevel> every;
  for (int index = 0; index < kScenes; ++index)
    every.push_back(ActivityLevel{index});
  for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
    for (const char* language : {"ES", "EN", "PT"}) {
      SCOPED_TRACE(fmt::format("{} {}", screen.units, language));
      drive::AppDriver driver{{.driver = {.screen = screen}, .language = language}};
      drive::Play play(driver, std::string(kSlug), false);
      drive::EnterActivity(driver, play.slug);
      EXPECT_THAT(AnswersCrowded(play, every), testing::IsEmpty());
    }
  }
}

// In the letter scene the letter asked and the button that says it again, which shows once the
// boy has asked, stand apart and within the screen.
TEST(MagicWords, TheLetterAskedAndItsRepeatButtonStandApartAndWithinTheScreen) {
  for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
    SCOPED_TRACE(screen.units);
    drive::AppDriver driver{{.driver = {.screen = screen}}};
    drive::EnterActivity(driver, std::string(kSlug));
    driver.LoadScene(SceneName(ActivityLevel::Level_2_A));
    driver.Until([] { return static_cast<bool>(FindComponent<Level2a>()); }, "2_A");
    const Ref<Level2a> level = FindComponent<Level2a>();
    driver.Until([&] { return level->repButton->IsActive(); }, "the repeat button");
    driver.Step(2);
    std::set<std::string> crowded;
    LookForCrowding({level->helpBubble, level->repButton}, "2_A", crowded);
    EXPECT_THAT(crowded, testing::IsEmpty());
  }
}

/// How many pixels of `under` that `over` paints over, where their meshes or rectangles meet.
size_t Covers(Object& over, Object& under) {
  const auto boxes = [](Object& object) {
    return object.HasRect() ? std::vector<Rect>{Ui::ScreenRect(object)} : drive::MeshBoxes(object);
  };
  size_t pixels = 0;
  for (const Rect& a : boxes(over)) {
    for (const Rect& b : boxes(under)) {
      if (!a.Overlaps(b)) continue;
      const Vec2 low = glm::max(a.min, b.min);
      const Vec2 high = glm::min(a.Max(), b.Max());
      pixels = std::max(pixels, drive::PaintedOver(over, under, Rect{low, high - low}));
    }
  }
  return pixels;
}

// Fewer pixels than these are edges that touch.
constexpr size_t kTouchingPixels = 40;

// The boy's face is in sight over the letter cubes, and the star that he is given stands clear of
// the bubble of his thanks and of his face, on both screens.
TEST(MagicWords, NoCubeOrStarStandsOverTheBoysFaceOrUnderABubble) {
  for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
    SCOPED_TRACE(screen.units);
    drive::AppDriver driver{{.driver = {.screen = screen}}};
    drive::Play play(driver, std::string(kSlug), false);
    drive::EnterActivity(driver, play.slug);
    std::set<std::string> covered;
    const auto look = [&](Object& over, Object& under, std::string_view what) {
      const size_t pixels = Covers(over, under);
      if (pixels >= kTouchingPixels) covered.insert(fmt::format("{} ({} pixels)", what, pixels));
    };
    drive::PlayUntil(
        play,
        [] {
          const Ref<Level1b> level = FindComponent<Level1b>();
          return level && level->thanks_e->IsActive() && level->totem->IsActive();
        },
        "the star of 1_B");
    // As long as it shows, turning.
    for (Ref<Level1b> level = FindComponent<Level1b>(); level && level->totem->IsActive();
         level = FindComponent<Level1b>()) {
      Object& face = *FindObject("Boy")->FindDeep("skull");
      look(*level->thanks_e, *level->totem, "1_B: the star under the thanks");
      look(*level->totem, face, "1_B: the star over the boy's face");
      driver.Wait(0.25f);
    }
    drive::PlayUntil(
        play,
        [] {
          const Ref<Level2a> level = FindComponent<Level2a>();
          return level && level->playing;
        },
        "the letter of 2_A");
    driver.Wait(1);
    const Ref<Level2a> level = FindComponent<Level2a>();
    Object& face = *level->mini->object->FindDeep("skull");
    for (const Ref<BrinkoFCube>& cube : level->gen_cubes)
      look(*cube->object, face, "2_A: a cube over the boy's face");
    look(*level->helpBubble, face, "2_A: the letter over the boy's face");
    look(*level->repButton, face, "2_A: the repeat button over the boy's face");
    EXPECT_THAT(covered, testing::IsEmpty());
    // Once the letter is found, the button that says it again goes with it.
    drive::PlayUntil(play, [&] { return level->finished; }, "the letter found");
    driver.Step(2);
    EXPECT_FALSE(level->repButton->IsActive());
  }
}

/// The driver's pixel, from the top left, of a point of the world.
Vec2 PixelOf(Vec3 point) {
  const Vec3 screen = Camera::Main()->WorldToScreen(point);
  return {screen.x, screen.y};
}

/// Drags a balloon, by touch, to a point of the world.
void DragBalloon(drive::AppDriver& driver, const courtesy::BalloonDrag& balloon, Vec3 to) {
  driver.Press(drive::Driver::PointOn(balloon.object));
  driver.MoveTo(PixelOf(to), 0.6f);
  driver.Release();
  driver.Step(2);
}

// Once the boy has his balloon in 2C, the companion wishes for one like the one it thinks of: a
// wrong one taken to it jumps back to its place, the one wished for stays in its hand, and the
// others float off and are taken away as they leave the room; then the scene counts its task.
TEST(MagicWords, TheBalloonWishedForIsCaughtInTheCompanionsHandAndTheOthersFloatAway) {
  for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
    SCOPED_TRACE(screen.units);
    drive::AppDriver driver{{.driver = {.screen = screen}}};
    drive::EnterActivity(driver, std::string(kSlug));
    driver.LoadScene(SceneName(ActivityLevel::Level_2_C));
    driver.Until([] { return static_cast<bool>(FindComponent<BalloonWish>()); }, "2_C");
    const Ref<Level1c> level = FindComponent<Level1c>();
    const Ref<BalloonWish> wish = FindComponent<BalloonWish>();
    driver.Until([&] { return level->question->object->IsActive(); }, "the question");
    driver.Drag(level->question->answersWithFlow.front(), level->question->object);
    driver.Until([&] { return static_cast<bool>(wish->catcher->snappingObject); }, "the wish", 30);
    const int tasks = kit::TasksCompleted();
    const Ref<courtesy::BalloonDrag> chosen = wish->Chosen();
    const std::vector<Ref<courtesy::BalloonDrag>> others = wish->Others();
    ASSERT_EQ(others.size(), 3u);
    const Vec3 hand = wish->catcher->object->Position();

    const Ref<courtesy::BalloonDrag> wrong = others.front();
    DragBalloon(driver, *wrong, hand);
    EXPECT_LT(glm::distance(wrong->object->Position(), wrong->initialPosition), 1e-4f);
    EXPECT_FALSE(wish->caught);

    DragBalloon(driver, *chosen, hand);
    EXPECT_TRUE(wish->caught);
    EXPECT_LT(glm::distance(chosen->object->Position(), hand), 1e-4f);
    // Caught, it stays however it is touched.
    DragBalloon(driver, *chosen, chosen->initialPosition);
    EXPECT_LT(glm::distance(chosen->object->Position(), hand), 1e-4f);

    const bool gone = driver.WaitFor(
        [&] {
          return std::ranges::none_of(others, [](const Ref<courtesy::BalloonDrag>& other) {
            return static_cast<bool>(other);
          });
        },
        5);
    EXPECT_TRUE(gone) << "the balloons that floated off stayed";
    ASSERT_TRUE(chosen);
    EXPECT_LT(glm::distance(chosen->object->Position(), hand), 1e-4f);
    driver.Until([&] { return kit::TasksCompleted() == tasks + 1; }, "the task", 30);
  }
}

// In the ramp scene the companion takes its pushing pose as it pushes the boy's chair up, and
// leaves it once the chair is up.
TEST(MagicWords, OnTheRampTheCompanionPushesTheChairInItsPushingPose) {
  drive::AppDriver driver;
  drive::Play play(driver, std::string(kSlug), false);
  drive::EnterActivity(driver, play.slug);
  driver.LoadScene(SceneName(ActivityLevel::Level_2_B));
  driver.Until([] { return static_cast<bool>(FindComponent<Level2b>()); }, "2_B");
  const Ref<Level2b> level = FindComponent<Level2b>();
  const Ref<Animator> companion = level->ple->anim;
  drive::PlayUntil(
      play, [&] { return level->ple->object->Parent() == level->mini->object; }, "the push");
  // While the chair goes up the ramp.
  float pushing = 0;
  const int tasks = kit::TasksCompleted();
  drive::PlayUntil(
      play,
      [&] {
        if (companion->IsInState("companion_push")) pushing += Time::Delta();
        return kit::TasksCompleted() > tasks;
      },
      "the chair up");
  EXPECT_GT(pushing, 0.2f);
  ASSERT_TRUE(companion);
  EXPECT_FALSE(companion->IsInState("companion_push"));
}

// In each bedroom scene the room's animation sparkles over the bed once the child's greeting is
// taken, and only then, for a moment.
TEST(MagicWords, InTheBedroomLightSparklesOverTheBedOnceTheGreetingIsTaken) {
  for (const ActivityLevel scene : {ActivityLevel::Level_1_D, ActivityLevel::Level_2_D,
                                    ActivityLevel::Level_4_A, ActivityLevel::Level_4_D}) {
    SCOPED_TRACE(ContentName(scene));
    drive::AppDriver driver;
    drive::Play play(driver, std::string(kSlug), false);
    drive::EnterActivity(driver, play.slug);
    driver.LoadScene(SceneName(scene));
    driver.Until([] { return static_cast<bool>(FindObject("BedGlints")); }, "the bedroom");
    const Ref<ParticleSystem> glints = FindObject("BedGlints")->GetInChildren<ParticleSystem>();
    const Ref<courtesy::ValidateDraggedAnswer> slot =
        FindComponent<courtesy::ValidateDraggedAnswer>(Search::All);
    const Ref<TimeOfDayBedroom> drawn = FindComponent<TimeOfDayBedroom>();
    const auto greeted = [&] { return slot ? slot->answered : drawn->greeted; };
    bool early = false;
    float sparkling = 0;
    drive::PlayUntil(
        play,
        [&] {
          if (!FindObject("BedGlints")) return true;
          if (glints->IsEmitting()) {
            early = early || !greeted();
            sparkling += Time::Delta();
          }
          return false;
        },
        "the scene's end");
    EXPECT_FALSE(early);
    EXPECT_GT(sparkling, 1.2f);
    EXPECT_LT(sparkling, 2.0f);
  }
}

// Once the three of them have built the tower, a tick shows over it as their thanks card comes,
// and fades within a second or so.
TEST(MagicWords, TheTowerOfThreeShowsItsTickAsTheirThanksCardComes) {
  drive::AppDriver driver;
  drive::Play play(driver, std::string(kSlug), false);
  drive::EnterActivity(driver, play.slug);
  driver.LoadScene(SceneName(ActivityLevel::Level_3_C));
  driver.Until([] { return static_cast<bool>(FindComponent<ChallengeLevel3c>()); }, "3_C");
  const Ref<Level3a> level = FindComponent<Level3a>();
  const Ref<Image> tick = FindComponent<ChallengeLevel3c>()->checkmark->object->Get<Image>();
  bool early = false;
  float shown = 0;
  drive::PlayUntil(
      play,
      [&] {
        if (!FindComponent<ChallengeLevel3c>()) return true;
        if (tick->IsEnabled()) {
          early = early || !level->end_card->IsShown();
          shown += Time::Delta();
        }
        return false;
      },
      "the scene's end");
  EXPECT_FALSE(early);
  EXPECT_GT(shown, 0.8f);
  EXPECT_LT(shown, 1.5f);
}

/// The companion awake, dressed as it is: whether it wears the set of the sleepy.
bool WearsSleepy(const Level1d& level) {
  const Ref<Object> cap = level.companionNormal->FindDeep("Sleepy_head");
  return cap && cap->IsActive();
}

// The first bedroom's target draws day or night as the scene starts, about as often each: at night
// the night room shows with its lamp lit and the companion in its sleepy set, and only the good
// night is taken; by day the day room and the good morning. The other greeting goes back and is
// recorded as wrong, and the right one is recorded under the same question, counts the scene's
// task and hands over.
TEST(MagicWords, TheFirstBedroomIsByDayOrByNightAsItsTargetDrawsAndTakesThatTimesGreeting) {
  std::map<courtesy::TimeOfDay, int> draws;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    drive::AppDriver driver{{.driver = {.seed = seed}}};
    drive::EnterActivity(driver, std::string(kSlug));
    driver.LoadScene(SceneName(ActivityLevel::Level_1_D));
    driver.Until([] { return static_cast<bool>(FindComponent<TimeOfDayBedroom>()); }, "1_D");
    driver.Step(2);
    const Ref<TimeOfDayBedroom> watch = FindComponent<TimeOfDayBedroom>();
    const Ref<Level1d> level = watch->level;
    const courtesy::ChallengeInterLin1& target = *watch->target;
    const bool night = target.timeOfDay() == courtesy::TimeOfDay::Night;
    ++draws[target.timeOfDay()];
    EXPECT_EQ(level->night, night);
    EXPECT_EQ(watch->nightRoom->IsActive(), night);
    EXPECT_EQ(watch->dayRoom->IsActive(), !night);
    EXPECT_EQ(level->room, night ? watch->nightRoom : watch->dayRoom);
    EXPECT_EQ(WearsSleepy(*level), night);
    const Ref<Renderer> lamp = target.lamp->Get<Renderer>();
    EXPECT_EQ(lamp->SharedMaterial(), night ? target.lampMaterialNight : target.lampMaterialDay);
    if (seed > 2) continue;
    // Played through by touch, the other time's greeting first.
    driver.Until([&] { return watch->target->object->IsActive(); }, "the question");
    Ref<courtesy::BtnDragable> right;
    Ref<courtesy::BtnDragable> wrong;
    for (const Ref<courtesy::BtnDragable>& bubble : watch->bubbles)
      (bubble->timeOfDay == target.timeOfDay() ? right : wrong) = bubble;
    const Vec3 home = wrong->object->Position();
    driver.Drag(wrong->object, target.object);
    driver.Wait(1);
    EXPECT_FALSE(wrong->placed);
    EXPECT_NEAR(glm::distance(wrong->object->Position(), home), 0, 1);
    EXPECT_EQ(kit::TasksCompleted(), 0);
    driver.Drag(right->object, target.object);
    driver.Until([] { return kit::TasksCompleted() == 1; }, "the task");
    EXPECT_TRUE(right->placed);
    driver.Until([] { return Scenes::Current() == SceneName(ActivityLevel::Level_2_A); }, "2_A");
    EXPECT_THAT(drive::LoggedAnswers(),
                ElementsAre(night ? LoggedAnswer{"UAC_RCCE", "Good night", 2, 1}
                                  : LoggedAnswer{"UAC_CCCO", "Good morning", 2, 1}));
  }
  EXPECT_GE(draws[courtesy::TimeOfDay::Day], 3);
  EXPECT_GE(draws[courtesy::TimeOfDay::Night], 3);
}

// In the chair scene the boy's star grows out of nothing as the child brings the chair up to him,
// with little stars twinkling about it on the way, and stands whole once the chair is there.
TEST(MagicWords, TheBoysStarGrowsAsTheChairComesUpToHim) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, std::string(kSlug));
  driver.LoadScene(SceneName(ActivityLevel::Level_1_B));
  driver.Until([] { return static_cast<bool>(FindComponent<Level1b>()); }, "1_B");
  const Ref<Level1b> level = FindComponent<Level1b>();
  driver.Until([&] { return level->chaircont->IsEnabled(); }, "the boy's plea");
  Object& star = *level->totem;
  const Ref<ParticleSystem> glints = FindObject("StarSparkles")->GetInChildren<ParticleSystem>();
  EXPECT_LT(star.LocalScale().x, 0.05f);
  EXPECT_EQ(glints->rate, 0);
  driver.Press(drive::Driver::PointOn(level->chaircont->object));
  float twinkled = 0;
  for (const Ref<Object>& point : level->chaircont->points) {
    driver.MoveTo(PixelOf(point->Position()), 0.6f);
    twinkled = std::max(twinkled, glints->rate);
  }
  const Vec3 last = level->chaircont->points.back()->Position();
  driver.MoveTo(PixelOf(last + (last - level->chaircont->points[1]->Position()) * 0.2f), 0.2f);
  driver.Release();
  EXPECT_TRUE(level->finished);
  driver.Wait(1.5f);
  EXPECT_GT(twinkled, 0);
  EXPECT_NEAR(star.LocalScale().x, 1, 1e-3f);
}

TEST(MagicWords, FromItsWorkbookPageItPlaysTheThreeScenesFromTheThirdGroup) {
  drive::AppDriver driver;
  drive::EnterActivityFromPage(driver, TQMODE::YWP3, "marker_activity_inter_help_others",
                               std::string(kSlug));
  drive::Play play(driver, std::string(kSlug), false);
  std::vector<ActivityLevel> played;
  drive::PlayUntil(
      play,
      [&] {
        const Ref<Stage> stage = FindComponent<Stage>();
        if (stage && (played.empty() || played.back() != stage->level)) {
          played.push_back(stage->level);
        }
        return kit::TasksCompleted() == 3 && !stage;
      },
      "the end of the third scene");
  EXPECT_THAT(played, ElementsAre(ActivityLevel::Level_3_A, ActivityLevel::Level_3_B,
                                  ActivityLevel::Level_3_C));
}

}  // namespace
}  // namespace brinko::INTER_LIN_1_Magic_Words
