#pragma once

#include "tools/pack/frame/job.h"

namespace brinko::pack {

/// The SVG of a picture of an installed set: "fluent", "icon", "openmoji" or "line". Absent when
/// there is no such set or picture.
std::optional<std::string> InstalledSvg(Job& job, std::string_view set, const std::string& name);

std::vector<std::string> InstalledNames(Job& job, std::string_view set);

}  // namespace brinko::pack
