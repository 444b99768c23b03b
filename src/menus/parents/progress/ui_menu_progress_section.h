#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/rest_intelligences.h"
#include "menus/parents/progress/progress_rows.h"
#include "platform/scene/component.h"

namespace brinko {

class UIProgressParameters;

/// The playing child's progress with the product in use: from the backend when it answers, and
/// otherwise from the child's files.
class UIMenuProgressSection final : public Component {
 public:
  void BuildSection();

 private:
  void CreateParameters(Object& list);
  void SetInfoWebPlatform(Object& list);
  Task LoadChildIntelligenceInView();
  /// These end at the first request that fails.
  Async<RestResult> RefreshFromBackend(std::string childId);
  Async<RestResult> RefreshTQBooks(std::string childId);
  Async<RestResult> RefreshArte(std::string childId);
  void ResetProgressBarsEffect();
  void LoadSuperACsProgressInView();

  ProgressRows::Bars intelligenceBars;
  ProgressRows::Bars bookBars;
  ProgressRows::Bars superCardBars;
  ProgressRows::Bars artBars;
  std::vector<Ref<UIProgressParameters>> parameters;
  /// Only what this display fetched: the client's last answer may be about another child.
  std::optional<std::vector<SuperAchievementCardScore>> superScores;
};

}  // namespace brinko
