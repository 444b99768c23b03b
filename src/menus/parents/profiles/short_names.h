#pragma once

#include "platform/base/text.h"

/// A child's name as each place has room for it.
namespace brinko::ShortNames {

/// In a parent's list: cut, with dots, beyond the screen's limit.
Text InRow(const Text& name, bool tablet);
/// In a course's list: of three words or more, every second one is an initial.
Text InSchoolRow(const Text& name);
/// Beside the avatar in the camera's view: the first name and first surname.
Text InCameraView(const Text& name, bool tablet);

}  // namespace brinko::ShortNames
