/*
 * Gives access to one shared catalogue and fills callers' lists from it: hubs are appended in a
 * fixed order, default books are added by name.
 */
#include "core/records/access_info.h"

#include <algorithm>

#include "platform/storage/settings.h"

namespace brinko {
namespace {

void Append(AccessInfo::Hubs& list, std::initializer_list<const AccessInfo::Hubs*> sources) {
  // Does not look for duplicates, so filling the same list twice doubles its hubs.
  for (const AccessInfo::Hubs* hubs : sources)
    list.insert(list.end(), hubs->begin(), hubs->end());
}

}  // namespace

AccessInfo& AccessInfo::Instance() {
  static AccessInfo catalogue;
  return catalogue;
}

void AccessInfo::AddZUQ(Hubs& list) const {
  Append(list, {&specialContentZUQ});
}

void AccessInfo::AddPlumario(Hubs& list) const {
  Append(list, {&hubsWYJ11, &hubsWYJ12, &hubsWYJ20, &hubsWYJS11, &hubsWYJS12, &hubsWYJ30,
                &hubsWYJ40, &hubsDXQ1S, &specialContentPlumario, &hubsJQV1, &hubsVKT45, &hubsVKT56,
                &hubsKVY3, &hubsDXQ3S});
  // Read on each call, so a changed setting counts from the next list on.
  if (Settings::GetInt("mode_mockup_wyj") == 1) Append(list, {&hubsVKT45_T2, &hubsVKT56_T2});
}

void AccessInfo::AddDefaultsBooks(std::vector<std::string>& books) {
  using enum TQMODE;
  for (const BOOK_TQ book : {YWP3, DXQ1, DXQ2, KVY1, KVY2, QFHD, QFZUQ}) {
    // Adds only the missing names, so a second call changes nothing and books already listed keep
    // their places.
    if (std::ranges::find(books, NameOf(book)) == books.end()) books.push_back(NameOf(book));
  }
}

}  // namespace brinko
