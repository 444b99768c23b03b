/*
 * Alternates between two steps, chosen by whether a 2D copy of a piece exists. Without one, and
 * while the game takes waste, the view is turned to the most central piece and it is tapped. With
 * one, the copy is dragged to a bin.
 */
#include "games/nature/recycling/recycle.h"
#include "tests/players/nature/look_around.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/player.h"

namespace brinko::NAT_KIN_1_Recycle {
namespace {

using Game = Challenge_NAT_KIN_1_Recycle;

/// The piece nearest the middle of the view.
Ref<Trash> InView(const Game& game) {
  Ref<Trash> best;
  // Below the lowest dot product of two unit vectors, -1, so even a piece straight behind the view
  // can be chosen.
  float most = -2;
  for (const Ref<Trash>& residue : game.residues) {
    if (!residue) continue;
    const float facing = glm::dot(Normalized(residue->object->Position() - game.main->Position()),
                                  game.main->Forward());
    if (facing > most) {
      most = facing;
      best = residue;
    }
  }
  return best;
}

void Pick(drive::Play& play, const Game& game) {
  const Ref<Trash> piece = InView(game);
  if (!piece) return;
  for (int drag = 0; drag < 8 && !drive::TouchPoint(*piece->object); ++drag)
    nature_players::TurnTowards(play.driver, *game.main, piece->object->Position(), {0.5f, 0.4f});
  // One last turn when eight were not enough; the tap below follows either way.
  if (!drive::TouchPoint(*piece->object))
    nature_players::TurnTowards(play.driver, *game.main, piece->object->Position(), {0.5f, 0.4f});
  play.driver.Moment(fmt::format("island{}", game.CurrentLevel() + 1));
  play.driver.Tap(piece->object);
}

void Sort(drive::Play& play, const Game& game) {
  const Trash2D& copy = *game.tr_2d;
  // The copy is left alone until it has arrived.
  if (!copy.in_place) return;
  const bool wrong = play.WantsMistake();
  const auto bin = std::ranges::find_if(game.cons, [&](const Ref<Container>& container) {
    // Without a mistake this finds the first bin of the copy's type; with one, the comparison
    // flips and it finds the first bin of another type.
    return (container->type == copy.type) != wrong;
  });
  play.driver.Moment(fmt::format("sort{}", game.CurrentLevel() + 1));
  play.driver.Drag(copy.object, (*bin)->object);
}

const drive::Player kPlayer({"NAT_KIN_1_Recycle"}, [](drive::Play& play) {
  const auto& game = play.Find<Game>();
  if (game.tr_2d) return Sort(play, game);
  if (game.TakesWaste()) Pick(play, game);
});

}  // namespace
}  // namespace brinko::NAT_KIN_1_Recycle
