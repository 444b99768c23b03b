#pragma once

#include <vector>

#include "core/records/activity_info.h"
#include "platform/scene/object.h"

namespace brinko {

/// Rows of activity cards on the content of a scroll view. Only the rows in sight are active.
class ActivityGrid final : public Component {
 public:
  int numCardByRow = 2;
  /// In canvas units.
  Vec2 rowSize{0};

  /// Replaces the cards. Each is named by its activity's slug.
  void Fill(const std::vector<ActivityInfo>& activities);

  void LateUpdate() override;

 private:
  /// Sets the titles of a row at one size, the largest at which each fits, once they are laid out.
  void EvenTitles(size_t row);

  std::vector<Ref<Object>> rows;
  std::vector<bool> evened;
};

}  // namespace brinko
