/*
 * Plays two picture quizzes that share the kit::PictureQuiz class, with at most one tap per call:
 * the next button while the quiz waits for it, otherwise a card.
 */
#include "challenges/kit/picture_quiz.h"
#include "tools/drive/play/player.h"

namespace brinko::music {
namespace {

const drive::Player kPlayer({"VIS_KIN_Identify_Patterns_1", "VIS_KIN_Identify_Volumes_1"},
                            [](drive::Play& play) {
                              const auto& game = play.Find<kit::PictureQuiz>();
                              if (game.IsWaitingForNext()) return play.driver.Tap(game.nextButton);
                              if (!game.IsAsking()) return;
                              const bool right = !play.WantsMistake();
                              // The first card that is not done and is as right or wrong as wanted
                              // gets the tap; the return keeps it to one.
                              for (const Ref<ChallengeCard>& card : game.cards->Cards()) {
                                if (card->IsCorrect() == right && !card->IsDone())
                                  return play.driver.Tap(card->object);
                              }
                            });

}  // namespace
}  // namespace brinko::music
