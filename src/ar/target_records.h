#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brinko {

/// A target as it is printed in a workbook.
struct InfoPage {
  /// 0 for covers and markers.
  int numPage = 0;
  std::string nameTrackable;
  /// The workbook's code, or "COVERS" or "TV".
  std::string book;
};

struct TrackableInfoLocationCube {
  std::string nameTrackable;
  /// 1 to 8.
  int numCube = 0;
  /// A letter face's capital, a number face's digit, or the companion's key.
  char face = 0;
};

/// Every workbook page on which one target is printed.
struct TrackableInfoLocationBook {
  std::vector<std::string> books;
  std::vector<InfoPage> pagesInBook;

  void AddInfoPage(InfoPage page);
  /// The first that was added.
  std::optional<InfoPage> GetInfoPageByBook(std::string_view book) const;
};

enum class TYPE_LETTER_EXP { LETTER, SYLLABLES };

/// What stands over a word in place of its initial.
struct InfoTypeLetters {
  TYPE_LETTER_EXP typeLetter = TYPE_LETTER_EXP::SYLLABLES;
  std::string letters;
};

}  // namespace brinko
