/*
 * Runs a game in which a note is heard and the child finds its bar. BuildScene() sets up the roots
 * and one shared sound source; Prepare() then creates the keys and a shuffled order of notes.
 * Deal() picks the next note and shows its name in 3D letters, Ask() sounds it, and a press on a
 * bar goes through OnKeyTouch() to Judge(), which either wins the turn or leaves the same note
 * open. The current note in cnote links these steps, and its spelling must match the one stored
 * with the keys.
 */
#include "games/music/xylophone/xylophone.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/level_bar.h"
#include "challenges/kit/praise.h"
#include "challenges/kit/turn_game.h"
#include "challenges/kit/words/letters_3d.h"
#include "challenges/widgets/motion/movers.h"
#include "content/clips.h"
#include "content/content_lookup.h"
#include "content/word_assets.h"
#include "core/app_modes.h"
#include "core/language.h"
#include "games/music/stage/audio_visualizer.h"
#include "games/music/stage/heard_seconds.h"
#include "games/music/xylophone/char_touch_sound.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/physics/collider.h"
#include "platform/physics/drawn_bounds.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/object_template.h"
#include "platform/scene/time.h"
#include "platform/text/text_3d.h"
#include "shell/main_scene_link.h"
#include "theme/art.h"
#include "theme/place.h"

namespace brinko::xylophone {
namespace {

using Game = Challenge_MUS_LIN_1_Xylophone;

// Index i is the same note in both arrays and also bar i + 1, so the two must keep one order. The
// underscore keeps the high note distinct from the low one where notes are compared.
constexpr std::string_view kNotesEs[] = {"DO", "RE", "MI", "FA", "SOL", "LA", "SI", "DO_"};
constexpr std::string_view kNotesEn[] = {"C", "D", "E", "F", "G", "A", "B", "C_"};
constexpr std::string_view kInstruction = "teacher_touch_bar_generate_sound";
constexpr std::string_view kErrors[] = {"teacher_choose_another_bar", "teacher_try_again",
                                        "teacher_try_another_note"};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr float kGreySeconds = 0.5f;
constexpr int kBars = 8;
constexpr int kLetterLayer = 8;
constexpr float kEnglishLetterWidth = 0.7f;
constexpr int kVisualizerBars = 24;
constexpr int kVisualizerBands = 64;

bool IsEnglish() {
  return AsciiLower(Language::Code()) == "en";
}

std::string QuestionOf(std::string_view note) {
  // Results are recorded under the Spanish name whatever the language, since Register() builds the
  // card names from kNotesEs: in English "G" gives "SOL" and so "UAC_RNSOL".
  return IsEnglish() ? GetNoteConvert(note).value_or("") : std::string(note);
}

Text3D& AddLabel(Object& bar, std::string name, Text text, float size, Vec3 at) {
  Object& label = bar.AddChild(std::move(name));
  label.SetLocalPosition(at);
  // On the bar's top, upright to the child who looks down the keyboard.
  label.SetLocalEuler({90, 180, 180});
  Text3D& text3d = label.Add<Text3D>(std::move(text), size, kWhite);
  text3d.effects.outlineWidth = 0.2f;
  text3d.effects.outlineColor = Color(0.17f, 0.18f, 0.36f, 1);
  return text3d;
}

/// A box the size of the bar's own pieces, which touches hit.
void AddCollider(Object& bar) {
  // Stays empty until a renderer is found, so a bar with nothing drawn gets no collider.
  // BuildKeys() calls this before it adds the labels and the check mark, which therefore do not
  // widen the box.
  std::optional<Bounds> drawn;
  if (bar.Get<Renderer>()) drawn = DrawnBounds(bar);
  for (Object* piece : bar.Children()) {
    if (!piece->Get<Renderer>()) continue;
    // Multiplying by the inverse of the bar's matrix cancels the bar's own place, turn and scale,
    // so the piece's bounds come out in the bar's local space, where they can be merged with the
    // bar's own.
    const Bounds own =
        DrawnBounds(*piece).Transformed(glm::inverse(bar.WorldMatrix()) * piece->WorldMatrix());
    if (drawn) {
      drawn->Include(own);
    } else {
      drawn = own;
    }
  }
  if (!drawn) return;
  bar.Add<BoxCollider>(drawn->Size()).center = drawn->Center();
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Party);
  Game& game = board.Add<Game>();
  game.xylophoneRoot = Object::Create("Xylophone");
  game.xylophoneRoot->SetPosition({0, -1.7f, 0});
  game.xylophoneRoot->SetLocalEuler({-62, 0, 0});
  game.xylophoneRoot->SetLocalScale(2.3f);
  game.w3d_o = Object::Create("Word");
  game.w3d_o->SetPosition({0, 1.5f, 0});
  game.w3d_o->SetLocalScale(2.4f);
  Object& bars = theme::AddBox(board.area, "Visualizer", {.y = 0.93f, .w = -40, .h = 30});
  // One source serves both the bars and the visualiser: each NoteKey plays its clip through it,
  // and the visualiser is given the same source, so it must exist before AddAudioVisualizer() is
  // called.
  game.notesSource = game.object->Add<AudioSource>();
  game.notesSource->playOnWake = false;
  game.eq = AddAudioVisualizer(bars, game.notesSource, kVisualizerBars);
  game.eq->numberOfSamples = kVisualizerBands;
}

}  // namespace

