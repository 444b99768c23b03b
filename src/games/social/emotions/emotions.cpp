/*
 * Runs an activity of four scenes in which a boy meets situations and the child taps an answer.
 * BuildScene sets up board, camera and light and leaves the area in CurrentStage; MakeReady then
 * instantiates the scene's template, and BuildContent hangs the boy, the props and three buttons
 * on it. From there Situations takes over: Ask tells a situation and opens the buttons, Tap
 * records the choice, and Answered either leaves the question open or counts the task and goes on
 * to the next situation or scene. The tables are indexed by the SCENE value, so their order must
 * follow the enum.
 */
#include "games/social/emotions/emotions.h"

#include <array>

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/praise.h"
#include "challenges/kit/scene_chain.h"
#include "core/complexity.h"
#include "core/texts.h"
#include "games/social/courtesy/actions.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/scene/object_template.h"
#include "platform/scene/scenes.h"
#include "platform/scene/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "theme/art.h"
#include "theme/controls.h"

namespace brinko::INTRA_LIN_1_Emotions {
namespace {

using Game = Challenge_INTRA_LIN_1_Emotions;
using SCENE = Game::SCENE;

constexpr std::string_view kPrefabs = "AssetBundle/Challenges/INTRA_LIN_1_Emotions/prefabs/";
constexpr CardSet kCards{"CAC_IEMO", {{"UAC_IEMOR"}, {"UAC_IEMOP"}, {"UAC_IEMOS"}, {"UAC_IEMOF"}}};

struct SceneRow {
  SCENE scene;
  std::string_view name;
  std::string_view content;
  theme::Backdrop backdrop;
  std::string_view card;
};

constexpr std::array<SceneRow, 4> kScenes{{
    {SCENE::room, "Challenge_INTRA_LIN_1_Emotions_Lv_01_room", "RoomLv01", theme::Backdrop::Home,
     "UAC_IEMOR"},
    {SCENE::park, "Challenge_INTRA_LIN_1_Emotions_Lv_02_park", "Park", theme::Backdrop::Meadow,
     "UAC_IEMOP"},
    {SCENE::street, "Challenge_INTRA_LIN_1_Emotions_Lv_03_street", "Street", theme::Backdrop::Town,
     "UAC_IEMOS"},
    {SCENE::party, "Challenge_INTRA_LIN_1_Emotions_Lv_04_party", "Party", theme::Backdrop::Party,
     "UAC_IEMOF"},
}};

// BuildContent appends these to "emo_ground_", so the park asks for "emo_ground_park".
constexpr std::array<std::string_view, 4> kGrounds{"room", "park", "street", "party"};

// A value outside the four scenes throws here, whereas TemplateOf answers it with an empty name.
const SceneRow& RowOf(SCENE scene) {
  return kScenes.at(static_cast<size_t>(scene));
}

// The name is recorded as it stands, while the text is a key that Ask looks up through Texts. A
// situation may have several right choices, as kCall and kWait at the crossing, and either of them
// completes the task.
constexpr Choice kHappy{"Happy", "emo_happy", true};
constexpr Choice kSad{"Sad", "emo_sad", false};
constexpr Choice kUpset{"Upset", "emo_upset", false};
constexpr Choice kShared{"I shared with the other children", "emo_shared", true};
constexpr Choice kAskedHelp{"I asked my parents for help", "emo_asked_help", true};
constexpr Choice kNotShared{"I did not share", "emo_not_shared", false};
constexpr Choice kPractice{"Practice gives me security", "emo_practice", true};
constexpr Choice kTalk{"Talk to my parents", "emo_talk_parents", true};
constexpr Choice kNotKnow{"I did not know what to do", "emo_not_know", false};
constexpr Choice kCall{"I call my parents", "emo_call_parents", true};
constexpr Choice kAlone{"I try to cross alone", "emo_cross_alone", false};
constexpr Choice kWait{"I do not cross if my parents are not there", "emo_not_cross", true};

/// Four scenes, eight tasks: one, three, one and three.
const std::array<std::vector<Situation>, 4>& AllSituations() {
  // Built on the first call and kept for good, so the references that Ask holds across its waits
  // stay valid. A situation can show at most three choices, because BuildContent makes three
  // buttons.
  static const std::array<std::vector<Situation>, 4> situations{{
      {{"emo_room_gift", {kHappy, kSad, kUpset}, "emo_gift"}},
      {{"emo_park_ball", {kShared, kNotShared}, "emo_ball"},
       {"emo_park_kite", {kAskedHelp, kNotShared}, "emo_kite"},
       {"emo_park_sand", {kShared, kNotShared}, "emo_bucket"}},
      {{"emo_street_cross", {kCall, kAlone, kWait}, "emo_traffic_light"}},
      {{"emo_party_dance", {kPractice, kNotKnow}, "emo_music"},
       {"emo_party_teased", {kTalk, kNotKnow}, "emo_cake"},
       {"emo_party_show", {kPractice, kNotKnow}, "emo_microphone"}},
  }};
  return situations;
}

kit::SceneLink LinkOf(SCENE scene) {
  const int index = static_cast<int>(scene);
  const bool last = index + 1 == static_cast<int>(kScenes.size());
  // The levels repeat the number of situations in each scene and must change together with
  // AllSituations; the tasks are counted from it.
  kit::SceneLink link{.levels = Levels{1, 3, 1, 3},
                      .tasks = static_cast<int>(SituationsOf(scene).size()),
                      .delay = 1};
  // In the cube each scene is a level of its own: the park is level 1 and leads to the street,
  // while the party, with 3 + 1 == 4, has no next scene and is final.
  link.cube = {.level = index,
               .scenesInLevel = 1,
               .next = last ? "" : std::string(kScenes[index + 1].name),
               .final = last,
               .levelCompletedFirst = true};
  // Outside the cube mode the activity is one level of three wins: the room, then the park.
  const bool leadsOn = scene == SCENE::room;
  link.other = {.level = 0,
                .scenesInLevel = 2,
                .next = leadsOn ? std::string(kScenes[index + 1].name) : "",
                .final = !leadsOn,
                .levelCompletedFirst = !leadsOn};
  return link;
}

/// Where the content finds the scene's camera and area.
struct Stage {
  Ref<Camera> cam;
  Ref<Object> area;
};
// There is one stage for the whole program, overwritten by each BuildScene. Content built before
// its own scene would hang its choices on an earlier area.
Stage& CurrentStage() {
  static Stage stage;
  return stage;
}

void BuildScene(SCENE scene, Scene& built) {
  const kit::Board board(built, RowOf(scene).backdrop);
  Game& game = board.Add<Game>();
  // MakeReady picks the template by this value, so it must be set before that runs; otherwise the
  // default, the room, would load.
  game.currentScene = scene;
  CurrentStage() = {board.camera, board.area};
  kit::AddSceneLink(*board.canvas.object, LinkOf(scene));
  const float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
  // The distance at which the view is 1.6 units wide, whatever the screen's shape. With a field of
  // 60 degrees and an aspect of 0.5 it is 0.8 / (0.577 * 0.5), about 2.77; a narrower screen moves
  // the camera further back.
  const float distance = 0.8f / (std::tan(glm::radians(board.camera.fieldOfView / 2)) * aspect);
  // The place's floor and walls fill the view: the picture behind them would only be painted over.
  board.camera.background = {};
  board.camera.clear = CameraSettings::Clear::Color;
  board.camera.backgroundColor = Color::Hex(0xbfe6ff);
  // The camera backs away from z = 0.4, where BuildContent puts the boy, so the computed width
  // holds at his depth.
  Object& eye = *board.camera.object;
  // The boy stands in the upper half, clear of the choices below him.
  eye.SetPosition({0, 0.2f + distance * 0.1f, 0.4f - distance});
  eye.SetEuler({6, 0, 0});
  Object& sun = Object::Create("Sun");
  sun.SetEuler({40, 20, 0});
  sun.Add<Light>().intensity = 1.1f;
}

Object& Model(std::string_view name, Vec3 at, float yaw) {
  const Asset<ObjectTemplate> made =
      kit::PictureLookup().Require<ObjectTemplate>("Prefabs/" + std::string(name));
  // Without a template an empty object of that name takes its place, so callers get an object
  // either way. A boy made like this has no animator, which is why Answered checks for one.
  Object& model = made ? made->Instantiate() : Object::Create(std::string(name));
  model.SetPosition(at);
  model.SetEuler({0, yaw, 0});
  return model;
}

/// A scene's content: the boy, what stands by him, and the choices, each with its record.
void BuildContent(SCENE scene, Object& root) {
  const Stage& stage = CurrentStage();
  Situations& told = root.Add<Situations>();
  told.scene = scene;
  Object& boy = Model("emo_boy", {0, 0, 0.4f}, 190);
  boy.SetParent(root, Keep::World);
  told.boy = boy;
  // Answered uses this source without checking for it, so the boy must have it even when his model
  // is missing.
  boy.Add<AudioSource>().playOnWake = false;
  Model("emo_ground_" + std::string(kGrounds[static_cast<int>(scene)]), {0, 0, 0}, 0)
      .SetParent(root, Keep::World);
  // Props are pushed in the order of the situations, because Ask shows the one whose index equals
  // current. They share one spot, so no more than one may be active.
  for (const Situation& situation : SituationsOf(scene)) {
    Object& prop = Model(situation.prop, {0.38f, 0, 0.3f}, 180);
    prop.SetParent(root, Keep::World);
    prop.SetActive(false);
    told.props.push_back(prop);
  }
  Object& choices = theme::AddBox(*stage.area, "Choices", {.y = 0.2f, .w = 176, .h = 112});
  told.choices = choices;
  // Ask and Tap reach a button by its child index, which has to equal the index of its choice;
  // another child placed before these would shift the answers.
  for (int i = 0; i < 3; ++i) {
    theme::TextButton button =
        theme::AddButton(choices, "Choice" + std::to_string(i), {},
                         {.y = 0.85f - 0.35f * i, .w = 172, .h = 32}, Color::Hex(0xffd23f));
    button.label.color = theme::kInk;
    courtesy::OptionInfo& option = button.object.Add<courtesy::OptionInfo>();
    option.idAchievementCard = std::string(RowOf(scene).card);
    // The index is captured by value, since the loop variable is gone when the tap comes.
    button.button.onClick.Connect(told, [&told, i] { told.Tap(i); });
  }
  choices.SetActive(false);
}

void Register() {
  for (const SceneRow& row : kScenes) {
    Scenes::Register(std::string(row.name),
                     [scene = row.scene](Scene& built) { BuildScene(scene, built); });
    Templates::Register(std::string(kPrefabs) + std::string(row.content),
                        [scene = row.scene](Object& root) { BuildContent(scene, root); });
  }
  Activities::Register(
      {.slug = std::string(kSlug), .scene = std::string(kScenes[0].name), .cards = kCards});
}

// Being a namespace-scope object, it is constructed without anyone calling it. The tables that
// Register reads are constexpr, so they are ready before it.
const Activities::Registration kRegistration(Register);

}  // namespace

std::string_view TemplateOf(SCENE scene) {
  const int index = static_cast<int>(scene);
  return index >= 0 && index < static_cast<int>(kScenes.size()) ? kScenes[index].content : "";
}

std::string SceneName(SCENE scene) {
  return std::string(RowOf(scene).name);
}

const std::vector<Situation>& SituationsOf(SCENE scene) {
  return AllSituations().at(static_cast<size_t>(scene));
}

std::string_view CardOf(SCENE scene) {
  return RowOf(scene).card;
}

void Challenge_INTRA_LIN_1_Emotions::MakeReady() {
  complexity = Complexity::Moderate;
  const std::string base = "AssetBundle/Challenges/INTRA_LIN_1_Emotions/";
  vfs = VFS({base + "animations/", base + "CompanionRoom/", base + "prefabs/", base + "ui/"});
  const std::string_view content = TemplateOf(currentScene);
  // An empty name means currentScene is out of range; the scene then stays without content.
  if (content.empty()) return;
  if (const Asset<ObjectTemplate> made = vfs.Require<ObjectTemplate>(content)) made->Instantiate();
}

void Challenge_INTRA_LIN_1_Emotions::Start() {
  complexity = Complexity::Moderate;
  Banner().HideMessageNow();
}

void Situations::Start() {
  Run(Ask());
}

Task Situations::Ask() {
  const std::vector<Situation>& all = SituationsOf(scene);
  // Past the last situation there is nothing to ask, and the buttons stay closed.
  if (current >= static_cast<int>(all.size())) co_return;
  const Situation& situation = all[current];
  for (int i = 0; i < static_cast<int>(props.size()); ++i)
    props[i]->SetActive(i == current);
  // The box is hidden while its buttons change: BuildContent leaves it so, and Answered hides it
  // again before the next question. Buttons beyond the situation's choices are switched off, such
  // as the third one in the park.
  for (int i = 0; i < choices->ChildCount(); ++i) {
    Object& button = choices->Child(i);
    const bool used = i < static_cast<int>(situation.choices.size());
    button.SetActive(used);
    if (!used) continue;
    const Choice& choice = situation.choices[i];
    // Tap calls ProcessOption on this component, so it must describe the present situation before
    // the buttons open.
    button.Get<courtesy::OptionInfo>()->nameOption = std::string(choice.name);
    button.Get<courtesy::OptionInfo>()->optionCorrect = choice.right;
    kit::SetText(button, Texts::GetTextActivities(choice.text));
  }
  co_await Seconds(0.6f);
  const kit::SpeechBanner banner = Banner();
  const float said = banner.ShowMessageByID(situation.line, kit::SoundLookup(), false);
  // The banner returns how many seconds the line takes, so the choices appear only once it has
  // been told.
  co_await Seconds(said);
  choices->SetActive(true);
  asking = true;
}

void Situations::Tap(int choice) {
  const std::vector<Situation>& all = SituationsOf(scene);
  // Refuses taps outside a question, including those after a right answer, when Answered has
  // cleared asking.
  if (!asking || current >= static_cast<int>(all.size())) return;
  const Choice& chosen = all[current].choices.at(choice);
  // Wrong choices are recorded as well, before the boy reacts.
  choices->Child(choice).Get<courtesy::OptionInfo>()->ProcessOption();
  Run(Answered(chosen.right));
}

Task Situations::Answered(bool right) {
  const Ref<Animator> face = boy->GetInChildren<Animator>(Search::All);
  AudioSource& voice = *boy->Get<AudioSource>();
  // A wrong choice leaves asking and current as they are, so the same buttons stay open for
  // another try, even during the 1.2 seconds of the sad face.
  if (!right) {
    if (face) face->SetBool("sad", true);
    voice.PlayOneShot(kit::Effect("Touch/card_wrong"));
    voice.clip = Congratulations::GetAudioClipTryAgain();
    voice.PlayDelayed(0.4f);
    co_await Seconds(1.2f);
    if (face) face->SetBool("sad", false);
    co_return;
  }
  // Closed before the first wait, so that a second tap cannot count the task twice.
  asking = false;
  choices->SetActive(false);
  if (face) face->SetTrigger("celebrating");
  voice.PlayOneShot(kit::Effect("Touch/card_success"));
  voice.clip = Congratulations::GetAudioClipRandomCongratulation(true);
  voice.PlayDelayed(0.4f);
  kit::AddTaskCompleted();
  // The praise starts after 0.4 seconds and the wait adds 0.6 to its length, so 0.2 seconds of
  // quiet follow: a clip of 2 seconds ends at 2.4 and the game goes on at 2.6.
  co_await Seconds(0.6f + LengthOf(voice.clip));
  ++current;
  if (current < static_cast<int>(SituationsOf(scene).size())) {
    Run(Ask());
  } else {
    kit::LoadNextScene();
  }
}

}  // namespace brinko::INTRA_LIN_1_Emotions
