#include "games/social/magic_words/magic_words.h"

#include <array>

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/scene_chain.h"
#include "core/app_modes.h"
#include "core/complexity.h"
#include "core/language.h"
#include "core/texts.h"
#include "games/social/magic_words/content.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/scene/find.h"
#include "platform/scene/object_template.h"
#include "platform/scene/scenes.h"
#include "platform/scene/screen.h"
#include "platform/ui/canvas.h"
#include "theme/art.h"

namespace brinko::INTER_LIN_1_Magic_Words {
namespace {

using Game = Challenge_INTER_LIN_1_Magic_Words;

constexpr std::array<std::string_view, kScenes> kLetters{"1_A", "1_B", "1_C", "1_D", "2_A", "2_B",
                                                         "2_C", "2_D", "3_A", "3_B", "3_C", "3_D",
                                                         "4_A", "4_B", "4_C", "4_D"};

/// In the cube mode the sixteen scenes make four levels of four; in the others the activity is
/// the three scenes from 3A, one level of three.
constexpr int kBookFirst = static_cast<int>(ActivityLevel::Level_3_A);
constexpr int kBookScenes = 3;

/// Half the width of the play, in the room's units, that the view takes in at the depth it looks
/// at, and the height that it looks at there. Scenes whose things stand wider, or nearer, get a
/// wider view, so nothing is cut by the screen's sides; those whose people stand tall under the
/// phrase to give, or talk in clouds over their heads, look higher, so that the people stand lower
/// and leave room over them.
constexpr Vec3 kLookAt{0, 0.45f, 0.4f};
constexpr float kHalfWidth = 0.8f;
struct Framing {
  ActivityLevel level;
  float halfWidth;
  float height = kLookAt.y;
};
constexpr Framing kWiderFramings[] = {
    {ActivityLevel::Level_1_C, 1.0f},        {ActivityLevel::Level_1_D, 1.0f},
    {ActivityLevel::Level_2_B, 1.2f, 0.6f},  {ActivityLevel::Level_2_C, 1.0f},
    {ActivityLevel::Level_2_D, 1.0f},        {ActivityLevel::Level_3_A, 1.0f},
    {ActivityLevel::Level_3_B, 1.3f, 0.62f}, {ActivityLevel::Level_3_C, 1.0f},
    {ActivityLevel::Level_3_D, 1.3f, 0.62f}, {ActivityLevel::Level_4_A, 1.0f},
    {ActivityLevel::Level_4_B, 1.0f},        {ActivityLevel::Level_4_C, 1.0f},
    {ActivityLevel::Level_4_D, 1.0f},
};

Framing FramingOf(ActivityLevel level) {
  for (const Framing& framing : kWiderFramings) {
    if (framing.level == level) return framing;
  }
  return {level, kHalfWidth};
}
constexpr float kPitch = 9;

}  // namespace

kit::SceneLink LinkOf(ActivityLevel level) {
  const int index = static_cast<int>(level);
  // The bedroom scenes of the last group hand over as the child answers, and wait for the
  // companion to go to sleep or wake up.
  const float delay = index >= static_cast<int>(ActivityLevel::Level_4_A) ? 8 : 1;
  kit::SceneLink link{.levels = Levels{4, 4, 4, 4}, .tasks = 1, .delay = delay};
  const bool lastOfLevel = index % 4 == 3;
  link.cube = {.level = index / 4,
               .scenesInLevel = 4,
               .next = index + 1 < kScenes ? SceneName(ActivityLevel(index + 1)) : "",
               .final = index + 1 == kScenes,
               .levelCompletedFirst = lastOfLevel};
  // Outside the cube mode only 3A, 3B and 3C are played, the last ending the activity.
  const int inBook = index - kBookFirst;
  const bool leadsOn = inBook >= 0 && inBook < kBookScenes - 1;
  link.other = {.level = 0,
                .scenesInLevel = kBookScenes,
                .next = leadsOn ? SceneName(ActivityLevel(index + 1)) : "",
                .final = !leadsOn,
                .levelCompletedFirst = !leadsOn};
  return link;
}

namespace {

void BuildScene(ActivityLevel level, Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Home);
  board.Add<Game>();
  Object& holder = *board.canvas.object;
  Stage& stage = holder.Add<Stage>();
  stage.level = level;
  stage.cam = board.camera;
  stage.canvas = board.canvas;
  stage.area = board.area;
  stage.models = kit::PictureLookup();
  stage.sounds = kit::SoundLookup();
  kit::AddSceneLink(holder, LinkOf(level));
  // Framed so that the width of the play, about two units, fits on either screen.
  const float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
  const Framing framing = FramingOf(level);
  const float distance =
      framing.halfWidth / (std::tan(glm::radians(board.camera.fieldOfView / 2)) * aspect);
  // The room's walls and floor fill the view: the picture behind them would only be painted over.
  board.camera.background = {};
  board.camera.clear = CameraSettings::Clear::Color;
  board.camera.backgroundColor = Color::Hex(0xf3e1c0);
  Object& eye = *board.camera.object;
  eye.SetPosition(
      {0, framing.height + distance * std::tan(glm::radians(kPitch)), kLookAt.z - distance});
  eye.SetEuler({kPitch, 0, 0});
  Object& sun = Object::Create("Sun");
  sun.SetEuler({40, 20, 0});
  sun.Add<Light>().intensity = 1.1f;
  holder.Add<INTER_LIN_1_Magic_Word_VFS>().level = level;
}

std::string FirstScene() {
  return SceneName(AppModes::IsNormalMode() ? ActivityLevel::Level_1_A : ActivityLevel::Level_3_A);
}

void Register() {
  for (int index = 0; index < kScenes; ++index) {
    const ActivityLevel level{index};
    Scenes::Register(SceneName(level), [level](Scene& scene) { BuildScene(level, scene); });
  }
  RegisterContents();
  Activities::Register({.slug = std::string(kSlug),
                        .scene = SceneName(ActivityLevel::Level_1_A),
                        .chooseScene = FirstScene,
                        .cards = CardSet{"CAC_CIIRD",
                                         {{"UAC_RCCE"},
                                          {"UAC_RSAO"},
                                          {"UAC_RFPF"},
                                          {"UAC_ABDC"},
                                          {"UAC_ABNC"},
                                          {"UAC_CCCO"},
                                          {"UAC_CNCD"}}},
                        .hubs = {{CatalogueList::hubsTQ, "MagicWords"}}});
}

const Activities::Registration kRegistration(Register);

}  // namespace

