/*
 * Plays a game of two phases: tapping words among the choices, then typing words into their
 * fields. Each turn makes at most one move, a tap or a whole typed word, and reads the phase and
 * the remaining work from the game, so nothing is remembered between turns.
 */
#include "games/reading/stress_words/choose_then_write.h"
#include "platform/input/input.h"
#include "platform/ui/input_field.h"
#include "tools/drive/play/player.h"

namespace brinko::stress_words {
namespace {

/// Touches a word of the kind, or one of another kind for a mistake; writes each chosen word, first
/// without its accents for a mistake.
const drive::Player kPlayer({"LIN_VIS_Identify_Esdrujulas_Words", "LIN_VIS_Identify_Serious_Words"},
                            [](drive::Play& play) {
                              const auto& game = play.Find<ChooseThenWrite>();
                              if (!game.IsAsking()) return;
                              if (!game.IsWriting()) {
                                std::vector<Ref<Object>> left;
                                for (const Ref<Object>& card : game.choices->Dealt()) {
                                  const Ref<ChallengeCard> choice = card->Get<ChallengeCard>();
                                  // Inactive cards and choices already done are left out, so that
                                  // no turn is spent on them.
                                  if (card->IsActive() && !choice->IsDone()) left.push_back(card);
                                }
                                // Asked once before the loop, so that the cards are all judged by
                                // the same answer.
                                const bool wrong = play.WantsMistake();
                                for (const Ref<Object>& card : left) {
                                  // Without a mistake, a target gives true != false and is tapped;
                                  // with one, a word of another kind gives false != true.
                                  if (game.IsTarget(card->name) != wrong) {
                                    play.driver.Tap(card);
                                    play.driver.Wait(0.5f);
                                    return;
                                  }
                                }
                                return;
                              }
                              for (const Ref<Object>& card : game.written->Dealt()) {
                                const kit::TypedWord& word = *card->Get<kit::TypedWord>();
                                // The first word not yet right is taken, so one typed wrongly is
                                // met again on a later turn.
                                if (word.IsRight()) continue;
                                const Text name = kit::WordGame::Name(word.Id());
                                play.driver.Tap(word.field->object);
                                // The field may still hold an earlier attempt. Backspace deletes
                                // what stands before the caret, so the caret goes to the end
                                // first; the 20 presses then clear up to 20 characters.
                                play.driver.PressKey(Key::End);
                                for (int i = 0; i < 20; ++i)
                                  play.driver.PressKey(Key::Backspace);
                                play.driver.Type(
                                    (play.WantsMistake() ? name.StripAccents() : name).Utf8());
                                play.driver.PressKey(Key::Enter);
                                play.driver.Wait(0.5f);
                                return;
                              }
                            });

}  // namespace
}  // namespace brinko::stress_words
