/*
 * Joins the entries of the product families into one table and places the content of a target from
 * it.
 */
#include "ar/dispatch/table.h"

#include <algorithm>
#include <iterator>

namespace brinko::dispatch {
namespace {

Entries JoinFamilies() {
  Entries all;
  for (const auto family :
       {CubeEntries, PreschoolBookEntries, PhonologicalBookEntries, FirstReadingBookEntries,
        LaterReadingBookEntries, OtherBookEntries, ProductEntries})
    std::ranges::move(family(), std::back_inserter(all));
  return all;
}

}  // namespace

// Nothing after such a rule in its entry can be reached.
Rule::Rule(Content content) : Rule(Is([] { return true; }), std::move(content)) {}

Rule::Rule(Condition when, Content content) : when(std::move(when)), content(std::move(content)) {}

const Entries& AllEntries() {
  // Joined on the first call and kept, so iterators from separate calls can be compared.
  static const Entries entries = JoinFamilies();
  return entries;
}

void Launch(std::string_view target, TargetScene& gen) {
  const auto entry = std::ranges::find(AllEntries(), target, &Entry::target);
  // An unknown target ends like one for which no rule holds.
  if (entry == AllEntries().end()) return;
  for (const Rule& rule : entry->rules) {
    if (rule.when.holds()) return rule.content.place(gen);
  }
}

}  // namespace brinko::dispatch
