/*
 * Works out the score of a super card from the child's cards, and keeps the art scores in the
 * settings, one entry for each pair of child and activity.
 */
#include "menus/parents/progress/progress_scores.h"

#include <ranges>

#include "challenges/cards/achievement_card.h"
#include "challenges/cards/achievement_card_info.h"
#include "core/palette.h"
#include "platform/storage/settings.h"

namespace brinko::ProgressScores {
namespace {

using namespace AchievementCardInfo;

std::string ArtKey(std::string_view childId, std::string_view slug) {
  return fmt::format("{}pro_device{}", slug, childId);
}

}  // namespace

std::string GetSACByActivity(std::string_view slug) {
  for (const std::string_view id : sacVKT) {
    const std::optional<SACIndex> card = GetIndexSAC(id);
    if (card && std::ranges::count(card->challenges, slug) > 0) return card->slug;
  }
  return "NOT_FOUND";
}

// Rows after the first of each challenge are counted if their id starts with U. With cards at 80
// and 40 and a third not found, the mean is 120 / 3 = 40. An unknown super card has no challenges
// and gives 0, as the count guards the division.
float GetValueBarZUQ(std::string_view superCard, AchievementeCardTypes& childCards) {
  float sum = 0;
  int count = 0;
  const SACIndex index = GetIndexSAC(superCard).value_or(SACIndex());
  for (const std::string& challenge : index.challenges) {
    for (const CardCount& row : GetDiccionaryDataByChallenge(challenge) | std::views::drop(1)) {
      if (!row.id.starts_with('U')) continue;
      if (ACUnique* card = childCards.FindUnique(row.id)) sum += card->GetACPercentage();
      ++count;
    }
  }
  return count > 0 ? sum / count : 0;
}

float StoredArtScore(std::string_view childId, std::string_view slug) {
  return Settings::GetFloat(ArtKey(childId, slug));
}

void StoreArtScore(std::string_view childId, std::string_view slug, float score) {
  // Each store rewrites the settings file.
  if (score != StoredArtScore(childId, slug)) Settings::SetFloat(ArtKey(childId, slug), score);
}

// The limits belong to the lower band: 24 is orange, 24.5 is already yellow, and blue starts just
// above 74.
Color ArtColor(float score) {
  using namespace Palette;
  return (score <= 24 ? orange : score <= 49 ? yellow : score <= 74 ? green : blue).color;
}

}  // namespace brinko::ProgressScores
