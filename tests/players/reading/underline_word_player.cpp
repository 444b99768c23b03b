#include "games/reading/underline_word/underline_word.h"
#include "platform/ui/queries.h"
#include "tools/drive/play/player.h"

namespace brinko::underline_word {
namespace {

/// Underlines the word with "ll", or another word for a mistake, dragging along under it.
const drive::Player kPlayer({"LIN_VIS_Underline_Word_1"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_Underline_Word_1>();
  if (!game.IsAsking()) return;
  Ref<Object> word = game.WordOf(game.current.word);
  if (play.WantsMistake())
    word =
        game.WordOf(game.current.phrase.front() == game.current.word ? game.current.phrase.back()
                                                                     : game.current.phrase.front());
  const Rect track = Ui::ScreenRect(*word->Find("Track"));
  const float y = track.Center().y;
  play.driver.DragAt({track.min.x + 2, y}, {track.Max().x + 6, y}, 0.5f);
  play.driver.Wait(1.2f);
});

}  // namespace
}  // namespace brinko::underline_word
