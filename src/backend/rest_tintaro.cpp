/*
 * Loads the list of books and condenses a child's progress over it. The list has to be there
 * first: `Condense` walks the books, not the progress entries, so with no books the summary is
 * empty whatever the backend sent.
 */
#include "backend/rest_tintaro.h"

#include "core/child_files.h"
#include "core/childrens_controller.h"
#include "core/data_controller.h"
#include "core/records/find_by.h"

namespace brinko {
namespace {

using enum Endpoint::Trait;

constexpr Endpoint kBooks{"GET", "tintaro_books", kJson | kAuth | kLoader, {kOnExpired}};
constexpr Endpoint kProgress{
    "GET", "/children/{}/tintaro_book_scores/current", kJson | kAuth, {kOnExpired}};

// A book without an entry is listed with score 0 but stays out of the totals and the most and
// least used. Durations of 30 and 10 with a third book unopened give a total of 40, the first as
// most used and the second as least.
TintaroProgressResult Condense(const std::vector<TintaroProgressFromServer>& entries) {
  TintaroProgressResult summary;
  bool first = true;
  for (const TintaroBookFromServer& book : DataController::Instance().booksTQInformation.books) {
    const auto* entry = FindBy(entries, &TintaroProgressFromServer::tintaro_book_id, book.id);
    summary.progressByBook.push_back({book.slug, entry ? entry->score : 0});
    if (!entry) continue;
    summary.totalTimeInAllBooks += entry->duration;
    summary.totalOptionsInAllBooks += entry->completed_options;
    const TintaroBookTime used{book.slug, entry->duration};
    // `first` lets the first book with an entry fill both places. The comparisons are strict, so
    // on a tie the earlier book stays.
    if (first || used.time > summary.mostUsedBookInfo.time) summary.mostUsedBookInfo = used;
    if (first || used.time < summary.leastUsedBookInfo.time) summary.leastUsedBookInfo = used;
    first = false;
  }
  return summary;
}

}  // namespace

Async<RestResult> REST_Tintaro::GET_BooksTQ_UWR() {
  const RestResult result = co_await Send(
      kBooks, {.parse = ListInto(DataController::Instance().booksTQInformation.books)});
  if (result.Ok()) DataController::SaveBooksTQBaseData();
  co_return result;
}

Async<RestResult> REST_Tintaro::GET_BooksTQProgress_UWR(std::string childId) {
  std::vector<TintaroProgressFromServer> entries;
  const RestResult result =
      co_await Send(kProgress, {.argument = childId, .parse = ListInto(entries)});
  if (result.Ok() && ChildrensController::HasChildPlaying() &&
      ChildrensController::ChildPlaying().id == childId) {
    ChildrensController::Instance().childScores = Condense(entries);
    ChildFiles::SaveTQProgressResultData(childId);
  }
  co_return result;
}

}  // namespace brinko
