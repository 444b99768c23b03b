#include "games/relation/relation.h"

#include "challenges/framework/activities.h"
#include "games/relation/bank_game.h"
#include "games/relation/table_game.h"

namespace brinko {
namespace {

template <class Game, class Rules>
void Register(const Rules& rules) {
  const relation::Settings& settings = rules.settings;
  const auto build = [&rules](Scene& scene) {
    const kit::Board board(scene, rules.settings.backdrop);
    Game& game = board.Add<Game>();
    game.rules = &rules;
    game.acSlug = "UAC_" + rules.settings.cardCode;
    game.optionsPerLevel = rules.settings.optionsPerLevel;
    game.Build(board);
  };
  int questions = 0;
  for (const int pairs : settings.optionsPerLevel)
    questions += pairs;
  Activities::Register({.slug = settings.slug,
                        .languages = {LANGUAGE::ES},
                        .build = build,
                        .cards = OneCard(settings.cardCode, questions)});
}

}  // namespace

void RegisterRelationGames() {
  for (const relation::BankRules& rules : relation::BankGames())
    Register<relation::BankGame>(rules);
  for (const relation::TableRules& rules : relation::TableGames())
    Register<relation::TableGame>(rules);
}

}  // namespace brinko
