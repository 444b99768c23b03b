#include "experiences/catalogue/eating.h"

#include "challenges/framework/companion/companion_eyes.h"
#include "content/async_experience_loader.h"
#include "content/clips.h"
#include "content/content_lookup.h"
#include "content/sounds_handler.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/find.h"
#include "shell/speak.h"

namespace brinko {

struct CompanionEating::Placing {
  const char* path;
  float scale;
  Vec3 position;
  Vec3 euler;
};

namespace {

using Placing = CompanionEating::Placing;

constexpr char kIdle[] = "Companion State.companion_idle";
constexpr char kEatLeft[] = "Companion State.eating_left";
constexpr char kEatRight[] = "Companion State.eating_right";

constexpr float kSceneScale = 0.4f;

// In the units of the scene, whose companion sits facing the camera behind the table.
constexpr Placing kChair = {"/Objects/chair", 0.7f, {0, 0.1f, 1.37f}, {0, 180, 0}};
// The bowl is a picture on a board: it stands on the table facing the camera, leant back so that
// it is seen from above too.
constexpr Placing kFruit = {"/Objects/fruit_s", 0.45f, {0.35f, 0.68f, -0.6f}, {-50, 180, 0}};
// Far enough in front of the companion that the fruit in its hands is not hidden under the top.
constexpr Placing kTable = {"/Objects/table", 1.5f, {0, 0, -0.5f}, {0, 0, 0}};
// A fruit is a picture on a board, held in the palm and turned back from the arm's swing to face
// the camera.
constexpr Placing kPearInHand = {"", 0.5f, {0, 0.05f, 0.12f}, {0, 80, -70}};
constexpr Placing kAppleInHand = {"", 0.5f, {0, 0.05f, 0.12f}, {0, -80, 70}};
constexpr Placing kCompanion = {CompanionEating::kName, 0.8f, {0, 0.31f, 0.95f}, {0, 180, 0}};

void Put(Object& target, const Placing& placing) {
  target.SetLocalScale(placing.scale);
  target.SetLocalPosition(placing.position);
  target.SetLocalEuler(placing.euler);
}

}  // namespace

void CompanionEating::SetPrefabsFood(Asset<ObjectTemplate> appleTemplate,
                                     Asset<ObjectTemplate> pearTemplate) {
  apple = std::move(appleTemplate);
  pear = std::move(pearTemplate);
}

void CompanionEating::Start() {
  anim = object->Get<Animator>();
  soundsHandler = object->GetInParents<SoundsHandler>();
  sounds = AddAudioSources(*object, 3);
  SetAudioMixers(sounds, "Challenges", "Character");
  speakCompanion = object->Get<Speak>();
  if (!speakCompanion) speakCompanion = object->Add<Speak>();
  speakCompanion->audioToSpeak = sounds[0];
  if (const Ref<Object> mouth = object->FindDeep("mouth"))
    speakCompanion->rendererCompanion = mouth->Get<MeshRenderer>();
  if (!leftArm) leftArm = object->FindDeep("hand_left");
  if (!rightArm) rightArm = object->FindDeep("hand_right");

  // The chewing goes on for as long as the companion is there, and moves its mouth.
  if (soundsHandler) {
    sounds[0]->clip =
        soundsHandler->GetSound(fmt::format("companion_eating_{}", Random::Range(1, 3)));
    sounds[0]->loop = true;
    speakCompanion->PlayVoiceSeq(sounds[0]->clip, true);
  }
  // It keeps its seat at the table, and follows the child with its eyes.
  if (const Ref<Object> camera = FindObject("ARCamera")) {
    if (!object->GetInChildren<EyeLook>()) AddEyesOnPupils(*object);
    for (const Ref<EyeLook>& eye : object->GetAllInChildren<EyeLook>())
      eye->target = camera;
  }
  sounds[2]->clip = Clips::GetAudioClip(kTeacherLine, ClipKind::T);
  sounds[2]->PlayDelayed(1.5f);
}

void CompanionEating::Update() {
  if (!anim || !apple || !pear) return;
  if (anim->IsInState(kIdle)) {
    if (!compInIdle) return;
    compInIdle = false;
    compInEatLeft = compInEarRight = true;
  } else if (anim->IsInState(kEatLeft)) {
    if (!compInEatLeft || !leftArm) return;
    pearArm = Hold(pear, *leftArm, kPearInHand);
    compInEarRight = compInIdle = true;
    compInEatLeft = false;
  } else if (anim->IsInState(kEatRight)) {
    if (!compInEarRight || !rightArm) return;
    appleArm = Hold(apple, *rightArm, kAppleInHand);
    compInEarRight = false;
    compInIdle = compInEatLeft = true;
  }
}

void CompanionEating::OnPress() {
  if (!soundsHandler) return;
  sounds[1]->clip = soundsHandler->GetSound(fmt::format("companion_crush_{}", Random::Range(1, 4)));
  sounds[1]->Play();
}

Ref<Object> CompanionEating::Hold(const Asset<ObjectTemplate>& fruit, Object& hand,
                                  const Placing& placing) {
  Object& copy = fruit->Instantiate(hand);
  Put(copy, placing);
  Ref<Object> held = copy;
  After(1, [this, held] {
    // Left in the hand of a companion that has been put away meanwhile.
    if (held && object->IsActive()) held->Destroy();
  });
  return held;
}

Ref<Object> EatingExperience::GetCharacter(const Asset<ObjectTemplate>& model) {
  const Ref<AsyncExperienceLoader> loader = object->GetInParents<AsyncExperienceLoader>();
  if (!Checked(model, "the food page's scene", Need::Required) || !loader) return {};
  Object& group = model->Instantiate();
  group.name = "Group";
  group.SetLocalPosition({0, -1, 0});
  // Our pieces come in their own sizes: this fits the table and its companion on the page.
  group.SetLocalScale(kSceneScale);
  const auto place = [&](const Placing& placing) -> Ref<Object> {
    const Asset<ObjectTemplate> asset = loader->bank.GetAsset<ObjectTemplate>(placing.path);
    if (!Checked(asset, placing.path, Need::Required)) return {};
    Object& piece = asset->Instantiate(group);
    Put(piece, placing);
    return piece;
  };
  place(kChair);
  place(kFruit);
  place(kTable);

  const Ref<Object> companion = group.FindDeep(CompanionEating::kName);
  if (!companion) {
    LogMissing(CompanionEating::kName);
    return group;
  }
  Put(*companion, kCompanion);
  CapsuleCollider& tap = companion->Add<CapsuleCollider>();
  tap.center = {0, 0.5f, 0};
  tap.radius = 0.4f;
  tap.height = 1.1f;
  Ref<CompanionEating> eating = companion->Get<CompanionEating>();
  if (!eating) eating = companion->Add<CompanionEating>();
  eating->SetPrefabsFood(loader->bank.GetAsset<ObjectTemplate>("/Objects/apple"),
                         loader->bank.GetAsset<ObjectTemplate>("/Objects/pear"));
  return group;
}

}  // namespace brinko
