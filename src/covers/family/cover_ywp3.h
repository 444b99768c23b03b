#pragma once

#include "experiences/letter.h"

namespace brinko {

/// The cover of the YWP3 preschool book: a meadow with the seesaw, under two clouds.
class Cover_YWP3 final : public Letter {
 public:
  static constexpr char kGround[] = "/Objects/cover_ywp3_ar";

  Ref<Object> GetEnvironment(const Asset<ObjectTemplate>& model) override;
};

}  // namespace brinko
