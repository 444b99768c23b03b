/*
 * Turns the colour-named nodes of a model into crayons that can be tapped, and moves them.
 * AddMagicCrayons, which both words call from GetEnvironment, puts one MagicCrayons on the nodes'
 * parent and a MagicCrayon on each crayon it finds. A tap reaches MagicCrayon::OnPress, which
 * sends back the crayon tapped before, reports to the set so that a linked face can take the
 * colour, and raises the flag that Update moves by. The statics soundAux and nameLastCrayon are
 * shared by all sets.
 */
#include "experiences/catalogue/magic_crayons.h"

#include <fmt/format.h>

#include <algorithm>

#include "ar/content_choices.h"
#include "ar/relationship.h"
#include "content/content_lookup.h"
#include "content/sounds_handler.h"
#include "core/app_modes.h"
#include "core/language.h"
#include "experiences/brinko_generation.h"
#include "experiences/catalogue/parts_box.h"
#include "experiences/effects/particles.h"
#include "platform/base/log.h"
#include "platform/scene/find.h"
#include "platform/scene/time.h"

namespace brinko {
namespace {

struct Crayon {
  const char* name;
  Color color;
  /// The sight word that says its name.
  const char* word;
};

constexpr Crayon kCrayons[] = {
    {"red", Color(0.95f, 0.31f, 0.29f), "red"},
    {"green", Color(0.3f, 0.72f, 0.31f), "green"},
    {"yellow", Color(1, 0.82f, 0.25f), "yellow"},
    {"blue", Color(0.24f, 0.56f, 0.94f), "blue"},
    {"orange", Color(1, 0.6f, 0.22f), "orange"},
    {"purple", Color(0.52f, 0.38f, 0.85f), "purple_tq"},
    {"brown", Color(0.56f, 0.35f, 0.21f), "brown"},
    {"pink", Color(1, 0.62f, 0.75f), "pink"},
};

struct Mode {
  std::string_view name;
  std::vector<std::string_view> hidden;
};

// Each mode lists what it hides, so a colour added to the crayons shows in every mode until it is
// named here. RYB hides five of the eight and leaves red, yellow and blue.
const Mode kModes[] = {
    {"RGYP", {"orange", "blue", "brown", "purple"}},
    {"RGYO", {"blue", "brown", "pink", "purple"}},
    {"RGYB", {"orange", "blue", "pink", "purple"}},
    {"RGYBV", {"orange", "brown", "pink"}},
    {"BRINKO", {"brown", "pink"}},
    {"RYB", {"green", "orange", "brown", "pink", "purple"}},
};

/// The things that take a crayon's colour, by the slug of the face linked to the crayons.
constexpr std::string_view kColoured[] = {"GUITAR_AR", "HOME", "ORGAN"};

Asset<AudioClip> SightWord(std::string_view language, std::string_view word) {
  return LoadBuiltIn<AudioClip>(fmt::format("Sounds/{}/Teacher/Sight Words/{}", language, word));
}

// Makes a steady glow out of the one-off burst: it loops at five particles a second, faint white
// until a tap gives it the crayon's colour.
ParticleSystem& AddGlow(Object& crayon) {
  ParticleSystem& glow = AddSparkleBurst(crayon);
  glow.object->name = "Glow";
  glow.burst = 0;
  glow.loop = true;
  glow.rate = 5;
  glow.speed = {0.1f, 0.3f};
  glow.startSize = {0.05f, 0.1f};
  glow.palette.clear();
  glow.startColor = Color(1, 1, 1, 0.6f);
  glow.Play();
  return glow;
}

}  // namespace

// The order matters: SetAudioColors makes the sources that the next line plays, and the fields
// must be filled before SetModeCrayons, which skips an empty one and would leave that crayon
// showing.
void MagicCrayons::Start() {
  SetAudioColors();
  sounds[0]->PlayDelayed(1);
  for (const char* name : kNames) {
    if (Ref<Object>& crayon = Crayon(name); !crayon) crayon = object->Find(name);
  }
  SetModeCrayons(ContentChoices::Instance().modeCrayons);
}

// The slots must keep the order of kNames: "orange", at index 4 there, gives the fifth slot.
Ref<Object>& MagicCrayons::Crayon(std::string_view name) {
  Ref<Object>* const slots[] = {&red, &green, &yellow, &blue, &orange, &purple, &brown, &pink};
  return *slots[std::ranges::find(kNames, name) - std::begin(kNames)];
}

void MagicCrayons::SetAudioColors() {
  const Ref<Object> parent = object->Parent();
  soundsHandler = parent ? parent->GetInParents<SoundsHandler>() : nullptr;
  sounds = AddAudioSources(*object, 2);
  if (soundsHandler) {
    sounds[0]->clip = soundsHandler->GetSound("magic_crayon_intro");
    sounds[1]->clip = soundsHandler->GetSound("magic_crayon_touch");
  }
  sounds[1]->volume = 0.5f;
  SetAudioMixers(sounds, "Experience", "Character");
  soundAux = sounds[0];
}

// Crayons are hidden here and not shown again, so modes add up: RGYO and then RYB would leave just
// red and yellow.
void MagicCrayons::SetModeCrayons(std::string_view mode) {
  const auto found = std::ranges::find(kModes, mode, &Mode::name);
  if (found == std::end(kModes)) return LogError("<experience> - Not found mode {}", mode);
  for (const std::string_view name : found->hidden) {
    if (const Ref<Object>& crayon = Crayon(name)) HideColour(*crayon);
  }
}

void MagicCrayons::ChangeCrayon(MagicCrayon* crayon) {
  // Kept before the link is looked at, so that a tap with no linked cube still counts and the next
  // tap knows which crayon to send back.
  lastCrayonSelected = crayon ? Ref<MagicCrayon>(*crayon) : nullptr;
  const Relationship* relation = CubeLinks::CurrentRelation();
  if (!relation || !crayon) return;
  if (std::ranges::count(kColoured, relation->node2.slugObject) > 0) SerColorObject();
}

void MagicCrayons::SerColorObject() const {
  const Relationship* relation = CubeLinks::CurrentRelation();
  if (!relation || !lastCrayonSelected) return;
  // What stands on the linked face; only what can be coloured answers.
  const Ref<Object> shown = FindObject(relation->node2.nameTrackable);
  if (!shown) return;
  for (const Ref<Experience>& part : shown->GetAllInChildren<Experience>())
    part->SetColor(lastCrayonSelected->color);
}

void MagicCrayon::Start() {
  crayons = object->Parent() ? object->Parent()->Get<MagicCrayons>() : nullptr;
  sounds = AddAudioSources(*object, 1);
  SetAudioMixers(sounds, "Experience", "Voice");
}

void MagicCrayon::OnPress() {
  if (!goUp && !goDown && crayons) {
    color.a = 0.6f;
    for (const Ref<ParticleSystem>& sparkles : {glow, explosion}) {
      if (sparkles) sparkles->startColor = color;
    }
    if (explosion) explosion->Play();
    // A crayon cancelled while at rest keeps the flag, which would end its next rise at the first
    // frame.
    cancel = false;
    // This has to come before ChangeCrayon, which makes this crayon the last one. The name check
    // keeps a crayon tapped twice in a row from cancelling itself.
    if (crayons->lastCrayonSelected && MagicCrayons::nameLastCrayon != object->name)
      crayons->lastCrayonSelected->Cancel();
    crayons->ChangeCrayon(this);
    MagicCrayons::nameLastCrayon = object->name;
    goUp = true;
    crayons->sounds.at(1)->Play();
  }
  PlaySoundCrayon();
}

void MagicCrayon::PlaySoundCrayon() {
  AudioSource& voice = *sounds.at(0);
  if (Language::Is(LANGUAGE::ES)) {
    // Entry 2 differs from entry 1 for purple alone; the Mexican pink has no entry and is loaded
    // at the tap.
    const bool mexican = AppModes::IsMXTQ();
    voice.clip = mexican && object->name == "purple" ? clipsNamesColors[2]
                 : mexican && object->name == "pink" ? SightWord("ES", "pink_mx")
                                                     : clipsNamesColors[1];
  } else {
    voice.clip = clipsNamesColors[Language::Is(LANGUAGE::EN) ? 0 : 3];
  }
  voice.Stop();
  voice.Play();
}

void MagicCrayon::Update() {
  const float step = Time::Delta() * elevationVel;
  // hu counts the height added so far, so sinking by that amount brings the crayon back to where
  // it stood.
  const auto lift = [&](float by) {
    hu += by;
    object->SetLocalPosition(object->LocalPosition() + Vec3(0, by, 0));
  };
  if (goUp) {
    if (hu < maxElevation && !cancel) {
      // The last step is cut to end at the top: with hu at 0.27, a limit of 0.3 and a step of
      // 0.06, it rises by 0.03.
      lift(std::min(step, maxElevation - hu));
    } else {
      goUp = false;
      goDown = true;
      t = stayTime;
    }
  }
  if (!goDown) return;
  if (t > 0 && !cancel) {
    t -= Time::Delta();
  } else if (hu > 0) {
    lift(-std::min(step, hu));
  } else {
    goDown = false;
    // A crayon sent back by another's tap ends without the intro, which is left to the one tapped
    // last.
    if (cancel) return;
    if (glow) glow->startColor = Color(1, 1, 1, 0.6f);
    if (MagicCrayons::soundAux && !MagicCrayons::soundAux->IsPlaying())
      MagicCrayons::soundAux->Play();
  }
}

void ColourExperience::Wake() {
  SetNamedWord("colour");
  tPY = 0.4f;
}

// The red crayon leads to the holder, so a model without it is left as it is; any other crayon may
// be missing.
void AddMagicCrayons(Object& model) {
  const Ref<Object> first = model.FindDeep(kCrayons[0].name);
  const Ref<Object> holder = first ? first->Parent() : nullptr;
  if (!holder) return;
  holder->Add<MagicCrayons>();
  for (const Crayon& kind : kCrayons) {
    const Ref<Object> crayon = holder->Find(kind.name);
    if (!crayon) continue;
    AddBoxAroundParts(*crayon);
    MagicCrayon& magic = crayon->Add<MagicCrayon>();
    magic.color = kind.color;
    // The crayons are a fifth of a face tall in the set's units.
    magic.maxElevation = 0.3f;
    magic.elevationVel = 0.6f;
    magic.glow = AddGlow(*crayon);
    magic.explosion = AddSparkleBurst(*crayon);
    magic.explosion->palette.clear();
    for (const Ref<ParticleSystem>& sparkles : {magic.glow, magic.explosion})
      sparkles->object->SetLocalPosition({0, 0.62f, 0});
    const bool purple = std::string_view(kind.name) == "purple";
    // PlaySoundCrayon picks from these by index, so the order is fixed. For purple, entry 1 is the
    // clip purple_tq and entry 2 is purple.
    magic.clipsNamesColors = {SightWord("EN", kind.word), SightWord("ES", kind.word),
                              SightWord("ES", purple ? "purple" : kind.word),
                              SightWord("PT", kind.word)};
  }
}

Ref<Object> ColourExperience::GetEnvironment(const Asset<ObjectTemplate>& model) {
  if (!Checked(model, "the crayons of the word colour", Need::Required)) return {};
  Object& set = model->Instantiate();
  set.SetLocalScale(0.62f);
  // A page brings no cube under the set, which would float a face over it: it stands on the page.
  set.SetLocalPosition({0, -BrinkoGeneration::Lift(true), -0.12f});
  set.SetLocalEuler({-20, 180, 0});
  AddMagicCrayons(set);
  return set;
}

void CrayonsExperience::Wake() {
  SetNamedWord("crayon_s");
  IncrementYPosition(0.6f);
  IncrementZPosition(1.3f);
}

Ref<Object> CrayonsExperience::GetEnvironment(const Asset<ObjectTemplate>& model) {
  if (!Checked(model, "the crayons of the word crayons", Need::Required)) return {};
  Object& set = model->Instantiate();
  set.SetLocalScale(0.65f);
  set.SetLocalPosition({0, -0.59f, 0});
  AddMagicCrayons(set);
  return set;
}

}  // namespace brinko
