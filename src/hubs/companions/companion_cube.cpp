/*
 * Builds an intelligence's hub and the companion that stands in it. The hub, its outline and the
 * mirror hang from one stage under the target's object, while the companion is a root of its own
 * that the caller places. `CreateHub` has to come first, because it records the intelligence that
 * the outline's name and each new companion take.
 */
#include "hubs/companions/companion_cube.h"

#include "content/word_assets.h"
#include "core/intelligence_facts.h"
#include "hubs/companions/companion_in_cube.h"
#include "hubs/ring/hub_generation.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"

namespace brinko {

Object& Companion_Cube::GetCompanionPreprocessed(INTELLIGENCE inte, std::string type) {
  CreateHub(inte, std::move(type));
  if (inte == INTELLIGENCE::INTER) return CreateCouple();
  if (inte == INTELLIGENCE::INTRA) return CreateWithMirror();
  return *AddCompanion(IntelligenceFacts::GetNameSlugIntelligence(inte), 1, {0, 0.047f, 0}).object;
}

void Companion_Cube::CreateHub(INTELLIGENCE inte, std::string type) {
  intelligenceInCube = inte;
  HubGeneration::AddTo(Stage(), inte, std::move(type));
}

Object& Companion_Cube::Stage() {
  // Made on first use, so the hub, outline and mirror share one scale whichever is asked for
  // first.
  if (!stage) {
    stage = object->AddChild("HubStage");
    stage->SetLocalScale(kHubSceneScale);
  }
  return *stage;
}

void Companion_Cube::CreateOutline() {
  WordAssets::GetPrefab("HubOutline" + NameOf(intelligenceInCube))->Instantiate(Stage());
}

Companion_In_Cube& Companion_Cube::AddCompanion(std::string costume, float scale, Vec3 position,
                                                float turn) {
  Companion_In_Cube& companion = Companion_In_Cube::Create(std::move(costume));
  companion.intelligenceInCube = intelligenceInCube;
  companion.object->SetLocalScale(scale);
  companion.object->SetLocalPosition(position);
  companion.object->SetLocalEuler({0, turn, 0});
  return companion;
}

Object& Companion_Cube::CreateCouple() {
  Object& root = Object::Create("Companions");
  const auto add = [&](const char* name, const char* costume, float x) {
    Object& companion = *AddCompanion(costume, 0.5f, {x, 0.049f, 0}).object;
    companion.name = name;
    // Local values are kept, so the two stay 0.56 apart in the root's units and move with it.
    companion.SetParent(root, Keep::Local);
  };
  add("Old", "Oldman", -0.28f);
  add("Normal", "Normal", 0.28f);
  return root;
}

Object& Companion_Cube::CreateWithMirror() {
  Companion_In_Cube& companion = AddCompanion("Normal", 0.61f, {0.16f, 0.047f, -0.23f}, -34);
  // The mirror's camera draws this layer alone, so a part left off it would have no reflection.
  for (Object* part : companion.object->Subtree())
    part->layer = kMirroredLayer;
  companion.object->Find("Companion_Shadow")->SetActive(false);

  // Setting `mirror` before the companion's `Start` makes it face the glass instead of the camera.
  Object& mirror =
      *(companion.mirror = WordAssets::GetPrefab("Mirror/Mirror")->Instantiate(Stage()));
  mirror.SetLocalScale(0.55f);
  mirror.SetLocalPosition({-0.21f, 0.1f, 0.36f});
  mirror.SetLocalEuler({0, 150, 0});
  return *companion.object;
}

void BuildMirror(Object& root) {
  // Added first to be child 0, where `MoveCompanionViewToMirror` aims the eyes.
  Object& glass = root.AddChild("Glass");
  glass.SetLocalPosition({0, 1.6f, 0.07f});
  glass.SetLocalEuler({0, 180, 0});
  glass.SetLocalScale({1.3f, 2, 1});

  // It looks out from behind the glass, as the reflection would.
  Object& eye = root.AddChild("Reflection");
  eye.SetLocalPosition({0, 1.1f, -1.3f});
  Camera& camera = eye.Add<Camera>();
  // 208 to 320 is 0.65, the same as the glass's 1.3 to 2, so the picture is not stretched.
  camera.target = MakeRenderTexture(208, 320);
  camera.cullingMask = 1u << kMirroredLayer;
  camera.clear = Camera::Clear::Color;
  camera.fieldOfView = 62;

  const Asset<Material> reflection = Material::Unlit(kWhite, camera.target);
  // Flips the picture left to right, as a mirror does.
  reflection->textureScale = {-1, 1};
  glass.Add<MeshRenderer>(PrimitiveMesh(Primitive::Quad), reflection);
  WordAssets::GetPrefab("Hubs/mirror_frame")->Instantiate(root);
}

}  // namespace brinko
