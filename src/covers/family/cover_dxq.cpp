/*
 * Assembles the scenes of two handwriting covers from models in the experience's bank and from
 * built-in elements. For both, the environment is a ground model with its ambient sound, and the
 * character is a whole group of figures, clouds, lights and a teacher. A model that cannot be
 * loaded is left out and the rest of the group is still built. After that the first cover starts a
 * vowel grid on a shared canvas, and the second plays a spoken instruction.
 */
#include "covers/family/cover_dxq.h"

#include "ar/brinko_data_trackable.h"
#include "content/clips.h"
#include "covers/family/cover_scene.h"
#include "covers/pieces/dxq1_paper.h"
#include "covers/pieces/small_behaviours.h"
#include "experiences/word_behaviours.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"

namespace brinko {

using namespace cover_scene;

namespace {

// The regional edition's teacher stands further back than the front edge of the page, z = -0.5,
// where on a tablet she reached under the play button; on DXQ1 a little further left than -0.3
// too, so that she does not hide the first elephant.
constexpr Vec3 kTeacherDxq1{-0.4f, 0.1f, -0.35f};
constexpr Vec3 kTeacherDxq2{-0.06f, 0.1f, -0.35f};

/// The meadow or the room of a handwriting cover, with the birds about it.
Ref<Object> Ground(const Component& cover, Letter& owner, std::string_view name) {
  // Callers pass the same cover twice: as a Component to reach the bank, and as a Letter to set
  // the audio environment.
  const Ref<Object> ground = FromBank(cover, name);
  if (!ground) return {};
  ground->SetLocalScale(0.1f);
  ground->SetLocalPosition({0, -1, 0});
  ground->SetLocalEuler({0, 0, 0});
  owner.SetAudioEnvironment(*ground, "Cube 1/Elephant/Elephant_Environment");
  return ground;
}

Ref<Object> Elephant(const Component& cover, Object& group, const char* name, const Place& place) {
  const Ref<Object> elephant = PutFromBank(cover, "/Objects/elephant", group, place);
  if (!elephant) return {};
  // The copy is renamed so that the two elephants of the group can be told apart, as E1 and E2.
  elephant->name = name;
  elephant->Add<SphereCollider>(0.13f).center = {0, 0.1f, 0.05f};
  WordBehaviours::AddTo("elephant", *elephant);
  return elephant;
}

}  // namespace

Ref<Object> Cover_DXQ1::GetEnvironment(const Asset<ObjectTemplate>& /*model*/) {
  return Ground(*this, *this, "/Objects/cover_dxq1_ar");
}

Ref<Object> Cover_DXQ1::GetCharacter(const Asset<ObjectTemplate>& /*model*/) {
  Object& group = Group({0, -1.1f, 0});
  // If the first elephant is missing, only its change of material is skipped; the second is still
  // tried.
  if (const Ref<Object> first =
          Elephant(*this, group, "E1", {1, {-0.11f, 0.1f, -0.24f}, {0, 150.3f, 0}})) {
    const Ref<Object> rig = first->Find("ELEFANT_RIG/Elephant_GEO/group1");
    const Ref<MatSwap> swap = first->Get<MatSwap>();
    // Only E1 changes its material. Without a child under the mesh group, or without a MatSwap on
    // the elephant, it keeps the one it came with.
    if (rig && rig->ChildCount() > 0 && swap) swap->SetMaterial(1);
  }
  Elephant(*this, group, "E2", {0.9f, {0.2f, 0.1f, -0.19f}, {0, 203.7f, 0}});
  Object& sun = group.AddChild("ContainerSun");
  sun.SetLocalScale(0.18f);
  sun.SetLocalPosition({0.35f, 0.9f, 0.4f});
  // The sun is given its own scale back, because PutKeepingTurn overwrites the scale. The
  // container then shrinks it by 0.18.
  if (const Ref<Object> context = Builtin("Prefabs/TQ/Elements/context_sun"))
    PutKeepingTurn(*context, sun, context->LocalScale().x, {0, 0, 0});
  Clouds(group, "C1", 0.05f, {-0.31f, 0.5f, 0.13f});
  Clouds(group, "C2", 0.05f, {-0.04f, 0.5f, 0.68f});
  Clouds(group, "C3", 0.05f, {0.4f, 0.5f, 0.1f});
  Lights(group, {0, 0.17f, 0});
  Quillan(*this, group, kTeacherDxq1);
  return group;
}

void Cover_DXQ1::PutCanvas() {
  const Ref<Object> canvas = BrinkoDataTrackable::Instance().canvasConverDXQ1;
  // The canvas belongs to the shared BrinkoDataTrackable, not to this cover. If it or its grid is
  // absent, no vowel strip starts.
  const Ref<Cover_DXQ1_Grid> grid = canvas ? canvas->Get<Cover_DXQ1_Grid>() : nullptr;
  if (grid) grid->Init(Clips::GetAudioClip("Covers/DXQ1/select_vocals", ClipKind::ALL));
}

Ref<Object> Cover_DXQ2::GetEnvironment(const Asset<ObjectTemplate>& /*model*/) {
  return Ground(*this, *this, "/Objects/cover_dxq2_ar");
}

Ref<Object> Cover_DXQ2::GetCharacter(const Asset<ObjectTemplate>& /*model*/) {
  Object& group = Group({0, -1.1f, 0});
  const Ref<Object> balloon = FromBank(*this, "Prefabs/cover_dxq2_hot_air_balloon_container");
  if (balloon) {
    balloon->name = "hotAirBalloon";
    // Keeps the turn that the balloon's template has, whereas the smaller balloons below are given
    // a rotation of their own.
    PutKeepingTurn(*balloon, group, 0.1f, {-0.1f, 0.5f, 0.7f});
  }
  Clouds(group, "C1", 0.03f, {-0.32f, 0.5f, 0.88f});
  Clouds(group, "C2", 0.04f, {0.3f, 0.5f, 0.9f});
  Companion(group, "Companion", 0.13f, {0.25f, 0.12f, -0.31f});
  // This companion hangs on the basket, so it follows the balloon, and its scale and position
  // count from the basket. Without the balloon it is left out, while the companion beside it
  // remains.
  if (const Ref<Object> basket =
          balloon ? balloon->Find("cover_dxq2_hot_air_balloon/balloon_base") : nullptr) {
    Companion(*basket, "Companion HotAirBalloon", 0.6f, {0, -0.3f, 0});
  }
  PutFromBank(*this, "Prefabs/cover_dxq2_balloons_container", group,
              {0.2f, {0, 0.45f, -0.05f}, {0, -180, 0}});
  Lights(group, {0, 0.17f, 0});
  Quillan(*this, group, kTeacherDxq2);
  return group;
}

void Cover_DXQ2::Start() {
  AudioSource& instruction = object->Add<AudioSource>();
  // The source is added to the cover's own object, so the instruction does not depend on any of
  // the models having loaded.
  instruction.clip = Clips::GetAudioClip("Covers/DXQ2/touch_balloons", ClipKind::ALL);
  instruction.Play();
}

}  // namespace brinko
