/*
 * Answers by question id: the objects behind the game's cards are collected, and Choose picks the
 * one to tap with the current questionId as key.
 */
#include "games/reading/riddle/riddle.h"
#include "tools/drive/play/player.h"

namespace brinko::riddle {
namespace {

const drive::Player kPlayer({"LIN_VIS_Riddle_1"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_Riddle_1>();
  if (!game.IsAsking()) return;
  std::vector<Ref<Object>> cards;
  for (const Ref<ChallengeCard>& card : game.cards->Cards())
    cards.push_back(card->object);
  play.driver.Tap(play.Choose(cards, game.current.questionId));
  play.driver.Wait(0.3f);
});

}  // namespace
}  // namespace brinko::riddle
