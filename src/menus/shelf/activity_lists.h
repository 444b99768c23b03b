#pragma once

#include "core/records/access_info.h"

/// What the activities window lists for each product line, in the current language.
namespace brinko::ActivityLists {

std::vector<ActivityInfo> OfCubes(const AccessInfo& catalogue);
/// These two list activities that share an icon once. The workbooks' go by intelligence.
std::vector<ActivityInfo> OfArtProducts(const AccessInfo& catalogue);
std::vector<ActivityInfo> OfWorkbooks(const AccessInfo& catalogue);

}  // namespace brinko::ActivityLists
