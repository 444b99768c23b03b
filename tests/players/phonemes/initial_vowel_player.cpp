#include "games/phonemes/initial_vowel/initial_vowel.h"
#include "tools/drive/play/player.h"

namespace brinko::initial_vowel {
namespace {

/// Points of the letter a brush apart, row by row, each row the other way from the last.
std::vector<Vec2> LetterPath(const DrawInTexture& draw) {
  std::vector<Vec2> path;
  const int step = draw.brushSize;
  bool leftward = false;
  for (int y = step / 2; y < draw.height; y += step) {
    std::vector<Vec2> row;
    for (int x = step / 2; x < draw.width; x += step / 2) {
      if (draw.paintMask && draw.paintMask->Pixels()[y * draw.width + x].a > 0)
        row.emplace_back(draw.object->ToWorld(
            Vec3(x - draw.width / 2.0f + 0.5f, y - draw.height / 2.0f + 0.5f, 0)));
    }
    if (leftward) std::ranges::reverse(row);
    leftward = !leftward;
    path.insert(path.end(), row.begin(), row.end());
  }
  return path;
}

/// Paints the letter along its rows; a mistaken child lifts the finger after a few strokes first.
const drive::Player kPlayer({"LIN_KIN_Vocal_Initial_1", "LIN_KIN_Vocal_Initial_2",
                             "LIN_VIS_Vocal_Initial_1"},
                            [](drive::Play& play) {
                              const auto& game = play.Find<VowelPainting>();
                              if (!game.IsAsking() || game.blockInteraction) return;
                              const std::vector<Vec2> path = LetterPath(*game.draw);
                              if (path.empty()) return;
                              const bool stopsEarly =
                                  play.WantsMistake() && game.draw->GetFillingPercent() < 5;
                              const size_t strokes =
                                  stopsEarly ? std::min<size_t>(3, path.size()) : path.size();
                              play.driver.Press(path.front());
                              for (size_t i = 1; i < strokes && game.IsAsking(); ++i)
                                play.driver.MoveTo(path[i], 0.05f);
                              play.driver.Release();
                            });

}  // namespace
}  // namespace brinko::initial_vowel
