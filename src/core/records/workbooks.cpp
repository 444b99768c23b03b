/*
 * Lists the JSON fields of workbook ids, of single results and of a child's totals. A result from
 * the backend names its workbook by id, while progress and time go by slug; TintaroBookFromServer
 * pairs the two.
 */
#include "core/records/workbooks.h"

#include "platform/storage/json_record.h"

namespace brinko {

void TintaroBookFromServer::Fields(JsonFields& field) {
  field("slug", slug);
  field("id", id);
}

void BooksTQ::Fields(JsonFields& field) {
  field("books", books);
}

void TintaroProgressFromServer::Fields(JsonFields& field) {
  field("tintaro_book_id", tintaro_book_id);
  field("score", score);
  field("duration", duration);
  field("completed_options", completed_options);
}

// Children::GetTQBookProgress looks an entry up by this slug and takes 0 when there is none.
void TintaroBookProgress::Fields(JsonFields& field) {
  field("slug", slug);
  field("progress", progress);
}

void TintaroBookTime::Fields(JsonFields& field) {
  field("slug", slug);
  field("time", time);
}

void TintaroProgressResult::Fields(JsonFields& field) {
  field("progressByBook", progressByBook);
  field("mostUsedBookInfo", mostUsedBookInfo);
  field("leastUsedBookInfo", leastUsedBookInfo);
  field("totalTimeInAllBooks", totalTimeInAllBooks);
  field("totalOptionsInAllBooks", totalOptionsInAllBooks);
}

}  // namespace brinko
