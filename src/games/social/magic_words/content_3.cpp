// The contents of the third group of scenes: taking turns at a tower, and a chat in the way.

#include "games/social/courtesy/actions.h"
#include "games/social/courtesy/characters.h"
#include "games/social/courtesy/drag_buttons.h"
#include "games/social/courtesy/scene_audio.h"
#include "games/social/magic_words/content.h"
#include "games/social/magic_words/level3.h"
#include "games/social/magic_words/level4.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "theme/surfaces.h"

namespace brinko::INTER_LIN_1_Magic_Words {
namespace {

using courtesy::Phrases;

constexpr Color kCubeColors[] = {Color::Hex(0xe5533c), Color::Hex(0x3f8ee8), Color::Hex(0x4caf50),
                                 Color::Hex(0xffd23f), Color::Hex(0xff8fb1), Color::Hex(0x9c6ade)};

PopCard& Card(Object& parent, std::string name, Text text, const theme::Place& place, Color color) {
  Image& panel = theme::AddPanel(parent, std::move(name), place, {.color = color, .radius = 16});
  theme::AddLabel(*panel.object, "Text", std::move(text), {.w = -10, .h = -6},
                  {.size = 14, .font = Typeface::PrintBold});
  panel.object->SetActive(false);
  return panel.object->Add<PopCard>();
}

// 3A and 3C: the tower.

void TowerContent(Object& root, int players) {
  Stage& stage = Stage::Current();
  AddModel(root, "mw_playroom", {0, 0, 0});
  courtesy::BrinqoMiniCharacter& boy = AddBoy(root, {0.45f, 0, 0.55f}, 205);
  Level3a& level = root.Add<Level3a>();
  level.cam = stage.cam;
  level.canvas = stage.canvas;
  level.players = players;
  level.mini = boy;
  if (players > 2) level.ple = AddCompanion(root, {-0.5f, 0, 0.6f}, 160);
  const int cubes = players * 2;
  level.cubesToPlace = cubes;
  for (int i = 0; i < cubes; ++i) {
    const float x = -0.6f + 1.2f * static_cast<float>(i) / static_cast<float>(cubes - 1);
    Object& cube = AddModel(root, "mw_toy_cube", {x, 0, 0.05f + 0.08f * static_cast<float>(i % 2)});
    cube.name = "Cube" + std::to_string(i);
    cube.GetInChildren<MeshRenderer>(Search::All)->GetMaterial()->color = kCubeColors[i % 6];
    AddTouchBox(cube);
    level.cube_set.push_back(cube);
  }
  level.cube_root = Marker(root, "TowerBase", {0, 0, 0.45f});
  level.cube_offset = {0, 0.22f, 0};
  Object& spot = AddModel(root, "mw_spot", {0, 0, 0.45f});
  spot.SetActive(false);
  level.tcube = spot;
  level.your_turn = Card(*stage.area, "YourTurn", stage.Phrase(Phrases::Is_Your_Turn),
                         {.y = 0.86f, .w = 130, .h = 36}, Color::Hex(0xffd23f));
  // Over the boy's head, where the scene places it, as whole as the screen allows.
  Object& marks = theme::AddBox(*stage.canvas->object, "Marks", {.spanX = 1, .spanY = 1});
  level.lets_share =
      Card(marks, "LetsShare", stage.Phrase(Phrases::Lets_Share), {.w = 120, .h = 34}, kWhite);
  level.bubble_src = Marker(*boy.object, "Bubble", {0, 1, 0});
  // On the floor before the tower, which the cubes have left by then: the tower of the three
  // players rises past where the turn's card was.
  level.end_card = Card(*stage.area, "Done", stage.Phrase(Phrases::Thanks),
                        {.y = 0.14f, .w = 130, .h = 44}, Color::Hex(0x8be28b));
  level.success = AddVoice(root, "mw_drop");
  level.sau = root.Add<AudioSource>();
  level.sau->playOnWake = false;
  level.sau->clip = kit::Effect("Touch/card_success");
  level.telekinesisAudio = AddVoice(root, "mw_whoosh");
  level.actionManager = root.Add<courtesy::ActionManager>();
  courtesy::OptionInfo& option = root.Add<courtesy::OptionInfo>();
  option.nameOption = "Let's share";
  option.optionCorrect = true;
  option.idAchievementCard = "UAC_RFPF";
  // The boy proposes to share as the scene begins, and says so.
  courtesy::AudioManager& voices = boy.object->Add<courtesy::AudioManager>();
  boy.object->Add<AudioSource>();
  AddLine(voices, players > 2 ? "mw_3c_share" : "mw_3a_share");
  level.lets_share->Show();
  level.boyVoices = voices;
}

void BuildLevel3A(Object& root) {
  TowerContent(root, 2);
}

void BuildLevel3C(Object& root) {
  TowerContent(root, 3);
  // The tower of the three of them is done: a tick over it, as their thanks card comes.
  Image& tick = theme::AddIcon(*Stage::Current().area, "check", {.y = 0.62f, .w = 80, .h = 80},
                               Color::Hex(0x4caf50));
  tick.SetEnabled(false);
  AppearVanish2D& vanish = tick.object->Add<AppearVanish2D>();
  ChallengeLevel3c& done = root.Add<ChallengeLevel3c>();
  done.checkmark = vanish;
  root.Get<Level3a>()->end_card->onShown.Bind(vanish, &AppearVanish2D::Activate);
}

// 3B and 3D: the chat in the way.

void ChatContent(Object& root, std::string_view first, std::string_view second) {
  Stage& stage = Stage::Current();
  AddModel(root, "mw_playroom", {0, 0, 0});
  Level3b& level = root.Add<Level3b>();
  level.cam = stage.cam;
  level.canvas = stage.canvas;
  // The boy rolls in from within sight, not from past the screen's side.
  Object& chair = AddModel(root, "mw_chair", {-0.9f, 0, 0.35f}, 90);
  chair.name = "Chair";
  courtesy::BrinqoMiniCharacter& boy = AddBoy(chair, {0, 0.18f, 0}, 0);
  boy.anim->SetBool("sitting", true);
  level.mini = boy;
  level.chair = chair;
  const auto character = [&](std::string_view model, Vec3 at,
                             float yaw) -> courtesy::BrinqoCharacter& {
    if (model == "mw_companion") return AddCompanion(root, at, yaw);
    Object& friendModel = AddModel(root, model, at, yaw);
    courtesy::BrinqoCharacter& made = friendModel.Add<courtesy::BrinqoCharacter>();
    made.anim = friendModel.GetInChildren<Animator>(Search::All);
    made.vel = 0.6f;
    return made;
  };
  // Face to face, a step apart, neither head over the other's face.
  level.ple1 = character(first, {-0.08f, 0, 0.32f}, 110);
  level.ple2 = character(second, {0.62f, 0, 0.32f}, 250);
  level.ple1->vel = 0.6f;
  level.ple2->vel = 0.6f;
  level.mini_path1 = {Marker(root, "ChairStop", {-0.6f, 0, 0.35f})};
  // Past the screen's side, the boy and his chair wholly out of sight.
  level.mini_path2 = {Marker(root, "ChairOn", {0.3f, 0, 0.35f}),
                      Marker(root, "ChairEnd", {2, 0, 0.35f})};
  level.ple_path1 = {Marker(root, "Aside1", {0.05f, 0, 0.85f}),
                     Marker(root, "Back1", {-0.1f, 0, 1.2f})};
  level.ple_path2 = {Marker(root, "Aside2", {0.55f, 0, 0.9f}),
                     Marker(root, "Back2", {0.75f, 0, 1.25f})};
  // Each talker's cloud stands over its own head, where the scene places it.
  Object& clouds = theme::AddBox(*stage.canvas->object, "Chat", {.spanX = 1, .spanY = 1});
  for (Ref<PopCard>* cloud : {&level.talkingCloud1, &level.talkingCloud2}) {
    *cloud = Card(clouds, cloud == &level.talkingCloud1 ? "Talk1" : "Talk2", Text("…"),
                  {.w = 36, .h = 22}, kWhite);
    (*cloud)->object->Rect().SetPivot(Vec2(0.5f, 0));
  }
  level.talkingCloud1->Show();
  level.talkingCloud2->Show();
  level.perm = AddVoice(*boy.object, "mw_boy_excuse_me");
  level.actionManager = root.Add<courtesy::ActionManager>();
  level.actionManager->actions.resize(2);

  courtesy::AudioManager& voices = root.Add<courtesy::AudioManager>();
  root.Add<AudioSource>();
  TaskDone& end = AddTaskDone(root);
  AddLine(voices, "mw_3b_in_the_way");
  AddLine(voices, "mw_3b_thanks");
  voices.audioClips.back().onAudioClipFinish.Bind(end, &TaskDone::Finish);
  level.companionVoices = voices;

  const PhraseQuestion question =
      AddPhraseQuestion(*stage.area, {Phrases::Permission_High, Phrases::Thanks, Phrases::Im_Sorry},
                        "Excuse me", "UAC_ABNC");
  question.slot.eventsOnAnswerSelected.Bind(level, &Level3b::QuestionAnswered);
  SoundWrongDrops(question.slot);
  level.answers = PartsOf(question);
  level.question = question.slot;
}

void BuildLevel3B(Object& root) {
  ChatContent(root, "mw_companion", "mw_friend_bear");
}

void BuildLevel3D(Object& root) {
  ChatContent(root, "mw_friend_bear", "mw_friend_bird");
}

}  // namespace

void RegisterThirdContents() {
  RegisterContent(ActivityLevel::Level_3_A, BuildLevel3A);
  RegisterContent(ActivityLevel::Level_3_B, BuildLevel3B);
  RegisterContent(ActivityLevel::Level_3_C, BuildLevel3C);
  RegisterContent(ActivityLevel::Level_3_D, BuildLevel3D);
}

}  // namespace brinko::INTER_LIN_1_Magic_Words
