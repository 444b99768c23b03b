/*
 * Puts together what the scenes are made of: models with their characters and eyes, touch boxes,
 * spoken lines, phrase questions and the bedroom with its effects. Many of the helpers read
 * Stage::Current() for models, voices, phrases or the canvas, so the stage has to be set up before
 * a builder runs. A question's slot is the hub: its buttons aim at it, and its events start the
 * wrong sound and the room's bloom. Builders are registered by scene name, and TaskDone closes a
 * scene.
 */
#include "games/social/magic_words/content.h"

#include "challenges/kit/scene_chain.h"
#include "challenges/widgets/eyes/eye_look.h"
#include "core/language.h"
#include "experiences/effects/particles.h"
#include "games/social/courtesy/actions.h"
#include "games/social/courtesy/bedroom.h"
#include "games/social/courtesy/characters.h"
#include "games/social/courtesy/drag_buttons.h"
#include "games/social/courtesy/scene_audio.h"
#include "games/social/magic_words/bedroom_level.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object_template.h"
#include "platform/scene/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "theme/art.h"
#include "theme/surfaces.h"

namespace brinko::INTER_LIN_1_Magic_Words {
namespace {

constexpr Color kSlotColor = Color::Hex(0xfff7d6);
constexpr Color kPhraseColor = Color::Hex(0xffd23f);

// The first eye found becomes eye1 and the next eye2, so a model with only a right eye still fills
// eye1. An eye that is missing is passed over.
void LookWith(Object& model, courtesy::BrinqoCharacter& character) {
  for (const char* side : {"eye_left", "eye_right"}) {
    const Ref<Object> eye = model.FindDeep(side);
    if (!eye) continue;
    EyeLook& look = eye->Add<EyeLook>();
    look.angle = 25;
    look.look_speed = 4;
    (character.eye1 ? character.eye2 : character.eye1) = look;
  }
}

}  // namespace

theme::Place AnswerPlace(int index, int count) {
  // Two of them and the gap between fit the screen's width with half a gap to spare at its sides,
  // as wide as the longest phrases need where the screen has room for it.
  constexpr float kGap = 10;
  constexpr float kWidest = 100;
  // The screen's width in design units, the measure that the place below is given in.
  const float across = Screen::SizeInUnits().x / theme::Units(1.0f);
  // On a screen 200 units wide each button is 90 wide, and its middle lies 50 from the centre: it
  // spans 5 to 95, which leaves 5 at the edge. From 220 units on, the width stays at 100.
  const float width = std::min(kWidest, (across - 2 * kGap) / 2);
  const int rows = (count + 1) / 2;
  const int row = index / 2;
  // With three answers, index 2 is alone: it gets side 0 and y 0.06, while 0 and 1 share the row
  // above at y 0.19.
  const bool alone = index == count - 1 && count % 2 == 1;
  const float side = alone ? 0.0f : (index % 2 == 0 ? -1.0f : 1.0f);
  return {.y = 0.06f + 0.13f * static_cast<float>(rows - 1 - row),
          .w = width,
          .h = 30,
          .dx = side * (width + kGap) / 2};
}

Object& AddModel(Object& parent, std::string_view name, Vec3 at, float yaw) {
  const Asset<ObjectTemplate> made =
      Stage::Current().models.Require<ObjectTemplate>("Prefabs/" + std::string(name));
  // A missing template gives an empty child of the same name, so callers always get an object to
  // place and add to.
  Object& model = made ? made->Instantiate(parent) : parent.AddChild(std::string(name));
  model.SetLocalPosition(at);
  model.SetLocalEuler({0, yaw, 0});
  return model;
}

courtesy::BrinqoCharacter& AddCompanion(Object& parent, Vec3 at, float yaw) {
  Object& model = AddModel(parent, "mw_companion", at, yaw);
  model.name = "Companion";
  courtesy::BrinqoCharacter& companion = model.Add<courtesy::BrinqoCharacter>();
  companion.anim = model.GetInChildren<Animator>(Search::All);
  companion.vel = 0.45f;
  LookWith(model, companion);
  model.Add<AudioSource>();
  return companion;
}

// The character is handed the left eye only. The right one gets a look whose angle is 0, and
// without a left eye neither is set up.
courtesy::BrinqoMiniCharacter& AddBoy(Object& parent, Vec3 at, float yaw) {
  Object& model = AddModel(parent, "mw_boy", at, yaw);
  model.name = "Boy";
  courtesy::BrinqoMiniCharacter& boy = model.Add<courtesy::BrinqoMiniCharacter>();
  boy.anim = model.GetInChildren<Animator>(Search::All);
  if (const Ref<Object> eye = model.FindDeep("eye_left")) {
    EyeLook& look = eye->Add<EyeLook>();
    look.angle = 25;
    look.look_speed = 4;
    boy.mini_eye = look;
    if (const Ref<Object> other = model.FindDeep("eye_right")) other->Add<EyeLook>().angle = 0;
  }
  return boy;
}

Object& Marker(Object& parent, std::string name, Vec3 at) {
  Object& marker = parent.AddChild(std::move(name));
  marker.SetLocalPosition(at);
  return marker;
}

BoxCollider& AddTouchBox(Object& model) {
  // Each mesh's bounds go from its renderer's space to the world and from there into the model's
  // own, so the box comes out right wherever the model stands and however it is turned. The
  // model's scale must not be 0, or there is no inverse.
  const Mat4 toOwn = glm::inverse(model.WorldMatrix());
  std::optional<Bounds> drawn;
  for (const Ref<MeshRenderer>& renderer : model.GetAllInChildren<MeshRenderer>(Search::All)) {
    if (!renderer->mesh) continue;
    const Bounds part =
        renderer->mesh->GetBounds().Transformed(toOwn * renderer->object->WorldMatrix());
    // Starts from the first part and not from an empty box at the origin, which would stretch the
    // result to the model's root. Including that part in itself changes nothing.
    if (!drawn) drawn = part;
    drawn->Include(part);
  }
  // Nothing drawn: the box keeps its default size.
  if (!drawn) return model.Add<BoxCollider>();
  BoxCollider& box = model.Add<BoxCollider>(drawn->Size());
  box.center = drawn->Center();
  return box;
}

AudioSource& AddVoice(Object& on, std::string_view key) {
  AudioSource& source = on.Add<AudioSource>();
  source.playOnWake = false;
  source.clip = Stage::Current().Voice(key);
  return source;
}

// Lines are appended, so the order of the calls is their numbering. For the boy's face to be used,
// his character component has to be on the manager's object before this is called.
void AddLine(courtesy::AudioManager& manager, std::string_view key) {
  const Stage& stage = Stage::Current();
  courtesy::AudioArrayI18N& entry = manager.audioClips.emplace_back();
  entry.languages.push_back({Language::Code(), stage.Voice(key)});
  entry.caption = stage.Line(key);
  // The boy's lines show his face on the banner, not the companion's. The scene holds it, unseen,
  // so that it is made ready with the scene, not as he first speaks.
  if (!manager.object->Get<courtesy::BrinqoMiniCharacter>()) return;
  entry.speaker = theme::Picture("Images/Companions/mw_boy");
  Object& canvas = *stage.canvas->object;
  // One hidden picture on the canvas serves all his lines.
  if (canvas.Find("BoyFace")) return;
  theme::AddPicture(canvas, "BoyFace", entry.speaker, {.w = 24, .h = 24}).object->SetActive(false);
}

Object& AddSpeechBubble(Object& parent, std::string name, Text text) {
  Image& panel =
      theme::AddPanel(parent, std::move(name), {.w = 96, .h = 34}, {.color = kWhite, .radius = 14});
  theme::AddLabel(*panel.object, "Text", std::move(text), {.w = -10, .h = -6},
                  {.size = 12, .font = Typeface::PrintBold});
  panel.object->SetActive(false);
  return *panel.object;
}

// The slot is made first, because each button needs it as its target. The result holds a reference
// to the slot, so it must not be used after the slot's object is destroyed.
PhraseQuestion AddPhraseQuestion(Object& parent, std::vector<courtesy::Phrases> phrases,
                                 std::string_view question, std::string_view card) {
  const Stage& stage = Stage::Current();
  Image& slotFace = theme::AddPanel(parent, "AnswerSlot", {.y = 0.86f, .w = 120, .h = 38},
                                    {.color = kSlotColor, .radius = 16});
  Label& slotText = theme::AddLabel(*slotFace.object, "Text", Text("?"), {.w = -10, .h = -6},
                                    {.size = 14, .font = Typeface::PrintBold});
  courtesy::ValidateDraggedAnswer& slot = slotFace.object->Add<courtesy::ValidateDraggedAnswer>();
  slot.answerText = slotText;
  slot.delayForAnswerSelectedEvent = 1;
  AudioSource& chime = slotFace.object->Add<AudioSource>();
  chime.playOnWake = false;
  chime.clip = kit::Effect("Touch/card_success");
  PhraseQuestion made{slot, {}};
  const int count = static_cast<int>(phrases.size());
  for (int i = 0; i < count; ++i) {
    Object& container = theme::AddBox(parent, "Option" + std::to_string(i), AnswerPlace(i, count));
    const theme::Pill pill =
        theme::AddPill(container, std::string(courtesy::PhraseName(phrases[i])),
                       stage.Phrase(phrases[i]), {}, {.color = kPhraseColor, .size = 12});
    courtesy::DragUIButton& button = pill.object.Add<courtesy::DragUIButton>();
    button.elemToHit = slot;
    courtesy::OptionInfo& option = pill.object.Add<courtesy::OptionInfo>();
    // The same name goes to all the options of a question; optionCorrect is what tells the right
    // one from the others.
    option.nameOption = std::string(question);
    option.optionCorrect = i == 0;
    option.idAchievementCard = std::string(card);
    // Only the right phrase is listed as an answer, while every button goes into allAnswerOptions.
    if (i == 0) slot.answersWithFlow.push_back(pill.object);
    slot.allAnswerOptions.push_back(button);
    made.buttons.push_back(button);
  }
  return made;
}

// The box is found as the button's parent, so call this while the buttons still lie in the boxes
// they were made in.
std::vector<Ref<Object>> PartsOf(const PhraseQuestion& question) {
  std::vector<Ref<Object>> parts;
  for (const Ref<courtesy::DragUIButton>& button : question.buttons)
    parts.push_back(button->object->Parent());
  parts.push_back(question.slot.object);
  return parts;
}

// The level's night and skyNight have to be set before this call, since the room is made here and
// both are read then.
Object& AddBedroomCast(Object& root, BedroomLevel& level) {
  const Stage& stage = Stage::Current();
  level.cam = stage.cam;
  level.canvas = stage.canvas;
  courtesy::BrinqoCharacter& awake = AddCompanion(root, {0.15f, 0, 0.85f}, 190);
  level.companionNormal = awake.object;
  // On its side on the bed, its head on the pillow and its face to the viewer.
  Object& asleep = AddModel(root, "mw_companion_asleep", {0.2f, 0.68f, 1.55f});
  asleep.SetLocalEuler({0, 180, -90});
  asleep.name = "CompanionAsleep";
  level.companionSleep = asleep;
  level.roomParent = root;
  // Comes after both companions and roomParent are set: the room's day and night lists copy the
  // companions, and the room is hung under that parent.
  level.MakeRoom(stage.models);
  Image& flash = theme::AddPanel(*stage.canvas->object, "Flash", {.spanX = 1, .spanY = 1},
                                 {.color = kWhite.WithAlpha(0), .radius = 0, .shadow = false});
  // The flash spans the whole screen even while transparent, and would otherwise take the touches
  // meant for what lies beneath.
  flash.takesTouches = false;
  level.flash_img = flash;
  return asleep;
}

// The answer sets the trigger "end", which moves the animator from rest to bloom; the clip's two
// events then go through the relay to start the glints and, 1.6 seconds later, to stop them. The
// level's roomParent must be set, as the glints hang from it.
void AddRoomBloom(BedroomLevel& level, Event<>& answered, const std::vector<Ref<Object>>& rooms) {
  // Made at the first call and shared by the animators of all rooms. The clip is given no motion
  // here, only a length and its two events.
  static const Asset<AnimatorController> kController = [] {
    const auto bloom = MakeAsset<AnimationClip>("room_bloom");
    bloom->length = 1.6f;
    bloom->AddEvent(0, "EndLevelStartBloom");
    bloom->AddEvent(1.6f, "EndLevelEndBloom");
    const auto controller = MakeAsset<AnimatorController>();
    controller->AddLayer("Room State")
        .State("room_rest")
        .State("room_bloom", bloom)
        .When("end", "room_rest", "room_bloom")
        .After("room_bloom", "room_rest");
    return controller;
  }();
  // Over the bed, where the companion sleeps or wakes.
  ParticleSystem& glints = AddGlints(Marker(*level.roomParent, "BedGlints", {0.2f, 0.95f, 1.5f}));
  glints.boxSize = {0.9f, 0.35f, 0.4f};
  glints.startSize = {0.08f, 0.14f};
  glints.endSize = 0.03f;
  glints.rate = 24;
  // Only the room shown runs its animation.
  for (const Ref<Object>& room : rooms) {
    Animator& animator = room->Add<Animator>(kController);
    courtesy::BedroomAnimationManager& relay = room->Add<courtesy::BedroomAnimationManager>();
    // The clip's events arrive as plain names, so those given to AddEvent above have to be the
    // ones that the relay knows.
    animator.clipEvent.Connect(relay, [&relay](const std::string& name) { relay.Relay(name); });
    relay.endLevelStartBloom.Bind(glints, &ParticleSystem::Play);
    relay.endLevelEndBloom.Bind(glints, &ParticleSystem::Stop);
    courtesy::SetAnimatorParameter& ask = room->Add<courtesy::SetAnimatorParameter>();
    ask._animator = animator;
    // The same word as in the controller's When above; with another, the bloom would not start.
    answered.Bind(ask, &courtesy::SetAnimatorParameter::activateTriggerParameter,
                  std::string("end"));
  }
}

void AddRoomBloom(BedroomLevel& level, courtesy::ValidateDraggedAnswer& slot) {
  // The room is empty when its template was not found, and there is then nothing to animate.
  if (level.room) AddRoomBloom(level, slot.eventsOnAnswerSelected, {level.room});
}

}  // namespace brinko::INTER_LIN_1_Magic_Words

