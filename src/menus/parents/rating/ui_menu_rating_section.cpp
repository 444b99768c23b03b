/*
 * Decides from stored flags, the family's use of the app and a random draw whether to ask for a
 * rating, and writes the answer back to the same settings. TryLauch checks IsDue and makes the
 * draw. Rate ends the asking for good, while Skip stores the day and a count from which IsDue
 * works out the next wait.
 */
#include "menus/parents/rating/ui_menu_rating_section.h"

#include <fmt/chrono.h>

#include "core/childrens_controller.h"
#include "core/data_controller.h"
#include "core/language.h"
#include "menus/parents/rating/ui_windows_rate.h"
#include "menus/parents/ui_menu_windows.h"
#include "platform/base/random.h"
#include "platform/base/wall_clock.h"
#include "platform/device/device.h"
#include "platform/storage/settings.h"
#include "shell/brinko_analytics.h"

namespace brinko {
namespace {

// Multiplied by the number of skips: 4 days after the first and 12 after the third.
constexpr int DAYS_SKIP = 4;
constexpr int LIMIT_TRACKABLES = 10;
constexpr float LIMIT_PROGRESS = 25;
// In seconds, so 25 minutes.
constexpr int LIMIT_TIME = 1500;
constexpr int kChancePercent = 26;
constexpr int kGoodRating = 4;

// The state lives in the settings under these names. Renaming one would lose the answers already
// given.
constexpr char RATE_DISABLED[] = "RATE_DISABLED";
constexpr char RATE_READY[] = "RATE_READY";
constexpr char RATE_SKIP[] = "RATE_SKIP";
constexpr char SKIP_TIMES[] = "SKIP_TIMES";
constexpr char SKIP_TIME_DAY[] = "SKIP_TIME_DAY";
constexpr char SKIP_TIME_MONTH[] = "SKIP_TIME_MONTH";
constexpr char SKIP_TIME_YEAR[] = "SKIP_TIME_YEAR";

using namespace std::chrono;

// The local date. A tm counts years from 1900 and months from 0, hence the two corrections.
year_month_day Today() {
  const std::tm now = fmt::localtime(system_clock::to_time_t(WallClock::Now()));
  return year(now.tm_year + 1900) / (now.tm_mon + 1) / now.tm_mday;
}

// Needs the date that Skip stores, so IsDue calls it only once RATE_SKIP is set. Counting in days
// carries over month ends: a second skip on 28 March waits 8 days, until 5 April.
bool ReadyPassTime() {
  using Settings::GetInt;
  const sys_days skipped =
      year(GetInt(SKIP_TIME_YEAR)) / GetInt(SKIP_TIME_MONTH) / GetInt(SKIP_TIME_DAY);
  return sys_days(Today()) >= skipped + days(DAYS_SKIP * GetInt(SKIP_TIMES, 1));
}

// Experiences, progress and time must all be reached, but for progress a single score of 25 is
// enough, either general or in one workbook.
bool HaveConditions() {
  if (!ChildrensController::HasChildPlaying()) return false;
  const Children& child = ChildrensController::ChildPlaying();
  const auto enough = [](float progress) { return progress >= LIMIT_PROGRESS; };
  const bool haveProgress =
      std::ranges::any_of(child.progress, enough, &GeneralProgress::proP) ||
      std::ranges::any_of(ChildrensController::Instance().childScores.progressByBook, enough,
                          &TintaroBookProgress::progress);
  return Count(DataController::Instance().parent.visited_experiences) >= LIMIT_TRACKABLES &&
         haveProgress && child.total_time >= LIMIT_TIME;
}

std::string FeedbackForm() {
  return Language::Is(LANGUAGE::EN)
             ? Settings::GetString("FEEDBACK_URL_EN", "https://help.brinko.example/en/feedback/")
             : Settings::GetString("FEEDBACK_URL", "https://help.brinko.example/es/feedback/");
}

}  // namespace

bool UIMenuRatingSection::DisabledUser() {
  return Settings::GetInt(RATE_DISABLED) != 0;
}

bool UIMenuRatingSection::IsDue() {
  if (DisabledUser() || DataController::IsASchool() || Settings::GetInt(RATE_READY) != 0) {
    return false;
  }
  return (Settings::GetInt(RATE_SKIP) == 0 || ReadyPassTime()) && HaveConditions();
}

void UIMenuRatingSection::Rate(int value) {
  BrinkoAnalytics::LogButtonTouch(fmt::format("rate_app_continue_{}", value));
  // Set for any value, so a good rating also ends the asking.
  Settings::SetInt(RATE_READY, 1);
  // Values 4 and 5 go to the store. From 1 to 3 the user is also marked as disabled.
  if (value >= kGoodRating) {
    Device::Current().OpenUrl(Settings::GetString("RATE_URL", "https://apps.example/brinko"));
  } else {
    Settings::SetInt(RATE_DISABLED, 1);
    Device::Current().OpenUrl(FeedbackForm());
  }
}

void UIMenuRatingSection::Skip() {
  // Read once, so that the three stored parts belong to the same day even around midnight.
  const year_month_day today = Today();
  Settings::SetInt(RATE_SKIP, 1);
  Settings::SetInt(SKIP_TIME_DAY, static_cast<unsigned>(today.day()));
  Settings::SetInt(SKIP_TIME_MONTH, static_cast<unsigned>(today.month()));
  Settings::SetInt(SKIP_TIME_YEAR, static_cast<int>(today.year()));
  Settings::SetInt(SKIP_TIMES, Settings::GetInt(SKIP_TIMES) + 1);
}

void UIMenuRatingSection::TryLauch() {
  // Once false it stays false, and the conditions are not checked again for this component.
  checkStatus = checkStatus && IsDue();
  // The exchange uses up the draw whether it wins or not, so changing tabs gives no second chance.
  // Closing the menu resets it. While the question is not due, no draw is used.
  if (!checkStatus || std::exchange(launched, true)) return;
  // Wins about one time in four.
  if (Random::Range(0, 100) < kChancePercent) ShowWindowsRate();
}

void UIMenuRatingSection::ShowWindowsRate() {
  // Keeps TryLauch from bringing up the window again after it has been shown, however it was
  // opened.
  checkStatus = false;
  UIWindowsRate::Show(object->Get<UIMenuWindows>()->Window());
}

}  // namespace brinko
