#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/animation/animator.h"
#include "platform/scene/object.h"

namespace brinko {

class Speak;

/// Fills the main scene while the camera gives no picture: the companion waves, and invites the
/// child to the games. The invitation is said on each arrival in the scene, once nothing covers the
/// companion any more (the loader, a question, the downloads), so that a child who cannot read
/// hears it while looking at the green button.
class Welcome final : public Component {
 public:
  static Welcome& AddTo(Object& parent);

  /// Seconds from one wave to the next, and from a greeting to the wave after it, for a companion
  /// that does not blink.
  static constexpr float kWaveEvery = 9;

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;

  /// The companion alone, in its place, with nothing around it.
  static Welcome& AddCompanion(Object& parent);

  /// Where the film of its greeting is kept from one start to the next.
  static std::filesystem::path FilmFile();

  /// At each start of the app, a few frames into its intro: where no film of the greeting is
  /// stored for this build, content and screen, as at the first start after an install or an
  /// update, a companion that nothing shows greets in silence while the app opens and films its
  /// greeting, and the idle up to the wave after it, for the main scene's to show rather than paint
  /// while it rests. It ends once its film is written, or as the app opens any scene but the intro,
  /// the synchronisation and the loader, which then takes what it filmed as it comes.
  static void RehearseAsTheAppOpens();

  /// Whether the companion is on the screen with nothing over it.
  bool InView() const;
  bool HasGreeted() const { return greeted; }
  /// Frames from one wave to the next: one lap of its blink, which then meets each wave at the same
  /// point of its own rhythm, so that every wave and the idle after it look the same, and are shown
  /// again as they were painted.
  int WaveEvery() const { return waveEvery; }
  const Ref<Animator>& CompanionAnimator() const { return animator; }
  /// Whether pictures of what it will show are still to be painted ahead of the frames that show
  /// them.
  bool Filming() const { return film && film->left > 0; }

 private:
  /// When it waves, in frames: the frames ahead play the same rhythm.
  struct Rhythm {
    int untilWave = 0;
    int sinceWave = 0;
  };
  /// What the companion will show from the greeting on, painted a few pictures a frame while the
  /// greeting plays, so that the frames after it show them rather than paint them.
  struct Film {
    Animator::Standing standing;
    Rhythm rhythm;
    /// The frame whose picture it paints next.
    int64_t frame = 0;
    int left = 0;
    /// Of the view's picture when the film last moved on: it moves on only in frames that are
    /// drawn.
    uint64_t stamp = 0;
    /// The frame in which it last moved on, and how many went by from the time before to then: as
    /// many as are likely to go by before the next frame is drawn.
    int64_t movedOnIn = 0;
    int64_t framesApart = 1;
    /// Of the frames drawn, as the film last moved on, where it films for a view that nothing
    /// shows.
    uint64_t drawn = 0;
  };
  /// The frame of a film's next picture, while it is not yet known.
  static constexpr int64_t kNotYet = int64_t{1} << 60;

  /// A wave and the idle up to the next, and that wave's start, which leaves the idle elsewhere.
  static constexpr int kIntoTheNext = 18;
  /// In view for a moment before it greets: a window that closes and the next that opens leave a
  /// frame or two.
  static constexpr float kSettle = 0.6f;

  /// What the film depends on beyond what its pictures show.
  std::string FilmIdentity() const;
  void ReadFilm();
  void Greet();
  /// The rhythm's part of a greeting, and the film's start.
  void BeginGreeting();
  /// Of the companion that nothing shows, once a frame has been drawn: whether it films, which it
  /// does where no film that fits is stored; else it is gone.
  bool Rehearse();
  /// Writes what it filmed and is gone.
  void EndRehearsal();
  /// Of the companion that nothing shows, at the end of a frame that was not drawn: paints its view
  /// as the frame would have where its mouth is shown over the film, so that the film holds the
  /// mouth of each frame that it speaks in, all of which the main scene's may draw.
  void PaintUndrawn();
  friend class WelcomeRehearsal;
  /// Moves the rhythm on by a frame, and waves when it is time.
  void Beat(Rhythm& beats);
  void Wave(Rhythm& beats);
  void FilmAhead();

  Ref<Animator> animator;
  Ref<Speak> speak;
  Ref<Object> view;
  Rhythm rhythm;
  int waveEvery = RoundToInt(kWaveEvery * 60);
  std::optional<Film> film;
  /// The film starts from the frame of the greeting, once it has played.
  bool filmsFromHere = false;
  /// The film stored by the last run has been asked for: only once the companion is in view, as
  /// it is not while the camera shows its picture.
  bool filmRead = false;
  /// Frames until the film, once painted, is written to be read by the next run.
  int writesFilmIn = 0;
  /// How long the companion has been in view without a break.
  float inView = 0;
  bool greeted = false;
  /// It films as the app opens, for the main scene's companion.
  bool rehearses = false;
  uint64_t drawnAtStart = 0;
};

}  // namespace brinko
