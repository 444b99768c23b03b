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

template <class Game>
std::vector<std::string> OfGame(std::function<std::vector<std::string>(const Game&)> rows) {
  const Ref<Game> game = FindComponent<Game>();
  return game && game->IsAsking() ? rows(*game) : std::vector<std::string>{};
}

std::vector<Case> Cases() {
  return {
      {"LIN_VIS_Identify_Conjunctions",
       [] {
         return OfGame<conjunctions::Challenge_LIN_VIS_Identify_Conjunctions>(
             [](const auto& game) { return std::vector{game.current.picture}; });
       },
       [] {
         std::set<std::string> rows;
         for (const conjunctions::WordConjunction& row : conjunctions::Sentences())
           rows.insert(row.picture);
         return rows;
       }},
      {"LIN_VIS_Identify_Subject_Predicate",
       [] {
         return OfGame<subject_predicate::Challenge_LIN_VIS_Identify_Subject_Predicate>(
             [](const auto& game) {
               std::vector<std::string> rows;
               for (const subject_predicate::SubjectPredicateWord& row : game.wordsInGame)
                 rows.push_back(row.id);
               return rows;
             });
       },
       [] {
         std::set<std::string> rows;
         for (const subject_predicate::SubjectPredicateWord& row : subject_predicate::Phrases())
           rows.insert(row.id);
         return rows;
       }},
      {"LIN_VIS_Identify_Verb_Time",
       [] {
         return OfGame<verbs::Challenge_LIN_VIS_Identify_Verb_Time>(
             [](const auto& game) { return std::vector{game.current.id}; });
       },
       [] {
         std::set<std::string> rows;
         for (const verbs::VerbItem& row : verbs::TimeItems())
           rows.insert(row.id);
         return rows;
       }},
      {"LIN_VIS_Identify_Verb_Tenses_1",
       [] {
         return OfGame<verbs::Challenge_LIN_VIS_Identify_Verb_Tenses_1>([](const auto& game) {
           return game.currentPhrase.words.empty() ? std::vector<std::string>{}
                                                   : std::vector{game.currentPhrase.words[0]};
         });
       },
       [] {
         std::set<std::string> rows;
         for (const verbs::PhraseTenses& row : verbs::TensePhrases())
           rows.insert(row.words[0]);
         return rows;
       }},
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
