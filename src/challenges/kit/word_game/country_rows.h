#pragma once

#include <span>
#include <vector>

namespace brinko::kit {

/// Where a row of a word game's table plays: everywhere, or only in or outside Chile, where the
/// word that the row teaches is another.
enum class Usage { General, Chile, Latam };

/// Whether a row of that usage plays in the child's country.
constexpr bool PlaysIn(Usage usage, bool chile) {
  return usage != (chile ? Usage::Latam : Usage::Chile);
}

/// A row of a table that is only a thing and where it plays.
template <class T>
struct CountryRow {
  T item;
  Usage usage = Usage::General;
};

/// The things of the rows that play in the child's country, in the table's order.
template <class T>
std::vector<T> ItemsFor(std::span<const CountryRow<T>> rows, bool chile) {
  std::vector<T> items;
  for (const CountryRow<T>& row : rows) {
    if (PlaysIn(row.usage, chile)) items.push_back(row.item);
  }
  return items;
}

}  // namespace brinko::kit
