#include "challenges/kit/dealer.h"
#include "games/agreement/adjective_tale/adjective_tale.h"
#include "platform/ui/input_field.h"
#include "tools/drive/play/player.h"

namespace brinko::adjective_tale {
namespace {

/// Drags an adjective onto the card of its character, or onto the other card for a mistake; then
/// chooses a character, writes a description, a mistake being one word short, and saves it.
const drive::Player kPlayer({"LIN_VIS_Qualifying_Adjective_1"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_Qualifying_Adjective_1>();
  if (!game.IsAsking()) return;
  if (game.CurrentLevel() == 0) {
    const bool right = !play.WantsMistake();
    for (const Ref<Object>& option : game.options->Dealt()) {
      for (const Ref<Object>& card : game.cards->Dealt()) {
        const auto character =
            std::ranges::find(game.taleCharacters, card->name, &TaleCharacter::id);
        if ((std::ranges::count(character->adjectives, option->name) > 0) != right) continue;
        play.driver.Drag(option, card);
        play.driver.Wait(0.6f);
        return;
      }
    }
    return;
  }
  const bool second = game.CurrentLevel() == 1;
  if (second && game.characterButtons->object->IsActive()) {
    play.driver.Tap(game.characterButtons->Dealt().front());
    play.driver.Wait(0.5f);
    return;
  }
  const Ref<InputField>& field = second ? game.s2_textInput : game.s3_textInput;
  const Ref<Object>& confirm = second ? game.s2_confirmButton : game.s3_confirmButton;
  const ButtonState state = second ? game.phase2_buttonState : game.phase3_buttonState;
  if (state == ButtonState::NotReady) {
    const bool mistake = play.WantsMistake() && field->GetText().IsEmpty();
    play.driver.Tap(field->object);
    play.driver.Type(second ? (mistake ? "Es muy bonito" : "Es grande y muy peludo")
                            : "El lobo del cuento es grande, peludo y muy feroz");
  }
  play.driver.Tap(confirm);
  play.driver.Wait(0.5f);
});

}  // namespace
}  // namespace brinko::adjective_tale
