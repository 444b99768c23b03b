/*
 * Turns calls from the app into named records for AnalyticsSink, along two paths with a switch
 * each. Funnel calls first ask SendsFunnelEvents, which also needs messaging to be enabled. Usage
 * calls end in RecordAsGiven, which adds the language, AR display and mode to the value. A call
 * made while its path is off is dropped, not queued.
 */
#include "shell/brinko_analytics.h"

#include "content/ab_manager.h"
#include "core/app_modes.h"
#include "core/data_controller.h"
#include "core/language.h"
#include "platform/base/strings.h"
#include "platform/base/text.h"
#include "platform/device/analytics_sink.h"
#include "platform/scene/time.h"
#include "platform/storage/settings.h"

namespace brinko {
namespace {

std::string GetString(std::string_view text) {
  return std::string(text.empty() ? "empty" : text);
}

std::string GetMode() {
  return AppModes::InStandardARMode() ? "brinko" : "tq";
}

bool SendsFunnelEvents() {
  return BrinkoAnalytics::EnabledFB() && BrinkoAnalytics::Instance().runFunnelEvents;
}

// The event "intro" is recorded with the parameter "intro_pn" set to "intro_ll".
void RecordLabelled(const std::string& event) {
  AnalyticsSink::Record(event, {{event + "_pn", event + "_ll"}});
}

void RecordAsGiven(std::string_view event, const std::string& parameter, std::string_view value) {
  if (!BrinkoAnalytics::Instance().runEngineEvents) return;
  AnalyticsSink::Record(event, {{parameter, GetString(value)},
                                {"language_app", Language::Code()},
                                {"mode_ar", AsciiLower(NameOf(AppModes::Instance().ARDisplay))},
                                {"mode_account", GetMode()}});
}

// Lowers the case of the value only, so "Login" and "LOGIN" are recorded alike; event and
// parameter names go through as written.
void RecordUsage(std::string_view event, const std::string& parameter, std::string_view value) {
  RecordAsGiven(event, parameter, Text(value).ToLower());
}

void RecordActivity(std::string_view event, std::string_view activity) {
  // Runs before the switch is looked at in RecordAsGiven, so the timer is cleared even when the
  // event itself is dropped.
  BrinkoAnalytics::StopEventTime(BrinkoAnalytics::TIME::Activity);
  // The match is case-sensitive and comes before RecordUsage lowers the case, so "story" would be
  // recorded as it is.
  if (activity == "Story") activity = ABManager::Instance().idStory;
  RecordUsage(event, "name_activity", activity);
}

}  // namespace

bool BrinkoAnalytics::EnabledFB() {
  return DataController::Instance().isEnabledMessaging;
}

void BrinkoAnalytics::FBEvent(std::string_view event, bool once) {
  // Tested before the once-marker is written: an event dropped here is not marked and can still be
  // recorded later.
  if (!SendsFunnelEvents()) return;
  const std::string name = GetString(event);
  if (once) {
    // The event's own name is the settings key, so it must not match the key of another setting.
    // Empty names share the key "empty", and only the first of them is recorded.
    if (Settings::GetInt(name) != 0) return;
    Settings::SetInt(name, 1);
  }
  RecordLabelled(name);
}

void BrinkoAnalytics::LogEventFB(std::string_view category, std::string_view event,
                                 std::string_view label) {
  if (!SendsFunnelEvents()) return;
  // The category becomes the event's name, the event its parameter and the label that parameter's
  // value.
  AnalyticsSink::Record(GetString(category), {{GetString(event), GetString(label)}});
}

void BrinkoAnalytics::LogScreenFB(std::string_view screen) {
  if (!SendsFunnelEvents()) return;
  // One screen makes two records under the same name, first the count of 1 and then the labelled
  // one.
  AnalyticsSink::Record(GetString(screen), {{"views_app", 1}});
  RecordLabelled(GetString(screen));
}

void BrinkoAnalytics::LogScreen(std::string_view screen) {
  RecordUsage("brinko_screen_view", "name_screen_view", screen);
}

void BrinkoAnalytics::LogButtonTouch(std::string_view button) {
  RecordUsage("brinko_button_touch", "name_button", button);
}

void BrinkoAnalytics::LogActivityUncompleted(std::string_view activity) {
  RecordActivity("brinko_open_activity", activity);
}

void BrinkoAnalytics::LogActivityCompleted(std::string_view activity) {
  RecordActivity("brinko_done_activity", activity);
}

void BrinkoAnalytics::LogExperienceView(std::string_view target) {
  // Skips RecordUsage, so the target keeps its case: "Cat" in the standard AR mode gives
  // "brinko_Cat". GetString runs before the join, because the prefix would hide an empty target.
  RecordAsGiven("brinko_experience_view", "name_experience", GetMode() + "_" + GetString(target));
}

void BrinkoAnalytics::LogBookSelected(std::string_view product) {
  RecordUsage("brinko_book_selected", "name_book", product);
}

void BrinkoAnalytics::LogProductTypeSelected(std::string_view type) {
  RecordUsage("brinko_type_product_selected", "name_product", type);
}

void BrinkoAnalytics::LogModeARSelected(std::string_view mode) {
  RecordUsage("brinko_mode_ar", "name_status", mode);
}

void BrinkoAnalytics::LogLanguageSelected(std::string_view language) {
  RecordUsage("brinko_language", "name_status", language);
}

void BrinkoAnalytics::LogBreakTime(std::string_view status) {
  RecordUsage("brinko_break_time", "name_status", status);
}

void BrinkoAnalytics::LogOpenNotification(std::string_view campaign) {
  RecordUsage("brinko_open_notifications", "name_activity", campaign);
}

void BrinkoAnalytics::BeginEventTime(TIME kind) {
  // The enum value is the index, so a new TIME needs a longer array. Beginning again overwrites
  // the earlier start.
  Instance().startedAt[static_cast<size_t>(kind)] = Time::Now();
}

void BrinkoAnalytics::StopEventTime(TIME kind) {
  Instance().startedAt[static_cast<size_t>(kind)].reset();
}

}  // namespace brinko
