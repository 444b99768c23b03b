#include "tools/drive/play/runs.h"

#include <chrono>
#include <random>

#include "challenges/framework/activities.h"
#include "challenges/framework/challenge_controller.h"
#include "challenges/framework/challenge_signals.h"
#include "challenges/framework/ui_companion_message.h"
#include "core/child_files.h"
#include "core/childrens_controller.h"
#include "core/data_controller.h"
#include "platform/scene/find.h"
#include "platform/scene/time.h"
#include "platform/scene/tween.h"
#include "platform/ui/canvas_group.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::drive {
namespace {

constexpr int kFramesBetweenMoves = 6;
constexpr float kLongestPlay = 2400;
constexpr float kLongestIdle = 120;
constexpr int kFramesToSettle = 60;

/// Whether the banner or a group of the screen is still on its way in or out.
bool Settling() {
  const Ref<Object> banner = UICompanionMessage::Instance().contRect;
  if (banner && Tween::IsTweening(banner)) return true;
  return std::ranges::any_of(FindComponents<CanvasGroup>(), [](const Ref<CanvasGroup>& group) {
    return Tween::IsTweening(group->object);
  });
}

/// Follows a play: counts the answers, and saves the moments that matter.
class Spectator final : public Component {
 public:
  explicit Spectator(Driver& driver) : driver(&driver) {}

  int right = 0;
  int wrong = 0;
  float lastTouchAt = Time::Now();

  /// From the activity's own scene on: the road there, however long, is no idle player.
  void Watch() {
    lastTouchAt = Time::Now();
    ChallengeSignals::Instance().answered.Connect(*this, [this](bool correct) {
      ++(correct ? right : wrong);
      (correct ? boardIsNew : justErred) = true;
    });
    driver->touching.Connect(*this, [this] {
      lastTouchAt = Time::Now();
      if (ChallengeController::Instance().finishChallenge) return;
      const int now = ChallengeController::Instance().currentLevel + 1;
      if (std::exchange(level, now) != now || boardIsNew) {
        // The first touch often comes while the banner still pops in or shrinks away, or while
        // the board fades in: the picture waits, before the touch, until they have come to rest.
        for (int frame = 0; frame < kFramesToSettle && Settling(); ++frame)
          driver->Step();
        driver->Moment(fmt::format("level{}_board", level));
      }
      boardIsNew = false;
    });
  }

  void AfterMove() {
    if (std::exchange(justErred, false)) driver->Moment("wrong");
  }

