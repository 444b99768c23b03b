#pragma once

#include "experiences/letter.h"

namespace brinko {

/// The base of the pronouns page: a little tune plays under the companions' voices, with notes
/// rising round it.
class PronounsBase final : public Experience {
 public:
  void Start() override;
};

/// The pronouns page of the second reading workbook: Dobo, Lirra and Grum on a playing base, each
/// in its pose for the pronouns, and Grum says one of them.
class PronounsSceneExperience final : public Letter {
 public:
  Ref<Object> GetCharacter(const Asset<ObjectTemplate>& model) override;
};

}  // namespace brinko