namespace brinko::INTER_LIN_1_Magic_Words {

void TaskDone::Finish() {
  // Sets the flag and reads its old value in one step, before anything else runs, so a second
  // event neither counts the task again nor skips a scene.
  if (std::exchange(done, true)) return;
  kit::AddTaskCompleted();
  kit::LoadNextScene();
}

TaskDone& AddTaskDone(Object& root) {
  return root.Add<TaskDone>();
}

void SoundWrongDrops(courtesy::ValidateDraggedAnswer& slot) {
  // A source of its own, as the slot's first one already holds the success chime.
  AudioSource& wrong = slot.object->Add<AudioSource>();
  wrong.playOnWake = false;
  wrong.clip = kit::Effect("Touch/card_wrong");
  slot.eventsOnWrongAnswer.Bind(wrong, &AudioSource::Play);
}

// The builder is kept under the folder and the scene's name, and runs when that template is
// instantiated, not now.
void RegisterContent(ActivityLevel level, ContentBuilder build) {
  Templates::Register(std::string(kContentFolder) + ContentName(level),
                      [build](Object& root) { build(root); });
}

// Has to run before a scene's content is asked for by name.
void RegisterContents() {
  RegisterFirstContents();
  RegisterSecondContents();
  RegisterThirdContents();
  RegisterLastContents();
}

}  // namespace brinko::INTER_LIN_1_Magic_Words
