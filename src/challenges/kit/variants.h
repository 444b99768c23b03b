#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace brinko::kit {

/// The row of a game's variants whose slug, read by `slugOf` (a field or a method), is `slug`:
/// for the games whose activities share one scene. Throws, naming the slug, when no row has it.
///
///     variant = &kit::VariantOf(Variants(), Slug(), &Variant::slug);
template <class Row, class SlugOf>
const Row& VariantOf(std::span<const Row> rows, std::string_view slug, SlugOf slugOf) {
  const auto found =
      std::ranges::find_if(rows, [&](const Row& row) { return std::invoke(slugOf, row) == slug; });
  if (found == rows.end())
    throw std::out_of_range("no variant of this game is the activity \"" + std::string(slug) +
                            "\"");
  return *found;
}

}  // namespace brinko::kit