std::span<const std::string_view> NotesFor(std::string_view language) {
  if (AsciiLower(language) == "en") return kNotesEn;
  return kNotesEs;
}

std::optional<std::string> GetNoteConvert(std::string_view note) {
  const std::string upper = AsciiUpper(note);
  const auto found = std::ranges::find(kNotesEn, upper);
  std::optional<std::string> spanish;
  if (found != std::end(kNotesEn)) spanish = std::string(kNotesEs[found - std::begin(kNotesEn)]);
  LogInfo("<challenge> - Note convert: {} from {}", spanish.value_or("none"), note);
  return spanish;
}

std::string NameSaid(std::string_view note) {
  return ReplaceAll(std::string(note), "_", "");
}

std::string NameWritten(std::string_view note, std::string_view language) {
  constexpr std::pair<std::string_view, std::string_view> kAccented[] = {
      {"DO", "DÓ"}, {"RE", "RÉ"}, {"FA", "FÁ"}, {"LA", "LÁ"}};
  // The underscore goes first, so the high note finds its accented form too: "DO_" becomes "DO"
  // and then "DÓ" in Portuguese. Names absent from the table, such as "SOL", come back plain.
  const std::string said = NameSaid(note);
  if (AsciiLower(language) != "pt") return said;
  const auto found =
      std::ranges::find(kAccented, said, &std::pair<std::string_view, std::string_view>::first);
  return found == std::end(kAccented) ? said : std::string(found->second);
}

std::vector<std::string> GenerateSequence(std::span<const std::string_view> notes) {
  std::vector<std::string> sequence(notes.begin(), notes.end());
  const int length = Count(sequence);
  for (int i = 0; i < length; ++i) {
    const int a = Random::Range(0, length);
    int b = Random::Range(0, length);
    // A swap of a place with itself would do nothing, so the neighbour is taken instead, wrapping
    // at the end: with 8 notes, a = b = 7 gives b = 0.
    if (a == b) b = (a + 1) % length;
    std::swap(sequence[a], sequence[b]);
  }
  return sequence;
}

std::vector<int> WinsByLevel(bool ownMode) {
  if (ownMode) return {3, 3, 2, 2};
  return {2, 2, 1, 1};
}

void NoteKey::SetTextNoteInXylophone(const std::string& text) {
  if (const Ref<Object> letter = object->Find("L")) {
    letter->Get<Text3D>()->text = Text(text).Substring(0, 1).ToUpper();
  }
}

void NoteKey::SetChild(std::string_view name, bool shown) {
  if (const Ref<Object> child = object->Find(name)) child->SetActive(shown);
}

void NoteKey::GoGray() {
  Run(FadeToGray());
}

Task NoteKey::FadeToGray() {
  const Asset<Material> material = body->GetMaterial();
  const Color start = material->color;
  float s = 1;
  while (s > 0) {
    co_await EndOfFrame();
    // s runs from 1 down to 0, and the clamp makes the last frame land exactly on kGrey: with
    // frames of 0.2 s it goes 1, 0.6, 0.2, 0.
    s = std::max(s - Time::Delta() / kGreySeconds, 0.0f);
    material->color = Lerp(kGrey, start, s);
  }
}

void NoteKey::OnPress() {
  if (!challenge || !challenge->IsAsking()) return;
  LogInfo("<notekey> - Touch Key {}", note);
  if (oas && clip) {
    // The keys share this source, so a press cuts off the note of the bar before it.
    oas->Stop();
    oas->clip = clip;
    oas->Play();
  }
  if (spring) {
    const Ref<Object> moved = spring->object;
    moved->SetPosition(moved->Position() + Vec3(0, 0, touch_force));
  }
  challenge->OnKeyTouch(*this);
}

