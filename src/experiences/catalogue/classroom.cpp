#include "experiences/catalogue/classroom.h"

#include "ar/content_choices.h"
#include "challenges/framework/companion/companion_eyes.h"
#include "content/clips.h"
#include "content/content_lookup.h"
#include "content/sounds_handler.h"
#include "experiences/catalogue/group_pieces.h"
#include "experiences/catalogue/parts_box.h"
#include "experiences/catalogue/teacher.h"
#include "experiences/experience_table.h"
#include "platform/animation/animator.h"
#include "platform/model/model.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/find.h"
#include "shell/speak.h"

namespace brinko {
namespace {

/// The room is made smaller than its pieces' places make it, with its floor still on the page, to
/// fit the cover in view on a phone.
constexpr float kClassroomScale = 0.7f;

struct Piece {
  const char* path;
  const char* name;
  Placing placing;
};

/// The chairs, the pupils facing the blackboard from them, and the blackboard at the back.
const Piece kPieces[] = {
    {"/Objects/chair", nullptr, {0.3f, {-0.31f, 0, -0.45f}, {0, 17, 0}}},
    {"/Objects/chair", nullptr, {0.3f, {0.18f, 0, -0.45f}, {0, -12.7f, 0}}},
    {"/Objects/chair", nullptr, {0.3f, {0.52f, 0, -0.034f}, {0, -78.22f, 0}}},
    {"/Objects/quillan_oska_blackboard", nullptr, {0.42f, {0.31f, 0, 0.57f}, {0, 0, 0}}},
    {"/Objects/quillan_oska_companion", "c1", {0.25f, {-0.272f, 0.1f, -0.3f}, {0, 21.72f, 0}}},
    {"/Objects/quillan_oska_companion", "c2", {0.25f, {0.13f, 0.1f, -0.3f}, {0, -22.43f, 0}}},
    {"/Objects/quillan_oska_companion", "c3", {0.25f, {0.37f, 0.1f, 0.015f}, {0, -75.87f, 0}}},
};

/// Gives every copy of a pupil its behaviour and a place to be tapped.
void BringToLife(Object& root, const Model& model) {
  if (model.name != CompanionSchoolQuillan::kModel || root.Get<CompanionSchoolQuillan>()) return;
  AddBoxAroundParts(root);
  root.Add<CompanionSchoolQuillan>();
}

}  // namespace

Ref<Object> QuillanOskaScene1Experience::GetCharacter(const Asset<ObjectTemplate>& model) {
  if (!Checked(model, "the classroom's floor", Need::Required)) return {};
  Object& group = model->Instantiate();
  group.name = "Group";
  group.SetLocalPosition({0, -1, 0});
  group.SetLocalScale(kClassroomScale);
  // In class she speaks as a teacher, not of the dinosaur that the child saw last.
  ContentChoices::Instance().teacherFromHub = false;
  ContentChoices::Instance().teacherFromDino = false;
  for (const Piece& piece : kPieces) {
    const Ref<Object> copy = FromBank(*this, piece.path, group, piece.placing);
    if (copy && piece.name) copy->name = piece.name;
  }
  // She keeps her own turn, and turns to the child once there.
  if (const Ref<Object> teacher = FromBank(*this, "/Objects/quillan_oska", group, {}))
    Put(*teacher, group, {0.4f, {-0.24f, 0, 0.36f}, teacher->LocalEuler()});
  return group;
}

void CompanionSchoolQuillan::Start() {
  anim = object->Get<Animator>();
  soundsHandler = object->Get<SoundsHandler>();
  sounds = AddAudioSources(*object, 1);
  SetAudioMixers(sounds, "Experience", "Character");
  eyes = object->Get<CompanionEyes>();
  if (!eyes) eyes = AddEyesOnPupils(*object);
  if (const Ref<Object> camera = FindObject("ARCamera"); camera && eyes)
    eyes->SetEyesTarget(camera);
}

void CompanionSchoolQuillan::Update() {
  if (companionInHi && anim && anim->IsInState(kHello)) {
    companionInHi = false;
    anim->SetInteger("id", 0);
  }
}

void CompanionSchoolQuillan::OnPress() {
  if (!anim || !anim->IsInState(kIdle)) return;
  companionInHi = true;
  anim->SetInteger("id", 1);
  anim->SetTrigger("go");
  Run(Greet());
}

Task CompanionSchoolQuillan::Greet() {
  co_await Seconds(0.5f);
  if (!speakCompanion) speakCompanion = object->Get<Speak>();
  if (!speakCompanion) {
    speakCompanion = object->Add<Speak>();
    speakCompanion->audioToSpeak = sounds.front();
    if (const Ref<Object> mouth = object->FindDeep("mouth"))
      speakCompanion->rendererCompanion = mouth->Get<MeshRenderer>();
  }
  const Asset<AudioClip> first = soundsHandler ? soundsHandler->GetSound(0) : nullptr;
  if (!first) co_return;
  // The pupils greet in the child's language where their line has been said in it.
  const Asset<AudioClip> said = Clips::GetAudioClip(fmt::format("Characters/{}", first->Name()),
                                                    ClipKind::ALL, Need::Optional);
  speakCompanion->PlayVoiceSeq(said ? said : first);
}

void RegisterClassroom() {
  Model::Built().Connect(BringToLife);
  ExperienceTable::Register<QuillanOskaScene1Experience>("quillan_oska_scene_1");
}

}  // namespace brinko
