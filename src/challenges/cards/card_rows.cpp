#include "challenges/cards/card_rows.h"

#include <map>

namespace brinko {
namespace {

std::map<std::string, CardRows, std::less<>>& RowsBySlug() {
  static std::map<std::string, CardRows, std::less<>> rows;
  return rows;
}

}  // namespace

CardRows OneCard(std::string_view code, int questions) {
  return {.general = "CAC_" + std::string(code),
          .unique = {{"UAC_" + std::string(code), questions}}};
}

CardRows OneCard(CardCode card, int questions) {
  return OneCard(card.Code(), questions);
}

void RegisterCardRows(std::string slug, CardRows rows) {
  if (!rows.IsEmpty()) RowsBySlug()[std::move(slug)] = std::move(rows);
}

void ForgetCardRows(std::string_view slug) {
  if (const auto found = RowsBySlug().find(slug); found != RowsBySlug().end())
    RowsBySlug().erase(found);
}

const CardRows* FindCardRows(std::string_view slug) {
  const auto found = RowsBySlug().find(slug);
  return found == RowsBySlug().end() ? nullptr : &found->second;
}

}  // namespace brinko
