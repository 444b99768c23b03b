#include "challenges/kit/dealer.h"
#include "games/space_time/sides_vertices/shape_builder.h"
#include "games/space_time/sides_vertices/sides_vertices.h"
#include "tools/drive/play/player.h"

namespace brinko::space_time {
namespace {

using Game = Challenge_MAT_VIS_Sides_Vertices_Figures;

/// The pieces still in their zone.
std::vector<Ref<Object>> InZone(const kit::Dealer& zone) {
  std::vector<Ref<Object>> pieces;
  for (const Ref<Object>& piece : zone.Dealt()) {
    if (piece->IsActiveSelf()) pieces.push_back(piece);
  }
  return pieces;
}

/// Drags the piece that fits the first empty side or corner there, or the figure described onto
/// its sentence; a mistake is a decoy side, a corner already placed, or another figure.
const drive::Player kPlayer({"MAT_VIS_Sides_Vertices_Figures"}, [](drive::Play& play) {
  const Game& game = play.Find<Game>();
  if (!game.IsAsking()) return;
  const DynamicGeometricShapeChallenge& figure = *game.ShapeChallenge;
  switch (game.CurrentLevel()) {
    case 0: {
      const Ref<Object> side = figure.GetHint();
      if (!side) return;
      play.driver.Drag(play.Choose(InZone(*game.SidesDragZone), side->name), side);
      break;
    }
    case 1: {
      const Ref<Object> vertex = figure.GetHint();
      if (!vertex) return;
      Ref<Object> target = vertex;
      for (const Ref<Object>& placed : figure.VerticesTr) {
        if (figure.IsTrReady(*placed) && play.WantsMistake()) {
          target = placed;
          break;
        }
      }
      play.driver.Drag(InZone(*game.VerticesDragZone).front(), target);
      break;
    }
    default: {
      std::vector<Ref<Object>> pictures;
      for (const Ref<Object>& holder : game.ShapesDragZone->Dealt()) {
        pictures.push_back(holder->Child(1));
      }
      play.driver.Drag(play.Choose(pictures, game._currentQuestion.Correct), game.DropZone);
    }
  }
});

}  // namespace
}  // namespace brinko::space_time
