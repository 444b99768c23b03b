#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace brinko {

class UIProgressChild;

/// The bars of the progress tab. Each of these adds one family to the list, with its headings.
namespace ProgressRows {

using Bars = std::vector<Ref<UIProgressChild>>;

/// Named by intelligence key.
Bars CreateBrinkoProgressBars(Object& list);
/// Named by workbook code, in lower case.
Bars CreateTQProgressBars(Object& list);
/// Those of the phonological workbooks and of the lines for ages four to six, named by super card.
Bars CreateSuperCardBars(Object& list);
/// Named by activity.
Bars CreateMorviProgressBars(Object& list);

}  // namespace ProgressRows
}  // namespace brinko
