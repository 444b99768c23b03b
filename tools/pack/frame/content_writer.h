#pragma once

#include "tools/pack/frame/cache.h"
#include "tools/pack/frame/plan.h"

namespace brinko::pack {

/// The assets of one destination, by path with extension.
using Shelf = std::map<std::string, Blob>;
using Shelves = std::map<Destination, Shelf>;

/// Brings a content folder up to date, touching only what differs. Gives the number of bundles
/// written.
int WriteContent(Shelves shelves, const Cache& cache, const std::filesystem::path& folder);

}  // namespace brinko::pack
