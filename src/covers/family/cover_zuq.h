#pragma once

#include "experiences/letter.h"

namespace brinko {

/// The covers of the three phonological books: the companion and Tovi, who greets, by the book's
/// own pieces: syllable puzzle pieces (1), letters (2) or floating balloons (3).
class Cover_ZUQ final : public Letter {
 public:
  explicit Cover_ZUQ(int book) : book(book) {}

  Ref<Object> GetEnvironment(const Asset<ObjectTemplate>& model) override;

 private:
  int book;
};

/// The last page of a phonological book: the companion and Tovi congratulate the child.
class Cover_Final_Page final : public Letter {
 public:
  /// 1, 2 or 3, the book whose page was found; 0 for none.
  static inline int version = 0;

  /// Works the version out from the current book.
  Ref<Object> GetEnvironment(const Asset<ObjectTemplate>& model) override;
  Ref<Object> GetEnvironment(int book);
};

}  // namespace brinko
