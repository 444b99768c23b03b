#pragma once

#include <string>
#include <vector>

namespace brinko {

class JsonFields;

struct TintaroBookFromServer {
  std::string slug;
  std::string id;

  void Fields(JsonFields& field);
};

/// The partner workbooks that the backend knows.
struct BooksTQ {
  std::vector<TintaroBookFromServer> books;

  void Fields(JsonFields& field);
};

/// A child's result in one workbook, as the backend sends it.
struct TintaroProgressFromServer {
  std::string tintaro_book_id;
  float score = 0;
  float duration = 0;
  int completed_options = 0;

  void Fields(JsonFields& field);
};

struct TintaroBookProgress {
  std::string slug;
  float progress = 0;

  void Fields(JsonFields& field);
};

struct TintaroBookTime {
  std::string slug;
  float time = 0;

  void Fields(JsonFields& field);
};

/// A child's progress over all workbooks.
struct TintaroProgressResult {
  std::vector<TintaroBookProgress> progressByBook;
  TintaroBookTime mostUsedBookInfo;
  TintaroBookTime leastUsedBookInfo;
  float totalTimeInAllBooks = 0;
  int totalOptionsInAllBooks = 0;

  void Fields(JsonFields& field);
};

}  // namespace brinko
