#include "screens/main/welcome.h"

#include <algorithm>
#include <system_error>

#include "behaviours/i18n_text.h"
#include "core/app_version.h"
#include "core/brinko_info.h"
#include "core/language.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animator.h"
#include "platform/assets/resources.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/model/model.h"
#include "platform/render/frame.h"
#include "platform/render/kept_film.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/easing.h"
#include "platform/scene/object_template.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/scene/tween.h"
#include "platform/scene/world.h"
#include "platform/storage/data_folder.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/queries.h"
#include "shell/companion_lines.h"
#include "shell/companion_view.h"
#include "shell/main_scene_link.h"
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
    Image& picture = AddPicture(parent, "Toy", Picture(fmt::format("UI/Main/toy_{}", toy.picture)),
                                {.w = 24, .h = 24, .dx = toy.at.x, .dy = toy.at.y});
    // Its bob moves it a fraction of a pixel a frame: painted again only as it comes a pixel on.
    picture.onWholePixels = true;
    Object& object = *picture.object;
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

/// Pictures of a view are kept only where the processor paints from them: GL alone keeps none, and
/// a film painted ahead there would be drawn for nothing. Who paints is asked only once a frame has
/// been drawn, which has chosen it: before that, nothing is painted ahead anyway.
bool FilmsAreKept() {
  return Frame::DrawnCount() == 0 || Frame::Painting().painter != Frame::Painter::GlAlone;
}

}  // namespace

/// The greeting as it is spoken in this run, in the language of the app: the synthesiser says a
/// line a little otherwise each time that it makes it, and the mouth that the film shows over its
/// pictures moves with the one that was filmed.
class GreetingLine final : public Service {
 public:
  static GreetingLine& Of() { return World::Get<GreetingLine>(); }
  const Asset<AudioClip>& Clip() {
    if (!clip || language != Language::Code()) {
      language = Language::Code();
      clip = LoadSpokenLine("Companion/ui_main_welcome");
    }
    return clip;
  }

 private:
  std::string language;
  Asset<AudioClip> clip;
};

/// Makes the companion that films as the app opens, a few frames into the intro, so that the
/// intro's first frames show as soon as they can; and ends it as the main scene, or any other but
/// those of the opening, comes.
class WelcomeRehearsal final : public Service {
 public:
  void Due() {
    if (!begun) framesLeft = kFramesIn;
  }
  void EndFrame() override {
    // The companion that films paints its view itself in a frame that the busy opening left
    // undrawn.
    const uint64_t drawnBefore = std::exchange(drawn, Frame::DrawnCount());
    if (drawn == drawnBefore && welcome) welcome->PaintUndrawn();
    if (framesLeft <= 0) return;
    // Once it can speak at once, as the main scene's companion will.
    if (--framesLeft == 0) {
      const Asset<AudioClip>& greeting = GreetingLine::Of().Clip();
      if (greeting && !greeting->Ready()) ++framesLeft;
    }
    if (framesLeft > 0) return;
    begun = true;
    if (!FilmsAreKept()) return;
    welcome = Begin();
  }
  void End() {
    framesLeft = 0;
    begun = true;
    if (welcome) std::exchange(welcome, nullptr)->EndRehearsal();
  }

 private:
  static constexpr int kFramesIn = 3;

  static Ref<Welcome> Begin() {
    Object& canvas = *Canvas::CreateOverlay("Welcome Rehearsal").object;
    canvas.KeepAcrossScenes();
    // As the main scene places it, where nothing shows it or is touched through it.
    Object& page = AddBox(canvas, "Interface");
    CanvasGroup& unseen = page.Add<CanvasGroup>();
    unseen.SetShown(false);
    unseen.alpha = 0;
    if (const Asset<ObjectTemplate> lights = Templates::Find(MainTemplates::kCameraLights))
      lights->BuildInto(canvas);
    Welcome& welcome = Welcome::AddCompanion(page);
    welcome.rehearses = true;
    // It greets as the main scene's does, in silence.
    AudioSource& voice = welcome.object->Add<AudioSource>();
    voice.playOnWake = false;
    voice.mute = true;
    welcome.speak->audioToSpeak = voice;
    View3D& view = *welcome.view->Get<View3D>();
    view.drawsUnseen = true;
    view.Stage().KeepAcrossScenes();
    return welcome;
  }