 private:
  Driver* driver;
  int level = 0;
  bool boardIsNew = false;
  bool justErred = false;
};

void PlayToTheEnd(Play& play, Spectator& spectator) {
  const Move& move = Player::For(play.slug);
  AppDriver& driver = play.driver;
  EnterActivity(driver, play.slug);
  spectator.Watch();

  const ChallengeController& controller = ChallengeController::Instance();
  const float start = Time::Now();
  while (!controller.finishChallenge && !controller.challengeFinished) {
    if (Time::Now() - start > kLongestPlay) throw DriveError("the activity does not end");
    if (Time::Now() - spectator.lastTouchAt > kLongestIdle)
      throw DriveError("the player found no move to make");
    move(play);
    if (play.HasLeft()) return;
    driver.Step(kFramesBetweenMoves);
    spectator.AfterMove();
  }
  driver.Wait(2);
  driver.Moment("completed");
  driver.Until([&] { return controller.challengeFinished; }, "the results");
  driver.Wait(1);
  driver.Moment("results");
  ReturnToMain(driver);
}

void TouchAtRandom(Driver& driver, float seconds, uint64_t seed) {
  // Not the game's source of chance, so that the touches do not change the boards.
  std::mt19937_64 chance(seed);
  const auto share = [&] { return static_cast<float>(chance() % 1000) / 1000; };
  const auto pixel = [&] { return Screen::Size() * Vec2{share(), share()}; };
  const auto pixelThatStays = [&] {
    const std::vector<Ref<Object>> exits = FindSeen("ButtonExitChallenge");
    Vec2 at = pixel();
    while (!exits.empty() && SeenRect(*exits.front())->Contains(at)) {
      at = pixel();
    }
    return at;
  };
  for (const double end = Time::UnscaledNow() + seconds; Time::UnscaledNow() < end;) {
    const Vec2 at = pixelThatStays();
    const float kind = share();
    if (kind < 0.35f) {
      driver.DragAt(at, pixel(), share() / 2);
    } else {
      driver.TapAt(at);
      if (kind > 0.8f) driver.TapAt(at);
    }
    driver.Wait(share() / 5);
  }
}

/// Runs it, and gives the errors that were logged together with the one that ended it, if any.
std::vector<std::string> ErrorsOf(Driver& driver, bool& completed,
                                  const std::function<void()>& run) {
  std::string failure;
  try {
    run();
    completed = true;
  } catch (const std::exception& error) {
    failure = error.what();
    driver.Moment("stuck");
  }
  std::vector<std::string> errors = driver.Errors();
  if (!completed) errors.push_back(failure);
  return errors;
}

/// Whether the child's record of the activity keeps a progress, as a parent would see it.
bool Stored(const std::string& slug) {
  const Activity* activity = Activities::Find(slug);
  if (!activity || !ChildrensController::HasChildPlaying()) return false;
  IntelligenceData record = ChildFiles::ReadIntelligenceData(
      activity->intelligence, ChildrensController::ChildPlaying().id);
  const ChallengeData* data = record.GetChallengeData(slug);
  return data && data->progressChallenge > 0;
}

template <class Strings>
Json ListOf(const Strings& strings) {
  return Json::Array({strings.begin(), strings.end()});
}

}  // namespace

RunReport PlayActivity(AppDriver& driver, const std::string& slug, bool mistakes) {
  const auto start = std::chrono::steady_clock::now();
  Object& seat = Object::Create("Spectator");
  seat.KeepAcrossScenes();
  Spectator& spectator = seat.Add<Spectator>(driver);
  Play play(driver, slug, mistakes);
  bool finished = false;
  std::vector<std::string> errors =
      ErrorsOf(driver, finished, [&] { PlayToTheEnd(play, spectator); });
  seat.Destroy();
  const bool stored = finished && Stored(slug);
  // Only a play that reached its results showed the child stars; the record is the one that a
  // parent reads, which a school's app, syncing to its school, does not keep.
  if (finished && !play.HasLeft() && DataController::IsAParent()) {
    const Activity* activity = Activities::Find(slug);
    const bool recordsNothing = activity && activity->recordsNoAnswers;
    if (!stored && !recordsNothing) {
      errors.push_back("it showed its stars and the child's record of it kept nothing");
    } else if (stored && recordsNothing) {
      errors.push_back(
          "its entry says that it records no answers, yet the child's record keeps some");
    }
  }

  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
  return {Json::Object({{"slug", slug},
                        {"finished", finished},
                        {"right", spectator.right},
                        {"wrong", spectator.wrong},
                        {"stored", stored},
                        {"missing", ListOf(driver.Missing())},
                        {"errors", ListOf(errors)},
                        {"game_seconds", RoundToInt(Time::UnscaledNow())},
                        {"wall_seconds", std::round(wall.count() * 100) / 100}}),
          errors.empty() && driver.Missing().empty()};
}

RunReport Monkey(AppDriver& driver, const std::string& slug, float seconds) {
  bool returned = false;
  const std::vector<std::string> errors = ErrorsOf(driver, returned, [&] {
    if (slug == "Main") {
      driver.UntilScene(slug);
    } else {
      EnterActivity(driver, slug);
    }
    TouchAtRandom(driver, seconds, driver.Options().driver.seed);
    driver.Moment("monkey");
    ReturnToMain(driver);
  });
  return {Json::Object({{"slug", slug},
                        {"returned", returned},
                        {"missing", ListOf(driver.Missing())},
                        {"errors", ListOf(errors)}}),
          errors.empty() && driver.Missing().empty()};
}

}  // namespace brinko::drive
