#pragma once

#include "experiences/letter.h"

namespace brinko {

class Companion_In_Cube;

/// The covers with a companion whose taps say the cover's phrases, which it begins by itself two
/// seconds after the scene stands.
class CompanionCover : public Letter {
 public:
  /// Set while building.
  Ref<Companion_In_Cube> cic;

  void Start() override;
};

/// The cover of the pets activity book: the companion and a dalmatian by the cover's own pets.
class Cover_MDUP1 final : public CompanionCover {
 public:
  Ref<Object> GetCharacter(const Asset<ObjectTemplate>& model) override;
};

/// The covers of the reading-and-writing books: a scenery of the print variant, the companion
/// and the book's character.
class Cover_WYJ final : public CompanionCover {
 public:
  /// 11, 12 or 20.
  explicit Cover_WYJ(int book) : book(book) {}

  /// The character of WYJ11: 1 Dobo, 2 Lirra, 3 Grum.
  static inline int typeCover11 = 1;

  Ref<Object> GetCharacter(const Asset<ObjectTemplate>& model) override;

 private:
  int book;
};

}  // namespace brinko
