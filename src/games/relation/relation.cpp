/*
 * Turns the rules of a bank or table game into a registered activity. Both kinds pass through one
 * template, which differs in the game class it adds to the board, and their rules are also listed
 * by address for the accessors.
 */
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "games/relation/bank_game.h"
#include "games/relation/table_game.h"

namespace brinko::relation {
namespace {

template <class Game, class Rules>
void Register(const Rules& rules) {
  const Settings& settings = rules.settings;
  // The rules are captured by reference and read when the scene is built, long after this function
  // may have returned, so a temporary must not be passed in.
  const auto build = [&rules](Scene& scene) {
    const kit::Board board(scene, rules.settings.backdrop);
    Game& game = board.Add<Game>();
    game.rules = &rules;
    game.acSlug = FindCard(rules.settings.slug, "UAC_" + rules.settings.cardCode);
    game.optionsPerLevel = rules.settings.optionsPerLevel;
    game.Build(board);
  };
  // The card counts one question for each pair on the boards: levels of 2, 3 and 4 pairs make 9.
  int questions = 0;
  for (const int pairs : settings.optionsPerLevel)
    questions += pairs;
  std::vector<ActivityHub> hubs;
  if (!settings.hub.empty()) hubs.push_back({CatalogueList::hubsTQ, settings.hub});
  Activities::Register({.slug = settings.slug,
                        .languages = settings.languages,
                        .build = build,
                        .cards = OneCard(settings.cardCode, questions),
                        .hubs = std::move(hubs)});
}

// A local static is built on first use, so a registration that runs before this file's own globals
// are set up still finds a ready list.
std::vector<const BankRules*>& Banks() {
  static std::vector<const BankRules*> banks;
  return banks;
}

std::vector<const TableRules*>& Tables() {
  static std::vector<const TableRules*> tables;
  return tables;
}

}  // namespace

void RegisterBank(const BankRules& rules) {
  Banks().push_back(&rules);
  Register<BankGame>(rules);
}

void RegisterTable(const TableRules& rules) {
  Tables().push_back(&rules);
  Register<TableGame>(rules);
}

const std::vector<const BankRules*>& BankGames() {
  return Banks();
}

const std::vector<const TableRules*>& TableGames() {
  return Tables();
}

}  // namespace brinko::relation
