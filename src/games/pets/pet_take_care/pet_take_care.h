#pragma once

#include <span>
#include <string>
#include <vector>

#include "games/pets/topic_intro/topic_intro.h"
#include "platform/base/text.h"

namespace brinko {
class Camera;
class Image;
class PetRealistic;
class PetRealisticDragPoints;
}  // namespace brinko

namespace brinko::kit {
class Piece;
}  // namespace brinko::kit

namespace brinko::pets {

/// At the vet's, the child names the body parts of a pet: in each of five turns the companion names
/// a part, and the child drags the label with its name onto the place that a line joins to it.
class Challenge_VIS_NAT_Pet_Take_Care_1 final : public IntroducedPetGame {
 public:
  struct Variant {
    std::string_view slug;
    std::string_view card;
    std::vector<std::string> pets;
  };
  static std::span<const Variant> Variants();

  Ref<Object> companion3dPosition;
  Ref<Object> glgDropOptions;
  Ref<Object> glgDragOptions;
  Ref<Object> activity;
  /// Where the lines end in the room: one for each place, kept over its drop target.
  Ref<Object> lineEnds;
  Ref<Object> zoomNear;
  Ref<Object> zoomFar;
  Ref<Image> zoomPetRaw;
  Ref<Camera> zoomPetCam;
  int phase = 0;
  Ref<PetRealisticDragPoints> obj3dPetParts;
  /// The part asked in this turn.
  Ref<Object> currentPoint;
  Vec3 companionInWorldStartPosition{0};
  std::vector<Ref<kit::Piece>> options;

  /// A label let go, judged by the place it came onto last.
  void OnDrop(kit::Piece& label, Object& target);
  void Update() override;

 private:
  void Prepare() override;
  Task Ask() override;
  /// Where the companion waits while a part is asked: beside the table, or out of sight.
  Vec3 CompanionAside() const;
  void ClearGame() override;

  void ActivatePetParts();
  Task FreezeLabels();
  void OnCorrect(Object& target);
  void OnIncorrect(const std::string& id);
  Task CorrectDrop(std::string id);
  void SpawnPetAndRoom();
  Text PartName(const std::string& point) const;

  const Variant* variant = nullptr;
  Ref<Object> room;
  float alternateLook = 0;
  bool linesDrawn = false;
};

}  // namespace brinko::pets
