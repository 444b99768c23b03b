#include "screens/main/welcome.h"

#include <algorithm>
#include <system_error>

#include "behaviours/i18n_text.h"
#include "core/app_version.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animator.h"
#include "platform/assets/resources.h"
#include "platform/base/log.h"
#include "platform/model/model.h"
#include "platform/render/kept_film.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/time.h"
#include "platform/scene/tween.h"
#include "platform/storage/data_folder.h"
#include "platform/ui/queries.h"
#include "shell/companion_lines.h"
#include "shell/companion_view.h"
#include "shell/speak.h"
#include "theme/theme.h"

namespace brinko {
namespace {

using namespace theme;

struct Toy {
  std::string_view picture;
  Vec2 at;
  float tilt;
};

constexpr Toy kToys[] = {{"letter", {-68, 38}, 12},
                         {"number", {68, 44}, -10},
                         {"music", {-72, -8}, -8},
                         {"puzzle", {72, -2}, 10}};

void AddToys(Object& parent) {
  float seconds = 1.6f;
  for (const Toy& toy : kToys) {
    Object& object = *AddPicture(parent, "Toy", Picture(fmt::format("UI/Main/toy_{}", toy.picture)),
                                 {.w = 24, .h = 24, .dx = toy.at.x, .dy = toy.at.y})
                          .object;
    object.SetLocalEuler({0, 0, toy.tilt});
    Tween::MoveAnchored(object, Units(toy.at + Vec2(0, 5)), seconds += 0.23f)
        .Easing(Ease::InOutSine)
        .PingPong();
  }
}

/// Of a file that the film depends on: another build or another content has another.
std::string FileIdentity(const std::filesystem::path& file) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(file, error);
  const auto time = std::filesystem::last_write_time(file, error);
  return error ? std::string("-") : fmt::format("{}:{}", size, time.time_since_epoch().count());
}

}  // namespace

std::filesystem::path Welcome::FilmFile() {
  return DataFolder::Path() / "Cache" / "companion.film";
}

Welcome& Welcome::AddTo(Object& parent) {
  Object& box = AddBox(parent, "Welcome", {.y = 0.45f, .w = 180, .h = 150});
  Welcome& welcome = box.Add<Welcome>();
  AddToys(box);

  View3D& view = AddView3D(box, "Companion", {.w = 140, .h = 150});
  Object& companion =
      Resources::Load<Model>("Prefabs/Companions/companion")->Instantiate(&view.Stage());
  companion.SetLocalEuler({0, 180, 0});
  welcome.animator = companion.Get<Animator>();
  welcome.speak = box.Add<Speak>();
  welcome.speak->rendererCompanion = companion.FindDeep("mouth")->Get<MeshRenderer>();
  view.object->Get<Image>()->takesTouches = true;
  view.object->Add<Button>().onClick.Bind(welcome, &Welcome::Greet);
  welcome.view = view.object;

  AddPanel(box, "Tail", {.y = 1, .w = 14, .h = 14, .dy = 7}, {.radius = 2})
      .object->SetLocalEuler({0, 0, 45});
  Image& bubble = AddPanel(box, "Bubble", {.y = 1, .w = 144, .h = 44, .dy = 27},
                           {.radius = 18, .shadow = false});
  AddLabel(*bubble.object, "Text", "", {.w = -16, .h = -8},
           {.size = 12, .font = Typeface::PrintBold})
      .object->Add<I18nText>("ui_main_welcome");
  return welcome;
}

void Welcome::Start() {
  object->GetInChildren<View3D>()->FrameStage(0.85f);
  if (animator) {
    for (const Asset<AnimationClip>& clip : animator->Clips()) {
      if (clip && clip->name == "blink" && clip->loop)
        waveEvery = RoundToInt(clip->length * Time::kFramesPerSecond);
    }
  }
  constexpr float kFirstWave = 0.6f;
  rhythm = {.untilWave = RoundToInt(kFirstWave * Time::kFramesPerSecond), .sinceWave = waveEvery};
}

void Welcome::OnDisable() {
  // Hidden before it greets, as under the camera's picture: what was read waits for no film.
  if (!filmRead || greeted || !view) return;
  filmRead = false;
  if (const Asset<Texture>& target = view->Get<View3D>()->GetCamera().target)
    KeptFilm::LetGo(*target);
}

void Welcome::ReadFilm() {
  // The film of its greeting is the same in every run of this build and content: the one that the
  // last run painted is read while the companion settles into view, ahead of the greeting.
  const Camera& camera = view->Get<View3D>()->GetCamera();
  if (!camera.target || !speak) return;
  std::error_code error;
  const std::string identity =
      fmt::format("{} {} {} wave {} film {} mouth {}", kAppVersion,
                  FileIdentity(std::filesystem::read_symlink("/proc/self/exe", error)),
                  FileIdentity(Resources::ContentFolder() / "resources.zip"), waveEvery,
                  waveEvery + kIntoTheNext, speak->RestingWeight());
  KeptFilm::Read(*camera.target, FilmFile(), identity);
}

