/*
 * Turns a song file into a queue of letter objects, hangs them on road chunks one at a time and
 * sounds them when caught. Init chooses the instrument and calls CreateSong, which builds all the
 * notes hidden; PutANoteAndObstacle then takes them in order through noteCount, with an obstacle
 * at random. Objects carry meaning in their name and tag: the name reaches PlayNote as the note to
 * sound, and the tag decides what a touch does.
 */
#include "games/music/runner/run_notes.h"

#include "challenges/kit/praise.h"
#include "challenges/kit/record.h"
#include "content/word_assets.h"
#include "core/language.h"
#include "games/music/runner/notes_runner.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/object_template.h"

namespace brinko::runner {
namespace {

constexpr std::string_view kNotes[] = {"C", "D", "E", "F", "G", "A", "B"};
constexpr std::string_view kSolfege[] = {"do", "re", "mi", "fa", "sol", "la", "si"};
constexpr std::string_view kRest = "#";
constexpr float kNoteHeight = 1.2f;
constexpr float kLetterSize = 0.9f;

bool IsNote(std::string_view line) {
  return line == kRest || std::ranges::count(kNotes, line) > 0;
}

}  // namespace

Song ParseSong(std::string_view text) {
  Song song;
  bool first = true;
  for (const std::string& raw : Split(text, '\n')) {
    const std::string line = Trim(raw);
    if (first) {
      first = false;
      song.speed = ParseInt(line).value_or(0);
      continue;
    }
    if (line.empty()) continue;
    if (!IsNote(line)) {
      LogWarning("<challenge> - not a note in the song: {}", line);
      continue;
    }
    song.notes.push_back(line);
  }
  return song;
}

// Gives the second at which the note begins in the instrument's clip: C at 0, F at 3, B at 6. An
// unknown note falls back to C's place.
int NoteStart(std::string_view note) {
  const auto* found = std::ranges::find(kNotes, note);
  return found == std::end(kNotes) ? 0 : static_cast<int>(found - std::begin(kNotes));
}

// English shows the note's own letter, other languages the letters of its solfège name: G gives g,
// or s, o, l. A rest has no letters.
std::vector<std::string> LettersOf(std::string_view note, bool english) {
  const auto* found = std::ranges::find(kNotes, note);
  if (found == std::end(kNotes)) return {};
  if (english) return {AsciiLower(note)};
  std::vector<std::string> letters;
  for (const char letter : kSolfege[found - std::begin(kNotes)])
    letters.emplace_back(1, letter);
  return letters;
}

std::string_view RUN_Notes::NameOf(INSTRUMENT instrument) {
  switch (instrument) {
    case INSTRUMENT::tube:
      return "tube";
    case INSTRUMENT::orchestra:
      return "orchestra";
    case INSTRUMENT::flute:
      return "flute";
    case INSTRUMENT::accordeon:
      return "accordeon";
    case INSTRUMENT::random:
      break;
  }
  return "random";
}

void RUN_Notes::Init() {
  // The tube is left out of the draw and is used only when set beforehand.
  if (instrument == INSTRUMENT::random) {
    constexpr INSTRUMENT kDrawn[] = {INSTRUMENT::accordeon, INSTRUMENT::flute,
                                     INSTRUMENT::orchestra};
    instrument = kDrawn[Random::Range(0, 3)];
  }
  musicPlayer->clip =
      game->soundsVfs.Require<AudioClip>(fmt::format("notes/{}", NameOf(instrument)));
  CreateSong();
}

void RUN_Notes::CreateSong() {
  const std::string& file = playlist[Random::Range(0, Count(playlist))];
  const Asset<TextAsset> text = game->vfs.Require<TextAsset>(file);
  const Song song = ParseSong(text ? std::string_view(text->text) : std::string_view());
  if (game->useSongSpeed && song.speed > 0) game->speed = static_cast<float>(song.speed);
  const bool english = AsciiLower(Language::Code()) == "en";
  for (size_t i = 0; i < song.notes.size(); ++i) {
    const std::string& note = song.notes[i];
    // A rest gets a holder too, without letters but with the same trigger, and so takes its turn
    // on a chunk.
    Object& holder = Object::Create(note, game->road);
    const Color color = colors.empty() ? kWhite : colors[Random::Range(0, Count(colors))];
    const std::vector<std::string> letters = LettersOf(note, english);
    const float n = static_cast<float>(letters.size());
    for (size_t j = 0; j < letters.size(); ++j) {
      const Asset<ObjectTemplate> letter =
          WordAssets::GetLetterPrefab(fmt::format("letter_{}", letters[j]));
      if (!letter) continue;
      Object& piece = letter->Instantiate(holder);
      piece.SetLocalScale(kLetterSize);
      piece.SetLocalEuler({0, 180, 0});
      // Centres the word on its holder: sol sits at -0.9, 0 and 0.9, do at -0.45 and 0.45.
      piece.SetLocalPosition({(static_cast<float>(j) - (n - 1) / 2) * kLetterSize, 0, 0});
      for (const Ref<Renderer>& renderer : piece.GetAllInChildren<Renderer>()) {
        const Asset<Material> material = renderer->GetMaterial();
        material->color = color;
        material->SetColor("_EmissionColor", emissionColor);
      }
    }
    BoxCollider& box = holder.Add<BoxCollider>(Vec3(1.6f, 2, 1));
    box.isTrigger = true;
    holder.tag = i + 1 == song.notes.size() ? "LastNote" : "Note";
    holder.SetActive(false);
    finalSongNotes3D.push_back(holder);
  }
}

void RUN_Notes::PutANoteAndObstacle(Object& chunk) {
  // Once the song is used up, a chunk gets neither note nor obstacle.
  if (noteCount >= Count(finalSongNotes3D)) return;
  const int lane = Random::Range(0, 100) <= 50 ? -1 : 1;
  // 0 means no lane yet, which works because the lanes are -1 and 1.
  if (game->firstNoteAtPosition == 0) game->firstNoteAtPosition = lane;
  Object& note = *finalSongNotes3D[noteCount];
  note.SetParent(chunk, Keep::Local);
  note.SetLocalPosition({static_cast<float>(lane) * game->sideStepSize, kNoteHeight, 0});
  note.SetActive(true);
  if (const Ref<Object> obstacle = game->runObstacles->GetObstacle()) {
    obstacle->SetParent(chunk, Keep::Local);
    const float x = static_cast<float>(lane) * game->sideStepSize;
    // The road moves towards negative z, so the box reaches the runner before the note behind it;
    // the cone blocks the lane beside the note, and the frame the middle.
    if (obstacle->name == "music_box") {
      obstacle->SetLocalPosition({x, 0.5f, -3.5f});
    } else if (obstacle->name == "music_cone") {
      obstacle->SetLocalPosition({-x, 0.5f, 0});
    } else {
      obstacle->SetLocalPosition(Vec3(0));
    }
  }
  ++noteCount;
}

void RUN_Notes::PlayNote(const std::string& note) {
  // A rest sounds, and is recorded, as C.
  const std::string played = IsNote(note) && note != kRest ? note : "C";
  const std::string question = AsciiUpper(played);
  kit::Record(question, true, kit::CardNamed(Challenge_MUS_VIS_1_Notes_Runner::ID_CARD + question));
  // Tested before the score rises, so the cheer comes with catches 1, 8, 15 and so on.
  if (game->score % 7 == 0) {
    if (const Asset<AudioClip> cheer = Congratulations::GetAudioClipRandomCongratulation())
      game->aEnv->PlayOneShot(cheer);
  }
  ++game->score;
  game->lastNote = played;
  musicPlayer->Stop();
  musicPlayer->Play();
  musicPlayer->SetPosition(static_cast<float>(NoteStart(played)));
  // The earlier note's timer has to go first: with a note caught 0.8 s after another, it would cut
  // the new one off after 0.2 s.
  stopping.Stop();
  stopping = Run(StopAfterOneNote());
}

Task RUN_Notes::StopAfterOneNote() {
  co_await Seconds(1);
  musicPlayer->Stop();
}

namespace {

constexpr std::string_view kObstacles[] = {"music_cone", "music_box", "music_frame"};

}  // namespace

Ref<Object> RUN_Obstacles::GetObstacle() {
  if (Random::Range(0, 100) > obstaclePercent) return {};
  const std::string_view name = kObstacles[Random::Range(0, 3)];
  Object& obstacle =
      game->vfs.Require<ObjectTemplate>(fmt::format("prefabs/{}", name))->Instantiate();
  // PutANoteAndObstacle chooses the obstacle's place by this name, and OnTriggerEnter knows it by
  // the tag.
  obstacle.name = std::string(name);
  obstacle.tag = "OBSTACLE";
  // The frame's post stands between the lanes; the others fill their lane.
  const bool post = name == "music_frame";
  BoxCollider& box = obstacle.Add<BoxCollider>(post ? Vec3(0.3f, 2.2f, 0.3f) : Vec3(0.9f, 1, 0.9f));
  box.center = {0, post ? 1.1f : 0, 0};
  box.isTrigger = true;
  return obstacle;
}

void RUN_Obstacles::HoldEveryKind(Object& parent) const {
  Object& held = parent.AddChild("ObstacleKinds");
  // The parent is switched off before it is filled, so the copies are not active in the scene.
  held.SetActive(false);
  for (const std::string_view name : kObstacles)
    game->vfs.Require<ObjectTemplate>(fmt::format("prefabs/{}", name))->Instantiate(held);
}

}  // namespace brinko::runner
