/*
 * Sets up the talking scenes of the book characters and registers each under its slug. A
 * GetEnvironment builds a scaled group, places the models and the character in it, and adds a
 * component that speaks and gestures when its collider is pressed. These components share the
 * means of CharacterScene: SetAudio prepares the voice, Say keeps the current clip in `ai`, and
 * the introductions wait by that clip's length. Links such as `character`, `cloud` or `brj` are
 * filled in after the component is added and must be there before its Start runs. Where a model is
 * absent, the scene is mostly built without it.
 */
#include "experiences/catalogue/book_scenes.h"

#include "ar/content_choices.h"
#include "challenges/kit/words/character_look.h"
#include "content/clips.h"
#include "content/content_lookup.h"
#include "content/sounds_handler.h"
#include "core/texts.h"
#include "experiences/catalogue/group_pieces.h"
#include "experiences/catalogue/word_behaviour.h"
#include "experiences/experience_table.h"
#include "experiences/word_behaviours.h"
#include "hubs/companions/book_character_hub.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/model/model.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/text/text_3d.h"
#include "shell/speak.h"
#include "theme/palette.h"

namespace brinko {
namespace {

// Our characters are nearly twice as tall as the scenes take them to be: each scene is made
// smaller, with its floor still on the page, so that its character stands about 0.85 tall. Pumbi
// is placed at 0.75, Quelu at 1.
constexpr float kPumbiScene = 0.6f;
constexpr float kQueluScene = 0.4f;
// Pumbi and the robot are further apart, and the robot's pieces lie round it.
constexpr float kRobotScene = 0.45f;

/// The character of that slug, in silence, with no ring of activities: the scene talks for it.
Ref<BookCharacterHub> AddCharacter(std::string_view slug, Object& group, const Placing& placing) {
  // The slug names both the model and the character's record, so the two must agree. Without the
  // model the result is empty, and callers have to test it.
  const Ref<Object> model = BuiltIn(fmt::format("Objects/{}", slug), group, placing);
  if (!model) return {};
  // Held by a singleton, so the value outlasts this scene.
  ContentChoices::Instance().bookCharacterFromHub = false;
  BookCharacterHub& hub = model->Add<BookCharacterHub>(BookCharacterOf(slug));
  hub.onlyAnim = true;
  return hub;
}

constexpr char kPumbi[] = "tq_wyj40_pumbi";
constexpr char kQuelu[] = "tq_wyj30_quelu";

// In Pumbi's hand, so that it goes with each gesture.
constexpr Placing kWrench = {0.4f, {0, 0.12f, 0.08f}, {0, 0, -20}};

/// Where the pieces of the robot lie on the floor, under the robot's root, in the units of its
/// model.
struct Loose {
  // The name of a node, sought at any depth in the robot. Of the placing, only position and angles
  // are applied; the scale is not read.
  const char* path;
  Placing placing;
};
constexpr Loose kRobotInPieces[] = {
    {"robot_head", {1, {0.7f, -0.13f, 0.45f}, {0, 35, 8}}},
    {"robot_arm_right", {1, {-0.8f, 0.08f, 0.55f}, {0, 20, 90}}},
    {"robot_leg_right", {1, {-0.28f, 0.08f, 0.8f}, {90, 37.21f, 0}}},
    {"robot_buttons", {1, {0.28f, 0.03f, 0.95f}, {-90, 0, 0}}},
};

// Our robot is larger than Pumbi: it is made smaller.
constexpr Placing kRobot = {0.5f, {-1.11f, -1, 0}, {0, 149, 0}};

// Drabex flies over the rocket, of which Pumbi tells, both nearer the middle than the robot's
// scene puts its robot, so as to stay in sight on a phone.
constexpr Placing kRocket = {0.6f, {-0.85f, -1, 0.5f}, {0, 180, 0}};
// The same x and z as the rocket, 1.1 higher: moving one of them means moving the other.
constexpr Placing kDrabex = {0.2f, {-0.85f, 0.1f, 0.5f}, {0, 0, 0}};

// Under Pumbi's flight, on the page, and small clouds round its feet.
constexpr Placing kRocketCloud = {0.35f, {0, -0.75f, 0.3f}, {0, 0, 0}};
constexpr Placing kSmallClouds = {0.2f, {0.3f, -0.6f, 0.1f}, {-90, 150, 0}};
// Measured from the moving body of the flight, not from the scene's group.
constexpr Placing kFlyingPumbi = {0.91f, {0, -1.2f, 0}, {0, 180, 0}};

// Over Pumbi's head and a little to its right, which keeps it within a phone's screen; the pictures
// of the scenes stand at its middle.
constexpr Placing kCloud = {0.7f, {0.2f, 0.8f, 0.1f}, {0, 0, 0}};

// Both are measured from Quelu's "hands" node, so they follow its gestures.
constexpr Placing kQueluBrush = {0.5f, {-0.38f, 0.3f, -0.1f}, {-35.7f, 181, 10.2f}};
constexpr Placing kQueluPalette = {0.08f, {0.43f, 0.5f, 0.1f}, {96, 113, 69.3f}};

/// Pumbi on the right of the scene with a spanner in its hand, waving a second after it is built.
Ref<BookCharacterHub> AddPumbiWithWrench(Object& group) {
  const Ref<BookCharacterHub> pumbi =
      AddCharacter(kPumbi, group, {0.75f, {0.77f, -1, 0}, {0, 180, 0}});
  if (!pumbi) return {};
  // Without that node the spanner hangs on the character's root and no longer follows the hand.
  const Ref<Object> hand = pumbi->object->FindDeep("hand_left");
  BuiltIn("Objects/nut_wrench", hand ? *hand : *pumbi->object, kWrench);
  pumbi->ShowHello();
  return pumbi;
}

}  // namespace

// Each Start of a talking scene calls this before anything is said, since Say plays through
// `voice`. The character has to be set by then, or the voice gets no mouth to move.
void CharacterScene::SetAudio() {
  sounds = AddAudioSources(*object, 1);
  SetAudioMixers(sounds, "Experience", "Character");
  voice = object->Add<Speak>();
  voice->audioToSpeak = sounds.front();
  if (!character) return;
  if (const Ref<Object> mouth = character->object->FindDeep("mouth"))
    voice->rendererCompanion = mouth->Get<MeshRenderer>();
}

void CharacterScene::Say(std::string_view line) {
  // Kept in `ai` so that a task can wait for LengthOf(ai). The next Say replaces it, so the length
  // has to be read before another line begins.
  ai = Clips::GetAudioClip(fmt::format("Characters/{}", line), ClipKind::ALL);
  voice->PlayVoiceSeq(ai);
}

void CharacterScene::Gesture(int id) {
  if (!character || !character->anim) return;
  // The number goes in before the trigger, so that the transition fired by "go" already finds the
  // new id.
  character->anim->SetInteger("id", id);
  character->anim->SetTrigger("go");
}

// Draws from both ends included, but not the previous value: with a last of 2, the range 1 to 4
// gives 1, 3 or 4. The result is stored back in `last`, so each kind of draw needs a variable of
// its own.
int CharacterScene::DrawAgain(int& last, int from, int to) {
  int drawn = Random::Range(from, to + 1);
  // With a single value to choose from, the second test stops what would be an endless loop.
  while (drawn == last && from < to)
    drawn = Random::Range(from, to + 1);
  last = drawn;
  return drawn;
}

void FriendshipPumbi::Start() {
  SetAudio();
  // Kept in lastNS, so that the draw of a tap avoids the line chosen here.
  lastNS = Random::Range(1, 5);
  After(2, [this] { Say(fmt::format("friendship_pumbi_{}", lastNS)); });
}

void FriendshipPumbi::OnPress() {
  // Line and gesture are drawn apart, so any of the four lines can go with any of the three
  // gestures.
  Say(fmt::format("friendship_pumbi_{}", DrawAgain(lastNS, 1, 4)));
  Gesture(DrawAgain(lastNA, 0, 2));
}

void PumbiRobot::Start() {
  SetAudio();
}

// Nothing is said before the first tap, as Start only prepares the voice.
void PumbiRobot::OnPress() {
  Say(fmt::format("pumbi_robot_{}", DrawAgain(lastNS, 1, 3)));
  Gesture(DrawAgain(lastNA, 0, 2));
}

void PumbiRobotRobot::Start() {
  sounds = AddAudioSources(*object, 1);
  SetAudioMixers(sounds, "Experience", "Character");
}

void PumbiRobotRobot::OnPress() {
  // Only the presence of Pumbi's talk matters: without it the robot stays silent.
  if (!pumbiRobot) return;
  AudioSource& beeps = *sounds.front();
  beeps.clip = Clips::GetAudioClip(
      fmt::format("Characters/robot_voice_pumbi_{}", Random::Range(1, 4)), ClipKind::ALL);
  beeps.Play();
}

void QueluPaint::Start() {
  SetAudio();
  Run(Play());
}

Task QueluPaint::Play() {
  co_await Seconds(2);
  Say("quelu_paint_1");
  if (character) character->ShowHello();
}

void QueluPaint::OnPress() {
  Say(fmt::format("quelu_paint_{}", DrawAgain(lastNS, 2, 5)));
  if (!character) return;
  // Draws 0 or 1, an even chance of either gesture.
  if (Random::Range(0, 2) == 0) {
    character->ShowIntro();
  } else {
    character->ShowHello();
  }
}

// The question's clip, the start of the answer's clip and the three options. An option completes
// the answer, as in "pumbi_diphthong_correct_car", and also names its picture, "plane_object_car".
const PumbiPictureWord::Words PumbiDiphthong::kWords = {
    "pumbi_diphthong_1", "pumbi_diphthong_correct_", {"car", "door", "fire"}};
const PumbiPictureWord::Words PumbiHiatus::kWords = {
    "pumbi_hiatus_1", "pumbi_hiatus_correct_", {"watermelon", "lion", "rainbow"}};

void CloudComic::Start() {
  // The animator is sought on the first child only; without one, Go does nothing.
  if (object->ChildCount() > 0) anim = object->Child(0).Get<Animator>();
}

void CloudComic::Go(int id) {
  if (!anim) return;
  anim->SetInteger("id", id);
  anim->SetTrigger("go");
}

// The order counts: the word is drawn, then its picture found and hidden, and only then may Turn
// show it.
void PumbiPictureWord::Start() {
  SetAudio();
  SetRandomObject();
  SetObject();
  Run(Turn());
}

void PumbiPictureWord::OnPress() {
  // Closed while a turn runs, so that two turns never show and hide the same pictures at once.
  if (!canTouch) return;
  SetRandomObject();
  SetObject();
  Run(Turn());
  if (character) character->ShowIntro();
}

void PumbiPictureWord::SetRandomObject() {
  // The draw is from 1 to 3 and the index from 0 to 2. The word of the last turn is not drawn
  // again.
  currentOption = words->options.at(DrawAgain(lastNS, 1, 3) - 1);
}

// Hides the pictures of all the options, whichever was shown last, and keeps the plane and the
// word node of the current one for Turn.
void PumbiPictureWord::SetObject() {
  for (const char* option : words->options) {
    const Ref<Object> plane = object->FindDeep(fmt::format("plane_object_{}", option));
    if (!plane) continue;
    plane->SetActive(false);
    if (option != currentOption) continue;
    currentPlaneOption = plane;
    currentWord = plane->Find("word");
  }
  // An option comes back in later turns; its text is made the first time and then used again.
  if (currentWord && !currentWord->Get<Text3D>()) {
    Text3D& text =
        currentWord->Add<Text3D>(Texts::GetTextNameCharacter(currentOption), 10, theme::kInk);
    text.font = Typeface::PrintBold;
  }
}

// Asks, shows the picture, leaves five seconds to guess, then answers. With a question of 4
// seconds the picture comes at 1 + 5 + 1 = 7 seconds and the word at 12.
Task PumbiPictureWord::Turn() {
  canTouch = false;
  co_await Seconds(1);
  Say(words->question);
  co_await Seconds(LengthOf(ai) + 1);
  if (cloud) cloud->ShowCloud();
  co_await Seconds(1);
  if (currentPlaneOption) currentPlaneOption->SetActive(true);
  // Hidden in the same step as the picture appears, so that the written word does not give the
  // answer away.
  if (currentWord) currentWord->SetActive(false);
  co_await Seconds(5);
  Say(fmt::format("{}{}", words->answer, currentOption));
  if (currentWord) currentWord->SetActive(true);
  co_await Seconds(LengthOf(ai) + 1);
  if (currentPlaneOption) currentPlaneOption->SetActive(false);
  if (cloud) cloud->HideCloud();
  // Last of all, once picture and cloud are put away: from here a tap may start the next turn.
  canTouch = true;
}

Ref<Object> PumbiPictureWordExperience::GetEnvironment(const Asset<ObjectTemplate>& /*model*/) {
  Object& group = ScaledGroup(kPumbiScene);
  const Ref<Object> scene =
      BuiltIn(hiatus ? "Objects/pumbi_hiatus" : "Objects/pumbi_diphthong", group, {});
  const Ref<Object> bubble = BuiltIn("Objects/cloud_comic", group, kCloud);
  const Ref<BookCharacterHub> pumbi = AddCharacter(kPumbi, group, {0.75f, {0, -1, 0}, {0, 180, 0}});
  if (pumbi) pumbi->ShowHello();
  if (!scene) return group;
  scene->Add<SphereCollider>(0.8f);
  // The cast gives both branches one type, which the conditional needs; the two classes differ in
  // the words they bring.
  PumbiPictureWord& words = hiatus ? static_cast<PumbiPictureWord&>(scene->Add<PumbiHiatus>())
                                   : scene->Add<PumbiDiphthong>();
  words.character = pumbi;
  if (bubble) words.cloud = bubble->Add<CloudComic>();
  return group;
}

void PumbiDrabex::Start() {
  SetAudio();
  Run(Introduce());
}

// Three lines in a row, each wait made of the length of the line just begun and a pause. The
// length is read as the wait starts, so a tap that speaks meanwhile does not change that wait.
Task PumbiDrabex::Introduce() {
  co_await Seconds(0.5f);
  Say("pumbi_drabex_1");
  co_await Seconds(LengthOf(ai) + 1.5f);
  Say("pumbi_drabex_2");
  co_await Seconds(LengthOf(ai) + 3);
  Say("pumbi_drabex_3");
}

void PumbiDrabex::OnPress() {
  Say(fmt::format("pumbi_above_drabex_{}", DrawAgain(lastNS, 1, 4)));
  Gesture(DrawAgain(lastNA, 0, 2));
}

// Needs a first child, on which the animator is sought; the sounds come from the object itself.
void Drabex::Start() {
  anim = object->Child(0).Get<Animator>();
  soundsHandler = object->Get<SoundsHandler>();
  CharacterLook& look = CharacterLook::AddTo(*object);
  look.delay = 0.5f;
  look.velocity = 0.5f;
  sounds = AddAudioSources(*object, 1);
  SetAudioMixer(*sounds.front(), "Experience", "Character");
}

void Drabex::PlayInteraction() {
  // Draws one of two neighbouring ids, never the last one used, so repeated taps in one state
  // alternate: 0, 1, 0 while greeting, 2, 3, 2 while flying.
  const auto go = [this](int from) {
    int n = Random::Range(from, from + 2);
    while (n == lastN)
      n = Random::Range(from, from + 2);
    lastN = n;
    anim->SetInteger("id", n);
    anim->SetTrigger("go");
  };
  if (anim && anim->IsInState("Drabex State.drabex_hi")) {
    go(0);
  } else if (anim && anim->IsInState("Drabex State.drabex_fly_idle")) {
    // In other states no animation starts, but the squeak below is still heard.
    go(2);
  }
  AudioSource& squeak = *sounds.front();
  squeak.Stop();
  squeak.clip = soundsHandler
                    ? soundsHandler->GetSound(fmt::format("effect_squeaky_{}", Random::Range(0, 6)))
                    : nullptr;
  squeak.Play();
}

void DrabexFlyCat::OnPress() {
  // The press lands on an inner part with its own collider; the animator and the sound belong to
  // the Drabex above it.
  if (drabex) drabex->PlayInteraction();
}

/// Pumbi's scene with the robot or Drabex, which talks when tapped; absent when its template is.
template <class Talk>
Ref<Talk> TalkingScene(const char* path, Object& group) {
  const Ref<Object> scene = BuiltIn(path, group, {});
  if (!scene) return {};
  // Moved to the side where Pumbi stands: it reaches from 0.2 to 1.8 along x, with Pumbi at 0.77.
  scene->Add<SphereCollider>(0.8f).center = {1, 0, 0};
  return scene->Add<Talk>();
}

void PumbiDrabexExperience::Wake() {
  SetNamedWord("pumbi_drabex");
  IncrementYPosition(0.6f);
}

Ref<Object> PumbiDrabexExperience::GetEnvironment(const Asset<ObjectTemplate>& /*model*/) {
  Object& group = ScaledGroup(kRobotScene);
  const Ref<PumbiDrabex> talk = TalkingScene<PumbiDrabex>("Objects/pumbi_drabex", group);
  if (const Ref<Object> cat = BuiltIn("Objects/tq_wyj40_drabex_pumbi", group, kDrabex)) {
    cat->Add<BoxCollider>(Vec3(1)).center = {0, 0.9f, 0};
    Drabex& drabex = cat->Add<Drabex>();
    // The same inner node to which the handler in RegisterBookScenes adds DrabexFlyCat. That
    // component is made without its Drabex, so it is linked here; unlinked, its presses do
    // nothing.
    if (cat->ChildCount() > 0 && cat->Child(0).ChildCount() > 0) {
      Object& part = cat->Child(0).Child(0);
      if (const Ref<DrabexFlyCat> flyCat = part.Get<DrabexFlyCat>()) flyCat->drabex = drabex;
    }
  }
  if (const Ref<Object> rocket = BuiltIn("Objects/rocket", group, kRocket)) {
    // Our rocket is shorter than the flight of Drabex over it.
    rocket->Add<BoxCollider>(Vec3(0.5f, 1.4f, 0.5f)).center = {0, 0.7f, 0};
    WordBehaviours::AddTo("rocket", *rocket);
  }
  // Pumbi is added only where there is a talk to speak for it.
  if (talk) talk->character = AddPumbiWithWrench(group);
  return group;
}

void PumbiRocketJetpack::Start() {
  anim = object->Get<Animator>();
  // Sought upwards, because this component sits on the first child of the model and not on its
  // root.
  soundsHandler = object->GetInParents<SoundsHandler>();
  // Two sources, so that the effect of a tap on the first does not cut off the background sound on
  // the second.
  sounds = AddAudioSources(*object, 2);
  SetAudioMixers(sounds, "Experience", "Character");
  SetAudioEnvironmenByClip(*sounds[1],
                           soundsHandler ? soundsHandler->GetSound("jetpack_background") : nullptr);
}

void PumbiRocketJetpack::PlayEffect() {
  AudioSource& effect = *sounds.front();
  effect.clip = soundsHandler
                    ? soundsHandler->GetSound(fmt::format("jetpack_effect_{}", Random::Range(1, 6)))
                    : nullptr;
  effect.Play();
}

void PumbiRocketJetpack::Fly(int id) {
  if (!anim) return;
  anim->SetInteger("id", id);
  anim->SetTrigger("go");
}

void PumbiRocket::Start() {
  SetAudio();
  Run(Introduce());
}

// Taps count only once both lines are over, so none can break into the introduction.
Task PumbiRocket::Introduce() {
  canTouch = false;
  co_await Seconds(0.5f);
  Say("pumbi_rocket_0");
  // Read at once and used after the gesture. With a line of 3 seconds begun at 0.5, the gesture
  // comes at 1 and the next line at 1 + 3 + 1 = 5.
  const float hello = LengthOf(ai);
  co_await Seconds(0.5f);
  if (character) character->ShowHello();
  co_await Seconds(hello + 1);
  if (planeText) planeText->SetActive(true);
  Say("pumbi_rocket_you_know");
  co_await Seconds(LengthOf(ai) + 0.5f);
  canTouch = true;
}

void PumbiRocket::OnPress() {
  if (!canTouch) return;
  Say(fmt::format("pumbi_rocket_{}", DrawAgain(lastNS, 1, 4)));
  // The flight is played by the jetpack's animator, which carries Pumbi along, and not by the
  // character's own gestures.
  const int flight = DrawAgain(lastNA, 0, 2);
  if (!brj) return;
  if (brj->anim) {
    brj->anim->SetInteger("id", flight);
    brj->anim->SetTrigger("go");
  }
  brj->PlayEffect();
}

void PumbiRocketExperience::Wake() {
  SetNamedWord("pumbi_rocket");
  IncrementYPosition(0.6f);
}

Ref<Object> PumbiRocketExperience::GetEnvironment(const Asset<ObjectTemplate>& /*model*/) {
  Object& group = ScaledGroup(kPumbiScene);
  const Ref<Object> scene = BuiltIn("Objects/pumbi_rocket", group, {});
  BuiltIn("Objects/cloud", group, kRocketCloud);
  const Ref<Object> flying = BuiltIn("Objects/tq_wyj40_pumbi_rocket", group, {0.7f});
  Ref<PumbiRocket> talk;
  if (scene) {
    scene->Add<SphereCollider>(0.8f);
    talk = scene->Add<PumbiRocket>();
    talk->planeText = scene->FindDeep("Plane");
    // Hidden until Introduce reaches the line that goes with it.
    if (talk->planeText) talk->planeText->SetActive(false);
    if (const Asset<ObjectTemplate> clouds =
            LoadBuiltIn<ObjectTemplate>("Prefabs/Elements/Clouds_Airplane"))
      Put(clouds->Instantiate(), *scene, kSmallClouds);
  }
  if (!flying || flying->ChildCount() == 0) return group;
  // The jetpack and Pumbi both hang from this node, where PumbiRocketJetpack looks for its
  // animator, so they move as one.
  Object& body = flying->Child(0);
  const Ref<PumbiRocketJetpack> jetpack = body.Add<PumbiRocketJetpack>();
  BuiltIn("Objects/pumbi_jetpack", body, {1, {0, 0, 0}, {0, 180, 0}});
  const Ref<Object> model = BuiltIn(fmt::format("Objects/{}", kPumbi), body, kFlyingPumbi);
  if (talk) talk->brj = jetpack;
  if (!model) return group;
  // The same steps as in AddCharacter, but with addLook switched off as well.
  ContentChoices::Instance().bookCharacterFromHub = false;
  BookCharacterHub& pumbi = model->Add<BookCharacterHub>(BookCharacterOf(kPumbi));
  pumbi.onlyAnim = true;
  pumbi.addLook = false;
  if (talk) talk->character = pumbi;
  return group;
}

void QueluPronouns::Start() {
  SetAudio();
  Run(Play());
}

// Two lines, the second a second after the first has ended; the greeting gesture goes with the
// first.
Task QueluPronouns::Play() {
  co_await Seconds(2);
  Say("quelu_pronouns_1");
  if (character) character->ShowHello();
  co_await Seconds(LengthOf(ai) + 1);
  Say("quelu_pronouns_companion_1");
}

void QueluPronouns::OnPress() {
  Say("quelu_pronouns_1");
  if (character) character->ShowIntro();
}

// For "wenna" a tap counts only in the state "wenna_idle". It starts animation 0 or 1, not the
// same one twice running, with one of six squeaks.
BehaviourRules SpriteRules(const std::string& name) {
  return {.tap = {.idle = name + "_idle",
                  .disarmsIdle = true,
                  .animations = Draw{0, 1},
                  .cues = {OneOf("effect_squeaky_", 0, 5)}}};
}

void QueluPronounsExperience::Wake() {
  SetNamedWord("quelu_pronouns");
  IncrementYPosition(0.8f);
}

Ref<Object> QueluPronounsExperience::GetEnvironment(const Asset<ObjectTemplate>& /*model*/) {
  Object& group = ScaledGroup(kQueluScene);
  const Ref<Object> stage = BuiltIn("Objects/quelu_pronouns", group, {0.8f});
  const Ref<BookCharacterHub> quelu = AddCharacter(kQuelu, group, {1, {0, -1, 0}, {0, 180, 0}});
  // Nearer Quelu than a page's width apart, so that both stay in sight on a phone.
  for (const auto& [name, x] : {std::pair{"wenna", -0.82f}, std::pair{"kupo", 0.82f}}) {
    // The name builds both the path of the model and the idle state in SpriteRules, so the two
    // have to match.
    const Ref<Object> sprite =
        BuiltIn(fmt::format("Objects/tq_wyj30_{}_quelu", name), group, {0.3f, {x, 0, -1}, {}});
    if (!sprite) continue;
    // In the sprite's own units, from 0.1 below its foot to 4.9 above it; at a scale of 0.3 that
    // is 0.6 wide and 1.5 tall in the group.
    sprite->Add<BoxCollider>(Vec3(2, 5, 0.5f)).center = {0, 2.4f, 0};
    sprite->Add<WordBehaviour>(SpriteRules(name));
    CharacterLook& look = CharacterLook::AddTo(*sprite);
    look.delay = 0.5f;
    look.velocity = 0.5f;
  }
  if (!stage) return group;
  stage->Add<BoxCollider>(Vec3(1, 2, 1));
  stage->Add<QueluPronouns>().character = quelu;
  return group;
}

void FriendshipPumbiExperience::Wake() {
  SetNamedWord("friendship");
  IncrementYPosition(0.5f);
}

Ref<Object> FriendshipPumbiExperience::GetEnvironment(const Asset<ObjectTemplate>& /*model*/) {
  Object& group = ScaledGroup(kPumbiScene);
  const Ref<Object> hearts = BuiltIn("Objects/friendship_pumbi", group, {});
  const Ref<BookCharacterHub> pumbi = AddCharacter(kPumbi, group, {0.75f, {0, -1, 0}, {0, 180, 0}});
  if (pumbi) pumbi->ShowHello();
  if (!hearts) return group;
  // The hearts' object takes the taps and speaks for Pumbi; without it Pumbi still stands and
  // waves, but does not answer.
  hearts->Add<SphereCollider>(0.8f);
  hearts->Add<FriendshipPumbi>().character = pumbi;
  return group;
}

void PumbiRobotExperience::Wake() {
  SetNamedWord("pumbi_robot");
  IncrementYPosition(0.6f);
}

Ref<Object> PumbiRobotExperience::GetEnvironment(const Asset<ObjectTemplate>& /*model*/) {
  Object& group = ScaledGroup(kRobotScene);
  const Ref<PumbiRobot> talk = TalkingScene<PumbiRobot>("Objects/pumbi_robot", group);
  if (const Ref<Object> robot = BuiltIn("Objects/robot", group, kRobot)) {
    robot->Add<BoxCollider>(Vec3(1)).center = {0, 0.5f, 0};
    // When the talk is absent this link stays empty, and the robot does not beep.
    robot->Add<PumbiRobotRobot>().pumbiRobot = talk;
    // Takes the named parts from their places in the standing model and lays them on the floor. A
    // part that is not found is passed over.
    for (const Loose& piece : kRobotInPieces) {
      const Ref<Object> part = robot->FindDeep(piece.path);
      if (!part) continue;
      part->SetLocalPosition(piece.placing.position);
      part->SetLocalEuler(piece.placing.euler);
    }
  }
  if (talk) talk->character = AddPumbiWithWrench(group);
  return group;
}

void QueluPaintExperience::Wake() {
  SetNamedWord("quelu_paint");
  IncrementYPosition(0.8f);
}

Ref<Object> QueluPaintExperience::GetEnvironment(const Asset<ObjectTemplate>& /*model*/) {
  Object& group = ScaledGroup(kQueluScene);
  const Ref<Object> scene = BuiltIn("Objects/quelu_paint", group, {0.8f});
  const Ref<BookCharacterHub> quelu = AddCharacter(kQuelu, group, {1, {0.77f, -1, 0}, {0, 180, 0}});
  BuiltIn("Objects/easel", group, {1, {-0.7f, -1, 0}, {0, 154, 0}});
  if (!scene) return group;
  scene->Add<SphereCollider>(1.5f);
  scene->Add<QueluPaint>().character = quelu;
  // Without Quelu or this node no brush is added, and the palette stays where the scene has it.
  const Ref<Object> hand = quelu ? quelu->object->FindDeep("hands") : nullptr;
  if (!hand) return group;
  FromBank(*this, "/Objects/brush", *hand, kQueluBrush);
  // The palette already belongs to the scene; it is moved under the hand, where the brush is a new
  // object from the bank.
  if (const Ref<Object> palette = scene->FindDeep("PlanePalette"))
    Put(*palette, *hand, kQueluPalette);
  return group;
}

// Has to run before any of these slugs is looked up, and before Drabex's model is built, since the
// handler below adds the part that passes its taps on.
void RegisterBookScenes() {
  ExperienceTable::Register<FriendshipPumbiExperience>("friendship_pumbi");
  ExperienceTable::Register<PumbiRobotExperience>("pumbi_robot");
  ExperienceTable::Register<QueluPaintExperience>("quelu_paint");
  ExperienceTable::Register<QueluPronounsExperience>("quelu_pronouns");
  ExperienceTable::Register<PumbiDrabexExperience>("pumbi_drabex");
  ExperienceTable::Register<PumbiRocketExperience>("pumbi_rocket");
  // The part of Drabex that carries the cat.
  Model::Built().Connect([](Object& root, const Model& model) {
    // The handler hears of other models too, so it goes by name. It also needs two levels of
    // children, the path that PumbiDrabexExperience follows to link the part.
    if (model.name != "book_scenes/drabex" || root.ChildCount() == 0) return;
    Object& inner = root.Child(0);
    if (inner.ChildCount() == 0) return;
    Object& part = inner.Child(0);
    part.Add<BoxCollider>(Vec3(0.7f, 0.7f, 0.7f)).center = {0, 0.75f, 0};
    part.Add<DrabexFlyCat>();
  });
  // These two share one class and differ by the flag given to its constructor, so each is
  // registered with a function that passes it: false for the diphthong, true for the hiatus.
  ExperienceTable::Register("pumbi_diphthong", [](Object& target) -> Letter& {
    return target.Add<PumbiPictureWordExperience>(false);
  });
  ExperienceTable::Register("pumbi_hiatus", [](Object& target) -> Letter& {
    return target.Add<PumbiPictureWordExperience>(true);
  });
}

}  // namespace brinko