void Welcome::Update() {
  if (!animator) return;
  Beat(rhythm);
  // Its idle loops, so the pictures of one lap come back in every other, as do those of each wave.
  if (view && speak) KeepCompanionPictures(view->Get<View3D>()->GetCamera(), *animator, *speak);
  // In view for a moment first: a window that closes and the next that opens leave a frame or two.
  constexpr float kSettle = 0.6f;
  if (greeted) return;
  inView = InView() ? inView + Time::Delta() : 0;
  if (inView > 0 && !filmRead) {
    filmRead = true;
    ReadFilm();
  }
  if (inView >= kSettle) Greet();
}

void Welcome::LateUpdate() {
  if (!animator || !view) return;
  if (std::exchange(filmsFromHere, false) && !film) {
    film = Film{.standing = animator->Stand(),
                .rhythm = rhythm,
                .frame = Time::Frame() + 1,
                .left = waveEvery + kIntoTheNext};
    film->stamp = view->Get<View3D>()->GetCamera().target->Stamp();
    return;
  }
  if (Filming()) {
    FilmAhead();
    // Once the last pictures have been packed.
    constexpr int kWritesAfter = 30;
    if (!Filming()) writesFilmIn = kWritesAfter;
    return;
  }
  if (writesFilmIn <= 0 || --writesFilmIn > 0) return;
  const Asset<Texture>& target = view->Get<View3D>()->GetCamera().target;
  if (!target) return;
  const KeptFilm::Counts counts = KeptFilm::CountsOf(*target);
  LogInfo("The companion's film: {} pictures read, {} painted; {} read over them, {} painted",
          counts.read, counts.painted, counts.overRead, counts.overPainted);
  KeptFilm::Write(*target, FilmFile());
}

void Welcome::Beat(Rhythm& beats) {
  ++beats.sinceWave;
  if (--beats.untilWave <= 0) Wave(beats);
}

void Welcome::Wave(Rhythm& beats) {
  animator->SetTrigger("hello");
  beats = {.untilWave = waveEvery, .sinceWave = 0};
}

void Welcome::FilmAhead() {
  Camera& camera = view->Get<View3D>()->GetCamera();
  // Only while frames are drawn, which change the view's picture.
  if (!camera.target || camera.target->Stamp() == film->stamp) return;
  // Two pictures a frame: the wave and the idle are there before the greeting has been said.
  constexpr int kPicturesAFrame = 2;
  // While it speaks, a frame shows the picture filmed of its pose with only the mouth painted
  // again, and paints the whole view where the film has not come to its pose: on a busy machine,
  // whose frames go by two or three at a time, the film paints up to two pictures more where it
  // would not reach the next frame drawn, so that the frame shows what it painted rather than
  // paint it too, and a film that fell behind catches up.
  constexpr int kMostPicturesAFrame = 4;
  if (film->movedOnIn > 0)
    film->framesApart = std::max<int64_t>(Time::Frame() - film->movedOnIn, 1);
  film->movedOnIn = Time::Frame();
  const int64_t nextDrawn = Time::Frame() + film->framesApart - 1;
  const Animator::Standing live = animator->Stand();
  const Ref<MeshRenderer> mouth = speak->rendererCompanion;
  const float liveMouth = mouth ? mouth->blendShapeWeight : 0;
  const bool keeps = std::exchange(camera.keepsPictures, true);
  camera.filmsAhead = true;
  animator->StandAt(film->standing);
  const auto step = [&] {
    Beat(film->rhythm);
    animator->Rehearse(Time::kFrame * animator->speed);
    // As the mouth will be once the greeting has been said.
    if (mouth) mouth->blendShapeWeight = speak->RestingWeight();
    camera.Render();
    ++film->frame;
    --film->left;
  };
  // Where the frames have caught up with it, as they do on a busy machine, those that went by in
  // silence kept their pictures as they were drawn, and it moves on through them without painting.
  while (!speak->IsSpeaking() && film->left > 0 && film->frame <= Time::Frame())
    step();
  for (int picture = 0; film->left > 0 && (picture < kPicturesAFrame ||
                                           (picture < kMostPicturesAFrame && speak->IsSpeaking() &&
                                            film->frame <= nextDrawn));
       ++picture)
    step();
  film->standing = animator->Stand();
  animator->StandAt(live);
  if (mouth) mouth->blendShapeWeight = liveMouth;
  camera.filmsAhead = false;
  camera.keepsPictures = keeps;
  film->stamp = camera.target->Stamp();
}

bool Welcome::InView() const {
  if (!view) return false;
  const std::optional<Rect> seen = Ui::VisibleRect(*view);
  if (!seen) return false;
  Ref<Object> top = Ui::Raycast(seen->Center());
  while (top && top != object)
    top = top->Parent();
  return static_cast<bool>(top);
}

void Welcome::Greet() {
  greeted = true;
  // With the wave that has just begun, if one has; the next comes a whole rhythm later.
  constexpr int kJustWaved = 15;
  if (rhythm.sinceWave >= kJustWaved) Wave(rhythm);
  rhythm.untilWave = waveEvery - rhythm.sinceWave;
  speak->PlayVoiceSeq(LoadSpokenLine("Companion/ui_main_welcome"));
  filmsFromHere = true;
}

}  // namespace brinko