void Game::Prepare() {
  levels = Levels(WinsByLevel(ShowsEveryHint()));
  // Each key's answer sounds so: decoded behind the loader, and held.
  answerEffects = {kit::Effect("Touch/card_success"), kit::Effect("Touch/card_wrong")};
  notess.clear();
  for (const std::string_view note : NotesFor(Language::Code()))
    notess.emplace_back(note);
  LogInfo("<challenge><audio> = Note {}", IsEnglish() ? "EN" : "ES/PT");
  voice_as = object->Add<AudioSource>();
  teacherVoice = object->Add<AudioSource>();
  for (const Ref<AudioSource>& source : {voice_as, teacherVoice})
    source->playOnWake = false;
  BuildKeys();
  noteseq = GenerateSequence(NotesFor(Language::Code()));
}

bool Game::ShowsEveryHint() const {
  return AppModes::IsNormalMode() || MainSceneLink::ViewActivityON();
}

void Game::BuildKeys() {
  Object& xylophone = vfs.Require<ObjectTemplate>("xylophone")->Instantiate(xylophoneRoot);
  if (const Ref<Object> wand = xylophone.FindDeep("xylophone_wand")) wand->SetActive(false);
  const Ref<Object> frame = xylophone.FindDeep("xylophone");
  for (int i = 0; i < kBars && frame; ++i) {
    const Ref<Object> bar = frame->Find(fmt::format("xylophone_bar_0{}", i + 1));
    if (!bar) continue;
    const std::string& note = notess[i % Count(notess)];
    NoteKey& key = bar->Add<NoteKey>();
    key.challenge = *this;
    key.note = note;
    key.index = i;
    key.oas = notesSource;
    // The clip is named by the Spanish note whatever the language, so the fourth bar loads
    // "Notes/xylophone_FA" even when its label says F.
    key.clip = LoadContent<AudioClip>(fmt::format("Notes/xylophone_{}", kNotesEs[i]));
    key.body = bar->GetInChildren<Renderer>();
    if (key.body) key.color = key.body->GetMaterial()->color;
    key.spring = bar->Add<PBDSpring>();
    AddCollider(*bar);
    const float top = 0.05f;
    // Between the big letter and the far screw, which the shortest bar has nearest.
    AddLabel(*bar, "N", NameWritten(note, Language::Code()), 1.1f, {0, top, 0.25f});
    AddLabel(*bar, "L", {}, 1.9f, {0, top, -0.03f});
    key.SetTextNoteInXylophone(note);
    Object& check = vfs.Require<ObjectTemplate>("checkmark")->Instantiate(bar);
    check.name = "Checkmark";
    check.SetLocalPosition({0, top + 0.1f, -0.5f});
    check.SetLocalEuler({90, 180, 180});
    check.SetActive(false);
    keys.push_back({.voice_clip = Clips::GetAudioClipTeacherMusicalNote(NameSaid(note)),
                    .key = key,
                    .note = note});
  }
}

// Level 0 leaves name and letter on the bars, level 1 hides the names and level 2 the letters too.
// Hiding is repeated at each deal, which changes nothing once the labels are gone.
void Game::SetLevel() {
  for (const NoteInfo& info : keys) {
    if (currentLevel >= 1) info.key->HideN();
    if (currentLevel >= 2) info.key->HideL();
  }
  // exchange() comes last so that the flag is set only when the fade is really due. It stays set
  // afterwards, so later deals of level 3 do not start FadeToGray() again.
  if (currentLevel < 3 || !ShowsEveryHint() || std::exchange(grey, true)) return;
  for (const NoteInfo& info : keys)
    info.key->GoGray();
}

Game::NoteInfo* Game::Asked() {
  // Compares full names, underscore included, so "DO" and "DO_" lead to different bars. The result
  // is null when no bar carries the note.
  const auto found = std::ranges::find(keys, cnote, &NoteInfo::note);
  return found == keys.end() ? nullptr : &*found;
}

void Game::Deal() {
  SetLevel();
  for (const NoteInfo& info : keys)
    info.key->HideCM();
  cnote = noteseq[s_i];
  LogInfo("<challenge> = Next Note() {}", cnote);
  // The index wraps from 7 to 0, so all eight notes come up before the first one repeats.
  s_i = (s_i + 1) % Count(noteseq);
  ShowWord(NameWritten(cnote, Language::Code()));
  if (const NoteInfo* asked = Asked()) {
    // From level 2 on the visualiser is grey, because the asked bar's colour would give the answer
    // away.
    eq->SetColor(currentLevel < 2 ? asked->key->color : kGrey);
    voice_as->clip = asked->voice_clip;
  }
}

