#pragma once

#include <span>
#include <string>
#include <vector>

#include "games/pets/pet_quiz/pet_quiz.h"

namespace brinko {
class ParticleSystem;
class PetRealisticBath;
}  // namespace brinko

namespace brinko::pets {

using DCCard2 = DCCard;

/// The steps of a pet's bath, one question of three cards each, with the pet showered, covered in
/// bubbles and scrubbed clean by the child's own strokes of a sponge on the way.
class Challenge_INTER_NAT_Home_Shower_1 final : public PetQuizGame {
 public:
  struct Variant {
    std::string_view slug;
    std::vector<std::string> pets;
  };
  static std::span<const Variant> Variants();
  /// The three options of each of the five questions, the right one first.
  static const std::vector<std::vector<PetCareOption>>& Questions();
  /// An option's card id: its icon's name without "icon_outline_".
  static std::string CardId(const PetCareOption& option);

  Ref<Object> m_cursor;
  Ref<PetRealisticBath> obj3dPetBath;
  Ref<Object> world;
  Ref<ParticleSystem> m_psShower;
  bool bathCompleted = false;
  std::string lastCorrectId;

  /// Whether the sponge is out and the pet is to be scrubbed.
  bool Scrubbing() const;
  void OnTouchCorrectCard(const std::string& id) override;
  void Update() override;

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;

  Task CorrectAnswer(std::string id);
  Task OnTouchCorrectCardContinueCR(std::string id, bool showLove);

  const Variant* variant = nullptr;
};

}  // namespace brinko::pets
