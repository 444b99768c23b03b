#pragma once

#include "challenges/cards/card_rows.h"
#include "challenges/kit/turn_game.h"
#include "platform/base/text.h"

namespace brinko {

class CircleHandle;
class JoinLine;

namespace kit {
class Board;
}  // namespace kit

/// The base of the games in which a child joins each handle of one column to its partner in the
/// other. A game's manifest gives the activity text "<slug>_i0", spoken as "i0", and for an intro
/// "<slug>_intro", spoken as "intro_clip".
class RelationActivityChallengeBase : public kit::TurnGame {
 public:
  struct Side {
    std::string optionId;
    Text text;
    Asset<Sprite> picture;
    kit::Clip clip;
    /// The card's own, for a text alone.
    Color color = kWhite;
  };
  struct Pair {
    /// No two pairs of a board share it.
    std::string id;
    Side left;
    Side right;
  };

  /// The pairs on a board of each level.
  std::vector<int> optionsPerLevel;
  /// The boards of a level.
  int levelDivider = 1;
  UniqueCard acSlug;
  /// Whether an answer counts on both handles' ids, or only on the first one's.
  bool saveMachRelation = true;
  bool hasIntro = false;
  bool hintFromRight = false;
  /// No level overlay between levels.
  bool singleLevel = false;
  /// Takes the place of the results at the end, after the overlay of the level just won, or of
  /// the first level when there is only one.
  std::function<void()> callbackOnFinish;

  Ref<JoinLine> joinLine;
  std::vector<Ref<CircleHandle>> handles;

  /// A band at the top of the board's area, for headings over the columns, which the cards keep
  /// clear of. Set it before `Build`.
  float headingsHeight = 0;

  /// Adds the columns to the board's area.
  void Build(const kit::Board& scene);
  CircleHandle& PartnerOf(const CircleHandle& handle) const;
  static std::string BuildOptionId(const std::string& a, const std::string& b);

 protected:
  /// The left column keeps this order, and the right one is shuffled.
  virtual std::vector<Pair> GenerateObjects(int numOptions) = 0;
  void Prepare() override;
  Task CelebrateLevel(bool last) override;

 private:
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;
  void AddHandle(const Pair& pair, bool right, int row, int rows);
  Task Evaluate(Ref<CircleHandle> start, Ref<CircleHandle> end);
  float Announce(std::string_view textSuffix, std::string_view clip);

  Ref<Object> columns;
  int optionsLeft = 0;
};

}  // namespace brinko
