/*
 * Surrounds a hub with an arch of five pieces that fly out from its middle. LIN and MAT get vowels
 * or digits, and the other intelligences get a model of their own with a CharacterLook.
 * BuildHubOutline only places the pieces and attaches components, whose Start methods then create
 * the signs and begin the flight.
 */
#include "hubs/ring/hub_outline.h"

#include "challenges/kit/words/character_look.h"
#include "content/word_assets.h"
#include "platform/base/random.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/tween.h"
#include "theme/palette.h"

namespace brinko {

void BuildHubOutline(Object& root, INTELLIGENCE intelligence) {
  constexpr int kPieces = 5;
  for (int index = 0; index < kPieces; ++index) {
    Object& piece = root.AddChild("Piece");
    // Spreads the pieces over a half circle in steps of 45 degrees: index 0 lands at x -1.2, y
    // 0.8, index 2 at the top at 0, 1.8, and index 4 at 1.2, 0.8.
    const float angle = glm::radians(180.0f * index / (kPieces - 1));
    piece.SetLocalPosition({-1.2f * std::cos(angle), 0.8f + std::sin(angle), 0.7f});
    piece.SetLocalScale(0.45f);
    piece.Add<HubOutlineMoveObjectFromOrigin>();
    if (intelligence == INTELLIGENCE::LIN || intelligence == INTELLIGENCE::MAT) {
      auto& sign = piece.Add<HubOulineInstancerLetterNumber3D>();
      sign.isNumber = intelligence == INTELLIGENCE::MAT;
      // Each string needs kPieces characters; index 1 gives "2" or "e".
      sign.digit = (sign.isNumber ? "12345" : "aeiou")[index];
      sign.matToSet = Material::Lit(theme::kStrongColors[index]);
    } else {
      WordAssets::GetPrefab("Hubs/piece_" + NameOf(intelligence))->Instantiate(piece);
      piece.Add<HubOutlineNote>();
    }
  }
}

void HubOulineInstancerLetterNumber3D::Start() {
  Object& sign =
      WordAssets::GetLetterPrefab((isNumber ? "number_" : "letter_") + digit)->Instantiate(object);
  sign.SetLocalEuler(Vec3(0, 180, Random::Range(-10, 11)));
  if (matToSet) sign.Get<MeshRenderer>()->SetMaterial(matToSet);
}

void HubOutlineMoveObjectFromOrigin::Start() {
  // Locally, since the target may move meanwhile.
  const Vec3 originalPos = object->LocalPosition();
  // Measured before the piece is moved to the origin, where it would be 0. Farther pieces fly
  // longer, at the same speed.
  const float distance = glm::distance(object->Position(), object->Parent()->Position());
  object->SetLocalPosition(Vec3(0));
  Tween::MoveLocal(object, originalPos, distance / velocity);
}

void HubOutlineNote::Start() {
  CharacterLook::AddTo(*object);
}

}  // namespace brinko
