#pragma once

#include "experiences/letter.h"

namespace brinko {

/// The T1 cover of the workbook line for ages 4 to 5: the companion by an island, a ball and a
/// dog, on the meadow of the handwriting cover.
class Cover_VKT45_T1 final : public Letter {
 public:
  Ref<Object> GetEnvironment(const Asset<ObjectTemplate>& model) override;
};

/// The T1 cover of the workbook line for ages 5 to 6: three companions with backpacks, a rocket
/// and a fourth companion in a hot-air balloon.
class Cover_VKT56_T1 final : public Letter {
 public:
  Ref<Object> GetEnvironment(const Asset<ObjectTemplate>& model) override;
};

}  // namespace brinko
