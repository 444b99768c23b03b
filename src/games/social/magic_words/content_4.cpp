// The contents of the last group of scenes: the bedroom, where Brinko is asleep and the child's
// greeting switches a prop of the room off.

#include "games/social/courtesy/bedroom.h"
#include "games/social/courtesy/characters.h"
#include "games/social/courtesy/drag_buttons.h"
#include "games/social/courtesy/scene_audio.h"
#include "games/social/magic_words/content.h"
#include "games/social/magic_words/level4.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/ui/image.h"
#include "theme/surfaces.h"

namespace brinko::INTER_LIN_1_Magic_Words {
namespace {

using courtesy::Phrases;

// One bedroom scene as data: BuildBedroom hands both flags and the prop's name to the level, and
// night also decides which greetings the question offers.
struct Bedroom {
  ActivityLevel level;
  bool night;
  bool skyNight;
  std::string_view prop;
  /// What the companion says of the situation.
  std::string_view situation;
};

// Rows are found by their level, not by their place, but the first one doubles as the fallback in
// BedroomOf, so moving it changes what an unlisted level gets.
constexpr Bedroom kBedrooms[] = {
    {ActivityLevel::Level_4_A, false, false, "Clock", "mw_4a_alarm"},
    {ActivityLevel::Level_4_B, false, false, "Lamp", "mw_4b_lamp_on"},
    {ActivityLevel::Level_4_C, true, true, "", "mw_4c_bedtime"},
    {ActivityLevel::Level_4_D, true, true, "Lamp", "mw_4d_lamp"},
};

const Bedroom& BedroomOf(ActivityLevel level) {
  for (const Bedroom& room : kBedrooms)
    if (room.level == level) return room;
  return kBedrooms[0];
}

// Gives the room's lamp and clock their behaviour. It reads level.room, so the level must already
// have its room: BuildBedroom calls this after the cast and init().
void Props(Level4d& level, const Bedroom& row) {
  Stage& stage = Stage::Current();
  Object& room = *level.room;
  if (const Ref<Object> lamp = room.FindDeep("Lamp")) {
    courtesy::Lamp& switched = lamp->Add<courtesy::Lamp>();
    switched.light = lamp->FindDeep("light");
    // The light starts on at night or where the lamp is the prop: 4B is a day scene but lit, 4C is
    // lit by its night flag, and only 4A starts dark.
    switched.light->SetActive(row.night || row.prop == "Lamp");
    switched.materialOff = Material::Lit(Color::Hex(0xb9a77a));
    switched.materialOn = Material::Lit(Color::Hex(0xffe29a));
    if (const Ref<Object> shade = lamp->FindDeep("shade")) switched.materialChangeList = {shade};
  }
  // Only the 4A row names the clock, so in the other scenes a clock in the room gets no collider
  // and no ring here.
  if (row.prop == "Clock") {
    if (const Ref<Object> clock = room.FindDeep("Clock")) {
      clock->Add<BoxCollider>();
      AudioSource& ring = clock->Add<AudioSource>();
      ring.volume = 0.5f;
      courtesy::Clock& alarm = clock->Add<courtesy::Clock>();
      alarm.sfxRing = stage.Voice("mw_telephone");
      alarm.sfxSwitch = stage.Voice("mw_click");
    }
  }
  // The prop was added after the room was made.
  level.FindProp();
}

void BuildBedroom(Object& root, ActivityLevel which) {
  const Bedroom& row = BedroomOf(which);
  Stage& stage = Stage::Current();
  Level4d& level = root.Add<Level4d>();
  // Set before the cast and init(), so that both find the row's values in place.
  level.night = row.night;
  level.skyNight = row.skyNight;
  level.obtName = std::string(row.prop);
  level.cha = AddBedroomCast(root, level).Add<courtesy::BrinqoCharacter>();
  level.init();
  Props(level, row);
  level.clockSwitch = AddVoice(root, "mw_click");

  courtesy::AudioManager& voices = root.Add<courtesy::AudioManager>();
  root.Add<AudioSource>();
  AddLine(voices, "mw_good_morning");
  AddLine(voices, "mw_good_night");
  // Two clips without a line hold places 2 and 3, so the situation's line, added next, gets index
  // 4 after the greetings at 0 and 1.
  voices.audioClips.emplace_back();
  voices.audioClips.emplace_back();
  AddLine(voices, row.situation);
  // back() is the situation's line only until another is added, so this binding has to follow it
  // directly. The question waits for that line to end.
  voices.audioClips.back().onAudioClipFinish.Bind(level, &Level4d::ShowQuestion);
  level.companionVoices = voices;

  // 4C and 4D take the first set, 4A and 4B the second. Each begins with the greeting that suits
  // its time, followed by the greeting of the other time.
  const PhraseQuestion question =
      row.night
          ? AddPhraseQuestion(*stage.area,
                              {Phrases::Good_Night_Low, Phrases::Good_Morning_Low, Phrases::Thanks},
                              "Good night", "UAC_RCCE")
          : AddPhraseQuestion(*stage.area,
                              {Phrases::Good_Morning_Low, Phrases::Good_Night_Low, Phrases::Sorry},
                              "Good morning", "UAC_CCCO");
  question.slot.eventsOnAnswerSelected.Bind(level, &Level4d::QuestionAnswered);
  SoundWrongDrops(question.slot);
  AddRoomBloom(level, question.slot);
  level.answers = PartsOf(question);
  level.question = question.slot;

  // The tick that shows as the scene is done.
  Image& tick =
      theme::AddIcon(*stage.area, "check", {.y = 0.5f, .w = 80, .h = 80}, Color::Hex(0x4caf50));
  tick.SetEnabled(false);
  AppearVanish2D& vanish = tick.object->Add<AppearVanish2D>();
  ChallengeLevel4d& done = root.Add<ChallengeLevel4d>();
  done.checkmark = vanish;
  question.slot.eventsOnAnswerSelected.Bind(done, &ChallengeLevel4d::Finish);
}

void BuildLevel4A(Object& root) {
  BuildBedroom(root, ActivityLevel::Level_4_A);
}
void BuildLevel4B(Object& root) {
  BuildBedroom(root, ActivityLevel::Level_4_B);
}
void BuildLevel4C(Object& root) {
  BuildBedroom(root, ActivityLevel::Level_4_C);
}
void BuildLevel4D(Object& root) {
  BuildBedroom(root, ActivityLevel::Level_4_D);
}

}  // namespace

void RegisterLastContents() {
  // Each key must match the level its builder passes on: BuildBedroom looks its row up by that
  // argument and never sees the key.
  RegisterContent(ActivityLevel::Level_4_A, BuildLevel4A);
  RegisterContent(ActivityLevel::Level_4_B, BuildLevel4B);
  RegisterContent(ActivityLevel::Level_4_C, BuildLevel4C);
  RegisterContent(ActivityLevel::Level_4_D, BuildLevel4D);
}

}  // namespace brinko::INTER_LIN_1_Magic_Words
