#pragma once

#include <string>

#include "hubs/pets/morvi_pets_info.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/object.h"

namespace brinko {

class Label;
class PetRealistic;
class UIGridShelf;
namespace theme {
class View3D;
}

/// The chooser of a pet: a grid of them all, and a page about one, which can be taken to the
/// camera.
class UIGridShelfPetsSelection final : public Component {
 public:
  /// Fills the shelf's panel for the pets, and follows its openings.
  static void AddTo(UIGridShelf& shelf);

 private:
  void BuildGrid();
  void BuildDetail();
  void Open();
  Task TouchPetCover(int index);
  Task ShowStars();
  Task ShowPet3D();
  void PlayFact(const std::string& kind, int MorviPetInfo::Audios::* count);
  void TouchSeeInAR();
  void TouchButtonBack();
  void HideShelfView2();
  void HideShelfView1();

  Ref<UIGridShelf> shelf;
  Ref<Object> view1;
  Ref<Object> view2;
  Ref<Label> namePet;
  Ref<Object> features;
  Ref<Object> loader;
  Ref<theme::View3D> preview;
  Ref<AudioSource> audio;
  Ref<PetRealistic> currentPet;
  /// Null on the grid.
  const MorviPetInfo* chosen = nullptr;
  std::string lastAudio;
};

}  // namespace brinko
