/*
 * Answers from two tables: the registered card rows, flattened into a list of ids with counts, and
 * the fixed super cards, searched by slug.
 */
#include "challenges/cards/achievement_card_info.h"

#include <algorithm>

#include "backend/super_cards.h"
#include "challenges/cards/card_rows.h"
#include "platform/base/errors.h"

namespace brinko::AchievementCardInfo {

std::vector<CardCount> GetDiccionaryDataByChallenge(std::string_view slug) {
  const CardRows* rows = FindCardRows(slug);
  if (!rows) return {};
  // Direct participants alone count here: two composed cards and one unique card give 3, whatever
  // the composed ones hold.
  std::vector<CardCount> counts{{rows->general, Count(rows->composed) + Count(rows->unique)}};
  std::vector<UniqueCardRow> unique;
  for (const ComposedCardRow& part : rows->composed) {
    counts.push_back({part.id, Count(part.unique)});
    unique.insert(unique.end(), part.unique.begin(), part.unique.end());
  }
  // Unique cards inside composed ones come before those directly under the general card.
  unique.insert(unique.end(), rows->unique.begin(), rows->unique.end());
  for (const UniqueCardRow& row : unique) {
    counts.push_back({row.id, row.questions});
  }
  return counts;
}

std::optional<SACIndex> GetIndexSAC(std::string_view id) {
  const SuperCard* card = std::ranges::find(kSuperCards, id, &SuperCard::slug);
  if (card == std::end(kSuperCards)) return std::nullopt;
  SACIndex index{.slug = std::string(id)};
  for (const std::string_view challenge : card->challenges) {
    // Empty slots in the row are not challenges.
    if (!challenge.empty()) index.challenges.emplace_back(challenge);
  }
  return index;
}

}  // namespace brinko::AchievementCardInfo
