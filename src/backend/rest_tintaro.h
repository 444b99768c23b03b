#pragma once

#include "backend/rest.h"

namespace brinko {

/// The partner publisher's workbooks.
class REST_Tintaro final : public REST {
 public:
  static REST_Tintaro& Instance() { return World::Get<REST_Tintaro>(); }

  /// Replaces and saves `DataController::booksTQInformation`.
  Async<RestResult> GET_BooksTQ_UWR();
  /// Sums up the playing child's progress over that list into `ChildrensController::childScores`,
  /// and saves it. The answer is dropped when another child is playing by then.
  Async<RestResult> GET_BooksTQProgress_UWR(std::string childId);
};

}  // namespace brinko
