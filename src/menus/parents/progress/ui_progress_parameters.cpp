/*
 * Makes cards that each show one figure. The type given at creation picks the captions, and later
 * the source that RefreshValues reads. Until that is called a card shows 0 and its first subtitle.
 */
#include "menus/parents/progress/ui_progress_parameters.h"

#include "backend/time_tracker.h"
#include "core/childrens_controller.h"
#include "core/texts.h"
#include "menus/parents/menu_rows.h"

namespace brinko {
namespace {

using namespace theme;
using enum TYPE_PROGRESS_PARAM;

struct Captions {
  std::string_view title;
  std::string_view subTitle;
};

/// In the order of `TYPE_PROGRESS_PARAM`.
constexpr Captions kCaptions[] = {
    {"ui_param_prog_total_time", "ui_para_prom_brinko_app"},
    {"ui_param_prog_book_more_used", "ui_without_data"},
    {"ui_param_prog_book_less_used", "ui_without_data"},
    {"ui_param_prog_book_total_hours_practiced", "ui_para_prog_in_all_books"},
    {"ui_param_prog_activities_completed", "ui_para_prog_in_all_books"},
};

}  // namespace

UIProgressParameters& UIProgressParameters::AddTo(Object& list, TYPE_PROGRESS_PARAM type) {
  // The type is used directly as an index, so a new type needs its captions at the same position
  // in the table.
  const Captions& captions = kCaptions[static_cast<int>(type)];
  Object& card = MenuRows::AddCard(list, std::string(captions.title), 52);
  UIProgressParameters& parameter = card.Add<UIProgressParameters>();
  parameter.type = type;
  AddLabel(card, "Title", Texts::GetTextUI(captions.title).ToUpper(), {.w = -12, .h = 12, .dy = 17},
           {.size = 8, .font = Typeface::PrintBold});
  parameter.parametTitle = AddLabel(card, "Value", "0", {.w = -12, .h = 24},
                                    {.size = 18, .color = kBlue, .font = Typeface::PrintBold});
  parameter.subTitle = AddLabel(card, "SubTitle", Texts::GetTextUI(captions.subTitle),
                                {.w = -12, .h = 12, .dy = -17}, kNote);
  return parameter;
}

// Two decimals are kept and trailing zeros dropped: 90 gives 1.5m and 100 gives 1.67m. The limits
// differ in kind: exactly 60 is still 60s, while exactly 3600 is already 1h.
std::string UIProgressParameters::ProcessTime(float seconds) {
  // The negated test catches NaN along with zero and negative times.
  if (!(seconds > 0)) return "0s";
  const auto in = [seconds](float unit, char sign) {
    return fmt::format("{:g}{}", std::round(100 * seconds / unit) / 100, sign);
  };
  return seconds <= 60 ? in(1, 's') : seconds < 3600 ? in(60, 'm') : in(3600, 'h');
}

void UIProgressParameters::RefreshValues() {
  const TintaroProgressResult& scores = ChildrensController::Instance().childScores;
  if (type == TOTAL_TIME) {
    const Children& child = ChildrensController::ChildPlaying();
    // Time that is still waiting to be sent is added, so the figure does not lag behind: 80
    // seconds stored and 10 unsent show as 1.5m.
    parametTitle->text =
        ProcessTime(child.total_time + TimeTracker::Instance().UnsentSeconds(child.id));
  } else if (type == TOTAL_HOURS_PRATICED) {
    parametTitle->text = ProcessTime(scores.totalTimeInAllBooks);
  } else if (type == ACTIVITIES_COMPLETED) {
    parametTitle->text = std::to_string(scores.totalOptionsInAllBooks);
  } else {
    // Just the two workbook types are left here, and they alone replace their subtitle, with the
    // name of the workbook.
    const TintaroBookTime& book =
        type == BOOK_MORE_USED ? scores.mostUsedBookInfo : scores.leastUsedBookInfo;
    // An empty slug means that there is no such workbook, so the time shows as 0s whatever the
    // record holds.
    parametTitle->text = ProcessTime(book.slug.empty() ? 0 : book.time);
    // The backend may know a workbook that this version has no name for.
    subTitle->text = Texts::Find(TextTable::UI, "ui_tq_" + book.slug)
                         .value_or(Texts::GetTextUI("ui_without_data"));
  }
}

}  // namespace brinko
