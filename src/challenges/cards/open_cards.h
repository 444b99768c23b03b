#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "challenges/cards/achievement_card.h"
#include "platform/scene/world.h"

namespace brinko {

/// The cards of the open activity, between the child's card file and the answers.
class OpenCards final : public Service {
 public:
  static OpenCards& Instance() { return World::Get<OpenCards>(); }

  /// A composed card comes after those that it is made of.
  AchievementeCardTypes cards;

  /// Adds the cards that the activity's rows name: the stored ones, and new ones for the rest.
  /// Those that are open already stay as they are, so a hub may load several activities.
  static void LoadArchievementsCardsData(std::string_view childId, std::string_view slug);
  /// Merges the open cards into the child's file.
  static void SaveAchievementsCardsData(std::string_view childId);
  /// Forgets them unsaved.
  static void Clear();

  /// Null for a card that is not open. A load or `Clear` moves the cards.
  static ACUnique* GetUniqueAchievementCard(std::string_view id);
  /// Call it after an answer: works out that card, and then the composed ones.
  static void ProcessPercentages(ACUnique& answered);
  /// The progress of the activity loaded last; absent when no cards are open.
  static std::optional<float> GeneralPercentage();

 private:
  std::string generalCard;
};

/// The whole card file. Absent when it was missing or unreadable; an empty one is then written.
std::optional<AchievementCardContainer> GetArchievementsCardsContainerChild(
    std::string_view childId);

}  // namespace brinko
