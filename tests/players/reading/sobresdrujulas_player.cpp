#include "challenges/kit/syllables/syl_word.h"
#include "games/reading/sobresdrujulas/sobresdrujulas.h"
#include "platform/input/input.h"
#include "platform/ui/input_field.h"
#include "platform/ui/queries.h"
#include "tools/drive/play/player.h"

namespace brinko::sobresdrujulas {
namespace {

/// Says whether the word is well written, underlines its accented syllable by dragging along under
/// it, or types it; a mistake says the other, underlines another syllable, or types it without its
/// accent.
const drive::Player kPlayer({"LIN_VIS_Identify_Sobresdrujulas_Words"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_Identify_Sobresdrujulas_Words>();
  if (!game.IsAsking()) return;
  const bool wrong = play.WantsMistake();
  switch (game.CurrentLevel()) {
    case 0:
      play.driver.Tap(game.current.correct != wrong ? "ButtonGood" : "ButtonBad");
      break;
    case 1: {
      const std::vector<Text> parts = SylWord(0, std::string(game.current.id), false).syllables;
      for (int i = 0; i < Count(parts); ++i) {
        if ((parts[i] != parts[i].StripAccents()) == wrong) continue;
        const Ref<Object> syllable = game.syllables->Find(fmt::format("{}", i));
        const Rect rect = Ui::ScreenRect(*syllable->Find("Track"));
        const float y = rect.Center().y;
        play.driver.DragAt({rect.min.x + 2, y}, {rect.Max().x + 4, y}, 0.5f);
        break;
      }
      break;
    }
    default: {
      const Text name = kit::WordGame::Name(game.current.id);
      play.driver.Tap(game.input->object);
      play.driver.PressKey(Key::End);
      for (int i = 0; i < 20; ++i)
        play.driver.PressKey(Key::Backspace);
      play.driver.Type((wrong ? name.StripAccents() : name).Utf8());
    }
  }
  play.driver.Wait(0.6f);
});

}  // namespace
}  // namespace brinko::sobresdrujulas
