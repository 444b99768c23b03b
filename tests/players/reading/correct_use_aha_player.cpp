#include "challenges/kit/dealer.h"
#include "challenges/widgets/keyboard/screen_keyboard.h"
#include "games/reading/correct_use_aha/correct_use_aha.h"
#include "platform/scene/find.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "tools/drive/play/player.h"

namespace brinko::correct_use_aha {
namespace {

using Game = Challenge_LIN_VIS_Correct_Use_AHA;

constexpr std::string_view kHand = "BrinkoCanvasHandHint";

/// The sentences whose picture and whose hand have had their screenshots.
struct Seen {
  std::string pictured;
  std::string hinted;
};

/// Drags the right word onto the sentence, or types it on the keys of the screen; for a mistake,
/// another word.
const drive::Player kPlayer({"LIN_VIS_Correct_Use_AHA"}, [](drive::Play& play) {
  const Game& game = play.Find<Game>();
  Seen& seen = play.Remember<Seen>();
  if (game.uiImageOfContainer->IsActive() && seen.pictured != game.current.id) {
    seen.pictured = std::string(game.current.id);
    play.driver.Moment("picture");
  }
  if (!game.IsAsking()) return;
  if (!game.IsTyping()) {
    play.driver.Drag(play.Choose(game.tiles->Dealt(), std::string(game.current.correct)),
                     game.uiPhrase->object->Parent());
    play.driver.Wait(0.6f);
    return;
  }
  // The hand shows where the keys type, as a child who listens to the instruction sees.
  if (seen.hinted != game.current.id) {
    seen.hinted = std::string(game.current.id);
    if (play.driver.WaitFor([] { return static_cast<bool>(FindObject(kHand)); }, 10)) {
      play.driver.Wait(1);
      play.driver.Moment("hint");
    }
  }
  // What an earlier try left is erased first.
  for (int left = game.uiInput->GetText().Length(); left > 0; --left) {
    play.driver.Tap(game.keyboard->Key(ScreenKeyboard::kErase));
  }
  const Text answer = game.current.GetAHA();
  const Text typed = play.WantsMistake() ? answer.Substring(0, answer.Length() - 1) + "x" : answer;
  for (const std::string& key : ScreenKeyboard::KeysFor(typed)) {
    play.driver.Tap(game.keyboard->Key(key));
  }
  play.driver.Wait(0.6f);
});

}  // namespace
}  // namespace brinko::correct_use_aha
