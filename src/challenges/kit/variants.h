#pragma once

#include <algorithm>
#include <functional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "challenges/framework/activities.h"

namespace brinko::kit {

/// The row of a game's variants whose slug, read by `slugOf` (a field or a method), is `slug`:
/// for the games whose activities share one scene, and the one lookup of a row by its slug. The
/// rows are a table that outlives the call (an array, a vector, a span). Throws, naming the slug,
/// when no row has it.
///
///     variant = &kit::VariantOf(Variants(), Slug(), &Variant::slug);
template <std::ranges::forward_range Rows, class SlugOf>
  requires std::ranges::borrowed_range<Rows>
const std::ranges::range_value_t<Rows>& VariantOf(Rows&& rows, std::string_view slug,
                                                  SlugOf slugOf) {
  const auto found = std::ranges::find_if(
      rows, [&](const auto& row) { return std::string_view(std::invoke(slugOf, row)) == slug; });
  if (found == std::ranges::end(rows))
    throw std::out_of_range("no variant of this game is the activity \"" + std::string(slug) +
                            "\"");
  return *found;
}

/// Registers an activity for each row of a game's variants, in their order: each is `shared`, with
/// the row's slug, read by `slugOf`, and whatever `each` then sets from the row. Activities that
/// share a scene may each give the same builder.
///
///     kit::RegisterVariants(Variants(), &Variant::slug, {.build = BuildScene},
///                           [](const Variant& variant, Activity& entry) {
///                             entry.cards = OneCard(variant.code, variant.questions);
///                           });
template <std::ranges::input_range Rows, class SlugOf, class Row = std::ranges::range_value_t<Rows>>
void RegisterVariants(
    const Rows& rows, SlugOf slugOf, const Activity& shared,
    const std::type_identity_t<std::function<void(const Row&, Activity&)>>& each = {}) {
  for (const Row& row : rows) {
    Activity entry = shared;
    entry.slug = std::string(std::invoke(slugOf, row));
    if (each) each(row, entry);
    Activities::Register(std::move(entry));
  }
}

}  // namespace brinko::kit
