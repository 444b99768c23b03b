/*
 * Builds and runs the YWP3 cover's seesaw. When a matching model is built, Assemble seats two
 * riders, finds the bubbles and the animals, and hands them to one Cover_YWP3_Tambolo. Its Start
 * turns eyes and bodies to the camera, and each tap goes through Tip, which flips `up` and passes
 * the new side on to the animator, the girl's bubble and both riders. The riders also take taps of
 * their own, answering with a hello, and drive their animator through one status number that
 * greeting, celebration and rest share.
 */
#include "covers/pieces/seesaw.h"

#include "ar/content_choices.h"
#include "challenges/framework/companion/companion_accesories_switcher.h"
#include "challenges/framework/companion/companion_eyes.h"
#include "challenges/framework/companion/companion_model.h"
#include "challenges/kit/session.h"
#include "challenges/kit/words/character_look.h"
#include "content/async_experience_loader.h"
#include "content/clips.h"
#include "content/content_lookup.h"
#include "core/app_modes.h"
#include "platform/animation/animator.h"
#include "platform/model/model.h"
#include "platform/physics/collider.h"
#include "platform/scene/find.h"

namespace brinko {

namespace {

// The animator's integer and the values written to it. The animation controller must agree with
// these numbers.
constexpr char kStatus[] = "status";
constexpr int kHelloStatus = 1;
constexpr int kCelebrationStatus = 2;
constexpr int kIdleStatus = 3;
// In the units of the template: the riders stand about a third of its seesaw long.
constexpr float kRiderScale = 2.6f;
// The teacher stands on the grass behind the girl's half of the plank, in sight between the riders,
// who would hide her nearer the plank.
constexpr Vec3 kTeacherPlace = {-1.8f, 0, 3};

void FollowCamera(CharacterLook& look, const Ref<Object>& camera) {
  look.target = camera;
  look.delay = 0.5f;
  look.velocity = 0.5f;
}

// Accepts an empty reference, since a cover may lack the rider or animal whose eyes these are.
void WatchCamera(const Ref<CompanionEyes>& eyes, const Ref<Object>& camera) {
  if (eyes) eyes->SetEyesTarget(camera);
}

Cover_YWP3_Tambolo_Companion& SeatRider(Object& seat, const char* model, const char* name) {
  Object& rider = Object::Create(name, seat);
  BuildCompanion(rider, model);
  rider.SetLocalScale(kRiderScale);
  // Both face the camera across the seesaw.
  rider.SetLocalEuler({0, 180, 0});
  CapsuleCollider& body = rider.Add<CapsuleCollider>();
  body.center = {0, 0.6f, 0};
  body.radius = 0.45f;
  body.height = 1.2f;
  // Added last, because its Wake and Start look on this same object for the accessories, animator
  // and voice.
  return rider.Add<Cover_YWP3_Tambolo_Companion>();
}

// Gives an empty reference when the cover has no such node, so users of a bubble check it first.
Ref<Cover_YWP3_Bubble> Bubble(Object& cover, std::string_view name) {
  const Ref<Object> object = cover.FindDeep(name);
  if (!object) return {};
  Cover_YWP3_Bubble& bubble = object->Add<Cover_YWP3_Bubble>();
  bubble.textUp = object->Find("text_up");
  bubble.textDown = object->Find("text_down");
  bubble.look = object->Add<CharacterLook>();
  return bubble;
}

void OnBuilt(Object& root, const Model& model) {
  if (model.name.ends_with(Cover_YWP3_Tambolo::kTemplate)) Cover_YWP3_Tambolo::Assemble(root);
}

}  // namespace

void Cover_YWP3_Bubble::Start() {
  if (const Ref<Object> camera = FindObject("ARCamera"); camera && look)
    FollowCamera(*look, camera);
}

void Cover_YWP3_Bubble::SetUp() {
  // Start of the seesaw hides the bubble, so it has to be switched on here as well as its text;
  // the first tip is what brings it into view.
  object->SetActive(true);
  if (textUp) textUp->SetActive(true);
  if (textDown) textDown->SetActive(false);
}

void Cover_YWP3_Bubble::SetDown() {
  object->SetActive(true);
  if (textUp) textUp->SetActive(false);
  if (textDown) textDown->SetActive(true);
}

void Cover_YWP3_Tambolo_Companion::Wake() {
  companionAccesoriesType = object->Get<CompanionAccesoriesSwitcher>();
}

void Cover_YWP3_Tambolo_Companion::Start() {
  const ChallengeSession* controller = ChallengeSession::Find();
  // SeatRider leaves `needIntelligenceAccesories` false, so the riders seated on this seesaw skip
  // the session's choice.
  if (companionAccesoriesType && needIntelligenceAccesories && !companionNormal && controller &&
      !controller->companionIntelligence.empty()) {
    companionAccesoriesType->SetCompanionType(controller->companionIntelligence);
  }
  anim = object->Get<Animator>();
  SetAudiosCompanion();
  speakCompanion = object->Get<Speak>();
}

void Cover_YWP3_Tambolo_Companion::Update() {
  if (!anim) return;
  // Kept for OnPressClick, which judges by the last frame's state. Until the first update it is
  // empty, and taps are ignored.
  state = anim->CurrentState(0).FullName();
  // A hello is played once: the rider is at rest again as soon as it has begun.
  if (state == kHello && anim->GetInteger(kStatus) == kHelloStatus) SetIdle();
}

void Cover_YWP3_Tambolo_Companion::OnPressClick() {
  // A rider that is celebrating or already greeting doesn't answer, so a hello can't cut into
  // either.
  if (state != kIdle || !anim) return;
  anim->SetInteger(kStatus, kHelloStatus);
  Say(nameSoundsHelloRegards.front());
}

void Cover_YWP3_Tambolo_Companion::PlayUp() {
  Say("companion_up");
}

void Cover_YWP3_Tambolo_Companion::PlayDown() {
  Say("companion_down");
}

// Each line replaces the clip of the rider's single source, then goes to PlayUpDown to be spoken.
// The clip is optional: where none is found, PlayUpDown sees the null and the rider stays silent.
void Cover_YWP3_Tambolo_Companion::Say(std::string_view name) {
  if (sounds.empty() || !sounds.front()) return;
  sounds.front()->clip =
      Clips::GetAudioClip(fmt::format("Companion/{}", name), ClipKind::ALL, Need::Optional);
  PlayUpDown();
}

void Cover_YWP3_Tambolo_Companion::PlayUpDown() {
  if (sounds.empty() || !sounds.front() || !sounds.front()->clip || !speakCompanion) return;
  sequenceVoice = VoiceSeq(sounds.front()->clip);
  speakCompanion->PlayVoiceSeq(sequenceVoice, false);
}

void Cover_YWP3_Tambolo_Companion::SetCelebration() {
  if (anim) anim->SetInteger(kStatus, kCelebrationStatus);
}

void Cover_YWP3_Tambolo_Companion::SetIdle() {
  if (anim) anim->SetInteger(kStatus, kIdleStatus);
}

void Cover_YWP3_Tambolo_Companion::SetAudiosCompanion() {
  sounds = AddAudioSources(*object, 1);
  SetAudioMixers(sounds, "Challenges", "Character");
}

void Cover_YWP3_Tambolo::Start() {
  // Neither bubble shows before the first tap. Tip brings back only the girl's, so the boy's stays
  // hidden.
  if (bubbleBoy) bubbleBoy->object->SetActive(false);
  if (bubbleGirl) bubbleGirl->object->SetActive(false);
  if (const Ref<Object> camera = FindObject("ARCamera")) {
    WatchCamera(eyesCat, camera);
    WatchCamera(eyesDog, camera);
    if (lookCat) FollowCamera(*lookCat, camera);
    if (lookDog) FollowCamera(*lookDog, camera);
    WatchCamera(companion_girl, camera);
    WatchCamera(companion_boy, camera);
  }
  if (AppModes::IsEnabledForMirandelMode()) {
    const Ref<AsyncExperienceLoader> loader = object->GetInParents<AsyncExperienceLoader>();
    // Without a loader among the parents there is no bank to ask, and the cover simply goes
    // without a teacher.
    const Asset<ObjectTemplate> teacher =
        loader ? loader->bank.GetAsset<ObjectTemplate>("/Objects/quillan_oska") : nullptr;
    if (Checked(teacher, "/Objects/quillan_oska", Need::Optional)) {
      // She stands by the seesaw as a teacher: with no hub at her feet even after a hub's page,
      // and not speaking of the dinosaur that the child saw last.
      ContentChoices::Instance().teacherFromHub = false;
      ContentChoices::Instance().teacherFromDino = false;
      Object& copy = teacher->Instantiate();
      // The place and scale that follow are relative to the seesaw, as the copy becomes its child.
      copy.SetParent(object, Keep::Local);
      copy.SetLocalPosition(kTeacherPlace);
      copy.SetLocalScale(2);
    }
  }
}

void Cover_YWP3_Tambolo::OnPressClick() {
  Tip();
}

// `up` starts true, so the first tap sends "down" true and "up" false to the animator, then turns
// `up` false: the girl's bubble shows its down text, she says her down line and rests, and the boy
// celebrates. The second tap reverses this. Only the girl speaks; the boy's side shows in his
// animation alone.
void Cover_YWP3_Tambolo::Tip() {
  if (anim) {
    // Both read the old `up`, so they have to be set before it flips.
    anim->SetBool("down", up);
    anim->SetBool("up", !up);
  }
  up = !up;
  if (up) {
    if (bubbleGirl) bubbleGirl->SetUp();
    if (companionGirl) {
      companionGirl->PlayUp();
      companionGirl->SetCelebration();
    }
    if (companionBoy) companionBoy->SetIdle();
  } else {
    if (bubbleGirl) bubbleGirl->SetDown();
    if (companionGirl) {
      companionGirl->PlayDown();
      companionGirl->SetIdle();
    }
    if (companionBoy) companionBoy->SetCelebration();
  }
}

void Cover_YWP3_Tambolo::Assemble(Object& cover) {
  const Ref<Object> seesaw = cover.FindDeep("seesaw");
  const Ref<Object> board = cover.FindDeep("board");
  // Nothing is added unless both nodes are there, so an incomplete template stays a plain model.
  if (!seesaw || !board) return;
  Cover_YWP3_Tambolo& tambolo = seesaw->Add<Cover_YWP3_Tambolo>();
  // Searched for before the riders are seated, since they have animators of their own below the
  // cover that the search could find instead.
  tambolo.anim = cover.GetInChildren<Animator>();
  // Over the plank as it lies level; the riders' own colliders stand in front of it.
  BoxCollider& plank = seesaw->Add<BoxCollider>(Vec3(11, 2.4f, 2));
  plank.center = {0, 2, 0};
  if (const Ref<Object> seat = cover.FindDeep("seat_girl")) {
    tambolo.companionGirl = SeatRider(*seat, kGirl, "Companion Girl");
    // The names differ by little: `companion_girl` holds her eyes, `companionGirl` her behaviour.
    tambolo.companion_girl = tambolo.companionGirl->object->Get<CompanionEyes>();
  }
  if (const Ref<Object> seat = cover.FindDeep("seat_boy")) {
    tambolo.companionBoy = SeatRider(*seat, kBoy, "Companion Boy");
    tambolo.companion_boy = tambolo.companionBoy->object->Get<CompanionEyes>();
  }
  tambolo.bubbleGirl = Bubble(cover, "bubble_girl");
  tambolo.bubbleBoy = Bubble(cover, "bubble_boy");
  if (const Ref<Object> cat = cover.FindDeep("cat")) {
    tambolo.eyesCat = AddEyesOnPupils(*cat, 20);
    tambolo.lookCat = cat->Add<CharacterLook>();
  }
  if (const Ref<Object> dog = cover.FindDeep("dog")) {
    tambolo.eyesDog = AddEyesOnPupils(*dog, 20);
    tambolo.lookDog = dog->Add<CharacterLook>();
  }
}

void RegisterSeesaw() {
  // Hears of every model that is built; OnBuilt picks the cover by the end of its name.
  Model::Built().Connect(OnBuilt);
}

}  // namespace brinko
