/*
 * Tells whether an activity belongs to a language or a workbook by comparing the names of its
 * enumerators with the text given.
 */
#include "core/records/activity_info.h"

#include <algorithm>

#include "core/app_modes.h"
#include "core/language.h"

namespace brinko {
namespace {

// An empty list holds no name, so an activity without languages is enabled for none.
template <class Enum>
bool HoldsName(const std::vector<Enum>& values, std::string_view name) {
  return std::ranges::any_of(values, [&](Enum value) { return NameOf(value) == name; });
}

}  // namespace

bool ActivityInfo::EnableForCurrentLanguage() const {
  return EnableForLanguage(Language::Code());
}
bool ActivityInfo::EnableForLanguage(std::string_view code) const {
  return HoldsName(languages, code);
}
bool ActivityInfo::HaveBookActived(std::string_view book) const {
  return HoldsName(books, book);
}
bool ActivityInfo::IsZUQ() const {
  return std::ranges::any_of(books, AppModes::IsZUQ);
}

}  // namespace brinko
