/*
 * Runs the teacher and the dinosaur scenes she presents. A handler on every built model gives her
 * copies their behaviour, so the experiences only place models and set flags in ContentChoices.
 * Her Start reads those flags to choose what to say, and flips some of them so that the next copy
 * says something else; the scene's flags must therefore be set before she starts. Taps choose the
 * later lines, and every line goes through PlayVoice, which drives both animator and voice. The
 * dinosaurs have their own tap rules, attached by the scene that can be pinched and twisted.
 */
#include "experiences/catalogue/teacher.h"

#include <algorithm>

#include "ar/brinko_data_trackable.h"
#include "ar/content_choices.h"
#include "challenges/kit/words/character_look.h"
#include "content/clips.h"
#include "content/content_lookup.h"
#include "core/app_modes.h"
#include "experiences/catalogue/classroom.h"
#include "experiences/catalogue/group_pieces.h"
#include "experiences/experience_table.h"
#include "hubs/ring/hub_generation.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/input/input.h"
#include "platform/model/model.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "shell/speak.h"

namespace brinko {
namespace {

using enum BehaviourRules::Rearm;

ContentChoices& Choices() {
  return ContentChoices::Instance();
}

/// Our teacher is as tall as the book friends, so she stands at their size over a page.
constexpr float kHubTeacherScale = kHubSceneScale;
/// The dinosaur scenes are made smaller, with their ground still on the page, to fit a page in
/// view.
constexpr float kDinoScene = 0.5f;
/// A quarter turned from facing the child, so that a long neck and tail show.
constexpr Vec3 kDinoTurn = {0, 130, 0};

/// Gives every copy of the teacher's model her behaviour, her voice and a place to be tapped.
void BringToLife(Object& root, const Model& model) {
  // Called for every model built, so others are turned away by name; a root that already has the
  // behaviour is left alone, or it would carry two of them.
  if (model.name != QuillanOska::kModel || root.Get<QuillanOska>()) return;
  CapsuleCollider& tap = root.Add<CapsuleCollider>();
  tap.center = {0, 0.95f, 0};
  tap.radius = 0.5f;
  tap.height = 1.9f;
  QuillanOska& teacher = root.Add<QuillanOska>();
  teacher.speak = root.Add<Speak>();
  if (const Ref<Object> mouth = root.FindDeep("mouth"))
    teacher.speak->rendererCompanion = mouth->Get<MeshRenderer>();
}

}  // namespace

// The rules are kept as a function, called when a scene is built, so each dinosaur gets its own
// set.
const Dinosaur Dinosaurs::kVelociraptor = {
    "velociraptor",          0.8f,  {0.51f, 1.37f, 1.66f},
    {0.036f, 0.641f, 0.33f}, 0.45f, &Dinosaurs::VelociraptorRules};
const Dinosaur Dinosaurs::kDiplodocus = {"diplodocus",           0.3f, {1.42f, 3.12f, 9.91f},
                                         {-0.16f, 1.51f, 2.95f}, 0.3f, &Dinosaurs::DiplodocusRules};

void QuillanOska::Start() {
  anim = object->Child(0).Get<Animator>();
  CharacterLook& look = CharacterLook::AddTo(object->Child(0));
  look.delay = 0.5f;
  look.velocity = 0.5f;
  sounds = AddAudioSources(*object, 1);
  SetAudioMixers(sounds, "Experience", "Character");
  if (speak) speak->audioToSpeak = sounds.front();

  ContentChoices& choices = Choices();
  // Two flags make a cycle of four if nobody taps. With both false, the first copy introduces
  // herself, the second is silent, the third invites, the fourth is silent and both are false
  // again.
  if (choices.teacherFromHub) {
    // Beside a hub she speaks every other time, in turn her introduction and her invitation.
    if (!choices.teacherReadyPlayHub) {
      if (choices.teacherReadyHelloIam) {
        PlayGoLearn();
      } else {
        PlayIntro();
      }
      choices.teacherReadyHelloIam = !choices.teacherReadyHelloIam;
    }
    choices.teacherReadyPlayHub = !choices.teacherReadyPlayHub;
    const BrinkoDataTrackable& data = BrinkoDataTrackable::Instance();
    HubGeneration::AddTo(*object, data.hubIntelligence, data.hubType);
    return;
  }
  if (choices.teacherFromDino) {
    LogInfo("<dino> - Quillan");
    if (choices.teacherReadyHelloIam) {
      PlayGoLearn();
    } else {
      PlayIntroDino();
    }
  } else if (choices.teacherReadyHelloIam) {
    PlayGoLearn();
  } else {
    PlayIntro();
  }
  // Away from a hub each copy speaks, and this flip alternates greeting and invitation from one to
  // the next.
  choices.teacherReadyHelloIam = !choices.teacherReadyHelloIam;
}

void QuillanOska::OnPress() {
  // A tap counts as having met her: the next copy to speak invites instead of greeting.
  Choices().teacherReadyHelloIam = true;
  const bool dino = Choices().teacherFromDino;
  // Both greetings set this flag and no line clears it, so a teacher who began with an invitation
  // can still greet on a tap, after which her greetings stop.
  if (lastPlayedIntro) {
    if (dino) return PlayDino();
    return Random::Range(0, 2) == 0 ? PlayGoLearn() : PlaySentence();
  }
  if (dino) return PlayIntroDino();
  Random::Range(0, 2) == 0 ? PlayGoLearn() : PlayIntro();
}

void QuillanOska::PlayIntro() {
  lastPlayedIntro = true;
  PlayVoice("quillan_oska_hello_i_am_1", 1);
}

void QuillanOska::PlayIntroDino() {
  lastPlayedIntro = true;
  PlayVoice(fmt::format("quillan_oska_pt_hello_{}", Random::Range(1, 3)), 1);
}

void QuillanOska::PlayGoLearn() {
  PlayVoice("quillan_oska_go_learn_1", 2);
}

void QuillanOska::PlaySentence() {
  PlayVoice(fmt::format("quillan_oska_sentence_{}", Random::Range(1, 4)), 3);
}

void QuillanOska::PlayVelociraptor() {
  PlayVoice(fmt::format("quillan_oska_pt_velociraptor_{}", Random::Range(1, 5)), 3);
}

void QuillanOska::PlayDiplodocus() {
  PlayVoice(fmt::format("quillan_oska_pt_diplodocus_{}", Random::Range(1, 5)), 3);
}

void QuillanOska::PlayDino() {
  LogInfo("<dino> PlayDino()");
  // A substring test: any target whose name contains velociraptor picks it, and every other name,
  // even an empty one, falls to the diplodocus.
  if (BrinkoDataTrackable::Instance().trackableFound.find("velociraptor") != std::string::npos)
    return PlayVelociraptor();
  PlayDiplodocus();
}

void QuillanOska::PlayVoice(const std::string& name, int id) {
  // The id goes in before the trigger, so the transition that go starts finds the new number.
  // Animator and voice are optional apart: without one the other still plays.
  if (anim) {
    anim->SetInteger("id", id);
    anim->SetTrigger("go");
  }
  if (speak)
    speak->PlayVoiceSeq(Clips::GetAudioClip(fmt::format("Characters/{}", name), ClipKind::ALL));
}

Ref<Object> QuillanExperienceHub::GetCharacter(const Asset<ObjectTemplate>& model) {
  if (!Checked(model, QuillanOska::kModel, Need::Required)) return {};
  Object& teacher = model->Instantiate();
  teacher.SetLocalScale(kHubTeacherScale);
  teacher.SetLocalPosition({0, -1, 0});
  teacher.SetLocalEuler({0, 180, 0});
  return teacher;
}

void PinchAndTwist::Update() {
  if (Input::TouchCount() < 2 && Input::Wheel() == Vec2(0)) return;
  const Pinch pinch = Input::GetPinch();
  // The clamp limits one update's factor, not the group's size: a reading of 3 counts as 2, and
  // two such updates in a row make it four times as large.
  object->SetLocalScale(object->LocalScale() * std::clamp(pinch.scale, 0.5f, 2.0f));
  // The fingers turn anticlockwise on the screen, and the camera looks down on the group, about
  // whose upright axis a positive turn is clockwise as seen from above.
  if (pinch.twist != 0)
    object->SetLocalRotation(glm::angleAxis(glm::radians(-pinch.twist), axis) *
                             object->LocalRotation());
}

Ref<Object> QuillanOskaDinoExperience::GetCharacter(const Asset<ObjectTemplate>& model) {
  if (!Checked(model, "the dinosaur's ground", Need::Required)) return {};
  Object& group = model->Instantiate();
  group.name = "Group";
  group.Add<PinchAndTwist>();
  const APPTYPE app = AppModes::Instance().appType;
  group.SetLocalPosition({0, app == APPTYPE::TQ ? -1.0f : 0.0f, 0});
  group.SetLocalScale(kDinoScene);
  const Ref<Object> dino = FromBank(*this, fmt::format("/Objects/{}", dinosaur->name), group,
                                    {dinosaur->scale, {0, 0, 0}, kDinoTurn});
  // She must find these when her Start runs: the hub flag is tested first, so one left over from a
  // hub would send her down that branch.
  Choices().teacherFromHub = false;
  Choices().teacherFromDino = true;
  FromBank(*this, "/Objects/quillan_oska", group, {dinosaur->teacherScale, {-0.5f, 0, 0}, {}});
  // Without its dinosaur the scene still stands, on its ground and with the teacher's model asked
  // for as usual.
  if (dino) {
    dino->Add<BoxCollider>(dinosaur->colliderSize).center = dinosaur->colliderCentre;
    dino->Add<WordBehaviour>(dinosaur->rules());
  }
  return group;
}

Ref<Object> DinosaurGroupExperience::GetCharacter(const Asset<ObjectTemplate>& model) {
  if (!Checked(model, "the dinosaur's ground", Need::Required)) return {};
  Object& group = model->Instantiate();
  group.name = "Group";
  group.SetLocalPosition({0, -1, 0});
  FromBank(*this, fmt::format("/Objects/{}", dinosaur->name), group,
           {0.3f, {-0.31f, 0, -0.45f}, {0, 17, 0}});
  Choices().teacherFromHub = false;
  // She comes with an empty placement, then gets scale and position while keeping the rotation she
  // has at that point.
  if (const Ref<Object> teacher = FromBank(*this, "/Objects/quillan_oska", group, {}))
    Put(*teacher, group, {0.4f, {-0.24f, 0, 0.36f}, teacher->LocalEuler()});
  return group;
}

namespace Dinosaurs {

BehaviourRules VelociraptorRules() {
  const auto at = [](const char* clip) { return Cue{.clip = clip, .volume = 0.6f}; };
  return {
      .states = {{"velociraptor_run", {at("run_1")}},
                 {"velociraptor_walk", {at("walk_1")}},
                 {"velociraptor_bite_1", {at("bite_1")}},
                 {"velociraptor_bite_2", {at("bite_2")}},
                 {"velociraptor_idle",
                  {{.clip = "idle_", .variants = Draw{1, 4}, .delay = {1, 2}, .volume = 0.6f}}}},
      .rearm = ByEvery,
      .tap = {.idle = "velociraptor_idle", .disarmsIdle = true, .animations = Draw{0, 2}}};
}

BehaviourRules DiplodocusRules() {
  // No states here: the walk loops on source 1 from the start, and a tap adds only a call.
  return {.firstCues = {{.clip = "diplodocus_walk", .source = 1, .loop = true, .volume = 0.6f}},
          .tap = {.cues = {{.clip = "diplodocus_sound_",
                            .variants = Draw{1, 3},
                            .fresh = true,
                            .volume = 0.6f}}}};
}

}  // namespace Dinosaurs

void RegisterTeacher() {
  // Connected here so that it is in place before a teacher is built; a copy made earlier would
  // stand mute and deaf to taps.
  Model::Built().Connect(BringToLife);
  ExperienceTable::Register<QuillanExperienceHub>("quillan_oska");
  RegisterClassroom();
  ExperienceTable::Register("quillan_oska_dino_velociraptor", [](Object& target) -> Letter& {
    return target.Add<QuillanOskaDinoExperience>(Dinosaurs::kVelociraptor);
  });
  ExperienceTable::Register("quillan_oska_dino_diplodocus", [](Object& target) -> Letter& {
    return target.Add<QuillanOskaDinoExperience>(Dinosaurs::kDiplodocus);
  });
}

}  // namespace brinko