  Ref<Welcome> welcome;
  uint64_t drawn = 0;
  int framesLeft = 0;
  bool begun = false;
};

void Welcome::RehearseAsTheAppOpens() {
  [[maybe_unused]] static const bool connected = [] {
    Scenes::Loaded().Connect([](const std::string& scene) {
      if (scene == "Intro") World::Get<WelcomeRehearsal>().Due();
    });
    Scenes::Ending().Connect([](const std::string& next) {
      if (next == "Intro" || next == "Synchronization" || next == "Loader") return;
      if (WelcomeRehearsal* rehearsal = World::Find<WelcomeRehearsal>()) rehearsal->End();
    });
    return true;
  }();
}

std::filesystem::path Welcome::FilmFile() {
  return DataFolder::Path() / "Cache" / "companion.film";
}

Welcome& Welcome::AddTo(Object& parent) {
  Welcome& welcome = AddCompanion(parent);
  Object& box = *welcome.object;
  AddToys(box);
  box.Child(0).SetAsLastSibling();

  AddPanel(box, "Tail", {.y = 1, .w = 14, .h = 14, .dy = 7}, {.radius = 2})
      .object->SetLocalEuler({0, 0, 45});
  Image& bubble = AddPanel(box, "Bubble", {.y = 1, .w = 144, .h = 44, .dy = 27},
                           {.radius = 18, .shadow = false});
  AddLabel(*bubble.object, "Text", "", {.w = -16, .h = -8},
           {.size = 12, .font = Typeface::PrintBold})
      .object->Add<I18nText>("ui_main_welcome");
  return welcome;
}

Welcome& Welcome::AddCompanion(Object& parent) {
  Object& box = AddBox(parent, "Welcome", {.y = 0.45f, .w = 180, .h = 150});
  Welcome& welcome = box.Add<Welcome>();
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
  if (!rehearses) return;
  // It stands as it is made until a frame has been drawn, which has made GL's context.
  animator->SetEnabled(false);
  drawnAtStart = Frame::DrawnCount();
}

bool Welcome::Rehearse() {
  if (Frame::DrawnCount() == drawnAtStart) return false;
  const Asset<Texture>& target = view->Get<View3D>()->GetCamera().target;
  if (!target || !speak || !FilmsAreKept() || KeptFilm::Fits(*target, FilmFile(), FilmIdentity())) {
    rehearses = false;
    object->Root().Destroy();
    return false;
  }
  filmRead = true;
  ReadFilm();
  // It stands as the main scene's companion will as it greets, once it has settled in view: after
  // as many frames of its idle, its rhythm and its mouth, which it plays now.
  while (inView + Time::kFrame < kSettle) {
    Beat(rhythm);
    inView += Time::kFrame;
    animator->Rehearse(Time::kFrame * animator->speed);
    speak->LateUpdate();
  }
  // Its film begins from there, with the frame that greets, and it greets only once the film is
  // well ahead of what it says, so that each frame that it speaks in is one of the film with the
  // mouth painted over it, as in the main scene, however few frames the busy opening draws: those
  // are kept with the film too. Until then it stands still, and paints nothing but the film.
  film = Film{.standing = animator->Stand(),
              .rhythm = rhythm,
              .frame = kNotYet,
              .left = waveEvery + kIntoTheNext + 1,
              .drawn = Frame::DrawnCount()};
  BrinkoInfo::Instance().paintingAsTheAppOpens = true;
  return true;
}

void Welcome::EndRehearsal() {
  if (!rehearses) return;
  rehearses = false;
  BrinkoInfo::Instance().paintingAsTheAppOpens = false;
  if (const Asset<Texture>& target = view->Get<View3D>()->GetCamera().target) {
    const KeptFilm::Counts counts = KeptFilm::CountsOf(*target);
    LogInfo("The companion's film, as the app opened: {} pictures painted", counts.painted);
    KeptFilm::Write(*target, FilmFile());
  }
  object->Root().Destroy();
}

