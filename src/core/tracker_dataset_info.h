#pragma once

#include <string>
#include <vector>

#include "core/modes.h"

/// Which target databases must be stored for an account, a workbook or an art product.
namespace brinko::TrackerDatasetInfo {

using Ids = std::vector<std::string>;

/// The cubes.
Ids GetDatasetsBase();
Ids GetBookDatasets(TQMODE book);
/// Of the current workbook.
Ids GetBookDatasets();
Ids GetMorviDatasets(MORVIMODE product);
/// All that the signed-in kind of account can use, each once.
Ids GetAccountDatasets();

}  // namespace brinko::TrackerDatasetInfo
