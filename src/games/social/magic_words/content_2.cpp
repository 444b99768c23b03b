// The contents of the second group of scenes: the letter cubes on the table, and the ramp.

#include "challenges/kit/scene_chain.h"
#include "games/social/courtesy/actions.h"
#include "games/social/courtesy/characters.h"
#include "games/social/courtesy/drag_buttons.h"
#include "games/social/courtesy/scene_audio.h"
#include "games/social/magic_words/content.h"
#include "games/social/magic_words/level2.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/scene/object_template.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "theme/controls.h"
#include "theme/surfaces.h"

namespace brinko::INTER_LIN_1_Magic_Words {
namespace {

using courtesy::Phrases;

constexpr float kTablePitch = 52;

/// The letters of the five cubes, face by face in the order of the normals; each has one blank.
/// Their models print the same letters on the same faces.
constexpr std::array<std::array<std::string_view, 6>, 5> kCubeLetters{{
    {"W", "A", "", "E", "O", "S"},
    {"M", "L", "P", "", "T", "U"},
    {"Z", "R", "I", "C", "", "D"},
    {"N", "", "F", "G", "H", "J"},
    {"", "B", "V", "K", "Y", "X"},
}};

std::string CubePath(int i) {
  return "Prefabs/mw_letter_cube_" + std::to_string(i);
}

/// A letter cube: its model, the letters of its faces, and a collider to tap.
void BuildLetterCube(int i, Object& root) {
  const Asset<ObjectTemplate> model =
      Stage::Current().models.Require<ObjectTemplate>(CubePath(i) + "_model");
  if (model) model->BuildInto(root);
  BrinkoFCube& cube = root.Add<BrinkoFCube>();
  // A hop of a little less than the cube's own height.
  cube.js = 0.12f;
  for (int face = 0; face < 6; ++face)
    cube.faces[face].word = std::string(kCubeLetters[i][face]);
  AddTouchBox(root);
}

void BuildLevel2A(Object& root) {
  Stage& stage = Stage::Current();
  AddModel(root, "mw_playroom", {0, 0, 0});
  AddModel(root, "mw_table", {0, 0, 0.55f});
  // Behind the table's far corner, his face above the cubes of its back row.
  courtesy::BrinqoMiniCharacter& boy = AddBoy(root, {0.55f, 0, 1.3f}, 200);
  // The cubes are read from above: the camera looks down on the table.
  Object& eye = *stage.cam->object;
  const Vec3 table{0, 0.45f, 0.55f};
  const float distance = glm::length(eye.Position() - table);
  eye.SetEuler({kTablePitch, 0, 0});
  eye.SetPosition(table - eye.Forward() * distance);
  Level2a& level = root.Add<Level2a>();
  level.cam = stage.cam;
  level.canvas = stage.canvas;
  level.mini = boy;
  level.mini_down = Marker(root, "Down", {0.4f, 0.1f, 0.3f});
  level.cubes_cen = Marker(root, "Cubes", {0, 0.52f, 0.55f});
  level.cubesParent = root;
  level.cube_sep = 0.34f;
  level.randp = 0.06f;
  for (int i = 0; i < static_cast<int>(kCubeLetters.size()); ++i)
    level.cubes.push_back(Templates::Find(std::string(kContentFolder) + CubePath(i)));
  level.letter_aso = root.Add<AudioSource>();
  level.letter_aso->playOnWake = false;
  level.correct_s = root.Add<AudioSource>();
  level.correct_s->playOnWake = false;
  level.correct_s->clip = kit::Effect("Touch/card_success");
  level.incorrect_s = root.Add<AudioSource>();
  level.incorrect_s->playOnWake = false;
  level.incorrect_s->clip = kit::Effect("Touch/card_wrong");
  level.actionManager = root.Add<courtesy::ActionManager>();
  level.actionManager->actions.resize(1);
  courtesy::OptionInfo& option = root.Add<courtesy::OptionInfo>();
  option.nameOption = "Help me";
  option.optionCorrect = true;
  option.idAchievementCard = "UAC_ABDC";

  Object& marks = theme::AddBox(*stage.canvas->object, "Marks", {.spanX = 1, .spanY = 1});
  Image& tick = theme::AddIcon(marks, "check", {.w = 40, .h = 40}, Color::Hex(0x4caf50));
  tick.object->SetActive(false);
  level.checkmark_rt = tick.object;
  // The letter to find, written as it is said, and on its left the button that says it again,
  // apart from it, under the table, where neither stands over the boy, who is behind it.
  constexpr float kBubbleWidth = 90;
  constexpr float kRepeatWidth = 30;
  Image& bubble = theme::AddPanel(*stage.area, "HelpMe", {.y = 0.14f, .w = kBubbleWidth, .h = 44},
                                  {.color = kWhite, .radius = 16});
  Label& letter = theme::AddLabel(*bubble.object, "Text", Text("?"), {.w = -10, .h = -6},
                                  {.size = 18, .font = Typeface::PrintBold});
  level.helpBubble = bubble.object;
  Button& again = theme::AddIconButton(
      *stage.area, "Repeat", "speaker",
      {.y = 0.14f, .w = kRepeatWidth, .h = 30, .dx = -(kBubbleWidth + kRepeatWidth) / 2 - 8});
  again.onClick.Bind(level, &Level2a::PlayHelpMe);
  level.repButton = again.object;

  courtesy::AudioManager& voices = boy.object->Add<courtesy::AudioManager>();
  boy.object->Add<AudioSource>();
  AddLine(voices, "mw_2a_help_me_find");
  voices.audioClips.back().onAudioClipFinish.Bind(level, &Level2a::PlayAudioOfLetterToFind);
  AddLine(voices, "mw_1b_thanks");
  level.companionAudio = voices;
  level.GenCubes();
  letter.text = Text(level.correctLetter);
  level.onFound = [&voices] {
    voices.PlayAudio(1);
    kit::LoadNextScene();
  };
}

void BuildLevel2B(Object& root) {
  Stage& stage = Stage::Current();
  AddModel(root, "mw_playroom", {0, 0, 0});
  // The whole way stands in sight: the chair rolls in from the left to the ramp's foot, and the
  // companion, behind it, pushes it up onto the landing.
  AddModel(root, "mw_ramp", {0.23f, 0, 0.45f}, 180);
  Level2b& level = root.Add<Level2b>();
  level.cam = stage.cam;
  level.canvas = stage.canvas;
  Object& chair = AddModel(root, "mw_chair", {-0.8f, 0, 0.45f}, -90);
  chair.name = "Chair";
  courtesy::BrinqoMiniCharacter& boy = AddBoy(chair, {0, 0.18f, 0}, 0);
  boy.anim->SetBool("sitting", true);
  level.mini = boy;
  level.chair = chair;
  courtesy::BrinqoCharacter& companion = AddCompanion(root, {0.45f, 0, 1.0f}, 200);
  level.ple = companion;
  courtesy::SetAnimatorParameter& pose = companion.object->Add<courtesy::SetAnimatorParameter>();
  pose._animator = companion.anim;
  level.pushPose = pose;
  level.pre_path = {Marker(root, "RampFoot", {-0.2f, 0, 0.45f})};
  level.ple_path = {Marker(root, "Behind", {-0.65f, 0, 0.75f}),
                    Marker(root, "Back", {-0.57f, 0, 0.45f})};
  // The chair stops on the near end of the landing, the boy's face clear of the screen's side.
  level.pre_path2 = {Marker(root, "RampTop", {0.55f, 0.16f, 0.45f}),
                     Marker(root, "Landing", {0.62f, 0.16f, 0.45f})};
  level.please_audio = AddVoice(*boy.object, "mw_boy_please");
  level.actionManager = root.Add<courtesy::ActionManager>();
  level.actionManager->actions.resize(2);

  courtesy::AudioManager& voices = root.Add<courtesy::AudioManager>();
  root.Add<AudioSource>();
  TaskDone& end = AddTaskDone(root);
  for (int i = 0; i < 3; ++i)
    voices.audioClips.emplace_back();
  AddLine(voices, "mw_2b_up_we_go");
  voices.audioClips.back().onAudioClipFinish.Bind(end, &TaskDone::Finish);
  level.companionVoices = voices;
  courtesy::AudioManager& guide = boy.object->Add<courtesy::AudioManager>();
  boy.object->Add<AudioSource>();
  AddLine(guide, "mw_2b_ramp");
  level.guideVoices = guide;

  const PhraseQuestion question = AddPhraseQuestion(
      *stage.area, {Phrases::Please, Phrases::Sorry, Phrases::Good_Bye}, "Please", "UAC_RSAO");
  question.slot.eventsOnAnswerSelected.Bind(level, &Level2b::QuestionAnswered);
  SoundWrongDrops(question.slot);
  level.answers = PartsOf(question);
  level.question = question.slot;
}

}  // namespace

void RegisterSecondContents() {
  for (int i = 0; i < static_cast<int>(kCubeLetters.size()); ++i) {
    Templates::Register(std::string(kContentFolder) + CubePath(i),
                        [i](Object& root) { BuildLetterCube(i, root); });
  }
  RegisterContent(ActivityLevel::Level_2_A, BuildLevel2A);
  RegisterContent(ActivityLevel::Level_2_B, BuildLevel2B);
}

}  // namespace brinko::INTER_LIN_1_Magic_Words
