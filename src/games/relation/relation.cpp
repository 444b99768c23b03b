#include "games/relation/relation.h"

#include <map>

#include "challenges/framework/activities.h"
#include "games/relation/bank_game.h"
#include "games/relation/table_game.h"

namespace brinko {
namespace {

/// The hubs of the workbook pages whose markers open these games.
const std::map<std::string_view, std::string_view> kWorkbookHubs = {
    {"LIN_VIS_Vowel_Initial_Relation_1", "ZUQ1_VIR1"},
    {"LIN_VIS_Vowel_Final_Relation_1", "ZUQ1_VFR1"},
    {"LIN_VIS_Vowel_Initial_Relation_2", "ZUQ2_VIR2"},
    {"LIN_VIS_Syllable_Medial_Relation_1", "ZUQ3_SMR1"}};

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
  std::vector<ActivityHub> hubs;
  if (const auto hub = kWorkbookHubs.find(settings.slug); hub != kWorkbookHubs.end())
    hubs.push_back({&AccessInfo::hubsTQ, std::string(hub->second)});
  Activities::Register({.slug = settings.slug,
                        .languages = settings.languages,
                        .build = build,
                        .cards = OneCard(settings.cardCode, questions),
                        .hubs = std::move(hubs)});
}

}  // namespace

void RegisterRelationGames() {
  for (const relation::BankRules& rules : relation::BankGames())
    Register<relation::BankGame>(rules);
  for (const relation::TableRules& rules : relation::TableGames())
    Register<relation::TableGame>(rules);
}

}  // namespace brinko
