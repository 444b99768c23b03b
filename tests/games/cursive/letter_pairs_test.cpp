/*
 * Derives the card ids of five letter-pair activities from their slugs and holds them against the
 * card rows registered for each. GridLetters turns a slug into letters, Pairs turns those into the
 * options on offer, and CardPrefix with the option in capitals makes the id.
 */
#include "games/cursive/letter_pairs/letter_pairs.h"

#include <gmock/gmock.h>

#include "challenges/framework/activities.h"
#include "challenges/framework/challenge_controller.h"
#include "challenges/framework/hub_access_activities.h"
#include "core/app_modes.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::cursive {
namespace {

using Pairs = Challenge_KIN_LIN_Cursive_Letters_Pair;

TEST(LetterPairs, EachSetOffersBothFormsOfItsLettersOnCardsThatItsRowsName) {
  const drive::AppDriver driver;
  const struct {
    const char* slug;
    size_t cards;
    std::vector<std::string> some;
  } cases[] = {
      {"KIN_LIN_Cursive_Letters_Pair_Vocals", 10, {"UAC_RRLVUA", "UAC_RRLVLA", "UAC_RRLVLU"}},
      {"KIN_LIN_Cursive_Letters_Pair_Consonants", 42, {"UAC_RRLCUNN", "UAC_RRLCLNN"}},
      {"KIN_LIN_Cursive_Letters_Pair_Consonants_2",
       18,
       {"UAC_RRLCU2LL", "UAC_RRLCL2LL", "UAC_RRLCL2CH"}},
      {"KIN_LIN_Cursive_Letters_Pair_DXQ3", 8, {"UAC_RSLCU3M", "UAC_RSLCL3V"}},
      {"KIN_LIN_Script_Letters_Pair_Consonants_DXQ3", 8, {"UAC_RSLCU3NM", "UAC_RSLCL3NN"}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.slug);
    const std::vector<std::string> options = Pairs::Pairs(Pairs::GridLetters(each.slug));
    ASSERT_EQ(options.size(), each.cards);
    // The comparison adds 1 only for the slug ending in "_2": that set offers "W" once, the others
    // not at all.
    EXPECT_EQ(std::ranges::count(options, "W"), 0u + (std::string(each.slug).ends_with("_2")));
    std::vector<std::string> ids;
    // "LL" and "ll" get the same ending, so only the prefix tells them apart: UAC_RRLCU2LL and
    // UAC_RRLCL2LL.
    for (const std::string& option : options)
      ids.push_back(Pairs::CardPrefix(each.slug, option) + Text(option).ToUpper().Utf8());
    for (const std::string& id : each.some)
      EXPECT_THAT(ids, testing::Contains(id));
    std::vector<std::string> rows;
    for (const UniqueCardRow& row : Activities::Find(each.slug)->cards.unique)
      rows.push_back(row.id);
    // Fails on a missing, a surplus or a repeated row alike, whatever the order.
    EXPECT_THAT(rows, testing::UnorderedElementsAreArray(ids));
  }
  EXPECT_THAT(Pairs::Pairs(Pairs::GridLetters("KIN_LIN_Cursive_Letters_Pair_Consonants_2")),
              testing::IsSupersetOf({"LL", "ll", "NN", "nn", "CH", "ch"}));
}

}  // namespace
}  // namespace brinko::cursive
