#pragma once

#include <string>
#include <string_view>

#include "platform/base/color.h"

namespace brinko {

struct AchievementeCardTypes;

/// The figures that the progress tab works out or keeps by itself.
namespace ProgressScores {

/// The super card of the lines for ages four to six that holds the activity, or "NOT_FOUND".
std::string GetSACByActivity(std::string_view slug);
/// The mean of the unique cards of a super card's challenges; one never played counts as 0.
float GetValueBarZUQ(std::string_view superCard, AchievementeCardTypes& childCards);

/// The last score that the backend gave the child for an activity of the art brand.
float StoredArtScore(std::string_view childId, std::string_view slug);
void StoreArtScore(std::string_view childId, std::string_view slug, float score);
Color ArtColor(float score);

}  // namespace ProgressScores
}  // namespace brinko