void Challenge_INTER_LIN_1_Magic_Words::Start() {
  complexity = Complexity::Moderate;
}

std::string ContentName(ActivityLevel level) {
  return std::string(kSlug) + "_Level_" + std::string(kLetters.at(static_cast<int>(level)));
}

std::string SceneName(ActivityLevel level) {
  return "Challenge_" + ContentName(level);
}

Stage& Stage::Current() {
  const Ref<Stage> stage = FindComponent<Stage>(Search::All);
  return *stage;
}

Text Stage::Line(std::string_view key) const {
  return Texts::GetTextActivities(key);
}

Asset<AudioClip> Stage::Voice(std::string_view key) const {
  return sounds.Require<AudioClip>(key);
}

Text Stage::Phrase(courtesy::Phrases phrase) const {
  return Text(std::string(courtesy::Translation(Language::Code(), phrase)));
}

void Stage::Start() {
  // What the scene before said is not this scene's.
  Banner().HideMessageNow();
}

void INTER_LIN_1_Magic_Word_VFS::MakeReady() {
  const std::string base = "AssetBundle/Challenges/INTER_LIN_1_Magic_Words/";
  vfs = VFS({base, base + "prefabs/", base + Language::Code() + "/"});
  soundsVfs = VFS({base + Language::Code() + "/", base + "Sounds/"});
  if (const Asset<ObjectTemplate> content = vfs.Require<ObjectTemplate>(ContentName(level))) {
    // The content stands in the world; its interface goes on the stage's canvas.
    content->Instantiate();
  }
}

}  // namespace brinko::INTER_LIN_1_Magic_Words
