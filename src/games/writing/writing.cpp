/*
 * Registers the writing activities from one table: all of them share a scene and its settings, and
 * each row adds its slug, category, languages, paths and hubs. The category picks the reward cards
 * when the row is registered, while the explanation files are chosen later, when the activity's
 * prepare function runs, because they depend on the current mode as well as the slug.
 */
#include "challenges/kit/session.h"
#include "challenges/kit/variants.h"
#include "core/app_modes.h"
#include "games/writing/challenge_c2.h"
#include "games/writing/scene.h"

namespace brinko {
namespace {

std::vector<UniqueCardRow> Rows(std::string_view prefix, const std::vector<std::string>& items) {
  std::vector<UniqueCardRow> rows;
  for (const std::string& item : items)
    rows.push_back({std::string(prefix) + item, 1});
  return rows;
}

CardRows LetterCards(std::string_view prefix) {
  // The general card swaps the first four characters of the prefix for CAC_. The prefix must have
  // at least four, since substr throws beyond the end. NN is also the spelling that ItemName gives
  // to Ñ.
  return {.general = "CAC_" + std::string(prefix.substr(4)),
          .unique = Rows(prefix, Challenge_C2::Alphabet("NN"))};
}

CardRows NumberCards() {
  std::vector<UniqueCardRow> rows = Rows(Challenge_C2::ID_N, Challenge_C2::Numbers(0, 20));
  // The list made by the lambda lasts only until Rows returns, which is enough because Rows copies
  // each name into its own rows.
  for (const UniqueCardRow& row : Rows(Challenge_C2::ID_L3, [] {
         std::vector<std::string> kvy3 = Challenge_C2::Numbers(0, 9);
         for (const std::string& n : Challenge_C2::Numbers(90, 99))
           kvy3.push_back(n);
         return kvy3;
       }())) {
    rows.push_back(row);
  }
  return {.general = "CAC_WNT", .unique = rows};
}

/// The explanation of the letters, numbers and shapes, which the activities of each share.
void SetChallengTwoType(std::string_view slug) {
  // Letters keep this default, in the script activities too. For numbers the mode decides, not the
  // slug: outside the KVY3 book, KIN_MAT_2_Numbers is explained by SE_KIN_MAT_1_Numbers_Step and
  // CE_KIN_MAT_1_Numbers.
  std::string name = "KIN_LIN_1";
  if (Challenge_C2::WritesNumbers(slug)) {
    name = AppModes::IsBook(TQMODE::KVY3) ? "KIN_MAT_2_Numbers" : "KIN_MAT_1_Numbers";
  } else if (Challenge_C2::WritesShapes(slug)) {
    name = "KIN_MAT_2_Shapes";
  }
  ChallengeSession::SetNameFiles("SE_" + name + "_Step", "CE_" + name);
}

void Register() {
  struct Entry {
    const char* slug;
    CATEGORY_ACTIVITY category;
    std::vector<LANGUAGE> languages;
    // Rows that stop after the languages leave this list and the hubs empty, so they are given no
    // path or hub.
    std::vector<PathPlace> preschoolPaths;
    std::vector<std::string> hubs;
  };
  const std::vector<LANGUAGE> all{LANGUAGE::ES, LANGUAGE::EN, LANGUAGE::PT};
  const Entry entries[] = {
      {"KIN_LIN_1_Uppercase",
       CATEGORY_ACTIVITY::UPPER,
       all,
       {{TQMODE::DXQ1, 1}, {TQMODE::DXQ2, 2}},
       {"TracingUpLow"}},
      {"KIN_LIN_2_Lowercase",
       CATEGORY_ACTIVITY::LOWER,
       all,
       {{TQMODE::DXQ1, 2}, {TQMODE::DXQ2, 3}},
       {"TracingUpLow"}},
      {"KIN_LIN_Script_Vocals_DXQ_Upper", CATEGORY_ACTIVITY::UPPER, all},
      {"KIN_LIN_Script_Vocals_DXQ_Lower", CATEGORY_ACTIVITY::LOWER, all},
      {"KIN_MAT_1_Numbers",
       CATEGORY_ACTIVITY::NUMBER,
       all,
       {{TQMODE::KVY1, 3}, {TQMODE::KVY2, 2}, {TQMODE::YWP3, 5}},
       {"NumbersShapes", "HubNumberDouble"}},
      {"KIN_MAT_2_Numbers", CATEGORY_ACTIVITY::NUMBER, all},
      {"KIN_MAT_2_Shapes",
       CATEGORY_ACTIVITY::SHAPE,
       all,
       {{TQMODE::KVY1, 2}, {TQMODE::KVY2, 1}, {TQMODE::YWP3, 4}},
       {"NumbersShapes", "TracingShapes", "TracingShapesYWP3"}},
  };
  kit::RegisterVariants(
      entries, &Entry::slug,
      {.intelligence = "KIN",
       .scene = "Challenge_C2",
       .build = writing::BuildWritingScene,
       .exitFinishes = true,
       .haveTutorial = true},
      [](const Entry& row, Activity& entry) {
        entry.languages = row.languages;
        // The function keeps its own copy of the slug because it outlives the table, which is
        // local to Register.
        entry.prepare = [slug = std::string(row.slug)] { SetChallengTwoType(slug); };
        // Shapes are the last branch rather than a test of their own, so a new category would get
        // the shape cards unless it is added here.
        entry.cards =
            row.category == CATEGORY_ACTIVITY::UPPER   ? LetterCards(Challenge_C2::ID_UL)
            : row.category == CATEGORY_ACTIVITY::LOWER ? LetterCards(Challenge_C2::ID_LL)
            : row.category == CATEGORY_ACTIVITY::NUMBER
                ? NumberCards()
                : CardRows{.general = "CAC_DFG",
                           .unique = Rows(Challenge_C2::ID_S, Challenge_C2::Numbers(1, 20))};
        entry.preschoolPaths = row.preschoolPaths;
        for (const std::string& hub : row.hubs)
          entry.hubs.push_back({CatalogueList::hubsTQ, hub});
        entry.category = row.category;
      });
}

}  // namespace

const Activities::Registration kRegistration(Register);

}  // namespace brinko
