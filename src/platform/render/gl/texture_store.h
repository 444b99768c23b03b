#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "platform/render/gl/kept_pictures.h"
#include "platform/render/gl/target.h"

namespace brinko::gl {

/// Blending needs premultiplied texels, or filtering darkens the edges of shapes. An opaque surface
/// needs straight ones, which keep their colour where alpha is zero.
enum class Alpha { Premultiplied, Straight };

/// A texture's copy on the GPU, brought up to date when it is bound.
class TextureStore final {
 public:
  static void Bind(const Texture& texture, int unit, Alpha alpha, bool forceRepeat = false);
  /// Brings the copy of that alpha up to date now, as binding it would, and leaves the binding of
  /// the active unit as it was. Does nothing for a render texture.
  static void Prepare(const Texture& texture, Alpha alpha);
  /// Of a render texture.
  static const Target& TargetOf(const Texture& texture);
  /// Forgets what the render texture holds, and all that was kept of it, but keeps its target.
  static void ForgetContent(const Texture& texture);
  /// The same, once it holds all that its kept pictures put into it: for GL to read.
  static const Target& WrittenTargetOf(const Texture& texture);
  /// Of a render texture: the `ViewKey` of the picture that it holds, empty when not known.
  static const std::string& Holds(const Texture& texture);
  /// Tells that a camera drew into a render texture: all of it, from `key`, or (with none) only
  /// some of it, or over what was there. It then takes a new stamp.
  static void Drawn(const Texture& texture, std::string key = {});
  /// Of a render texture, just drawn: since it had the stamp `before`, it changed only within
  /// `part`.
  static void ChangedWithin(const Texture& texture, uint64_t before, PixelRect part);
  /// Where a render texture changed since it had the stamp `before`, if that is known: when it was
  /// told so at its last drawing, and that drawing was the only one since.
  static std::optional<PixelRect> ChangedSince(const Texture& texture, uint64_t before);
  /// Of a render texture: the pictures it keeps, made when `make` is set; otherwise null until
  /// then.
  static KeptPictures* KeptOf(const Texture& texture, bool make);
  /// Whether the copy of that alpha holds the picture as it is now, with its levels if it has any.
  static bool UpToDate(const Texture& texture, Alpha alpha);
  /// Of a mipmapped picture: its `level` below the first, premultiplied, as GL is given it.
  static std::vector<Pixel> LevelOf(const Texture& texture, int level);
  /// The copy that a picture of those pixels is blended with, as GL is given it: premultiplied, and
  /// followed by each level below the first with `levels`. Tells whether every pixel is opaque.
  /// Needs no context, for a worker that makes it ahead of sending.
  static std::vector<std::vector<Pixel>> Blended(std::span<const Pixel> pixels, int width,
                                                 int height, bool levels, bool* opaque);
  /// Tells apart what the texture's copy held at each upload, across all textures, once it was
  /// bound with that alpha; zero for a render texture, whose content the GPU changes.
  static uint64_t Content(const Texture& texture, Alpha alpha);
  /// Whether the picture was seen to change, asked in each frame, in one of the last `frames`
  /// frames before `frame`; not where it was first asked.
  static bool ChangesOften(const Texture& texture, uint64_t frame, int frames);

 private:
  struct Copy {
    Handle handle;
    PixelRect stale;
    bool hasMipmaps = false;
    uint64_t content = 0;
    /// Of a premultiplied copy: it holds the whole picture, and no pixel of it is see-through.
    bool opaque = false;
    /// Its levels were all made at once, and so many: they keep their size, and are written over.
    int fixedLevels = 0;
  };

  static TextureStore& Of(const Texture& texture);
  /// The copy to bind for that alpha, told of the texture's changes since it was last bound.
  static Copy& Current(const Texture& texture, Alpha alpha);
  static void Refresh(const Texture& texture, Copy& copy, Alpha alpha);
  /// Gives a new blended copy what a worker made of it, if it did: false where it did not.
  static bool SendBlendedAhead(const Texture& texture, Copy& copy);

  std::array<Copy, 2> copies;
  std::optional<Target> target;
  std::string held;
  std::unique_ptr<KeptPictures> kept;
  struct Change {
    uint64_t before = 0;
    uint64_t after = 0;
    PixelRect part;
  };
  Change change;
  /// The stamp that `ChangesOften` last saw, and the frame in which it saw it change.
  uint64_t stampSeen = 0;
  std::optional<uint64_t> changedIn;
};

}  // namespace brinko::gl
