/*
 * Supplies the challenge tests with a tiny two-level game and a fixture that runs it in the real
 * framework. The fixture starts a local server, points storage and network at it, seeds a parent
 * account and registers two activities that share the game's scene. Tests open one by slug, tap
 * "Right" or "Wrong", and leave from the results. Each tap runs the game's answer coroutine, which
 * records the answer, moves the level bar, and on a win plays the level's closing animation.
 */
#pragma once

#include <gtest/gtest.h>

#include "backend/backend.h"
#include "challenges/framework/activities.h"
#include "challenges/framework/answers.h"
#include "challenges/framework/challenge.h"
#include "challenges/framework/challenge_controller.h"
#include "challenges/framework/framework.h"
#include "challenges/framework/hub_access_activities.h"
#include "challenges/kit/base_game.h"
#include "core/childrens_controller.h"
#include "core/complexity.h"
#include "core/data_controller.h"
#include "core/hosts.h"
#include "platform/model/model.h"
#include "platform/net/http.h"
#include "platform/scene/find.h"
#include "platform/storage/data_folder.h"
#include "shell/scene_flow.h"
#include "tests/support/temp_folder.h"
#include "theme/theme.h"
#include "tools/accounts/sample_accounts.h"
#include "tools/drive/driver/driver.h"

namespace brinko {

/// Two levels of one win, played with the buttons "Right" and "Wrong".
class TwoButtons final : public kit::BaseGame {
 public:
  static void Build(Scene& scene) {
    theme::AddBackdrop(scene, theme::Backdrop::Meadow);
    Object& page = *Canvas::CreateOverlay("Canvas").object;
    TwoButtons& game = page.Add<TwoButtons>();
    for (const bool right : {true, false}) {
      const char* name = right ? "Right" : "Wrong";
      theme::AddButton(page, name, name, {.y = right ? 0.6f : 0.4f, .w = 80, .h = 30})
          .button.onClick.Bind(game, &TwoButtons::Answer, right);
    }
  }

  void Start() override {
    complexity = Complexity::Moderate;
    BeginPlay(levels);
  }

 private:
  Task Answer(bool right) {
    // The same game serves an activity with a card and one with none; without cards the answer is
    // recorded under an empty card name.
    const bool hasCard = !Activities::Find(Slug())->cards.IsEmpty();
    Answers::SetOptionInCard("sum", right, hasCard ? "UAC_TWO" : "");
    if (!right) co_return;
    // With one win per level, the first right answer counts for level 0; once that level's
    // finishLevel is set, the next one counts for level 1.
    Level& level = levels[levels[0].finishLevel ? 1 : 0];
    // The bar has to move first: it counts the win that CheckIfWin then looks for.
    LevelBar().IncreaseLevelBar();
    if (!level.CheckIfWin()) co_return;
    level.ReviewDoneChallenge();
    co_await LevelCompletedAnimation(object->Get<Canvas>(), level.numLevel);
    if (!ChallengeController::Instance().finishChallenge) ChallengeController::ShowUICanvas();
  }

  Levels levels{1, 1};
};

/// A signed-in parent, a real local server, and bare scenes in place of the loader and the main
/// one.
class ChallengeTest : public testing::Test {
 protected:
  static constexpr const char* kGame = "MUS_Two_Buttons";
  static constexpr const char* kCardless = "MUS_No_Cards";

  explicit ChallengeTest(drive::DriverOptions options = {}) : driver(options) {
    // A static local is initialized once per process, so the first test constructed registers the
    // scenes and games and later ones skip it.
    [[maybe_unused]] static const bool registered = (Register(), true);
    DataFolder::Set(folder / "app");
    Hosts::UseServer(server.Url());
    Http::SetLockstep(true);
    Http::SetOnline(true);
    StartBackend();
    DataController::LoadData();
    SampleAccounts::SeedParent(server);
    // Those that a test registers go with it; the two games above stay for every test.
    registrations.emplace();
  }

  static void Register() {
    Model::EnableTemplates();
    RegisterChallengeFramework();
    Scenes::Register("Main", [](Scene&) {});
    Scenes::Register("Loader", [](Scene&) { Scenes::Load(SceneFlow::Instance().newScene); });
    Activity game{.slug = kGame,
                  .icon = "default",
                  .title = "ui_results_time",
                  .scene = "TwoButtons",
                  .build = TwoButtons::Build,
                  .cards = OneCard("TWO", 1)};
    Activities::Register(game);
    game.slug = kCardless;
    game.cards = {};
    Activities::Register(game);
  }

  void Open(std::string_view slug) {
    HubAccessActivities::OpenActivity(Activities::Find(slug)->Info());
    driver.UntilReady("Right");
  }

  // Expects a game with both levels still to play: one tap wins each.
  void PlayToResults() {
    driver.Tap("Right");
    driver.Tap("Right");
    driver.Until([] { return ChallengeController::Instance().challengeFinished; }, "the results");
  }

  void Leave(std::string_view button) {
    driver.Tap(button);
    driver.UntilScene("Main");
    driver.Wait(2);
  }

  static std::string ChildId() { return ChildrensController::ChildPlaying().id; }

  // Members are destroyed in reverse order, so these registrations outlive the driver, the server
  // and the folder. The folder also has to stand before the server, whose data folder lies inside
  // it.
  std::optional<Activities::ScopedRegistrations> registrations;
  TempFolder folder;
  LocalServer server{{.dataFolder = folder / "server", .cheapHashing = true}};
  drive::Driver driver;
};

}  // namespace brinko
