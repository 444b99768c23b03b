#include "experiences/catalogue/scanned_pet.h"

#include "content/content_lookup.h"
#include "hubs/pets/pet_realistic.h"
#include "platform/base/log.h"

namespace brinko {

Ref<Object> MorviPetExperience::GetCharacter(const Asset<ObjectTemplate>& model) {
  if (!Checked(model, "the chosen pet", Need::Required)) return {};
  Object& pet = model->Instantiate();
  pet.SetLocalScale(1);
  pet.SetLocalPosition({0, -1, 0});
  pet.SetLocalEuler({0, 180, 0});
  // The pet's panel of actions drives the pet that it finds.
  if (!pet.Get<PetRealistic>()) LogWarning("<morvi><pet> - NULL PET REALISTIC");
  return pet;
}

}  // namespace brinko
