#pragma once

#include "experiences/letter.h"

namespace brinko {

/// The cover of the first logic-and-numbers book: the sea over the page, and a turtle in it.
class Cover_KVY1 final : public Letter {
 public:
  static constexpr char kGround[] = "/Objects/cover_kvy1_ar";
  static constexpr char kTurtle[] = "/Objects/turtle_ar";

  Ref<Object> GetEnvironment(const Asset<ObjectTemplate>& model) override;
  Ref<Object> GetCharacter(const Asset<ObjectTemplate>& model) override;
};

}  // namespace brinko
