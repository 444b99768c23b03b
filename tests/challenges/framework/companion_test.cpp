/*
 * Checks the companion that talks to the child and the choice of what to play next. The banner
 * tests drive one shared message view through overlapping messages and watch its timing. The
 * proposal tests play whole games to the results, or call the chooser directly with a small
 * catalogue or with registered activities. The last tests cover the explanation shown before a
 * game, including one whose assets are missing.
 */
#include "challenges/framework/challenge_controller.h"
#include "challenges/framework/companion/companion_accesories_switcher.h"
#include "challenges/framework/companion/companion_in_canvas.h"
#include "challenges/framework/congratulations.h"
#include "challenges/framework/continue/next_activity.h"
#include "challenges/framework/continue/ui_continue_challenge.h"
#include "challenges/framework/explanation/challenge_explanation.h"
#include "challenges/framework/explanation/load_debug.h"
#include "challenges/framework/ui_companion_message.h"
#include "content/vfs.h"
#include "core/app_modes.h"
#include "core/setting_keys.h"
#include "core/texts.h"
#include "platform/storage/settings.h"
#include "shell/speak.h"
#include "tests/challenges/framework/challenge_fixture.h"
#include "tests/support/expected_errors.h"

namespace brinko {
namespace {

using CompanionTest = ChallengeTest;

TEST_F(CompanionTest, BannerHidesOnTimeAndNeverTakesANewMessageWithIt) {
  const Asset<AudioClip> clip = Congratulations::GetAudioClipTryAgain();
  const float seconds =
      UICompanionMessage::Instance().ShowMessageWithAudio("Mira", {clip, nullptr, clip}, true);
  // The null clip in the middle adds no time: two clips plus one second.
  EXPECT_FLOAT_EQ(seconds, 1 + 2 * clip->Length());
  EXPECT_EQ(UICompanionMessage::Instance().textMessage->text, "Mira.");
  // One and a half clips in, the second real clip should be playing, which shows that the null
  // entry did not end the sequence.
  driver.Wait(clip->Length() * 1.5f + 0.2f);
  EXPECT_TRUE(UICompanionMessage::Instance().GetAudioSeqSource()->IsPlaying());

  UICompanionMessage::Instance().ShowMessageWithAudio("¿Cuál es?", Asset<AudioClip>(), false);
  EXPECT_EQ(UICompanionMessage::Instance().textMessage->text, "¿Cuál es?");
  EXPECT_FALSE(UICompanionMessage::Instance().GetAudioSeqSource()->IsPlaying());
  // This is the whole time of the first message. Had its hiding still been pending, it would take
  // the new banner away during this wait.
  driver.Wait(seconds);
  EXPECT_TRUE(UICompanionMessage::Instance().IsDisplayed());

  UICompanionMessage::Instance().BeginHideMessage();
  driver.Wait(0.1f);
  // A message that comes while the banner is hiding has to bring it back to full scale and then
  // stay for its own second.
  UICompanionMessage::Instance().ShowMessage(1);
  driver.Wait(1.1f);
  EXPECT_TRUE(UICompanionMessage::Instance().IsDisplayed());
  EXPECT_EQ(UICompanionMessage::Instance().contRect->LocalScale().x, 1);
  driver.Wait(0.5f);
  EXPECT_FALSE(UICompanionMessage::Instance().IsDisplayed());
}

TEST_F(CompanionTest, ALineWhoseVoiceIsMissingStaysASecond) {
  const ExpectedErrors missing;
  EXPECT_EQ(UICompanionMessage::Instance().ShowMessageByID("no_such_line", VFS(), true), 1);
  EXPECT_FALSE(missing.messages.empty());
  EXPECT_TRUE(UICompanionMessage::Instance().IsDisplayed());
}

TEST_F(CompanionTest, WearsTheCameraCompanionsCostumeAndGreetsAtATap) {
  ChallengeController::Instance().companionIntelligence = "Interpersonal";
  auto& companion =
      Companion_In_Canvas::AddView(*Canvas::CreateOverlay("Canvas").object, {.w = 90, .h = 90});
  const auto wears = [&](const std::string& set) {
    return companion.object->FindDeep(set + "_head")->IsActiveSelf();
  };
  driver.Wait(0.1f);
  EXPECT_TRUE(wears("Oldman") && !wears("Normal"));
  companion.SetCompanionIntelligence("Beach");
  // Beach is worn together with the Normal head, while Oldman replaces it.
  EXPECT_TRUE(wears("Beach") && wears("Normal") && !wears("Oldman"));

  driver.Tap("Body");
  EXPECT_TRUE(companion.speakCompanion->IsSpeaking());
}

TEST_F(CompanionTest, ProposesTheSameActivityAfterManyMistakesAndGoesThere) {
  Open(kGame);
  // Two mistakes are enough for the results to propose the same game. No button is tapped
  // afterwards: the replay starts by itself. The second run has no mistakes, so the other activity
  // is proposed.
  driver.Tap("Wrong");
  driver.Tap("Wrong");
  PlayToResults();
  EXPECT_EQ(UIContinueChallenge::Shared().activityInfoSelected->slugActivity, kGame);
  driver.Until([] { return !ChallengeController::Instance().challengeFinished; }, "the replay");

  driver.UntilReady("Right");
  PlayToResults();
  EXPECT_EQ(UIContinueChallenge::Shared().activityInfoSelected->slugActivity, kCardless);

  Settings::SetInt(SettingKeys::CONTINUE_ACTIVITY_ACTIVED, 2);
  EXPECT_FALSE(UIContinueChallenge::DisplayModuleChallenge());
}

TEST_F(CompanionTest, AWorkbookProposesItsNextActivity) {
  const auto in = [](TQMODE book, std::string slug) {
    return ActivityInfo{.slugActivity = std::move(slug), .books = {book}};
  };
  AccessInfo catalogue;
  // The hubs are listed out of order on purpose. By orderInBook the book reads a, x, b, b, c; x
  // belongs to another book and is passed over, and the repeated b must lead on to c, not to
  // itself. After c it wraps round to a, and a slug outside the book leads to b, just as a does.
  catalogue.hubsVKT45 = {
      {.activities = {in(TQMODE::VKT45, "b"), in(TQMODE::VKT45, "c")}, .orderInBook = 2},
      {.activities = {in(TQMODE::VKT45, "a"), in(TQMODE::VKT56, "x"), in(TQMODE::VKT45, "b")},
       .orderInBook = 1}};
  AppModes::Instance().appType = APPTYPE::TQ;
  AppModes::Instance().tqMode = TQMODE::VKT45;
  const std::pair<const char*, const char*> steps[] = {
      {"a", "b"}, {"b", "c"}, {"c", "a"}, {"other", "b"}};
  for (const auto& [played, next] : steps) {
    EXPECT_EQ(NextActivity::Choose(catalogue, played, "LIN").value().slugActivity, next);
  }
  AppModes::Instance().tqMode = TQMODE::DXQ1;
  EXPECT_FALSE(NextActivity::Choose(catalogue, "a", "LIN"));
}

TEST_F(CompanionTest, APreschoolBookLeadsThroughThePlacesThatItsActivitiesName) {
  // Registered out of order, with places that mirror each other: DXQ2 reads A (0), B (4), C (7),
  // while KVY1 reads C (-7), B (-4), A (0). Zero and negative places count like any other.
  for (const auto& [slug, place] :
       {std::pair{"MUS_Path_C", 7}, std::pair{"MUS_Path_A", 0}, std::pair{"MUS_Path_B", 4}}) {
    Activities::Register(
        {.slug = slug, .preschoolPaths = {{TQMODE::DXQ2, place}, {TQMODE::KVY1, -place}}});
  }
  AppModes::Instance().appType = APPTYPE::TQ;
  const auto next = [](std::string_view played) {
    return NextActivity::Choose(AccessInfo::Instance(), played, "MUS").value().slugActivity;
  };
  AppModes::Instance().tqMode = TQMODE::DXQ2;
  EXPECT_TRUE(NextActivity::IsOffered());
  EXPECT_EQ(next("MUS_Path_A"), "MUS_Path_B");
  EXPECT_EQ(next("MUS_Path_C"), "MUS_Path_A");
  // A game with no place in the book leads to the second activity, as the first one does.
  EXPECT_EQ(next(kGame), "MUS_Path_B");
  AppModes::Instance().tqMode = TQMODE::KVY1;
  EXPECT_EQ(next("MUS_Path_C"), "MUS_Path_B");
  AppModes::Instance().tqMode = TQMODE::DXQ1;
  EXPECT_FALSE(NextActivity::Choose(AccessInfo::Instance(), "MUS_Path_A", "MUS"));
}

TEST_F(CompanionTest, AnExplanationGreetsFirstWhereTheEntrySaysSo) {
  Activities::Register({.slug = "MUS_Greets", .greeting = true});
  // These have no instruction of their own.
  const ExpectedErrors missing;
  ChallengeController& controller = ChallengeController::Instance();
  const auto greets = [&](std::string_view slug) {
    // LinesToSay reads the activity from the controller, so this has to be set before the call.
    controller.currentAccessInfo = Activities::Find(slug)->Info();
    const std::vector<Asset<AudioClip>> lines = ChallengeExplanation::LinesToSay(controller);
    return !lines.empty() && lines.front()->Name() == "hello_i_need_your_help";
  };
  EXPECT_TRUE(greets("MUS_Greets"));
  EXPECT_FALSE(greets(kGame));
}

TEST_F(CompanionTest, AnExplanationWithoutItsAssetsStillLeadsToTheGame) {
  const ExpectedErrors missing;
  auto& start = Object::Create("Start").Add<LoadDebug>();
  start.challengePlayed = std::string("Challenge_") + kGame;
  start.loadTutorial = true;
  driver.UntilScene("Challenge_Explanation");
  // Even with nothing to say, the explanation should stay up for these seconds and only then open
  // the game.
  driver.Wait(2.5f);
  EXPECT_EQ(Scenes::Current(), "Challenge_Explanation");
  driver.UntilReady("Right");
}

}  // namespace
}  // namespace brinko
