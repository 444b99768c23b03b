#pragma once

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
/// view of 504 by 540 pixels, most of a lap of 4.8 s.
class KeptPictures final {
 public:
  static constexpr size_t kMostBytes = size_t{12} << 20;

  KeptPictures() = default;
  ~KeptPictures();
  KeptPictures(const KeptPictures&) = delete;
  KeptPictures& operator=(const KeptPictures&) = delete;

  /// Puts into `target` the picture that `key` draws, from what was kept after the one it holds;
  /// false, and nothing done, when none was.
  bool Show(const Target& target, std::string_view key);
  /// Keeps the picture that `target` holds, just drawn from `key`, after the one it held before.
  void Keep(const Target& target, std::string_view key);
  /// What the view holds is no longer known: it was drawn over, or lost.
  void Lose() { shown = -1; }
  /// The picture that the view holds, as `Target::ReadPremultiplied` gives it, where that is
  /// known; else none.
  std::span<const Pixel> Holding() const { return shown >= 0 ? held : std::span<const Pixel>(); }
  /// Whether the picture it holds was put there by `Show`.
  bool ShowedLast() const { return showedLast; }
  /// Where the picture that `Show` or `Keep` last had differs from the one before it, if known.
  std::optional<PixelRect> LastChange() const { return lastChange; }

  /// Of all views.
  static size_t BytesKept();

 private:
  /// Two hashes of a key, which tell pictures apart far beyond any chance of meeting two alike.
  using Name = std::pair<uint64_t, uint64_t>;
  struct Change {
    PixelRect area;
    std::vector<char> packed;
  };

  void Forget();

  std::map<Name, int> pictures;
  /// From one picture to another.
  std::map<std::pair<int, int>, Change> changes;
  /// What the view holds, when `shown` tells which picture it is.
  std::vector<Pixel> held;
  int shown = -1;
  bool showedLast = false;
  std::optional<PixelRect> lastChange;
  size_t bytes = 0;
  /// Pictures drawn one after the other while no more could be kept, none shown from what was.
  int drawnInARow = 0;
};

}  // namespace brinko::gl
