#include <gmock/gmock.h>

#include <functional>
#include <set>

#include "games/grammar/conjunctions/conjunctions.h"
#include "games/grammar/subject_predicate/subject_predicate.h"
#include "games/grammar/verbs/verb_tenses.h"
#include "games/grammar/verbs/verb_time.h"
#include "platform/scene/find.h"
#include "tools/drive/play/runs.h"

namespace brinko {
namespace {

/// Notes, frame by frame, the rows of the board on screen.
class RowWatcher final : public Component {
 public:
  std::function<std::vector<std::string>()> rowsOnScreen;
  std::set<std::string> met;

  void LateUpdate() override {
    for (std::string& row : rowsOnScreen())
      met.insert(std::move(row));
  }
};

struct Case {
  std::string slug;
  std::function<std::vector<std::string>()> rowsOnScreen;
  std::function<std::set<std::string>()> allRows;
};

/// The rows of the board of the game on screen, while it asks.
template <class Game, class Rows>
std::function<std::vector<std::string>()> OnScreen(Rows rows) {
  return [rows] {
    const Ref<Game> game = FindComponent<Game>();
    return game && game->IsAsking() ? rows(*game) : std::vector<std::string>{};
  };
}

/// The ids of all the rows of a table.
template <class Table, class Id>
std::function<std::set<std::string>()> AllOf(Table table, Id id) {
  return [table, id] {
    std::set<std::string> all;
    for (const auto& row : table())
      all.insert(id(row));
    return all;
  };
}

std::vector<Case> Cases() {
  using namespace conjunctions;
  using namespace subject_predicate;
  using namespace verbs;
  return {
      {"LIN_VIS_Identify_Conjunctions",
       OnScreen<Challenge_LIN_VIS_Identify_Conjunctions>(
           [](const auto& game) { return std::vector{game.current.picture}; }),
       AllOf(Sentences, [](const WordConjunction& row) { return row.picture; })},
      {"LIN_VIS_Identify_Subject_Predicate",
       OnScreen<Challenge_LIN_VIS_Identify_Subject_Predicate>([](const auto& game) {
         std::vector<std::string> ids;
         for (const SubjectPredicateWord& row : game.wordsInGame)
           ids.push_back(row.id);
         return ids;
       }),
       AllOf(Phrases, [](const SubjectPredicateWord& row) { return row.id; })},
      {"LIN_VIS_Identify_Verb_Time",
       OnScreen<Challenge_LIN_VIS_Identify_Verb_Time>(
           [](const auto& game) { return std::vector{game.current.id}; }),
       AllOf(TimeItems, [](const VerbItem& row) { return row.id; })},
      {"LIN_VIS_Identify_Verb_Tenses_1",
       OnScreen<Challenge_LIN_VIS_Identify_Verb_Tenses_1>([](const auto& game) {
         const std::vector<std::string>& words = game.currentPhrase.words;
         return words.empty() ? std::vector<std::string>{} : std::vector{words[0]};
       }),
       AllOf(TensePhrases, [](const PhraseTenses& row) { return row.words[0]; })},
  };
}

using RowsMet = testing::TestWithParam<const char*>;

// These games keep no card for each row, so what the child meets is watched on the board: over a
// few plays every row of their tables comes up, in each language of theirs.
TEST_P(RowsMet, OverAFewSeedsThePlayerMeetsEveryRow) {
  for (const Case& each : Cases()) {
    SCOPED_TRACE(each.slug);
    std::set<std::string> met;
    for (unsigned seed = 1; seed <= 10; ++seed) {
      drive::AppDriver driver({.driver = {.seed = seed}, .language = GetParam()});
      Object& seat = Object::Create("RowWatcher");
      seat.KeepAcrossScenes();
      RowWatcher& watcher = seat.Add<RowWatcher>();
      watcher.rowsOnScreen = each.rowsOnScreen;
      ASSERT_TRUE(drive::PlayActivity(driver, each.slug, false).succeeded);
      met.merge(watcher.met);
      seat.Destroy();
    }
    EXPECT_EQ(met, each.allRows());
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, RowsMet, testing::Values("ES", "EN", "PT"));

}  // namespace
}  // namespace brinko
