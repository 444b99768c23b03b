#pragma once

#include "experiences/letter.h"

namespace brinko {

/// The cover of the values book: the companion in a space helmet, a rocket, the moon and stars.
class Cover_JQV final : public Letter {
 public:
  Ref<Object> GetEnvironment(const Asset<ObjectTemplate>& model) override;
};

/// The cover of the 2024 catalogue: the companion, two workbook characters and Tovi under the
/// moon, with numbers that say themselves.
class Cover_QZTMX_2024 final : public Letter {
 public:
  Ref<Object> GetEnvironment(const Asset<ObjectTemplate>& model) override;
};

}  // namespace brinko
