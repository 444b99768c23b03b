#pragma once

#include <optional>
#include <string_view>

#include "core/records/access_info.h"

/// What to play after an activity, by the product in use.
namespace brinko::NextActivity {

/// The cubes and the art products make proposals, and so do five lines of workbooks.
bool IsOffered();

/// In our own edition a random activity of that intelligence, with an art product a random one of
/// the product, and with a workbook the next in the book. Absent when there is none.
std::optional<ActivityInfo> Choose(const AccessInfo& catalogue, std::string_view played,
                                   std::string_view intelligence);

}  // namespace brinko::NextActivity
