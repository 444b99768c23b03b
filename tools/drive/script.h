#pragma once

#include <iosfwd>

#include "tools/drive/app_driver.h"

namespace brinko::drive {

/// Runs one command a line (docs/driving.md). Throws `DriveError`, naming the line, when one fails.
void RunScript(AppDriver& driver, std::istream& script, std::ostream& output);

}  // namespace brinko::drive
