#pragma once

#include <string>

#include "platform/scene/object.h"

namespace brinko {

/// The hub of activities that a marker of a linked workbook stands for; empty when it is none.
std::string HubOfMarker(const std::string& book, const std::string& marker);

/// Lists the activities of the workbook hubs of that name, in any case, over all of `canvas`.
void ShowWindowsHubActivitiesDeeplink(Object& canvas, const std::string& hub);

}  // namespace brinko
