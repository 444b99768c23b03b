// The contents of the first group of scenes, and of the two of the second that tell them again:
// the tower knocked over, the chair, the balloon, and the bedroom by day and by night.

#include "challenges/framework/companion/companion_accesories_switcher.h"
#include "experiences/effects/particles.h"
#include "games/social/courtesy/actions.h"
#include "games/social/courtesy/answer_bubbles.h"
#include "games/social/courtesy/balloons.h"
#include "games/social/courtesy/characters.h"
#include "games/social/courtesy/drag_buttons.h"
#include "games/social/courtesy/scene_audio.h"
#include "games/social/magic_words/content.h"
#include "games/social/magic_words/level1.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/easing.h"
#include "platform/scene/object_template.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/screen.h"
#include "platform/scene/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "theme/controls.h"
#include "theme/surfaces.h"

namespace brinko::INTER_LIN_1_Magic_Words {
namespace {

using courtesy::Phrases;

constexpr Color kSlotFace = Color::Hex(0xfff7d6);

/// Degrees about y that face a model, made facing +z, along (dx, dz).
float Facing(float dx, float dz) {
  return glm::degrees(std::atan2(dx, dz));
}

// 1A: the tower.

void TopplesTower(Object& tower) {
  for (int i = 0; i < 3; ++i) {
    const Ref<Object> cube = tower.FindDeep("cube_" + std::to_string(i));
    if (!cube) continue;
    // They fall beside the boy and stay in sight on the wider screen, where the view is nearer.
    const Vec3 to{0.12f + 0.16f * i, 0.11f, -0.08f * i};
    Tween::MoveLocal(cube, to, 0.5f + 0.1f * i).Easing(Ease::OutBounce);
    Tween::RotateLocal(cube, {0, 30.0f * i, 90}, 0.5f + 0.1f * i);
  }
}

void BuildLevel1A(Object& root) {
  Stage& stage = Stage::Current();
  AddModel(root, "mw_playroom", {0, 0, 0});
  Object& tower = AddModel(root, "mw_tower", {0.02f, 0, 0.32f});
  courtesy::BrinqoMiniCharacter& boy = AddBoy(root, {0.38f, 0, 0.28f}, 200);
  // It starts clear of the side and walks for three seconds to where it stands beside the tower.
  const Vec3 start{-0.6f, 0, 1.5f};
  courtesy::BrinqoCharacter& companion = AddCompanion(root, start, Facing(0.38f, -1.24f));

  Level1a& level = root.Add<Level1a>();
  level.cam = stage.cam;
  level.canvas = stage.canvas;
  level.comp = companion;
  level.comp2 = boy;
  level.cubes_c = tower;
  level.down_obj = Marker(root, "Floor", {0.3f, 0, 0.1f});
  level.comp_look = Marker(*companion.object, "Face", {0, 0.75f, 0});
  level.mini_look = Marker(*boy.object, "Face", {0, 0.6f, 0});
  courtesy::AudioManager& voices = companion.object->Add<courtesy::AudioManager>();
  AddLine(voices, "mw_1a_which_word");
  level.companionAudio = voices;
  courtesy::MWUtil& util = root.Add<courtesy::MWUtil>();
  util.sorry = AddVoice(*companion.object, "mw_companion_sorry");
  level.mwutil = util;
  level.onBump = [&tower] { TopplesTower(tower); };

  // The bubbles, and the target over the two of them.
  Object& bubbles = theme::AddBox(*stage.area, "Bubbles", {.spanX = 1, .spanY = 1});
  Image& target = theme::AddPanel(bubbles, "AnswerTarget", {.y = 0.86f, .w = 120, .h = 38},
                                  {.color = Color::Hex(0xfff7d6), .radius = 16});
  theme::AddLabel(*target.object, "Text", Text("?"), {.w = -10, .h = -6}, {.size = 14});
  courtesy::AnswerBubble& answer = target.object->Add<courtesy::AnswerBubble>();
  answer.answer = std::string(courtesy::PhraseName(Phrases::Im_Sorry));
  answer.sfxRight = kit::Effect("Touch/card_success");
  answer.sfxWrong = kit::Effect("Touch/card_wrong");
  courtesy::ActivityAnswerBubble& judge = target.object->Add<courtesy::ActivityAnswerBubble>();
  judge.answerBubble = answer;
  judge.maxDistance = Screen::Width() * 0.2f;
  judge.audioSource = target.object->Add<AudioSource>();
  judge.audioSource2 = target.object->Add<AudioSource>();
  courtesy::ActivityInterLin1a& settings = target.object->Add<courtesy::ActivityInterLin1a>();
  settings.audioSource = judge.audioSource;
  settings.answerBubble = answer;
  settings.maxDistance = judge.maxDistance;
  level.question = judge;
  courtesy::RandomizeBubbles& mix = bubbles.Add<courtesy::RandomizeBubbles>();
  const Phrases phrases[] = {Phrases::Im_Sorry, Phrases::Thanks, Phrases::Please};
  for (int i = 0; i < 3; ++i) {
    const theme::Pill pill =
        theme::AddPill(bubbles, "Bubble" + std::to_string(i), stage.Phrase(phrases[i]),
                       AnswerPlace(i, 3), {.color = Color::Hex(0xffd23f), .size = 12});
    pill.label.object->Add<courtesy::Word>().word = phrases[i];
    pill.object.Add<AudioSource>().playOnWake = false;
    courtesy::BtnDragable& bubble = pill.object.Add<courtesy::BtnDragable>();
    bubble.challenge = judge;
    bubble.answer = std::string(courtesy::PhraseName(phrases[i]));
    bubble.sfxWord = stage.Voice("mw_word_" + std::string(courtesy::PhraseName(phrases[i])));
    bubble.sfxTouch = stage.Voice("mw_pick");
    bubble.sfxDrop = stage.Voice("mw_drop");
    courtesy::OptionInfo& option = pill.object.Add<courtesy::OptionInfo>();
    option.nameOption = "Sorry";
    option.optionCorrect = i == 0;
    option.idAchievementCard = "UAC_CNCD";
    mix.bots.push_back(bubble);
  }
  bubbles.SetActive(false);
  level.bubbles = bubbles;
  TaskDone& end = AddTaskDone(root);
  level.onAnswered = [&end] { end.Finish(); };
}

// 1B: the chair.

void BuildLevel1B(Object& root) {
  Stage& stage = Stage::Current();
  AddModel(root, "mw_playroom", {0, 0, 0});
  AddModel(root, "mw_rug_bump", {-0.2f, 0, 0.42f});
  courtesy::BrinqoMiniCharacter& boy = AddBoy(root, {0.42f, 0, 0.45f}, 195);
  Object& chair = AddModel(root, "mw_chair", {-0.75f, 0, 0.8f}, 90);
  chair.name = "Chair";
  chair.Add<BoxCollider>();

  Level1b& level = root.Add<Level1b>();
  level.cam = stage.cam;
  level.canvas = stage.canvas;
  level.chairmov = chair.Add<courtesy::MovTo>();
  level.chairmov->vel = 1.2f;
  courtesy::MovControll1& path = chair.Add<courtesy::MovControll1>();
  path.cam = stage.cam;
  path.fall_vel = 0.6f;
  path.points = {Marker(root, "Path0", {-0.62f, 0, 0.42f}),
                 Marker(root, "Path1", {-0.2f, 0.13f, 0.42f}),
                 Marker(root, "Path2", {0.1f, 0, 0.42f})};
  // Still until the boy asks for it, so that no touch can take the chair before his plea.
  path.SetEnabled(false);
  level.chaircont = path;
  level.bubble_src = Marker(*boy.object, "Bubble", {0, 1, 0});

  Object& marks = theme::AddBox(*stage.canvas->object, "Marks", {.spanX = 1, .spanY = 1});
  Image& goal = theme::AddIcon(marks, "check", {.w = 26, .h = 26}, Color::Hex(0x4caf50));
  goal.object->name = "Goal";
  level.target_e = goal.object;
  level.helpme_e = AddSpeechBubble(marks, "HelpMe", stage.Phrase(Phrases::Help_Me));
  level.thanks_e = AddSpeechBubble(marks, "Thanks", stage.Phrase(Phrases::Thanks));
  level.success = root.Add<AudioSource>();
  level.success->playOnWake = false;
  level.success->clip = kit::Effect("Touch/card_success");
  // Beside his head, on the side of the room's middle, above the chair and clear of his thanks.
  Object& star = AddModel(*boy.object, "mw_star", {0.65f, 0.88f, 0});
  Tween::Spin(star, {0, 1, 0}, 360, 2).Loop();
  level.totem = star;
  // It grows out of nothing as the chair comes up to the boy, and shrinks back if the chair slides
  // away; little stars twinkle about it from when the chair is on its way.
  const float from = glm::distance(star.Position(), path.points.front()->Position());
  const float to = glm::distance(star.Position(), path.points.back()->Position());
  courtesy::getObjectDistance& growing = star.Add<courtesy::getObjectDistance>();
  growing.target = chair;
  growing.scaleStart = 0;
  growing.scaleSpeed = 0.8f;
  growing.scaleToleranceToTotem = to + (from - to) * 0.6f;
  growing.scaleToleranceToParticles = to + (from - to) * 0.85f;
  Object& sparkles = Marker(*boy.object, "StarSparkles", star.LocalPosition());
  ParticleSystem& glints = AddGlints(sparkles);
  glints.boxSize = {0.5f, 0.5f, 0.1f};
  glints.startSize = {0.08f, 0.14f};
  glints.endSize = 0.03f;
  glints.rate = 0;
  glints.playOnEnable = true;
  growing.totemParticles = glints;
  level.actionManager = root.Add<courtesy::ActionManager>();
  boy.object->Add<AudioSource>();
  courtesy::AudioManager& voices = boy.object->Add<courtesy::AudioManager>();
  AddLine(voices, "mw_1b_help");
  AddLine(voices, "mw_1b_thanks");
  level.boyVoices = voices;
  courtesy::OptionInfo& option = root.Add<courtesy::OptionInfo>();
  option.nameOption = "Help me";
  option.optionCorrect = true;
  option.idAchievementCard = "UAC_ABDC";
}

// 1C and 2C: the balloon.

/// A balloon of the activity's, of that shape and colour, to drag at its depth on the screen.
Object& AddLooseBalloon(Object& parent, std::string_view shape, Color color) {
  Object& balloon = AddModel(parent, "mw_balloon_" + std::string(shape), Vec3(0));
  for (const Ref<Renderer>& renderer : balloon.GetAllInChildren<Renderer>(Search::All))
    renderer->GetMaterial()->color = color;
  balloon.tag = "Balloon";
  Rigidbody& body = balloon.Add<Rigidbody>();
  body.useGravity = false;
  body.isKinematic = true;
  // Round its round part, which the finger takes.
  balloon.Add<SphereCollider>(0.1f).center = {0, 0.06f, 0};
  balloon.Add<courtesy::BalloonDrag>();
  return balloon;
}

/// In 2C, once the boy has his balloon: the companion thinks of a balloon and asks the child for
/// one like it. The child drags it to the companion, whose hand keeps it, from among others that
/// are sent back to their places, and that float off and are taken away once it has it.
BalloonWish& AddBalloonWish(Object& root, courtesy::BrinqoCharacter& companion) {
  Object& setUp = Object::Create("BalloonWish", root);
  // The companion stands by the stand by then: its thought shows up on its left, over the room's
  // middle where the wall is clear, above the balloon that the boy holds.
  Object& thought = AddModel(setUp, "mw_wish_cloud", {0.12f, 1.3f, 0.35f});
  thought.name = "Thought";
  struct Kind {
    std::string_view shape;
    Color color;
  };
  // The last kind is never wished for.
  const Kind kinds[] = {{"round", Color::Hex(0xd32f2f)},
                        {"long", Color::Hex(0x4caf50)},
                        {"round", Color::Hex(0xffd23f)},
                        {"long", Color::Hex(0x6ec6ff)}};
  Object& examples = Object::Create("Examples", setUp);
  examples.SetPosition({0.12f, 1.27f, 0.3f});
  courtesy::ChallengeLevel1c& zone =
      Object::Create("CompanionsHand", setUp).Add<courtesy::ChallengeLevel1c>();
  for (const Kind& kind : kinds) {
    Object& example = AddLooseBalloon(examples, kind.shape, kind.color);
    example.SetLocalPosition({0, -0.02f, 0});
    example.SetLocalScale(0.9f);
    example.Get<courtesy::BalloonDrag>()->isExample = true;
    zone.balloonExamples.push_back(example.Get<courtesy::BalloonDrag>());
  }
  // The others lie on the boy's left, one behind the other, and between him and the companion, and
  // the one wished for anywhere before them in the middle, all of them off the companion.
  for (const Vec3& place :
       {Vec3{-0.78f, 0.34f, 0.15f}, Vec3{0.08f, 0.3f, 0.05f}, Vec3{-0.55f, 0.24f, -0.32f}})
    zone.balloonPositions.push_back(Marker(setUp, "Place", place));
  Object& front = Object::Create("Front", setUp);
  front.SetPosition({0.03f, 0.25f, -0.3f});
  front.SetLocalScale({0.18f, 0.02f, 0.02f});
  front.Add<MeshRenderer>(PrimitiveMesh(Primitive::Cube)).SetEnabled(false);
  zone.randomArea = front;
  // Colours that none of the kinds has; the last is never drawn.
  zone.materialList = {Material::Lit(Color::Hex(0xff8fb1)), Material::Lit(Color::Hex(0xa070e0)),
                       Material::Lit(kWhite)};
  // The hand, by the companion's side, where it stands by then: the catch is kept there, and a
  // balloon brought over the companion at any depth is taken in.
  Object& hand = *zone.object;
  BoxCollider& over = hand.Add<BoxCollider>(Vec3{0.58f, 0.85f, 1.4f});
  over.center = {0.22f, 0.025f, -0.39f};
  over.isTrigger = true;
  // Neither zone takes a touch from what lies within it.
  hand.layer = kIgnoreRaycastLayer;
  courtesy::ChallengeLevel3a& catcher = hand.Add<courtesy::ChallengeLevel3a>();
  // The room, well past what the screen shows: what floats out of it is taken away.
  Object& room = Object::Create("Room", setUp);
  room.SetPosition({0, 1.5f, 0.5f});
  BoxCollider& bounds = room.Add<BoxCollider>(Vec3{6, 5, 5});
  bounds.isTrigger = true;
  room.layer = kIgnoreRaycastLayer;
  room.Add<courtesy::BalloonDestroyer>();
  setUp.SetActive(false);

  BalloonWish& wish = root.Add<BalloonWish>();
  wish.setUp = setUp;
  wish.thought = thought;
  wish.zone = zone;
  wish.catcher = catcher;
  wish.comp = companion;
  const auto effect = [&root](std::string_view name) {
    AudioSource& source = root.Add<AudioSource>();
    source.playOnWake = false;
    source.clip = kit::Effect(name);
    return Ref<AudioSource>(source);
  };
  wish.wrong = effect("Touch/card_wrong");
  wish.caughtSound = effect("Touch/card_success");
  return wish;
}

void BalloonContent(Object& root, bool ask) {
  Stage& stage = Stage::Current();
  AddModel(root, "mw_playroom", {0, 0, 0});
  AddModel(root, "mw_balloon_stand", {0.62f, 0, 1.05f});
  courtesy::BrinqoMiniCharacter& boy = AddBoy(root, {-0.3f, 0, 0.3f}, 160);
  // Hops a little over a fifth of a unit, as high as a boy of his size jumps.
  boy.jumpf = 3.2f;
  courtesy::BrinqoCharacter& companion = AddCompanion(root, {0.22f, 0, 0.42f}, 200);

  Object& stand = Marker(root, "Balloons", {0.62f, 1.3f, 1.05f});
  courtesy::BalloonGenerator& generator = stand.Add<courtesy::BalloonGenerator>();
  generator.rx = 3;
  generator.ry = 3;
  generator.sep = 0.2f;
  generator.rands = 0.04f;
  generator.randz = 0.06f;
  generator.colors = {{Phrases::Red, Color::Hex(0xd32f2f)},
                      {Phrases::Yellow, Color::Hex(0xffd23f)},
                      {Phrases::Light_Blue, Color::Hex(0x6ec6ff)},
                      {Phrases::Green, Color::Hex(0x4caf50)},
                      {Phrases::Pink, Color::Hex(0xff8fb1)}};
  for (const char* shape : {"round", "long"}) {
    generator.balloon_def.push_back(
        {.prefab = stage.models.Require<ObjectTemplate>(std::string("Prefabs/mw_balloon_") + shape),
         .shape_word = Phrases::Please,
         .shape_icon = stage.models.Require<Sprite>(std::string("balloon_icon_") + shape)});
  }
  generator.Generate();
  for (const Ref<courtesy::BalloonMagicWords>& balloon : generator.generated) {
    Rigidbody& body = balloon->object->Add<Rigidbody>();
    body.useGravity = false;
    body.mass = 40;
    body.drag = 8;
    balloon->object->Add<SphereCollider>(0.12f);
    balloon->object->tag = "Balloon";
  }

  Level1c& level = root.Add<Level1c>();
  level.cam = stage.cam;
  level.canvas = stage.canvas;
  level.ask_balloon = ask;
  level.comp = companion;
  level.comp2 = boy;
  level.mini_etg = Marker(*boy.object, "Face", {0, 0.6f, 0});
  const Ref<Object> hand = boy.object->FindDeep("hand_right");
  level.companionMiniLeftHand = hand ? hand : boy.object;
  level.balloon_target = Marker(root, "BalloonTarget", {-0.2f, 1.02f, 0.3f});
  level.bgen = generator;
  level.towardsStand = Facing(0.35f, 0.5f);
  level.jumpAudio = AddVoice(root, "mw_jump");
  level.telekinesisAudio = AddVoice(root, "mw_whoosh");
  level.childVoice = AddVoice(*boy.object, ask ? "mw_boy_this_one" : "mw_boy_a_balloon_please");

  courtesy::AudioManager& voices = companion.object->Add<courtesy::AudioManager>();
  TaskDone& end = AddTaskDone(root);
  AddLine(voices, "mw_1c_enjoy");
  voices.audioClips.back().onAudioClipFinish.Bind(end, &TaskDone::Finish);
  AddLine(voices, "mw_1c_which_colour");
  AddLine(voices, "mw_1c_here_you_are");
  BalloonWish* wish = ask ? nullptr : &AddBalloonWish(root, companion);
  if (wish) {
    voices.audioClips.back().onAudioClipFinish.Bind(*wish, &BalloonWish::Begin);
  } else {
    voices.audioClips.back().onAudioClipFinish.Bind(voices, &courtesy::AudioManager::PlayAudio, 0);
  }
  AddLine(voices, ask ? "mw_1c_which_word" : "mw_2c_which_word");
  level.companionVoices = voices;
  if (wish) {
    wish->voices = voices;
    wish->askLine = static_cast<int>(voices.audioClips.size());
    AddLine(voices, "mw_2c_one_like_this");
    wish->thanksLine = static_cast<int>(voices.audioClips.size());
    AddLine(voices, "mw_2c_thank_you");
    voices.audioClips.back().onAudioClipFinish.Bind(voices, &courtesy::AudioManager::PlayAudio, 0);
  }

  const PhraseQuestion question = AddPhraseQuestion(
      *stage.area, {Phrases::Please, Phrases::Thanks, Phrases::Sorry}, "Please", "UAC_RSAO");
  question.slot.eventsOnAnswerSelected.Bind(level, &Level1c::QuestionAnswered);
  SoundWrongDrops(question.slot);
  level.question = question.slot;
  if (wish) wish->replaced = PartsOf(question);
  if (!ask) return;
  Object& colours = theme::AddBox(*stage.area, "Colours", {.y = 0.14f, .w = 176, .h = 78});
  for (int i = 0; i < 4; ++i) {
    theme::TextButton button = theme::AddButton(
        colours, "Colour" + std::to_string(i), {},
        {.x = i % 2 == 0 ? 0.25f : 0.75f, .y = i < 2 ? 0.75f : 0.25f, .w = 84, .h = 36});
    courtesy::BalloonBubble& bubble = button.object.Add<courtesy::BalloonBubble>();
    bubble.audio = button.object.Add<AudioSource>();
    bubble.audio->playOnWake = false;
    bubble.icon = theme::AddPicture(button.object, "Icon", {}, {.x = 0, .w = 22, .h = 28, .dx = 8});
    bubble.word = button.label.object->Add<courtesy::Word>();
    // The label keeps clear of the balloon's picture on the left.
    button.label.object->Rect().SetAnchors({0, 0}, {1, 1}).SetOffsets({18, 2}, {-4, -2});
    button.button.onClick.Connect(level, [&level, &bubble] {
      bubble.audio->Play();
      level.setBalloonSelectedId(bubble);
    });
    level.balloon_bubbles.push_back(bubble);
  }
  CanvasGroup& unseen = colours.Add<CanvasGroup>();
  unseen.SetShown(false);
  level.colours = unseen;
  level.FillColourButtons();
}

void BuildLevel1C(Object& root) {
  BalloonContent(root, true);
}

void BuildLevel2C(Object& root) {
  BalloonContent(root, false);
}

// 1D and 2D: the bedroom.

/// The bedroom's lines by the manager's numbers: the two greetings said back, each ending the
/// scene, and two unused places before the lines the companion opens with.
courtesy::AudioManager& AddBedroomVoices(Object& root) {
  courtesy::AudioManager& voices = root.Add<courtesy::AudioManager>();
  root.Add<AudioSource>();
  TaskDone& end = AddTaskDone(root);
  AddLine(voices, "mw_good_morning");
  voices.audioClips.back().onAudioClipFinish.Bind(end, &TaskDone::Finish);
  AddLine(voices, "mw_good_night");
  voices.audioClips.back().onAudioClipFinish.Bind(end, &TaskDone::Finish);
  voices.audioClips.emplace_back();
  voices.audioClips.emplace_back();
  return voices;
}

void BedroomContent(Object& root, bool night) {
  Stage& stage = Stage::Current();
  Level1d& level = root.Add<Level1d>();
  level.night = night;
  level.skyNight = night;
  level.sleepingP = AddBedroomCast(root, level).Add<courtesy::BrinqoCharacter>();
  level.cha = level.companionNormal->Get<courtesy::BrinqoCharacter>();
  level.init();

  courtesy::AudioManager& voices = AddBedroomVoices(root);
  AddLine(voices, night ? "mw_2d_sleepy" : "mw_1d_awake");
  level.companionAudio = voices;

  const PhraseQuestion question =
      night ? AddPhraseQuestion(*stage.area, {Phrases::Good_Night_High, Phrases::Good_Morning_High},
                                "Good night", "UAC_RCCE")
            : AddPhraseQuestion(*stage.area, {Phrases::Good_Morning_High, Phrases::Good_Night_High},
                                "Good morning", "UAC_CCCO");
  question.slot.eventsOnAnswerSelected.Bind(
      level, night ? &Level1d::QuestionAnsweredNight : &Level1d::QuestionAnswered);
  SoundWrongDrops(question.slot);
  AddRoomBloom(level, question.slot);
  level.question = question.slot;
  // The question shows once the companion has said what it is about.
  level.answers = PartsOf(question);
  voices.audioClips.back().onAudioClipFinish.Bind(level, &Level1d::ShowQuestion);
}

// 1D: the bedroom by day or by night, as the greeting's target draws it.

void BuildLevel1D(Object& root) {
  Stage& stage = Stage::Current();
  // The target and the scene's watch come first: the draw, and then the room that follows it,
  // before the level's own first frame.
  Object& greetings = theme::AddBox(*stage.area, "Greetings", {.spanX = 1, .spanY = 1});
  Image& target = theme::AddPanel(greetings, "AnswerTarget", {.y = 0.86f, .w = 120, .h = 38},
                                  {.color = kSlotFace, .radius = 16});
  theme::AddLabel(*target.object, "Text", Text("?"), {.w = -10, .h = -6}, {.size = 14});
  courtesy::AnswerBubble& answer = target.object->Add<courtesy::AnswerBubble>();
  answer.sfxRight = kit::Effect("Touch/card_success");
  answer.sfxWrong = kit::Effect("Touch/card_wrong");
  target.object->Add<AudioSource>().playOnWake = false;
  courtesy::ChallengeInterLin1& judge = target.object->Add<courtesy::ChallengeInterLin1>();
  judge.answerBubble = answer;
  judge.maxDistance = Screen::Width() * 0.2f;
  TimeOfDayBedroom& watch = root.Add<TimeOfDayBedroom>();
  watch.target = judge;

  Level1d& level = root.Add<Level1d>();
  watch.level = level;
  level.sleepingP = AddBedroomCast(root, level).Add<courtesy::BrinqoCharacter>();
  level.cha = level.companionNormal->Get<courtesy::BrinqoCharacter>();
  watch.dayRoom = level.room;
  level.night = level.skyNight = true;
  level.MakeRoom(stage.models);
  watch.nightRoom = level.room;
  level.night = level.skyNight = false;
  level.UseRoom(*watch.dayRoom);
  // The scene is set for the day; the target turns it to the night.
  watch.nightRoom->SetActive(false);
  judge.listObjectsDay = {watch.dayRoom};
  judge.listOjbectsNight = {watch.nightRoom};
  // By day the lamp is off; at night it is lit.
  if (const Ref<Object> light = watch.dayRoom->FindDeep("light")) light->SetActive(false);
  if (const Ref<Object> shade = watch.nightRoom->FindDeep("shade")) {
    if (const Ref<MeshRenderer> face = shade->GetInChildren<MeshRenderer>(Search::All)) {
      judge.lamp = face->object;
      judge.lampMaterialDay = face->SharedMaterial();
      const auto lit = MakeAsset<Material>(*judge.lampMaterialDay);
      lit->emission = Color::Hex(0x8a5c00);
      judge.lampMaterialNight = lit;
    }
  }
  judge.companion = level.companionNormal->Add<CompanionAccesoriesSwitcher>();
  level.init();

  courtesy::AudioManager& voices = AddBedroomVoices(root);
  watch.awakeLine = static_cast<int>(voices.audioClips.size());
  AddLine(voices, "mw_1d_awake");
  voices.audioClips.back().onAudioClipFinish.Bind(level, &Level1d::ShowQuestion);
  AddLine(voices, "mw_2d_sleepy");
  voices.audioClips.back().onAudioClipFinish.Bind(level, &Level1d::ShowQuestion);
  level.companionAudio = voices;

  struct Greeting {
    Phrases phrase;
    courtesy::TimeOfDay time;
    std::string_view question;
    std::string_view card;
  };
  constexpr Greeting kGreetings[] = {
      {Phrases::Good_Morning_High, courtesy::TimeOfDay::Day, "Good morning", "UAC_CCCO"},
      {Phrases::Good_Night_High, courtesy::TimeOfDay::Night, "Good night", "UAC_RCCE"}};
  for (int i = 0; i < 2; ++i) {
    const Greeting& greeting = kGreetings[i];
    const std::string name(courtesy::PhraseName(greeting.phrase));
    const theme::Pill pill =
        theme::AddPill(greetings, "Bubble" + std::to_string(i), stage.Phrase(greeting.phrase),
                       AnswerPlace(i, 2), {.color = Color::Hex(0xffd23f), .size = 12});
    pill.label.object->Add<courtesy::Word>().word = greeting.phrase;
    pill.object.Add<AudioSource>().playOnWake = false;
    courtesy::BtnDragable& bubble = pill.object.Add<courtesy::BtnDragable>();
    bubble.challenge = judge;
    bubble.answer = name;
    bubble.timeOfDay = greeting.time;
    bubble.sfxTouch = stage.Voice("mw_pick");
    bubble.sfxDrop = stage.Voice("mw_drop");
    // The answers are recorded on the option of the greeting of the time drawn.
    courtesy::OptionInfo& option = pill.object.Add<courtesy::OptionInfo>();
    option.nameOption = std::string(greeting.question);
    option.optionCorrect = true;
    option.idAchievementCard = std::string(greeting.card);
    watch.bubbles.push_back(bubble);
  }
  AddRoomBloom(level, watch.onGreeted, {watch.dayRoom, watch.nightRoom});
  // The question shows once the companion has said what it is about.
  level.answers = {greetings};
}

void BuildLevel2D(Object& root) {
  BedroomContent(root, true);
}

}  // namespace

void RegisterFirstContents() {
  RegisterContent(ActivityLevel::Level_1_A, BuildLevel1A);
  RegisterContent(ActivityLevel::Level_1_B, BuildLevel1B);
  RegisterContent(ActivityLevel::Level_1_C, BuildLevel1C);
  RegisterContent(ActivityLevel::Level_1_D, BuildLevel1D);
  RegisterContent(ActivityLevel::Level_2_C, BuildLevel2C);
  RegisterContent(ActivityLevel::Level_2_D, BuildLevel2D);
}

}  // namespace brinko::INTER_LIN_1_Magic_Words
