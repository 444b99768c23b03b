#pragma once

#include <algorithm>
#include <string_view>

namespace brinko {

/// The first record whose member equals the text, or null: `FindBy(cards, &Card::slug, slug)`.
template <class Records, class Member>
auto* FindBy(Records& records, Member member, std::string_view text) {
  const auto found = std::ranges::find(records, text, member);
  return found == records.end() ? nullptr : &*found;
}

template <class Records>
auto* FindById(Records& records, std::string_view id) {
  return FindBy(records, [](const auto& record) -> std::string_view { return record.id; }, id);
}

}  // namespace brinko
