#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/find.h"
#include "tools/drive/app_driver.h"

namespace brinko::drive {

/// What a player has to hand while an activity is open.
class Play final {
 public:
  Play(AppDriver& driver, std::string slug, bool mistakes);

  AppDriver& driver;
  const std::string slug;

  /// The running game, to read the answer from. Never call it: touch the screen.
  template <class Game>
  const Game& Find() {
    if (!game.As<Game>()) {
      driver.Until([] { return static_cast<bool>(FindComponent<Game>()); }, "the game");
      game = FindComponent<Game>();
    }
    return *game.As<Game>();
  }

  /// Whether this move should be a wrong one: with mistakes on, once in each level.
  bool WantsMistake();
  /// Whether this level's mistake is still to be made, without spending it: for a player that
  /// waits for a wrong move to be there to make.
  bool MistakeDue() const;
  /// Whether this is a play with mistakes: one without never touches a wrong answer.
  bool Mistaken() const { return mistakes; }
  /// The option of that name, or another one when a mistake is wanted.
  Ref<Object> Choose(const std::vector<Ref<Object>>& options, std::string_view rightName);
  /// Closes an open-ended activity by its exit button, which counts as finishing it.
  void Leave();
  bool HasLeft() const { return left; }

  /// What the player remembers from one move to the next; it starts as `Memory{}`.
  template <class Memory>
  Memory& Remember() {
    if (!memory.has_value()) memory = Memory{};
    return std::any_cast<Memory&>(memory);
  }

 private:
  bool mistakes;
  int lastMistakenLevel = -1;
  bool left = false;
  Ref<Component> game;
  std::any memory;
};

/// An answer as the attempt's log has it.
struct LoggedAnswer {
  std::string card;
  std::string question;
  int attempts = 0;
  int successes = 0;
  bool operator==(const LoggedAnswer&) const = default;
};
std::ostream& operator<<(std::ostream& stream, const LoggedAnswer& answer);

/// For a test of what a game records: lets its player answer, with a mistake first where it can
/// make one, until one answer is right. The activity stays open.
std::vector<LoggedAnswer> AnswerOnce(Play& play);
/// What the open activity's attempt has recorded so far.
std::vector<LoggedAnswer> LoggedAnswers();
/// Lets the open activity's player make its moves until `done`.
void PlayUntil(Play& play, const std::function<bool()>& done, std::string_view what);

/// Makes one move, or none when the board is not ready. It is called again and again, a few frames
/// apart, until the last level is won.
using Move = std::function<void(Play&)>;

/// A constant of this type, in a file under tests/players, gives activities their player.
struct Player {
  Player(const std::vector<std::string>& slugs, Move move);
  /// For all the activities that play in scenes made of the same parts.
  Player(std::function<bool(const std::string& slug)> serves, Move move);

  /// Throws when the activity has none.
  static const Move& For(const std::string& slug);
};

/// For a `Player` of a game of several activities: whether a row of its variants, read when asked,
/// is that activity.
///
///     const drive::Player kPlayer(drive::RowsOf(Variants, &Variant::slug), Move);
template <class Rows, class SlugOf>
std::function<bool(const std::string& slug)> RowsOf(Rows (*rows)(), SlugOf slugOf) {
  return [rows, slugOf](const std::string& slug) {
    return std::ranges::any_of(rows(), [&](const auto& row) {
      return std::string_view(std::invoke(slugOf, row)) == slug;
    });
  };
}

}  // namespace brinko::drive
