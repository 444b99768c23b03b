#pragma once

#include "experiences/letter.h"

namespace brinko {

/// The cover of the second logic-and-numbers book: a little solar system in space.
class Cover_KVY2 final : public Letter {
 public:
  static constexpr char kSolarSystem[] = "cover_kvy2_ar";

  Ref<Object> GetCharacter(const Asset<ObjectTemplate>& model) override;
};

}  // namespace brinko
