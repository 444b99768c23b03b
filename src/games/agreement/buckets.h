#pragma once

#include <string>

#include "platform/base/color.h"
#include "platform/base/text.h"

namespace brinko {
class Object;
}

/// What the sorting games of agreement share.
namespace brinko::agreement {

/// A bucket to sort words into, named `name`: a place to drop on, with its "Picture" over its
/// label.
Object& AddBucket(Object& row, std::string name, Text label, Color color);

}  // namespace brinko::agreement
