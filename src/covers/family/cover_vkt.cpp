#include "covers/family/cover_vkt.h"

#include "challenges/framework/companion/companion_accesories_switcher.h"
#include "covers/family/cover_scene.h"
#include "experiences/word_behaviours.h"
#include "platform/physics/collider.h"

namespace brinko {

using namespace cover_scene;
using Mode = Companion_In_Cube::Cover;

namespace {

constexpr float kBallScale = 0.12f;

void HideShadow(Companion_In_Cube& companion) {
  if (const Ref<Object> shadow = companion.object->Find("Companion_Shadow"))
    shadow->SetActive(false);
}

/// A backpack on the companion's back.
void SetBackpack(const Component& cover, Companion_In_Cube& companion) {
  const Ref<Object> backpack = FromBank(cover, "/Objects/backpack");
  if (!backpack) return;
  backpack->SetLocalEuler({0, 180, 0});
  if (const Ref<Object> body = companion.object->Find("Companion_Container/Body_Controller/Body")) {
    backpack->SetParent(*body, Keep::Local);
    backpack->SetLocalPosition({0, 0.15f, -0.5f});
    backpack->SetLocalScale(0.7f);
  } else if (const Ref<Object> torso = companion.object->FindDeep("Companion_Body")) {
    // Our companion's body is its torso, smaller than the backpack's own size.
    backpack->SetParent(*torso, Keep::Local);
    backpack->SetLocalPosition({0, 0.38f, -0.36f});
    backpack->SetLocalScale(0.5f);
  } else {
    backpack->Destroy();
  }
}

/// A standing companion dressed for an intelligence, with its backpack on.
Companion_In_Cube& Dressed(const Component& cover, Object& group, std::string_view name,
                           Vec3 position, float turn, const std::string& type, Mode mode) {
  Companion_In_Cube& companion = Companion(group, name, 0.25f, position, mode, type);
  if (turn != 0) companion.object->SetLocalEuler({0, turn, 0});
  HideShadow(companion);
  if (const Ref<CompanionAccesoriesSwitcher> dress =
          companion.object->Get<CompanionAccesoriesSwitcher>())
    dress->SetCompanionType(type);
  SetBackpack(cover, companion);
  return companion;
}

/// Where the companion who speaks for the cover stands: further in than at the front edge, where it
/// reached under the play button. The ball of VKT45 lies a little further in too.
constexpr Vec3 kSpeaker{0.26f, -1, -0.4f};

}  // namespace

Ref<Object> Cover_VKT45_T1::GetEnvironment(const Asset<ObjectTemplate>& /*model*/) {
  Object& group = Group();
  HideShadow(Companion(group, "Companion", 0.25f, kSpeaker, Mode::VKT45T1));
  if (const Ref<Object> cover = FromBank(*this, "/Objects/cover_vkt45_t1")) {
    PutKeepingTurn(*cover, group, 0.26f, {0.1f, -0.5f, 0});
    Phrases(*cover, "VKT45", 2);
  }
  if (const Ref<Object> ground =
          PutFromBank(*this, "/Objects/cover_dxq1_ar", group, {0.15f, {0, -1, 0.01f}})) {
    Hide(*ground, {"Generators", "tree_main"});
  }
  if (const Ref<Object> island = PutFromBank(*this, "/Objects/island", group,
                                             {0.4f, {-0.43f, -0.94f, 0}, {0, 140, -7.7f}})) {
    Hide(*island, {"Island/Coconuts", "Island/Island_terrain", "Island/Palm",
                   "island_coconut_model_01", "SightWordController", "SightWordController (1)",
                   "SightWordController (2)", "SightWordController (3)"});
  }
  // The word's ball is made to fill a cube's face; this keeps it a ball at the companion's feet.
  if (const Ref<Object> ball = FromBank(*this, "/Objects/ball_pelota"))
    Put(*ball, group, {kBallScale, {-0.3f, -0.88f, -0.5f}, {0, 180, 0}});
  if (const Ref<Object> dog = PutFromBank(*this, "/Objects/dog", group,
                                          {0.25f, {0.43f, -0.96f, -0.05f}, {0, 180, 0}})) {
    dog->Add<SphereCollider>(0.7f).center = {0, 0.5f, 0};
    WordBehaviours::AddTo("dog", *dog);
  }
  return group;
}

Ref<Object> Cover_VKT56_T1::GetEnvironment(const Asset<ObjectTemplate>& /*model*/) {
  Object& group = Group();
  if (const Ref<Object> cover = FromBank(*this, "/Objects/cover_vkt56_t1")) {
    cover->SetParent(group, Keep::Local);
    Phrases(*cover, "VKT56", 2);
  }
  if (const Ref<Object> ground =
          PutFromBank(*this, "/Objects/cover_dxq2_ar", group, {0.15f, {0, -1, 0.15f}})) {
    Hide(*ground, {"chair"});
  }
  Rocket(*this, group, {0.2f, {0.47f, -0.82f, -0.31f}, {0, -180, 0}});
  const Ref<Object> balloon = FromBank(*this, "/Objects/hot_air");
  if (balloon) {
    balloon->name = "hotAirBalloon";
    // Lower and nearer than the far edge, where on both screens it rose under the child's name.
    PutKeepingTurn(*balloon, group, 0.05f, {-0.22f, -0.35f, 0.5f});
  }
  Dressed(*this, group, "Companion", kSpeaker, 0, "Naturalistic", Mode::VKT56T1);
  Dressed(*this, group, "Companion 1", {-0.36f, -1, -0.148f}, 160, "Logical", Mode::None);
  Dressed(*this, group, "Companion 2", {0.35f, -1, 0.17f}, 200, "Skate", Mode::None);
  if (const Ref<Object> basket =
          balloon ? balloon->Find("hotair_balloon_model_v01/balloon_base") : nullptr) {
    Companion(*basket, "Companion HotAirBalloon", 1, {0, 0.6f, 0}, Mode::None, "Normal",
              Companion_In_Cube::kTinyModel);
  }
  return group;
}

}  // namespace brinko
