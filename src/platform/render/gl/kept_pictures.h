#pragma once

#include <deque>
#include <future>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/render/gl/target.h"

namespace brinko::gl {

/// The pictures that a view drew, for a view that comes back to them, as one of a figure with a
/// looping idle does: each is kept as what changed from the picture drawn before it, packed, so
/// that showing it again costs putting those changes into what the view holds, not drawing it. The
/// views together keep no more than `kMostBytes`: at 50 to 60 kB a picture of a figure filling a
/// view of 373 by 400 pixels, a whole round of its wave and its idle up to the next wave, 7.3 s
/// later (some 25 MB), and a little more.
class KeptPictures final {
 public:
  static constexpr size_t kMostBytes = size_t{28} << 20;

  KeptPictures() = default;
  ~KeptPictures();
  KeptPictures(const KeptPictures&) = delete;
  KeptPictures& operator=(const KeptPictures&) = delete;

  /// Puts into `target` the picture that `key` draws, from what was kept after the one it holds, or
  /// else through up to `mostSteps` pictures that each lead on to just one, as those of a film that
  /// frames went by undrawn; false, and nothing done, when none was. The target is given it by
  /// `WriteOut`, before GL draws into it or reads it: while the processor paints the screen from
  /// `Holding`, GL needs none of it.
  bool Show(const Target& target, std::string_view key, int mostSteps = 1);
  /// Gives `target` what `Show` put into it since it was last written.
  void WriteOut(const Target& target);
  /// Keeps the picture that `target` holds, just drawn from `key`, after the one it held before.
  void Keep(const Target& target, std::string_view key);
  /// The view's target no longer holds the picture shown or kept last: it was drawn over with one
  /// that is not kept. That picture still leads on to those kept after it.
  void Lose() {
    drawnOver = true;
    unwritten = {};
  }
  /// Moves the picture that it holds on to the one kept after it, where just one was: for a frame
  /// drawn otherwise than any picture kept while a film went on, so that the next frame takes up
  /// the film where it has come to.
  void Follow();
  /// Puts back into `parts` of `target` the picture that `Show` put there last, where a frame has
  /// painted over it since; the target then holds another picture, as after `Lose`.
  void PutBack(const Target& target, std::span<const PixelRect> parts);
  /// The picture that the view holds, as `Target::ReadPremultiplied` gives it once written out,
  /// where that is known; else none. Not while a picture filmed ahead, or one drawn over it, lies
  /// in its target.
  std::span<const Pixel> Holding() const {
    return shown.picture >= 0 && !overFilmed && !drawnOver ? std::span<const Pixel>(shown.pixels)
                                                           : std::span<const Pixel>();
  }
  /// Whether the picture it holds was put there by `Show`.
  bool ShowedLast() const { return showedLast; }
  /// Where the picture that `Show` or `Keep` last had differs from the one before it, if known.
  std::optional<PixelRect> LastChange() const { return lastChange; }

  /// Ahead of the frames that show them, the pictures of what the view will show later, one after
  /// the other, painted into its target between two frames: whether the next one, from `key`, was
  /// kept after the one filmed before it, and so need not be painted. The film then moves on to it.
  bool Filmed(std::string_view key);
  /// Keeps the picture that `target` holds, just painted from `key`, after the one filmed before,
  /// or, for the first, after the one that the view holds. The view's next frame puts back the
  /// whole of its own picture.
  void Film(const Target& target, std::string_view key);

  /// Of all views.
  static size_t BytesKept();

 private:
  /// Two hashes of a key, which tell pictures apart far beyond any chance of meeting two alike.
  using Name = std::pair<uint64_t, uint64_t>;
  struct Change {
    PixelRect area;
    std::vector<char> packed;
  };
  struct Pending {
    std::pair<int, int> between;
    PixelRect area;
    std::future<std::vector<char>> packed;
  };
  /// A picture that is known pixel for pixel, as a point from which kept changes lead on.
  struct Held {
    std::vector<Pixel> pixels;
    int width = 0;
    /// -1 when `pixels` are not those of a kept picture.
    int picture = -1;
  };

  void Forget();
  int PictureOf(std::string_view key);
  /// Moves `from` on to `picture` through the change kept between them, and tells where that
  /// changed it; none when no change was kept.
  std::optional<PixelRect> MoveOn(Held& from, int picture);
  /// The one picture kept after `picture`, if just one was.
  std::optional<int> OnlyAfter(int picture) const;
  /// Where `drawn` differs from what `from` holds, when that is a picture of the same size.
  std::optional<PixelRect> ChangeFrom(const Held& from, const std::vector<Pixel>& drawn) const;
  /// Keeps the change from what `from` holds to `drawn`, within `area`, while there is room; `from`
  /// then holds `drawn` as `picture`.
  void KeepChange(Held& from, std::vector<Pixel>& drawn, int picture, int width,
                  std::optional<PixelRect> area);
  /// The film's own copy of its last picture is let go of once the frames no longer film.
  void LetGoOfFilmWhenDone();
  /// Keeps the changes that have been packed, waiting for the first ones until no more than
  /// `mostLeft` are still being packed.
  void Settle(size_t mostLeft);
  bool IsPending(std::pair<int, int> between) const;
  size_t PendingBytes() const;

  std::map<Name, int> pictures;
  /// From one picture to another.
  std::map<std::pair<int, int>, Change> changes;
  /// Being packed, in the order they were drawn.
  std::deque<Pending> pending;
  /// What the view holds, and the last picture filmed.
  Held shown, filmed;
  /// The view's target holds a picture filmed since it was last drawn or shown.
  bool overFilmed = false;
  /// The view's target, and what shows it, hold a picture drawn over the one that `shown` holds.
  bool drawnOver = false;
  bool showedLast = false;
  std::optional<PixelRect> lastChange;
  /// Of what `Show` put into the view's target, the part that the target is still to be given.
  PixelRect unwritten;
  size_t bytes = 0;
  /// Pictures drawn one after the other while no more could be kept, none shown from what was.
  int drawnInARow = 0;
  int framesSinceFilmed = 0;
};

}  // namespace brinko::gl
