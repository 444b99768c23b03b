/*
 * Keeps the registry that maps an activity's slug to the move that plays it, and the state a
 * player carries between moves. Player constructors fill the registry, and AnswerOnce and
 * PlayUntil look a move up there and repeat it through the driver until their condition holds.
 */
#include "tools/drive/play/player.h"

#include <ostream>

#include "challenges/framework/answers.h"
#include "challenges/framework/challenge_controller.h"
#include "tools/drive/play/roads.h"

namespace brinko::drive {
namespace {

struct Entry {
  std::function<bool(const std::string&)> serves;
  Move move;
};

// A static inside a function is built on first use, so Player constants in other source files can
// register during start-up in whatever order they are built. A deque keeps references to its
// elements valid when it grows at either end, and For hands such references out.
std::deque<Entry>& Entries() {
  static std::deque<Entry> entries;
  return entries;
}

}  // namespace

Play::Play(AppDriver& driver, std::string slug, bool mistakes)
    : driver(driver), slug(std::move(slug)), mistakes(mistakes) {}

bool Play::WantsMistake() {
  const int level = ChallengeController::Instance().currentLevel;
  // Asking spends the mistake. On level 0 the stored -1 gives true and becomes 0, so a second call
  // there gives false. Without mistakes the exchange never runs.
  return mistakes && std::exchange(lastMistakenLevel, level) != level;
}

bool Play::MistakeDue() const {
  return mistakes && lastMistakenLevel != ChallengeController::Instance().currentLevel;
}

Ref<Object> Play::Choose(const std::vector<Ref<Object>>& options, std::string_view rightName) {
  const auto isRight = [&](const Ref<Object>& option) { return option->name == rightName; };
  const auto wrong = std::ranges::find_if_not(options, isRight);
  // Looks for a wrong option before calling WantsMistake, so a board that offers none does not use
  // up the level's mistake.
  if (wrong != options.end() && WantsMistake()) return *wrong;
  const auto right = std::ranges::find_if(options, isRight);
  if (right == options.end()) throw DriveError(fmt::format("no option is \"{}\"", rightName));
  return *right;
}

std::ostream& operator<<(std::ostream& stream, const LoggedAnswer& answer) {
  return stream << fmt::format("{} {}: {} of {}", answer.card, answer.question, answer.successes,
                               answer.attempts);
}

std::vector<LoggedAnswer> AnswerOnce(Play& play) {
  EnterActivity(play.driver, play.slug);
  const Move& move = Player::For(play.slug);
  play.driver.Until(
      [&] {
        // Moves before it looks, so at least one move is made.
        move(play);
        return Answers::Instance().moduleSuccess > 0;
      },
      "a right answer");
  return LoggedAnswers();
}

void PlayUntil(Play& play, const std::function<bool()>& done, std::string_view what) {
  const Move& move = Player::For(play.slug);
  play.driver.Until(
      [&] {
        // Tests before moving, so no touch follows once `done` holds.
        if (done()) return true;
        move(play);
        return false;
      },
      what);
}

std::vector<LoggedAnswer> LoggedAnswers() {
  std::vector<LoggedAnswer> answers;
  for (const auto& card :
       ChallengeController::Instance().challengeInfoPlayed.challenge_attempt.options_data) {
    for (const auto& question : card.options) {
      answers.push_back({card.card_slug, question.name, question.attempts, question.success});
    }
  }
  return answers;
}

void Play::Leave() {
  driver.Moment("end");
  ReturnToMain(driver);
  // Set only after the main scene is reached; if the way back throws, HasLeft stays false.
  left = true;
}

Player::Player(const std::vector<std::string>& slugs, Move move) {
  // A player that names its activities goes before those that serve a whole kind.
  Entries().push_front(
      {[slugs](const std::string& slug) { return std::ranges::count(slugs, slug) > 0; },
       std::move(move)});
}

Player::Player(std::function<bool(const std::string&)> serves, Move move) {
  Entries().push_back({std::move(serves), std::move(move)});
}

const Move& Player::For(const std::string& slug) {
  // The first entry that serves the slug wins, so the order of registration decides between two
  // that both do.
  for (const Entry& entry : Entries()) {
    if (entry.serves(slug)) return entry.move;
  }
  throw DriveError("there is no player for " + slug);
}

}  // namespace brinko::drive
