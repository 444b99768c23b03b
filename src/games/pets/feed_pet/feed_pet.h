#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "games/pets/feed_pet/feed_pet_props.h"
#include "games/pets/topic_intro/topic_intro.h"

namespace brinko {
class PetRealistic;
}  // namespace brinko

namespace brinko::pets {

/// The child chooses, in three stages, the food that suits a pet and once the one that does not;
/// then throws a ball to keep the pet busy, pours kibble onto the plate of a scale, and stops when
/// the portion suits the pet's size. The pet then eats.
class Challenge_VIS_NAT_Feed_Pet_1 final : public IntroducedPetGame {
 public:
  struct Pet {
    enum class PetSize { Small, Medium, Large };
    std::string name;
    PetSize petSize = PetSize::Medium;
  };
  struct Food {
    std::string name;
    bool good = false;
  };
  struct Variant {
    std::string_view slug;
    std::string_view card;
    std::vector<Pet> pets;
    std::vector<std::string> goodFoods;
  };

  static std::span<const Variant> Variants();
  static const std::vector<std::string>& BadFoods();
  /// The most that a plate may hold for a pet of that size.
  static float MaxFill(Pet::PetSize size);
  /// The three foods of a stage, from 1: a bad one, a good one in the second stage and a bad one
  /// in the others, and a good one, each taken from its table's cursor.
  static std::vector<Food> StageFoods(int stage, std::span<const std::string> good,
                                      std::span<const std::string> bad, int& foodIndex,
                                      int& foodBadIndex);

  static Ref<Challenge_VIS_NAT_Feed_Pet_1> instance;

  Ref<Object> containerFoods;
  Ref<Feed_Pet_World> m_feedPetWorld;
  /// 1 to 3 while foods are chosen, 4 once the pet is to be fed.
  int foodLv = 0;
  bool finished = false;
  Pet currentPet;
  std::vector<Food> currentFoods;

  void OnTouchCorrectFood(Object& option);
  void OnTouchIncorrectFood();
  /// 0: the ball was thrown; 1: the plate has held the right portion for two seconds.
  void OnTouchCorrect(int code);
  /// 0: the bag was touched while the pet was watching; 1: the plate was overfilled.
  void OnTouchIncorrect(int code);
  void PlayPourFood();
  void StopPourFood();
  void PlayFoodName(const std::string& name);
  void FollowBall(Ref<Object> ball);

  /// Whether the stage on the board has had its right answer.
  bool StageAnswered() const { return stageAnswered; }

  void Wake() override;

 private:
  void Prepare() override;
  Task Ask() override;

  Task StartFoodGame(float delay);
  Task StartPetGame();
  Task WalkAndEatFood();
  void DrawPet();
  /// The foods of a stage, from 1, each in its place, put aside until the stage comes.
  void PrepareStage(int stage);
  void SpawnWorld();

  const Variant* variant = nullptr;
  Ref<Object> pantry;
  std::vector<std::string> foods;
  std::vector<std::string> foodsBad;
  int foodIndex = 0;
  int foodBadIndex = 0;
  /// Set from a right choice until the next stage is dealt, so that a second tap counts nothing.
  bool stageAnswered = false;
};

}  // namespace brinko::pets
