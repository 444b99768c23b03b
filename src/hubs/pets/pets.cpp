/*
 * Ties the pets to the rest of the app through two hooks. BringToLife receives built models and
 * gives the pets among them their behaviour, care points and a collider. The panel's template
 * holds a component that searches for a living pet in each frame and then connects the stick and
 * the buttons to it, so the panel may appear before its pet.
 */
#include "hubs/pets/pets.h"

#include "challenges/widgets/touch/joystick.h"
#include "hubs/pets/morvi_pets_info.h"
#include "hubs/pets/pet_realistic.h"
#include "hubs/pets/pet_realistic_drag_points.h"
#include "platform/model/model.h"
#include "platform/physics/collider.h"
#include "platform/scene/find.h"
#include "platform/scene/object_template.h"
#include "theme/theme.h"

namespace brinko {
namespace {

using Action = PetRealistic::PetAnimations;

constexpr std::pair<Action, std::string_view> kButtons[] = {
    {Action::Eat, "eat"}, {Action::Jump, "jump"}, {Action::Sleep, "sleep"}, {Action::Sit, "sit"}};

/// Waits for the pet to arrive on its marker, and then hands it the stick and the four buttons.
class UIMorviPetControllerAR final : public Component {
 public:
  Ref<Joystick> joystick;
  Ref<Object> buttons;

  void Update() override {
    const Ref<PetRealistic> pet = FindComponent<PetRealistic>();
    if (!pet) return;
    // Ends the search, so that the buttons are made and bound once, to the first pet found.
    SetEnabled(false);
    pet->PlayVoice(1);
    pet->Animate_Random();
    pet->SetJoystick(joystick);
    const char* type = pet->petType == PetRealistic::PetType::dog ? "dog" : "cat";
    for (const auto& [action, name] : kButtons) {
      const theme::Card card =
          theme::AddCard(*buttons, fmt::format("Button_{}", name), {},
                         theme::Picture(fmt::format("UI/Pets/ui_pet_{}_{}", type, name)));
      card.object.Add<Button>().onClick.Bind(pet, &PetRealistic::Animate, action, true);
    }
  }
};

void BuildControlPanel(Object& root) {
  root.Add<Canvas>().sortingOrder = -1;
  UIMorviPetControllerAR& panel = root.Add<UIMorviPetControllerAR>();
  // Level with the buttons, clear of the play button between them on a phone.
  panel.joystick = AddStick(root, {.x = 0, .y = 0, .w = 62, .h = 62, .dx = 44, .dy = 106});
  panel.buttons =
      theme::AddGrid(root, "Buttons", {.x = 1, .y = 0, .w = 72, .h = 72, .dx = -44, .dy = 106},
                     {.cell = {32, 32}, .columns = 2})
          .object;
}

void BringToLife(Object& root, const Model& model) {
  if (std::ranges::count(MorviPets(), model.name, &MorviPetInfo::slugPet) == 0) return;
  // A listed name that does not start with "dog" counts as a cat.
  root.Add<PetRealistic>().petType =
      model.name.starts_with("dog") ? PetRealistic::PetType::dog : PetRealistic::PetType::cat;
  root.Add<PetRealisticDragPoints>();
  // Dividing by the root's scale gives the body's size in the root's own units, which the collider
  // uses: 2 over 4 makes 0.5, hence a box of 0.3 by 0.525 by 0.575 with its centre 0.25 up.
  const float size = root.Find("model/body")->WorldScale().y / root.WorldScale().y;
  root.Add<BoxCollider>(Vec3(0.6f, 1.05f, 1.15f) * size).center = {0, size / 2, 0};
}

}  // namespace

void RegisterPets() {
  Model::Built().Connect(BringToLife);
  Templates::Register("Prefabs/UI/CanvasMorviPetControllerAR", BuildControlPanel);
}

}  // namespace brinko
