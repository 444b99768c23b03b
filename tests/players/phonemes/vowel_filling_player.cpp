/*
 * Alternates between two actions as the game's state asks: touching the vowel for the first blank
 * circle, and rubbing a circle that is waiting for paint. Painting is checked first, so no new
 * vowel is chosen while a circle is still to be filled.
 */
#include "games/phonemes/vowel_filling/vowel_filling.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/screen.h"
#include "tools/drive/play/player.h"

namespace brinko::vowel_filling {
namespace {

/// Rubs the circle back and forth across its middle until it is full.
void Rub(drive::Play& play, const Medial_Final_Filling_Letter& circle) {
  const Vec2 middle = play.driver.PointOn(circle.object);
  // Three tenths of the width to either side keeps the finger inside the circle: 100 pixels across
  // gives 30 each way from the middle.
  const float reach = 0.3f * circle.object->Rect().Width() * Screen::PixelsPerUnit();
  play.driver.Press(middle);
  for (int stroke = 0; stroke < 40 && !circle.complete; ++stroke)
    play.driver.MoveTo(middle + Vec2(stroke % 2 == 0 ? reach : -reach, 0), 0.1f);
  play.driver.Release();
}

const drive::Player kPlayer({"LIN_VIS_Vocal_Medial_Final_Filling_1"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_Vocal_Medial_Final_Filling_1>();
  if (!game.IsAsking()) return;
  if (game.paintMode && game.currentCircleToPaint >= 0) {
    Rub(play, *At(game.charsInGame, game.currentCircleToPaint));
    return;
  }
  const Ref<Medial_Final_Filling_Letter> blank = game.FirstBlank();
  if (!blank) return;
  std::vector<Ref<Object>> buttons;
  for (const Ref<Medial_Final_Filling_Vowel>& vowel : game.vowelsInGame)
    buttons.push_back(vowel->object);
  // The blank's letter is made plain and upper case to match the names of the vowel buttons.
  play.driver.Tap(play.Choose(buttons, Plain(blank->letter).ToUpper().Utf8()));
});

}  // namespace
}  // namespace brinko::vowel_filling
