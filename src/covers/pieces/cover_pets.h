#pragma once

#include <array>
#include <span>
#include <string_view>

#include "content/experience.h"
#include "platform/physics/handlers.h"

namespace brinko {

/// What the cartoon dog and cat of the covers share: a tap plays a random animation, never the
/// same twice running, and entering some states makes a sound.
class CoverPet : public Experience, public PressHandler {
 public:
  void OnPressClick() override;

 protected:
  /// The built-in clips of the sources, in order, under "Pets/Sounds/".
  void AddSources(std::span<const std::string_view> clips, int extra);
  /// The state of the ones given that the animator is in, or -1.
  int CurrentOf(std::span<const std::string_view> states) const;
  int animations = 1;
};

class DogCover final : public CoverPet {
 public:
  static constexpr std::array<std::string_view, 7> kStates = {
      "Dog State.p_dog_jump",     "Dog State.p_dog_idle_sit", "Dog State.p_dog_woof",
      "Dog State.p_dog_roll",     "Dog State.p_dog_curious",  "Dog State.p_dog_up_two_legs",
      "Dog State.p_dog_bite_tail"};
  /// Only one state sound in all its life.
  std::array<bool, 7> armed{true, true, true, true, true, true, true};

  DogCover() { animations = 7; }
  void Start() override;
  void Update() override;

 private:
  void Bark();
};

class CatCover final : public CoverPet {
 public:
  static constexpr std::array<std::string_view, 4> kStates = {
      "Cat State.pet_cat_jump", "Cat State.pet_cat_sit", "Cat State.pet_cat_eating",
      "Cat State.pet_cat_scratch"};
  std::array<bool, 4> armed{true, true, true, true};

  CatCover() { animations = 3; }
  void Start() override;
  void Update() override;
};

/// Gives the cartoon pets of the covers' templates their behaviours.
void RegisterCoverPets();

}  // namespace brinko