void Game::ShowWord(const std::string& name) {
  if (last_ow) last_ow->Get<CharTouchSound>()->to_destroy = true;
  const Text word(name);
  const int letters = word.Length();
  // Longer names get narrower letters so that the word keeps the width ww: with ww at 1, "SOL"
  // gives 1/3 each and "LA" gives 0.5. English names are single letters and would fill the whole
  // width, hence their fixed size.
  const float w = IsEnglish() ? kEnglishLetterWidth : ww / static_cast<float>(letters);
  Object& holder = w3d_o->AddChild("Holder");
  holder.layer = kLetterLayer;
  for (int i = 0; i < letters; ++i) {
    const Asset<ObjectTemplate> letter = WordAssets::GetLetterPrefab(
        "letter_" + Letters3D::CodeOf(word.Substring(i, 1)), Need::Required);
    if (!letter) continue;
    Object& piece = letter->Instantiate(holder);
    piece.layer = kLetterLayer;
    // Centred, reading from left to right as the camera sees it.
    piece.SetLocalPosition(
        {w * (static_cast<float>(i) - static_cast<float>(letters - 1) / 2), 0, 0});
    piece.SetLocalScale(w);
    // The letters face the camera.
    piece.SetLocalEuler({0, 180, 0});
  }
  CharTouchSound& bounce = holder.Add<CharTouchSound>();
  bounce.cb.Bind(*this, &Game::PlayNote);
  w3d_o->SetLocalEuler({0, 5, 0});
  last_ow = holder;
}

Task Game::Ask() {
  ShowBoard();
  float delay = 1;
  // exchange() reads and clears the flag in one step, so the instruction is spoken once per level
  // and later turns wait 1 second instead.
  if (std::exchange(newLevel, false)) delay = Instruct(kInstruction);
  Unlock();
  co_await Seconds(delay);
  // The bars are open during the wait above, so the child may already have answered; without this
  // test the question would sound over the verdict.
  if (!IsAsking()) co_return;
  if (const NoteInfo* asked = Asked()) {
    asked->key->oas->clip = asked->key->clip;
    asked->key->oas->Play();
  }
  co_await Seconds(timeBetweenChooseNoteSound);
  if (voice_as->clip) voice_as->Play();
}

Task Game::OnLevelWon() {
  newLevel = true;
  co_return;
}

void Game::PlayNote() {
  LogInfo("<challenge> - Play 3D Note");
  if (!voice_as->clip) return;
  voice_as->PlayDelayed(timeBetweenChooseNoteSound);
}

void Game::OnKeyTouch(NoteKey& key) {
  Run(Judge(key));
}

Task Game::Judge(Ref<NoteKey> key) {
  if (!IsAsking()) co_return;
  // Locks before the first wait, so that a second touch cannot start another verdict while the
  // name is being said.
  Lock();
  eq->SetColor(currentLevel < 2 ? key->color : kGrey);
  Banner().HideMessageNow();
  const kit::Clip& name = keys[key->index].voice_clip;
  if (name) {
    teacherVoice->Stop();
    teacherVoice->clip = name;
    teacherVoice->Play();
  }
  co_await Seconds(music::HeardSeconds(name));
  LogInfo("<challenge> - k.note: {} cnote: {}", key->note, cnote);
  const std::string question = QuestionOf(cnote);
  const UniqueCard card = kit::CardNamed("UAC_RN" + question);
  if (key->note == cnote) {
    LogInfo("<challenge> OnKeyTouch() - Correct note");
    key->ShowCM();
    Record(question, true, card);
    Win(Say({kit::Effect("Touch/card_success"),
             Congratulations::GetAudioClipRandomCongratulation()}) +
        0.2f);
    co_return;
  }
  LogInfo("<challenge> OnKeyTouch() - Bad Note");
  LevelBar().ResetLevelBar();
  co_await Seconds(Say({kit::Effect("Touch/card_wrong"), Sound(Random::Pick(kErrors))}));
  Record(question, false, card);
  // cnote is untouched, so the child tries the same note again; unlocking comes after the error
  // sounds have ended.
  Unlock();
}

void Register() {
  CardRows rows{.general = "CAC_RN"};
  for (const std::string_view note : kNotesEs)
    rows.unique.push_back({"UAC_RN" + std::string(note), 1});
  Activities::Register({.slug = "MUS_LIN_1_Xylophone",
                        .build = BuildScene,
                        .cards = std::move(rows),
                        .hubs = {{CatalogueList::hubsTQ, "MusicalNotes"}}});
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::xylophone