void Welcome::PaintUndrawn() {
  if (!rehearses || !greeted || !view) return;
  Camera& camera = view->Get<View3D>()->GetCamera();
  if (camera.shownApart && camera.target && camera.IsEnabled()) camera.Render();
}

void Welcome::OnDisable() {
  // Hidden before it greets, as under the camera's picture: what was read waits for no film.
  if (!filmRead || greeted || !view) return;
  filmRead = false;
  if (const Asset<Texture>& target = view->Get<View3D>()->GetCamera().target)
    KeptFilm::LetGo(*target);
}

std::string Welcome::FilmIdentity() const {
  std::error_code error;
  return fmt::format("{} {} {} wave {} film {} mouth {}", kAppVersion,
                     FileIdentity(std::filesystem::read_symlink("/proc/self/exe", error)),
                     FileIdentity(Resources::ContentFolder() / "resources.zip"), waveEvery,
                     waveEvery + kIntoTheNext, speak->RestingWeight());
}

void Welcome::ReadFilm() {
  // The film of its greeting is the same in every run of this build and content: the one that the
  // last run painted, or the one painted as the app opened, is read while the companion settles
  // into view, ahead of the greeting.
  const Camera& camera = view->Get<View3D>()->GetCamera();
  if (!camera.target || !speak || !FilmsAreKept()) return;
  KeptFilm::Read(*camera.target, FilmFile(), FilmIdentity());
}

void Welcome::Update() {
  if (!animator) return;
  if (rehearses && !film && !Rehearse()) return;
  if (rehearses && !greeted) {
    constexpr int kAheadOfTheVoice = 60;
    const int filmed = waveEvery + kIntoTheNext + 1 - film->left;
    if (film->left > 0 && filmed < kAheadOfTheVoice) {
      // Its picture as it stands is kept, as the one that the film leads on from.
      KeepCompanionPictures(view->Get<View3D>()->GetCamera(), *animator, *speak);
      return;
    }
    animator->SetEnabled(true);
    film->frame = Time::Frame() + filmed;
  }
  Beat(rhythm);
  // Its idle loops, so the pictures of one lap come back in every other, as do those of each wave.
  if (view && speak) KeepCompanionPictures(view->Get<View3D>()->GetCamera(), *animator, *speak);
  if (greeted) return;
  // The companion that nothing shows settles as the main scene's does where nothing covers it, so
  // that both greet after as many frames of their idle, and paint the same pictures.
  inView = rehearses || InView() ? inView + Time::Delta() : 0;
  if (inView > 0 && !filmRead) {
    filmRead = true;
    ReadFilm();
  }
  if (inView < kSettle) return;
  Greet();
  // The film painted as the app opens begins with the frame that greets, which is shown over that
  // picture, as those after: here as there.
  KeepCompanionPictures(view->Get<View3D>()->GetCamera(), *animator, *speak);
}

void Welcome::LateUpdate() {
  if (!animator || !view) return;
  if (std::exchange(filmsFromHere, false) && !film && FilmsAreKept()) {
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
  if (writesFilmIn <= 0) return;
  // What it films over the pictures as it speaks is in the film too.
  if (rehearses && speak->IsSpeaking()) return;
  if (--writesFilmIn > 0) return;
  const Asset<Texture>& target = view->Get<View3D>()->GetCamera().target;
  if (!target) return;
  if (rehearses) {
    EndRehearsal();
    return;
  }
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
  if (!camera.target) return;
  // As the app opens, its frames draw nothing of a view that nothing shows.
  if (rehearses ? Frame::DrawnCount() == film->drawn : camera.target->Stamp() == film->stamp)
    return;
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
  film->drawn = Frame::DrawnCount();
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
  BeginGreeting();
  speak->PlayVoiceSeq(GreetingLine::Of().Clip());
}

void Welcome::BeginGreeting() {
  greeted = true;
  // With the wave that has just begun, if one has; the next comes a whole rhythm later.
  constexpr int kJustWaved = 15;
  if (rhythm.sinceWave >= kJustWaved) Wave(rhythm);
  rhythm.untilWave = waveEvery - rhythm.sinceWave;
  filmsFromHere = true;
}

}  // namespace brinko
