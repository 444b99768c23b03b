#pragma once

#include "experiences/letter.h"

namespace brinko {

/// The nest of the N: a nest of straw that the scene builds from its bundles, with three hens in
/// it, each of which clucks and moves in its own way when tapped at rest.
class NestExperience final : public Letter {
 public:
  static constexpr char kBody[] = "/Objects/nest_nest_body";
  /// The hens by number: 1 pecks, 2 flaps its wings, 3 hops.
  static constexpr const char* kHens[] = {"nest_chicken_01", "nest_chicken_02", "nest_chicken_03"};

  void Wake() override;
  /// Takes no template: the nest and its hens come from the loader's bank.
  Ref<Object> GetCharacter(const Asset<ObjectTemplate>& model) override;
  Ref<Object> GetEnvironment(const Asset<ObjectTemplate>& model) override;
};

}  // namespace brinko
