/*
 * Moves achievement cards between a child's record file and the one set held by the `OpenCards`
 * service. A load looks up the activity's rows, takes over the stored unique cards or makes new
 * ones, and puts the composed cards over them, ending with the general card. Answers then change
 * the open cards in place, and `ProcessPercentages` brings the figures up to date. No answer
 * reaches the file until `SaveAchievementsCardsData` runs, so a save has to come before `Clear`.
 */
#include "challenges/cards/open_cards.h"

#include "challenges/cards/card_rows.h"
#include "core/child_files.h"
#include "core/local_files.h"
#include "platform/base/log.h"

namespace brinko {
namespace {

constexpr std::string_view kFilePrefix = "cards_";

// A child without a path and a file that yields no record look the same to the caller: both are
// absent.
std::optional<AchievementCardContainer> ReadCardFile(std::string_view childId) {
  const auto path = ChildFiles::GetPathFile(kFilePrefix, childId);
  return path ? LoadRecord<AchievementCardContainer>(*path) : std::nullopt;
}

void WriteCardFile(std::string_view childId, const AchievementCardContainer& container) {
  if (const auto path = ChildFiles::GetPathFile(kFilePrefix, childId)) {
    LocalFiles::SaveRecord(*path, container);
  } else {
    LogFailure("<data><ac> = CreateArchievementsCardsData Path is Empty for Child ID {}", childId);
  }
}

// A stored card is taken whole, so the row's question count and considered flag matter only for a
// card that the child does not have yet.
ACUnique LoadUniqueCardData(const UniqueCardRow& row, AchievementeCardTypes& stored) {
  ACUnique card;
  if (const ACUnique* found = stored.FindUnique(row.id)) {
    card = *found;
  } else {
    card.id = row.id;
    card.totalQuestionsCard = row.questions;
    card.questionConsidered = row.considered ? 1 : 0;
  }
  card.ProcessUniqueAchievementPercentage();
  return card;
}

/// Opens the unique cards, and then the composed card over them and its other `participants`.
void OpenComposed(const std::string& id, std::vector<std::string> participants,
                  const std::vector<UniqueCardRow>& rows, AchievementeCardTypes& stored) {
  AchievementeCardTypes& open = OpenCards::Instance().cards;
  for (const UniqueCardRow& row : rows) {
    // The id joins the participants even when the card is open already: the composed card needs
    // its full list, while an open card must not fall back to its stored state.
    participants.push_back(row.id);
    if (!open.FindUnique(row.id)) open.unique.push_back(LoadUniqueCardData(row, stored));
  }
  open.Put(ACComposed{{id}, std::move(participants)});
}

}  // namespace

void OpenCards::LoadArchievementsCardsData(std::string_view childId, std::string_view slug) {
  const CardRows* rows = FindCardRows(slug);
  if (!rows) {
    LogWarning("<ac> - CARDS NOT DEFINE TO THIS CHALLENGE");
    return;
  }
  AchievementeCardTypes stored =
      GetArchievementsCardsContainerChild(childId).value_or(AchievementCardContainer{}).cards;
  std::vector<std::string> parts;
  // The parts go first because the general card takes their ids as participants. With parts P and
  // Q and a unique card U3 of its own, it is made of P, Q and U3.
  for (const ComposedCardRow& part : rows->composed) {
    OpenComposed(part.id, {}, part.unique, stored);
    parts.push_back(part.id);
  }
  OpenComposed(rows->general, std::move(parts), rows->unique, stored);
  Instance().generalCard = rows->general;
  Instance().cards.ProcessComposedAchievementPercentage();
}

void OpenCards::SaveAchievementsCardsData(std::string_view childId) {
  const AchievementeCardTypes& open = Instance().cards;
  if (open.unique.empty() && open.composed.empty()) return;
  // The file is read again and merged into, so that its cards from activities that are not open
  // survive the save.
  AchievementCardContainer file = ReadCardFile(childId).value_or(AchievementCardContainer{});
  for (const ACUnique& card : open.unique) {
    file.cards.Put(card);
  }
  for (const ACComposed& card : open.composed) {
    file.cards.Put(card);
  }
  WriteCardFile(childId, file);
}

void OpenCards::Clear() {
  Instance().cards = {};
  Instance().generalCard.clear();
}

ACUnique* OpenCards::GetUniqueAchievementCard(std::string_view id) {
  return Instance().cards.FindUnique(id);
}

void OpenCards::ProcessPercentages(ACUnique& answered) {
  answered.ProcessUniqueAchievementPercentage();
  Instance().cards.ProcessComposedAchievementPercentage();
}

std::optional<float> OpenCards::GeneralPercentage() {
  const ACComposed* general = Instance().cards.FindComposed(Instance().generalCard);
  return general ? std::optional(general->achievementPercentage) : std::nullopt;
}

std::optional<AchievementCardContainer> GetArchievementsCardsContainerChild(
    std::string_view childId) {
  std::optional<AchievementCardContainer> container = ReadCardFile(childId);
  if (!container) WriteCardFile(childId, {});
  return container;
}

}  // namespace brinko
