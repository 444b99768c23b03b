/*
 * Gathers the workbook pages of one target and looks them up by book.
 */
#include "ar/target_records.h"

#include <algorithm>

namespace brinko {

void TrackableInfoLocationBook::AddInfoPage(InfoPage page) {
  // The code is copied before the page is moved; both lists keep one order.
  books.push_back(page.book);
  pagesInBook.push_back(std::move(page));
}

std::optional<InfoPage> TrackableInfoLocationBook::GetInfoPageByBook(std::string_view book) const {
  const auto page = std::ranges::find(pagesInBook, book, &InfoPage::book);
  if (page == pagesInBook.end()) return std::nullopt;
  return *page;
}

}  // namespace brinko
