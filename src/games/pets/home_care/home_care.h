#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "games/pets/pet_quiz/pet_quiz.h"

namespace brinko::pets {

/// What a dog or a cat needs at home: seven questions, each with two right cards of four, after a
/// screen of topics that the companion explains.
class Challenge_INTER_VIS_Home_Care_1 final : public PetQuizGame {
 public:
  struct Variant {
    std::string_view slug;
    std::vector<std::string> topics;
    std::vector<std::string> pets;
    bool cat = false;
  };
  static std::span<const Variant> Variants();
  /// The four options of each question, from 1, for the dog or the cat.
  static std::map<int, std::vector<PetCareOption>> Quiz(bool cat);
  /// "companion_pet_care_" + question + "-" + the option's number and variant.
  static std::string OptionId(int question, const PetCareOption& option);

  void OnTouchCorrectCard(const std::string& id) override;

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;

  Task CorrectAnswer(std::string id);

  const Variant* variant = nullptr;
  std::map<int, std::vector<PetCareOption>> quiz;
};

}  // namespace brinko::pets
