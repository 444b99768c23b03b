#pragma once

#include "experiences/catalogue/word_row.h"
#include "experiences/letter.h"

namespace brinko {

/// Any word of the catalogue, as its row describes it.
class WordExperience final : public Letter {
 public:
  explicit WordExperience(WordRow row) : row(std::move(row)) {}

  void Wake() override;
  Ref<Object> GetCharacter(const Asset<ObjectTemplate>& model) override;
  Ref<Object> GetEnvironment(const Asset<ObjectTemplate>& model) override;

 private:
  WordRow row;
};

/// Of an environment's props, drops those drawn only where a page lifts the cube towards the
/// camera, or only where it does not, as this target has it.
void KeepPropsForTheLift(Object& environment);

/// Gives a copy of the row's model the row's tap behaviour, and the object that answers taps.
Object& AddRowBehaviour(const WordRow& row, Object& character);

}  // namespace brinko
