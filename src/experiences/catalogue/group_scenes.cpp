/*
 * Builds five workbook scenes and runs what happens in them. Each experience class instantiates
 * its templates, puts a controller component on the main piece and hands it the nodes it needs;
 * the controller's Start then prepares its sound or narration. The tap components come another
 * way: AddButtons puts them on when a model is built, and a tap goes from the button to its
 * controller, which changes what is shown or spoken. RegisterGroupScenes joins the two halves, so
 * it has to run before a scene is built.
 */
#include "experiences/catalogue/group_scenes.h"

#include <algorithm>

#include "ar/brinko_data_trackable.h"
#include "challenges/kit/words/character_look.h"
#include "content/clips.h"
#include "content/content_lookup.h"
#include "content/sounds_handler.h"
#include "core/app_modes.h"
#include "core/texts.h"
#include "experiences/catalogue/group_pieces.h"
#include "experiences/experience_table.h"
#include "hubs/companions/companion_in_cube.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/model/model.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/find.h"
#include "platform/text/text_3d.h"
#include "shell/speak.h"

namespace brinko {
namespace {

constexpr char kFigures[] = "figures_2d_3d";
constexpr char kClocks[] = "types_clocks";
constexpr char kLegends[] = "latin_legends";
constexpr char kStory[] = "tolvin_story";
constexpr char kReading[] = "vkt_vocalized_reading";
/// The elements of a story, in the order that Tolvin names them and of the buttons B1 to B4.
constexpr const char* kElements[] = {"narrador", "personajes", "tiempo", "ambiente"};
/// Tolvin and his story are set to the right of the page: the whole is made smaller to fit it.
constexpr float kStoryScene = 0.45f;

Asset<AudioClip> TolvinLine(std::string_view name) {
  return Clips::GetAudioClip(fmt::format("Characters/{}", name), ClipKind::ALL);
}
/// The legends of the buttons B1 to B4.
constexpr const char* kLegendNames[] = {"flor", "pavo", "tirana", "kamshout"};
/// The room is wider than a page, and its companion as tall as one: the whole is made smaller, its
/// floor still on the page.
constexpr float kClocksScene = 0.45f;
/// A title is short, and written big.
constexpr float kTitleLetter = 0.17f;
/// The explanations on the floor, read from above.
constexpr float kFloorLetter = 0.13f;

Asset<AudioClip> Line(std::string_view name) {
  return Clips::GetAudioClip(name, ClipKind::T);
}

// Gives the controller its single voice source. Code that uses sounds.front() relies on this
// having run in Start.
void AddCharacterSource(Experience& controller) {
  controller.sounds = Experience::AddAudioSources(*controller.object, 1);
  Experience::SetAudioMixer(*controller.sounds[0], "Experience", "Character");
}

/// The buttons that the scenes' templates carry, with their settings.
void AddButtons(Object& root, const Model& model) {
  // The model's name picks the scene, and a model of any other name passes through untouched. A
  // button that the template lacks is skipped, and the others still work.
  if (model.name == kClocks) {
    for (const auto& [name, which] : {std::pair{"Button_Ana", 1}, std::pair{"Button_Dig", 2}}) {
      const Ref<Object> button = root.FindDeep(name);
      if (!button) continue;
      // The centre is half the height up, 0.3 of 0.6, so the box stands on the button's origin.
      // The other buttons with a raised centre follow the same rule.
      button->Add<BoxCollider>(Vec3(0.8f, 0.6f, 0.8f)).center = {0, 0.3f, 0};
      button->Add<TypesClocksButton>(which);
    }
  }
  if (model.name == kLegends) {
    for (int k = 0; k < 4; ++k) {
      const Ref<Object> button = root.FindDeep(fmt::format("B{}", k + 1));
      if (!button) continue;
      button->Add<BoxCollider>(Vec3(0.5f, 0.5f, 0.5f)).center = {0, 0.25f, 0};
      // Node names count from 1 and the array from 0: B1 tells "flor" and B4 "kamshout".
      button->Add<LatinLegendsButton>(kLegendNames[k]);
    }
  }
  if (model.name == kStory) {
    for (int k = 0; k < 4; ++k) {
      const Ref<Object> button = root.FindDeep(fmt::format("B{}", k + 1));
      if (!button) continue;
      button->Add<BoxCollider>(Vec3(0.5f, 0.5f, 0.5f)).center = {0, 0.25f, 0};
      button->Add<TolvinStoryButton>(kElements[k]);
    }
  }
  if (model.name == kReading) {
    for (const auto& [name, type] : {std::pair{"ButtonPlay", 1}, std::pair{"ButtonRestart", 2}}) {
      const Ref<Object> button = root.FindDeep(name);
      if (!button) continue;
      button->Add<BoxCollider>(Vec3(0.36f, 0.36f, 0.1f));
      VKTVocalizedReadingButton& tap = button->Add<VKTVocalizedReadingButton>(type);
      // Either icon may be missing; the button tests both before it switches them.
      tap.iconPause = button->Find("icon_pause");
      tap.iconPlay = button->Find("icon_play");
    }
  }
  if (model.name != kFigures) return;
  for (const char* type : {"2D", "3D"}) {
    for (int fn = 1; fn <= 4; ++fn) {
      // Eight names in all, "Button_2D_1" to "Button_3D_4". The number and type go to the button
      // as they stand, and DisplayFigure takes them in the same form.
      const Ref<Object> button = root.FindDeep(fmt::format("Button_{}_{}", type, fn));
      if (!button) continue;
      button->Add<BoxCollider>(Vec3(0.36f, 0.3f, 0.36f)).center = {0, 0.15f, 0};
      button->Add<Figures2d3dButton>(fn, type);
    }
  }
}

}  // namespace

Text3D& AddChalkText(Object& node, float width, float height, float letter) {
  node.SetLocalScale(letter);
  Text3D& text = node.Add<Text3D>(Text(), 10, Color{1, 1, 1});
  // The node is scaled by `letter`, which would shrink the box with the writing; dividing by it
  // keeps width and height in the parent's units. A width of 1.5 with letters of 0.12 gives 1.5 /
  // 0.12 * 10 = 125.
  text.box = Vec2(width, height) / letter * 10.0f;
  // The longest explanations take a smaller hand.
  text.bestFit = true;
  text.font = Typeface::PrintBold;
  return text;
}

void Figures2d3d::Start() {
  AddCharacterSource(*this);
  PlayFromClip(Line("f23_intro"), 1);
  // The texts are fetched once here, "f23_2D_1" going to text2D[0], so a tap only has to pick one
  // by its index.
  for (int k = 0; k < 4; ++k) {
    text2D[k] = Texts::GetTextUI(fmt::format("f23_2D_{}", k + 1));
    text3D[k] = Texts::GetTextUI(fmt::format("f23_3D_{}", k + 1));
  }
}

// Clears the scene for the next figure: the voice stops, and both the flat and the solid figures
// are hidden, since the one on show may be of either kind. It needs the source that Start adds.
void Figures2d3d::HideAllFigures() {
  if (sounds.front()->IsPlaying()) sounds.front()->Stop();
  for (const auto* figures : {&figures2D, &figures3D}) {
    for (const Ref<Object>& figure : *figures) {
      if (figure) figure->SetActive(false);
    }
  }
}

// Shows, writes and speaks one figure, but hides none, so HideAllFigures goes first. For 2 and
// "3D" it shows figures3D[1], writes text3D[1] and speaks "3D_2". An `n` outside 1 to 4 makes at()
// throw.
void Figures2d3d::DisplayFigure(int n, const std::string& f) {
  LogInfo(" DisplayFigure() {} {}", n, f);
  const bool flat = f == "2D";
  const Ref<Object> figure = (flat ? figures2D : figures3D).at(n - 1);
  if (figure) figure->SetActive(true);
  if (tmp) tmp->text = (flat ? text2D : text3D).at(n - 1);
  PlayFromClip(Line(fmt::format("{}_{}", f, n)));
}

void Figures2d3dButton::OnPress() {
  // The scene is looked up on the first tap and kept. The search starts at the button's parent,
  // and a button outside such a scene does nothing.
  if (!f) f = object->Parent()->GetInParents<Figures2d3d>();
  if (!f) return;
  f->HideAllFigures();
  f->DisplayFigure(fn, type);
}

Ref<Object> Figures2d3dExperience::GetEnvironment(const Asset<ObjectTemplate>& /*model*/) {
  Object& group = Object::Create("Group");
  const Ref<Object> main =
      FromBank(*this, "/Objects/figures_2d_3d", group, {0.5f, {0, -1, 0}, {0, 180, 0}});
  // Without the main piece there is nothing to control, so the group is returned empty.
  if (!main) return group;
  Figures2d3d& scene = main->Add<Figures2d3d>();
  // Figure nodes are stored by number less one, to match the texts that Start fetches. A node not
  // found stays empty and is passed over when figures are shown or hidden.
  for (int k = 0; k < 4; ++k) {
    scene.figures2D[k] = main->FindDeep(fmt::format("2D_{}", k + 1));
    scene.figures3D[k] = main->FindDeep(fmt::format("3D_{}", k + 1));
  }
  if (const Ref<Object> board = main->FindDeep("textBlackboard"))
    scene.tmp = AddChalkText(*board, 1.5f, 0.85f);
  FromBank(*this, "/Objects/blackboard", *main, {1.4f, {0, 0, -0.14f}, {0, 19.17f, 0}});
  return group;
}

void TypesClocks::Start() {
  AddCharacterSource(*this);
  for (int line = 0; line < 4; ++line)
    lines[line] =
        Clips::GetAudioClip(fmt::format("Companion/types_clocks_{}", line + 1), ClipKind::ALL);
  // The handle is kept because PlayAna and PlayDig have to stop the narration.
  n = Run(Narrate());
}

Task TypesClocks::Narrate() {
  co_await Seconds(1);
  for (int line = 1; line <= 4; ++line) {
    Say(line);
    if (line >= 3) ShowPanel(line == 3);
    co_await Seconds(LengthOf(ai) + 1);
  }
}

void TypesClocks::Say(int line) {
  // The clip is kept in `ai` even with no companion, because Narrate measures its wait from it.
  ai = lines.at(line - 1);
  if (companion) companion->PlayAudioByClip(ai);
}

// Shows one of the two clock panels and hides the other. The initial panel goes for good, as
// nothing here shows it again.
void TypesClocks::ShowPanel(bool analogue) {
  if (info_initial) info_initial->SetActive(false);
  if (info_ana) info_ana->SetActive(analogue);
  if (info_dig) info_dig->SetActive(!analogue);
}

void TypesClocks::PlayAna() {
  // The narration is stopped before anything is said; left running, it would wake later and speak
  // its next line over this one, and change the panel too.
  n.Stop();
  if (companion) companion->StopAudio();
  Say(3);
  ShowPanel(true);
}

void TypesClocks::PlayDig() {
  n.Stop();
  if (companion) companion->StopAudio();
  Say(4);
  ShowPanel(false);
}

void TypesClocksButton::OnPress() {
  main = object->Parent()->GetInParents<TypesClocks>();
  if (!main) return;
  if (caseButton == 1) {
    main->PlayAna();
  } else {
    main->PlayDig();
  }
}

void TypesClocksClock::Start() {
  anim = object->GetInChildren<Animator>();
  soundsHandler = object->GetInParents<SoundsHandler>();
  AddCharacterSource(*this);
}

// The clip is chosen before the flag flips. The first tap finds inRing false, triggers the
// animator and plays "clock_ring"; the next finds it true and plays "clock_idle" with no trigger.
void TypesClocksClock::OnPress() {
  AudioSource& source = *sounds.front();
  if (source.IsPlaying()) source.Stop();
  const char* clip = inRing ? "clock_idle" : "clock_ring";
  if (!inRing && anim) anim->SetTrigger("go");
  inRing = !inRing;
  source.clip = soundsHandler ? soundsHandler->GetSound(clip) : nullptr;
  source.Play();
}

Ref<Object> TypesClocksExperience::GetEnvironment(const Asset<ObjectTemplate>& /*model*/) {
  Object& group = ScaledGroup(kClocksScene);
  const Ref<Object> main =
      FromBank(*this, "/Objects/types_clocks", group, {0.5f, {0, -1, 0}, {0, 180, 0}});
  if (!main) return group;
  TypesClocks& scene = main->Add<TypesClocks>();
  Companion_In_Cube& companion = Companion_In_Cube::Create("Normal");
  Put(*companion.object, *main, {1, {-0.24f, 0.24f, 0.63f}, {}});
  companion.cover = Companion_In_Cube::Cover::JQV;
  companion.showTransformation = false;
  // The companion is handed over here, while the scene is built, because the narration speaks
  // through it and is silent without it.
  scene.companion = companion;
  if (const Ref<Object> clock =
          FromBank(*this, "/Objects/clock", *main, {1.4f, {1.3f, 1.77f, 0.05f}, {0, -22.5f, 0}})) {
    clock->Add<BoxCollider>(Vec3(0.7f)).center = {0, 0.35f, 0};
    clock->Add<TypesClocksClock>();
  }
  FromBank(*this, "/Objects/bedside_table", *main, {1.3f, {1.3f, 0.25f, 0}, {0, -22.5f, 0}});
  FromBank(*this, "/Objects/blackboard", *main, {1.4f, {-1.25f, 0, -0.76f}, {0, 19.17f, 0}});
  scene.info_initial = main->FindDeep("info_clock_initial");
  scene.info_ana = main->FindDeep("info_clock_ana");
  scene.info_dig = main->FindDeep("info_clock_dig");
  return group;
}

void LatinLegends::Start() {
  AddCharacterSource(*this);
  // The greeting waits a second. It is kept in `ac`, so a tap with an unknown name can repeat it.
  After(1, [this] {
    ac = Line("latin_legends_1");
    PlayFromClip(ac);
  });
}

void LatinLegends::PlayLegend(const std::string& t) {
  LogInfo("<> PlayLegend() {}", t);
  // Only a listed name replaces the text and the clip: "pavo" loads "latin_legends_pavo" for both.
  // Any other leaves them, and what was told last is spoken and written again.
  if (std::ranges::count(kLegendNames, t) > 0) {
    textBlackboard = Texts::GetTextUI(fmt::format("latin_legends_{}", t));
    ac = Line(fmt::format("latin_legends_{}", t));
  }
  PlayFromClip(ac);
  if (tmp) tmp->text = textBlackboard;
}

void LatinLegendsButton::OnPress() {
  LogInfo("<> Touch Button");
  if (ll) ll->PlayLegend(type);
}

Ref<Object> LatinLegendsExperience::GetEnvironment(const Asset<ObjectTemplate>& /*model*/) {
  Object& group = Object::Create("Group");
  const Ref<Object> main = BuiltIn("Objects/latin_legends", group, {0.5f, {-1.54f, -1, -2.5f}});
  if (main) {
    LatinLegends& legends = main->Add<LatinLegends>();
    if (const Ref<Object> board = main->FindDeep("TextBlackboard"))
      legends.tmp = AddChalkText(*board, 1.5f, 0.7f, kTitleLetter);
    for (int k = 1; k <= 4; ++k) {
      const Ref<Object> button = main->FindDeep(fmt::format("B{}", k));
      // AddButtons has already put the tap component on the button when the model was built; here
      // it only learns its scene. Until `ll` is set, a tap does nothing but log.
      if (const Ref<LatinLegendsButton> tap = button ? button->Get<LatinLegendsButton>() : nullptr)
        tap->ll = legends;
    }
  }
  // This board hangs on the group and not on the main piece, so it is outside that piece's scale
  // of 0.5, and it is added even when the main piece is missing.
  FromBank(*this, "/Objects/blackboard", group, {0.7f, {0, -1, 0}, {0, -170, 0}});
  return group;
}

void Tolvin::Start() {
  anim = object->Child(0).Get<Animator>();
  sounds = AddAudioSources(*object, 1);
  SetAudioMixer(*sounds.front(), "Experience", "Character");
  speak = object->Add<Speak>();
  // Speak and the mixer setting share the one source, so it has to exist before this line. Speak
  // also gets the mouth's renderer, if the model has a node of that name.
  speak->audioToSpeak = sounds.front();
  if (const Ref<Object> mouth = object->FindDeep("mouth"))
    speak->rendererCompanion = mouth->Get<MeshRenderer>();
  CharacterLook::AddTo(*object);
}

void Tolvin::OnPress() {
  // A tap counts only in the idle state, so a gesture under way is never cut short by another.
  if (!anim || !anim->IsInState("Tolvin State.idle")) return;
  int n = Random::Range(0, 3);
  // Draws again until the gesture differs from the last one. As lastN begins at -1, the first draw
  // always stands. The spoken line is drawn separately, so it may repeat.
  while (n == lastN)
    n = Random::Range(0, 3);
  lastN = n;
  anim->SetInteger("id", n);
  anim->SetTrigger("go");
  PlayClip(TolvinLine(fmt::format("tolvin_{}", Random::Range(1, 6))));
}

void Tolvin::PlayClip(Asset<AudioClip> clip) {
  // Before Start has added Speak, the clip is dropped without a sound.
  if (speak) speak->PlayVoiceSeq(std::move(clip));
}

void TolvinStory::Start() {
  for (const Ref<Object>& button : buttons) {
    // The buttons carry their tap component from AddButtons and know no story until this loop
    // gives them one; a tap before that is ignored.
    if (const Ref<TolvinStoryButton> tap = button ? button->Get<TolvinStoryButton>() : nullptr)
      tap->tolvin_story = *this;
  }
  Run(Narrate());
}

// Tolvin greets first, then names the elements, and button k appears as kElements[k] is spoken.
// The wait is the clip's length and a second more, except after the last button, where no pause is
// added.
Task TolvinStory::Narrate() {
  co_await Seconds(1);
  ai = TolvinLine("tolvin_story_1");
  if (tolvin) tolvin->PlayClip(ai);
  co_await Seconds(LengthOf(ai) + 1);
  for (size_t k = 0; k < buttons.size(); ++k) {
    ai = TolvinLine(kElements[k]);
    if (tolvin) tolvin->PlayClip(ai);
    if (buttons[k]) buttons[k]->SetActive(true);
    co_await Seconds(LengthOf(ai) + (k + 1 < buttons.size() ? 1 : 0));
  }
}

void TolvinStoryButton::OnPress() {
  if (!tolvin_story) return;
  const auto element = std::ranges::find(kElements, typebutton);
  if (element != std::end(kElements)) {
    // Number 1 is the opening line, so the elements count from 2: "narrador" gives
    // "tolvin_story_2_narrador" and "ambiente" gives "tolvin_story_5_ambiente". The same name
    // serves for the text and the clip.
    const int number = static_cast<int>(element - std::begin(kElements)) + 2;
    nameAudioClip = fmt::format("tolvin_story_{}_{}", number, typebutton);
    if (tolvin_story->tmp) tolvin_story->tmp->text = Texts::GetTextUI(nameAudioClip);
  }
  // A type not among the elements leaves the name empty, and nothing is said.
  if (tolvin_story->tolvin && !nameAudioClip.empty())
    tolvin_story->tolvin->PlayClip(TolvinLine(nameAudioClip));
}

Ref<Object> TolvinStoryExperience::GetEnvironment(const Asset<ObjectTemplate>& /*model*/) {
  Object& group = ScaledGroup(kStoryScene);
  const Ref<Object> main = BuiltIn("Objects/tolvin_story", group, {0.7f, {1, -1, 0}, {0, 180, 0}});
  const Ref<Object> character =
      BuiltIn("Objects/tolvin", group, {0.7f, {0.77f, -1, 0}, {0, 180, 0}});
  // Tolvin is made before this test, so without the main piece he still stands in the group, but
  // with no collider and no answer to a tap.
  if (!main) return group;
  TolvinStory& story = main->Add<TolvinStory>();
  if (const Ref<Object> floor = main->FindDeep("textFloor"))
    story.tmp = AddChalkText(*floor, 1.5f, 0.8f, kFloorLetter);
  // AddChalkText writes in white; the text on the floor is turned dark.
  if (story.tmp) story.tmp->color = Color{0.2f, 0.17f, 0.25f};
  if (const Ref<Object> row = main->FindDeep("Buttons")) {
    // The order of the row's children decides which element each button appears with, since
    // Narrate goes through both by index.
    for (int k = 0; k < row->ChildCount(); ++k)
      story.buttons.push_back(row->Child(k));
  }
  if (character) {
    character->Add<SphereCollider>(0.9f).center = {0, 0.93f, 0};
    story.tolvin = character->Add<Tolvin>();
  }
  return group;
}

void VKTVocalizedReading::Start() {
  sounds = AddAudioSources(*object, 1);
  SetAudioMixer(*sounds.front(), "Experience", "Character");
  // The companion is not part of this scene's template, so it is looked for outside it; with none
  // found, every method here does nothing and IsReading is false.
  cic = FindComponent<Companion_In_Cube>();
  SetAudio();
}

// Picks the page from the target found and, for the vkt56 target, from the app's mode as well:
// VKT45 reads "vkt45_pag3" and VKT56 "vkt56_pag4". The vkt45 target gives "vkt45_pag9" in any
// mode. Another target, or neither mode, leaves the page empty and starts nothing.
void VKTVocalizedReading::SetAudio() {
  const std::string& target = BrinkoDataTrackable::Instance().trackableFound;
  std::string page;
  if (target == "marker_vkt56_vocalized_reading") {
    if (AppModes::IsVKT45()) {
      page = "vkt45_pag3";
    } else if (AppModes::IsVKT56()) {
      page = "vkt56_pag4";
    }
  } else if (target == "marker_vkt45_vocalized_reading") {
    page = "vkt45_pag9";
  }
  if (page.empty() || !cic) return;
  cic->PlayAudioByClip(Clips::GetAudioClip(fmt::format("Companion/{}", page), ClipKind::ALL));
}

bool VKTVocalizedReading::IsReading() const {
  // The voice is the companion's own source, not the one in `sounds`, so pausing, resuming and
  // stopping all go through it as well.
  return cic && cic->speakCompanion->audioToSpeak->IsPlaying();
}

void VKTVocalizedReading::PauseAudio() {
  if (cic) cic->speakCompanion->audioToSpeak->Pause();
}

void VKTVocalizedReading::PlayAudio() {
  if (cic) cic->speakCompanion->audioToSpeak->Resume();
}

void VKTVocalizedReading::ResetAudio() {
  if (cic) cic->speakCompanion->audioToSpeak->Stop();
  // The page is chosen afresh, so a restart follows the target found last.
  SetAudio();
}

void VKTVocalizedReadingButton::Start() {
  const Ref<Object> parent = object->Parent();
  // The search begins at the grandparent, so a button with no grandparent finds no reading and
  // ignores its taps.
  const Ref<Object> grandparent = parent ? parent->Parent() : nullptr;
  vocaReading = grandparent ? grandparent->GetInParents<VKTVocalizedReading>() : nullptr;
}

void VKTVocalizedReadingButton::OnPress() {
  if (!vocaReading) return;
  if (typeButton != 1) return vocaReading->ResetAudio();
  // Read before the voice changes, as pausing changes the answer. The icons show what the next tap
  // does: after a pause iconPlay is on, after going on iconPause.
  const bool reading = vocaReading->IsReading();
  if (reading) {
    vocaReading->PauseAudio();
  } else {
    vocaReading->PlayAudio();
  }
  if (iconPause) iconPause->SetActive(!reading);
  if (iconPlay) iconPlay->SetActive(reading);
}

Ref<Object> VKTVocalizedReadingExperience::GetCharacter(const Asset<ObjectTemplate>& model) {
  if (!Checked(model, kReading, Need::Required)) return {};
  Object& stand = model->Instantiate();
  stand.SetLocalScale(0.5f);
  stand.SetLocalPosition({0, -1.16f, -0.51f});
  stand.SetLocalEuler({-15, 180, 0});
  // The reading sits on the stand itself, above the template's buttons, where their search through
  // the parents can reach it.
  stand.Add<VKTVocalizedReading>();
  CharacterLook& look = CharacterLook::AddTo(stand);
  look.delay = 0.5f;
  look.velocity = 0.5f;
  return stand;
}

void RegisterGroupScenes() {
  // Connected before these templates are built; otherwise their buttons would have no collider and
  // no tap component, and LatinLegendsExperience would find none to link.
  Model::Built().Connect(AddButtons);
  ExperienceTable::Register<Figures2d3dExperience>("figures_2d_3d");
  ExperienceTable::Register<TypesClocksExperience>("types_clocks");
  ExperienceTable::Register<LatinLegendsExperience>("latin_legends");
  ExperienceTable::Register<TolvinStoryExperience>("tolvin_story");
  ExperienceTable::Register<VKTVocalizedReadingExperience>(kReading);
}

}  // namespace brinko
