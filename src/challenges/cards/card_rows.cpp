/*
 * Keeps one table of card rows by activity slug for the whole program, from which `FindCard` hands
 * out views. An activity must be registered before its cards are looked up.
 */
#include "challenges/cards/card_rows.h"

#include <map>
#include <stdexcept>

namespace brinko {
namespace {

// Created at first use, so registering works even while other files' statics are being
// initialised. `std::less<>` allows lookup by a view without making a string.
std::map<std::string, CardRows, std::less<>>& RowsBySlug() {
  static std::map<std::string, CardRows, std::less<>> rows;
  return rows;
}

}  // namespace

CardRows OneCard(std::string_view code, int questions) {
  return {.general = "CAC_" + std::string(code),
          .unique = {{"UAC_" + std::string(code), questions}}};
}

CardRows OneCard(const CardCode& card, int questions) {
  return OneCard(card.Code(), questions);
}

UniqueCard FindCard(std::string_view slug, std::string_view id, std::source_location where) {
  if (id.empty()) return {};
  if (const CardRows* rows = FindCardRows(slug)) {
    // The card views the row's own id, not the caller's text, which may be temporary.
    for (const UniqueCardRow& row : rows->unique)
      if (row.id == id) return UniqueCard(row.id);
    for (const ComposedCardRow& composed : rows->composed)
      for (const UniqueCardRow& row : composed.unique)
        if (row.id == id) return UniqueCard(row.id);
  }
  throw std::out_of_range(std::string(where.file_name()) + ":" + std::to_string(where.line()) +
                          ": the activity \"" + std::string(slug) + "\" has no card \"" +
                          std::string(id) + "\"");
}

void RegisterCardRows(std::string slug, CardRows rows) {
  // Registering a slug again replaces its rows, which ends the cards had from the old ones; empty
  // rows change nothing.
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
