#pragma once

#include <string_view>
#include <vector>

namespace brinko {

/// The targets of one workbook in its base edition. Read them through `TargetTables`.
struct WorkbookPages {
  struct Page {
    int number;
    std::string_view target;
  };

  std::string_view table;
  std::vector<Page> pages;
};

const std::vector<WorkbookPages>& AllWorkbookPages();

}  // namespace brinko
