#pragma once

#include <deque>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/base/open_file.h"
#include "platform/render/gl/target.h"

namespace brinko::gl {

/// The packed bytes of a change: held, or left where the file of a stored film holds them and read
/// each time they are unpacked, which costs the frame that shows them some microseconds and the
/// app none of its memory. Those held are left in the file once a film that holds them has been
/// written, by the thread that wrote it, while frames go on reading them.
class PackedChange final {
 public:
  explicit PackedChange(std::vector<char> bytes);
  PackedChange(std::shared_ptr<const OpenFile> file, uint64_t at, size_t size)
      : file(std::move(file)), at(at), size(size) {}
  ~PackedChange();
  PackedChange(const PackedChange&) = delete;
  PackedChange& operator=(const PackedChange&) = delete;

  size_t Size() const { return size; }
  /// Puts its bytes into `into`: false, and `into` empty, where the file no longer holds them.
  bool Read(std::vector<char>& into) const;
  /// From now on, its bytes are those that `file` holds from `at` on.
  void Leave(std::shared_ptr<const OpenFile> file, uint64_t at) const;
  /// Of all changes, the bytes held rather than left in a file.
  static size_t BytesHeld();

 private:
  mutable std::mutex mutex;
  mutable std::shared_ptr<const std::vector<char>> held;
  mutable std::shared_ptr<const OpenFile> file;
  mutable uint64_t at = 0;
  size_t size = 0;
};
using Packed = std::shared_ptr<const PackedChange>;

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
  /// else through up to `mostSteps` pictures kept one after the other, as those of a film that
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
    drawnWithin.reset();
    unwritten = {};
  }
  /// Moves the picture that it holds on to the one kept after it, where just one was: for a frame
  /// drawn otherwise than any picture kept while a film went on, so that the next frame takes up
  /// the film where it has come to.
  void Follow();
  /// Puts back into `parts` of `target` the picture that `Show` put there last, where a frame has
  /// painted over it since; the target then holds another picture, as after `Lose`, which differs
  /// from that one only within `over`.
  void PutBack(const Target& target, std::span<const PixelRect> parts, PixelRect over);
  /// The picture that the view holds, as `Target::ReadPremultiplied` gives it once written out,
  /// where that is known; else none. Not while a picture filmed ahead, or one drawn over it, lies
  /// in its target, unless that one was shown or kept over a picture of a film to be stored.
  std::span<const Pixel> Holding() const {
    if (overHeld) return over.pixels;
    return shown.picture >= 0 && !overFilmed && !drawnOver ? std::span<const Pixel>(shown.pixels)
                                                           : std::span<const Pixel>();
  }
  /// Whether the picture it holds was put there by `Show`.
  bool ShowedLast() const { return showedLast; }
  /// Where the picture that `Show` or `Keep` last had differs from the one before it, if known.
  std::optional<PixelRect> LastChange() const { return lastChange; }

  /// Ahead of the frames that show them, the pictures of what the view will show later, one after
  /// the other, painted into its target between two frames: whether the next one, from `key`, was
  /// kept after the one filmed before it, or read from a stored film under `lasting`, and so need
  /// not be painted. The film then moves on to it.
  bool Filmed(const Target& target, std::string_view key, std::string_view lasting = {});
  /// Names, by `key`, the picture of the stored film that `lasting` names, where `key` names none
  /// yet, so that the frames and the film that come to it show it.
  void NameStored(const Target& target, std::string_view key, std::string_view lasting);
  /// Keeps the picture that `target` holds, just painted from `key`, after the one filmed before,
  /// or, for the first, after the one that the view holds. The view's next frame puts back the
  /// whole of its own picture.
  void Film(const Target& target, std::string_view key, std::string_view lasting = {});

  /// A film as it is kept from one run to the next: each picture under a name that holds nothing
  /// of a run's own (addresses, stamps), the first whole and each of the others as what changed
  /// from the one before it.
  struct Stored {
    /// All that the pictures depend on beyond what the view's keys hold.
    std::string identity;
    std::string renderer;
    int width = 0;
    int height = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    std::vector<std::pair<uint64_t, uint64_t>> names;
    struct Step {
      /// Indices into `names`; `from` is -1 for a picture kept whole.
      int from = -1;
      int to = 0;
      PixelRect area;
      Packed packed;
    };
    std::vector<Step> steps;
  };
  /// The pictures filmed from now on are named for a stored film too, and those of `incoming`,
  /// once it has been read, stand in for them where their names and its `identity`, size and
  /// renderer match those of this view.
  void StoresFilm(std::string identity, std::future<std::optional<Stored>> incoming);
  bool StoresFilm() const { return storesFilm; }
  /// Names no more pictures for a stored film, and lets go of what was read of one, with all that
  /// was kept since.
  void LetGoOfStored();
  void AwaitStored() const {
    if (incoming.valid()) incoming.wait();
  }
  /// Of a film to be stored, over the picture that `Show` put into `target` last: puts there the
  /// picture that `key` draws, where one was kept after it, and tells where it did; none else.
  /// The target then holds another picture, as after `PutBack`: written out before, it differs
  /// from the one shown only there.
  std::optional<PixelRect> ShowOver(const Target& target, std::string_view key,
                                    std::string_view lasting);
  /// Of a film to be stored: keeps the picture that `target` holds, just drawn from `key` over the
  /// picture that `Show` put there last, after that one.
  void KeepOver(const Target& target, std::string_view key, std::string_view lasting);

  /// The film as it was filmed since `StoresFilm`, to be stored, where any of its pictures was
  /// painted rather than read; none else. Its pictures are no longer named for a stored film.
  std::optional<Stored> TakeFilm(const Target& target);
  /// Of the film since `StoresFilm`: its pictures read from the stored one, and those painted;
  /// and of those over it.
  struct Counts {
    int read = 0;
    int painted = 0;
    int overRead = 0;
    int overPainted = 0;
  };
  Counts FilmCounts() const { return counts; }
  /// What `Stored` holds of a view drawn into `target` here, beyond its pictures.
  static Stored PlaceOf(const Target& target, std::string identity);
  /// Whether a stored film was made where `here` is, as `PlaceOf` tells, of the same identity.
  static bool SamePlace(const Stored& film, const Stored& here) {
    return film.identity == here.identity && film.renderer == here.renderer &&
           film.width == here.width && film.height == here.height &&
           film.screenWidth == here.screenWidth && film.screenHeight == here.screenHeight;
  }

  /// Of all views.
  static size_t BytesKept();

 private:
  /// Two hashes of a key, which tell pictures apart far beyond any chance of meeting two alike.
  using Name = std::pair<uint64_t, uint64_t>;
  struct Change {
    PixelRect area;
    /// Shared with a film being written.
    Packed packed;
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
  /// The pictures from `from` on to `to`, `to` the last, through the fewest changes kept or being
  /// packed, no more than `mostSteps`; none where there is no such way.
  std::optional<std::vector<int>> WayTo(int from, int to, int mostSteps) const;
  /// The one picture kept after `picture`, if just one was.
  std::optional<int> OnlyAfter(int picture) const;
  /// Where `drawn` differs from what `from` holds, when that is a picture of the same size.
  std::optional<PixelRect> ChangeFrom(const Held& from, const std::vector<Pixel>& drawn) const;
  /// Keeps the change from what `from` holds to `drawn`, within `area`, while there is room; `from`
  /// then holds `drawn` as `picture`.
  void KeepChange(Held& from, std::vector<Pixel>& drawn, int picture, int width,
                  std::optional<PixelRect> area);
  /// Puts into `filmed` the pictures that the film has moved on to since; false, and the film to
  /// lead on again from the view's picture, where one of them is no longer kept.
  bool CatchUpFilmed();
  /// The film's own copy of its last picture is let go of once the frames no longer film.
  void LetGoOfFilmWhenDone();
  /// Keeps the changes that have been packed, waiting for the first ones until no more than
  /// `mostLeft` are still being packed.
  void Settle(size_t mostLeft);
  bool IsPending(std::pair<int, int> between) const;
  size_t PendingBytes() const;
  /// Takes in the stored film once it has been read, if it fits this view, and once there is room
  /// for it.
  void TakeStored(const Target& target);
  /// Of a film that is to be stored: the film's next picture.
  void NoteFilmed(int picture, std::string_view lasting, const std::vector<Pixel>* whole,
                  int width);

  std::map<Name, int> pictures;
  int picturesNamed = 0;
  /// From one picture to another.
  std::map<std::pair<int, int>, Change> changes;
  /// Being packed, in the order they were drawn.
  std::deque<Pending> pending;
  /// What the view holds, and the last picture filmed.
  Held shown, filmed;
  /// The pictures that the film has moved on to beyond `filmed`, which are put into it only when a
  /// picture is painted after them.
  std::vector<int> filmedAhead;
  /// The view's target holds a picture filmed since it was last drawn or shown.
  bool overFilmed = false;
  /// The view's target, and what shows it, hold a picture drawn over the one that `shown` holds.
  bool drawnOver = false;
  /// Where that picture differs from the one that `shown` holds, if known.
  std::optional<PixelRect> drawnWithin;
  bool showedLast = false;
  std::optional<PixelRect> lastChange;
  /// Of what `Show` put into the view's target, the part that the target is still to be given.
  PixelRect unwritten;
  size_t bytes = 0;
  /// Pictures drawn one after the other while no more could be kept, none shown from what was.
  int drawnInARow = 0;
  int framesSinceFilmed = 0;

  /// Pictures kept whole, as changes from a picture of nothing: those that a stored film begins
  /// with, which any picture leads on to.
  std::map<int, Change> wholes;
  bool storesFilm = false;
  std::string filmIdentity;
  std::future<std::optional<Stored>> incoming;
  /// The stored film's pictures that no key has named yet, by their lasting names.
  std::map<Name, int> stored;
  /// The film's pictures in turn, with their lasting names; the first kept whole.
  std::vector<std::pair<int, Name>> filmOrder;
  std::shared_future<Packed> filmWhole;
  /// A stored film read for this view, waiting for the room that another view still holds.
  std::optional<Stored> waitingFilm;
  /// Pictures kept over those of the film, from one to the other, with their lasting names.
  std::vector<std::tuple<int, int, Name>> filmOver;
  /// A picture over one of the film, as it is shown or kept.
  Held over;
  /// Where `over` may differ from `shown`, when it is the same but there: so that showing another
  /// picture over the one shown copies only that much of it.
  std::optional<PixelRect> overDiffers;
  /// The view's target holds `over`, as `ShowOver` or `KeepOver` left it.
  bool overHeld = false;
  Counts counts;
};

}  // namespace brinko::gl
