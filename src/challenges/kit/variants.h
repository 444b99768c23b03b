#pragma once

#include <algorithm>
#include <functional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>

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

}  // namespace brinko::kit
