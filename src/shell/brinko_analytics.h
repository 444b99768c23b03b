#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/world.h"

namespace brinko {

/// Names the events that go to the analytics sink. An empty text is recorded as "empty".
class BrinkoAnalytics final : public Service {
 public:
  enum class TIME { Activity, View };

  static BrinkoAnalytics& Instance() { return World::Get<BrinkoAnalytics>(); }

  /// The switches of the two families of events below.
  bool runFunnelEvents = true;
  bool runEngineEvents = true;

  // Funnel events. They are dropped until messaging has started.

  static bool EnabledFB();
  /// With `once`, only the first time on this installation.
  static void FBEvent(std::string_view event, bool once);
  static void LogEventFB(std::string_view category, std::string_view event, std::string_view label);
  static void LogScreenFB(std::string_view screen);

  // Usage events. Each carries the language and the product in use.

  static void LogScreen(std::string_view screen);
  static void LogButtonTouch(std::string_view button);
  /// These two stop the activity's timer, and take "Story" for the current story.
  static void LogActivityUncompleted(std::string_view activity);
  static void LogActivityCompleted(std::string_view activity);
  static void LogExperienceView(std::string_view target);
  static void LogBookSelected(std::string_view product);
  static void LogProductTypeSelected(std::string_view type);
  static void LogModeARSelected(std::string_view mode);
  static void LogLanguageSelected(std::string_view language);
  static void LogBreakTime(std::string_view status);
  static void LogOpenNotification(std::string_view campaign);

  static void BeginEventTime(TIME kind);
  static void StopEventTime(TIME kind);

 private:
  std::array<std::optional<float>, 2> startedAt;
};

}  // namespace brinko
