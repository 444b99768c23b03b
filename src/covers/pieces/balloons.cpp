/*
 * Turns the named parts of two cover models into balloons that drift, pop and speak when touched.
 * When a model is built, OnBuilt picks the equipping function by the end of the model's name; that
 * function adds the component, its audio sources and its body, and the wall parts become
 * colliders. Start then loads the art and sounds and sets a gentle sideways force. A press
 * replaces that force with a stronger one, plays the pop at once and the voice a second later. The
 * component's references have to be filled in before Start, which reads them.
 */
#include "covers/pieces/balloons.h"

#include "ar/ar_view.h"
#include "challenges/widgets/motion/animate_scale_up_down.h"
#include "content/clips.h"
#include "content/content_lookup.h"
#include "content/experience.h"
#include "core/app_modes.h"
#include "core/country.h"
#include "covers/family/cover_scene.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/model/model.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"
#include "platform/scene/object_template.h"

namespace brinko {

namespace {

// All three pushes are accelerations in page widths, which Push scales to world units. The sign of
// x is drawn at random where they are used, so these hold the rightward case. Against a drag of
// 1.5 a steady push settles near push / drag: 0.2 / 1.5 is about 0.13 widths a second.
constexpr Vec3 kDrift{0.2f, 0, 0};
constexpr Vec3 kZuq3Drift{0.1f, 0, 0};
// Only x is mirrored at a touch; z keeps its negative sign, so a touched balloon heads the same
// way in depth whichever side it goes to.
constexpr Vec3 kTouchPush{0.5f, 0, -0.5f};
// The air slows a balloon to a drift of a fraction of the page a second.
constexpr float kAirDrag = 1.5f;

constexpr Color kBalloonColors[] = {Color::Hex(0xe84a5f), Color::Hex(0x2a9df4),
                                    Color::Hex(0xffc93c), Color::Hex(0x6bcb77),
                                    Color::Hex(0xa66cff)};

// Called twice for a balloon, since the pop and the voice need a source each: the voice can then
// wait out its delay while the pop sounds. Playing on wake is off so that a balloon stays silent
// until it is touched.
Ref<AudioSource> Source(Object& balloon) {
  AudioSource& source = balloon.Add<AudioSource>();
  source.playOnWake = false;
  Experience::SetAudioMixer(source, "Experience", "Character");
  return source;
}

// Null when the node is missing or has no renderer under it, so callers test the result before
// they use a material.
Ref<Renderer> RendererOf(Object& balloon, std::string_view node) {
  const Ref<Object> found = balloon.FindDeep(node);
  return found ? found->GetInChildren<Renderer>() : nullptr;
}

/// A body that floats, and a skin to bump into the walls and the other balloons with.
void Float(Object& balloon) {
  balloon.Add<SphereCollider>(0.3f).center = {0, 0.7f, 0};
  Rigidbody& body = balloon.Add<Rigidbody>();
  body.useGravity = false;
  body.drag = kAirDrag;
  body.freezeRotation = glm::bvec3(true);
}

/// The box that keeps the balloons over the page. Touches pass through it.
void Walls(Object& container) {
  for (Object* part : container.Subtree(Search::All)) {
    if (!part->name.starts_with("wall")) continue;
    part->Add<BoxCollider>(Vec3(1));
    part->layer = kIgnoreRaycastLayer;
  }
}

// The figure goes in first because the renderer and animator looked up below may come from it.
// Without the figure the part gets no component and no body, so it neither moves nor answers.
void Dxq2Balloon(Object& balloon, std::string_view letter) {
  // Each has a figure of its own, for an animator of its own.
  const Asset<ObjectTemplate> figure = LoadBuiltIn<ObjectTemplate>("Prefabs/Covers/dxq2_balloon");
  if (!figure) return;
  Object& look = figure->Instantiate(balloon);
  // The letter picks the colour, so a letter has the same one each time: "a" is 97, and 97 % 5 = 2
  // gives the third colour. EachBalloon passes no empty letter, which front() depends on.
  if (const Ref<Renderer> skin = RendererOf(look, "skin"))
    skin->GetMaterial()->color = kBalloonColors[letter.front() % std::size(kBalloonColors)];
  Cover_DXQ2_Balloon& piece = balloon.Add<Cover_DXQ2_Balloon>();
  piece.letter = std::string(letter);
  piece.letterFront = RendererOf(balloon, "letter_front");
  piece.anim = balloon.GetInChildren<Animator>();
  piece.audioBalloon = Source(balloon);
  piece.audioEffect = Source(balloon);
  Float(balloon);
}

// Unlike the DXQ2 balloon, this one finds its quad, skin and ropes in the model itself. It
// collects the ropes and colours here, and Start chooses among them.
void Zuq3Balloon(Object& balloon, std::string_view letter) {
  Cover_ZUQ3_Balloon& piece = balloon.Add<Cover_ZUQ3_Balloon>();
  piece.letter = std::string(letter);
  piece.letterQuad = RendererOf(balloon, "letter_quad");
  piece.balloon = RendererOf(balloon, "skin");
  for (Object* part : balloon.Subtree(Search::All)) {
    if (part->name.starts_with("rope_")) piece.ropes.push_back(part);
  }
  piece.colors.assign(std::begin(kBalloonColors), std::end(kBalloonColors));
  AnimateScaleUpDown& pulse = balloon.Add<AnimateScaleUpDown>();
  // The pulse grows to a quarter above the present size and back, 0.6 seconds each way: a scale of
  // 0.8 peaks at 1.0. Only x is read, so the scale is taken to be uniform.
  pulse.scaleSizeTarget = balloon.LocalScale().x * 1.25f;
  pulse.secondsToTarget = pulse.secondsToOrigin = 0.6f;
  piece.anim = pulse;
  piece.audioBalloon = Source(balloon);
  piece.audioEffect = Source(balloon);
  Float(balloon);
}

// The text after the prefix is the letter or syllable: "balloon_fa" gives "fa". A bare "balloon_"
// is skipped. The view points into the part's name, so the equipping function stores a copy.
void EachBalloon(Object& root, void (*equip)(Object&, std::string_view)) {
  for (Object* part : root.Subtree(Search::All)) {
    constexpr std::string_view kPrefix = "balloon_";
    if (part->name.starts_with(kPrefix) && part->name.size() > kPrefix.size())
      equip(*part, std::string_view(part->name).substr(kPrefix.size()));
  }
}

void OnBuilt(Object& root, const Model& model) {
  if (model.name.ends_with("cover_dxq2_balloons_container")) {
    EachBalloon(root, Dxq2Balloon);
    Walls(root);
  } else if (model.name.ends_with("cover_zuq3_ar")) {
    EachBalloon(root, Zuq3Balloon);
    Walls(root);
  }
}

}  // namespace

float CoverBalloon::Sign() {
  return Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
}

// Sets the constant force rather than adding to it, so a touch ends the drift and a later touch
// replaces the earlier push. The body is looked up once and kept.
void CoverBalloon::Push(Vec3 push) {
  if (!force) {
    force = object->Get<Rigidbody>();
    if (!force) force = object->Add<Rigidbody>();
  }
  force->constantForce = push * kTargetWorldWidth;
}

Asset<AudioClip> CoverBalloon::LetterVoice() const {
  if (Clips::IsAConsonant(Text(letter)))
    return Clips::GetAudioClipAlphabetPhonetic(Clips::ReviewConsonantString(Text(letter)).Utf8(),
                                               Need::Optional);
  return Clips::GetAudioClipTeacherLetter(letter, Need::Optional);
}

// The pop is drawn once, from balloon_1 to balloon_3 as the upper bound is excluded, and the
// balloon keeps it for later touches.
void CoverBalloon::LoadPop(bool logMissing) {
  if (!audioEffect) return;
  audioEffect->clip = LoadBuiltIn<AudioClip>(
      fmt::format("Sounds/TQ/Covers/balloon_{}", Random::Range(1, 4)), Need::Optional);
  if (!audioEffect->clip && logMissing) LogError("<balloon> - Not clip balloon effect");
}

void CoverBalloon::PopAndSay() {
  Push({kTouchPush.x * Sign(), kTouchPush.y, kTouchPush.z});
  if (audioEffect && audioEffect->clip) audioEffect->Play();
  if (audioBalloon && audioBalloon->clip) audioBalloon->PlayDelayed(1);
}

void Cover_DXQ2_Balloon::Start() {
  if (audioBalloon) {
    audioBalloon->clip = LetterVoice();
    if (!audioBalloon->clip) LogError("<balloon> - Not clip letter in balloon {}", letter);
  }
  LoadPop(true);
  const std::string name = fmt::format("activity_trace_letter_cursive_fill_lowercase_{}{}", letter,
                                       AppModes::IsMXTQ() ? "_mx" : "");
  // Our Mexican edition reads the common letters, so a name with "_mx" falls back on them.
  Asset<Texture> art = cover_scene::CoverArt(name);
  if (!art && AppModes::IsMXTQ())
    art = cover_scene::CoverArt(
        fmt::format("activity_trace_letter_cursive_fill_lowercase_{}", letter));
  if (letterFront) letterFront->GetMaterial()->texture = Checked(art, name, Need::Required);
  Push(kDrift * Sign());
}

void Cover_DXQ2_Balloon::OnPress() {
  if (anim) anim->SetTrigger("play");
  PopAndSay();
}

void Cover_ZUQ3_Balloon::Start() {
  if (balloon && !colors.empty())
    balloon->GetMaterial()->color = colors[Random::Range(0, Count(colors))];
  // Hides the ropes before showing one, so exactly one is left on whatever the model had active.
  // Its parent is switched on too, since a rope under an inactive parent would stay hidden.
  if (!ropes.empty()) {
    for (const Ref<Object>& rope : ropes)
      rope->SetActive(false);
    Object& rope = *ropes[Random::Range(0, Count(ropes))];
    rope.SetActive(true);
    if (rope.Parent()) rope.Parent()->SetActive(true);
  }
  std::string image = letter;
  // Only the picture of "fa" varies by country; its sound below still uses the plain letter.
  if (!Country::FromChile() && letter == "fa") image += "_latam";
  if (letterQuad)
    letterQuad->GetMaterial()->texture =
        cover_scene::BankTexture(*this, "/Images/" + image, Need::Required);
  if (audioBalloon) {
    audioBalloon->clip = Text(letter).Length() == 1
                             ? LetterVoice()
                             : cover_scene::BankClip(*this, "/Sounds/" + letter, Need::Required);
  }
  LoadPop(true);
  Push(kZuq3Drift * Sign());
}

void Cover_ZUQ3_Balloon::OnPress() {
  PopAndSay();
  if (anim) anim->PlayBothAnimations();
}

void RegisterBalloons() {
  Model::Built().Connect(OnBuilt);
}

}  // namespace brinko
