#pragma once

namespace brinko {

/// Lets targets bring companions, workbook characters and their hubs of activities.
void RegisterHubs();

}  // namespace brinko
