#pragma once

#include <string>

#include "platform/scene/object.h"

namespace brinko {

/// Says that a workbook is used with the handwriting app, and leads to that app's store page. The
/// window covers `parent` until it is closed.
void ShowWindowsPlumarioApp(Object& parent, const std::string& book);
/// The same window, whose button only closes it.
void ShowWindowsPlumarioAppAdvice(Object& parent, const std::string& book);

}  // namespace brinko
