#include "games/capture/capture.h"

namespace brinko::capture {

CardRows Cards(const std::string& code, const std::vector<std::string>& suffixes, int questions) {
  CardRows rows{.general = "CAC_" + code};
  for (const std::string& suffix : suffixes)
    rows.unique.push_back({"UAC_" + code + suffix, questions});
  return rows;
}

}  // namespace brinko::capture
