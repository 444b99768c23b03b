#pragma once

#include "experiences/letter.h"

namespace brinko {

/// The cover of the first handwriting book: two elephants on a meadow under the sun, where sheets
/// of paper pop up, and the vowels that the child finds on them light up along the screen.
class Cover_DXQ1 final : public Letter {
 public:
  Ref<Object> GetEnvironment(const Asset<ObjectTemplate>& model) override;
  Ref<Object> GetCharacter(const Asset<ObjectTemplate>& model) override;
  void OnPlaced() override { PutCanvas(); }
  /// Starts the vowel strip of the overlay.
  void PutCanvas();
};

/// The cover of the second handwriting book: a desk, the companion, another in a hot-air balloon,
/// and balloons with cursive letters to touch.
class Cover_DXQ2 final : public Letter {
 public:
  Ref<Object> GetEnvironment(const Asset<ObjectTemplate>& model) override;
  Ref<Object> GetCharacter(const Asset<ObjectTemplate>& model) override;
  void Start() override;
};

}  // namespace brinko
