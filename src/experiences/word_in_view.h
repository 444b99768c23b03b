#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/scene/object.h"

namespace brinko {

class Camera;

/// On a word's "Text" node, which stands above the target's character. When the target is so
/// close that the word and its initial would pass the top or the sides of the screen, or run under
/// the buttons and bars that lie over the picture, it shrinks them, at their place, until they fit,
/// and lets them grow back as the target moves away. Where they would be too small to read above
/// the character clear of all of it, they stand in front of the scene, below it, at a legible size;
/// only where neither place is clear do they cover a part of it, leaving its face clear, above it
/// or in front of the scene. They are drawn over everything.
class WordInView final : public Component {
  static constexpr float kFar = 1e9f;

 public:
  /// The highest part of the screen, from 0 at the bottom to 1 at the top, that the word may take;
  /// above it lie the screen's buttons.
  static constexpr float kTop = 0.84f;
  /// The lowest, in front of the scene; below it lie the buttons at the bottom.
  static constexpr float kBottom = 0.22f;
  /// The margin left at each side.
  static constexpr float kSide = 0.03f;
  static constexpr float kSmallest = 0.3f;
  /// The margin left around each of the buttons and bars that lie over the camera's picture.
  static constexpr float kAroundControls = 0.01f;

  /// Where the node rests at full size, on its parent, and where it goes when there is no room
  /// above the character; without that place it only shrinks. `up` is the parent's axis along
  /// which it comes down towards the character to fit: a print that stands before the camera has
  /// its scene's up along its own height.
  void Rest(Vec3 position, float scale, std::optional<Vec3> inFront = std::nullopt, Vec3 up = kUp);
  float Fit() const { return fit; }

  /// A box of the viewport: x and y from 0 to 1.
  struct Span {
    float left = kFar;
    float right = -kFar;
    float bottom = kFar;
    float top = -kFar;
    bool IsEmpty() const { return left > right; }
    void Include(Vec3 seen);
    /// How far the two reach into each other: the least move that parts them, or, below 0, how
    /// far apart they are.
    float Depth(const Span& other) const;
  };

  void LateUpdate() override;

 private:
  /// What the letters must leave clear: the face but for its top and foot, the character too,
  /// down to as much of its top as of the face's, the whole character, or the whole character
  /// from below it.
  enum class Clear { Nothing, Face, Figure, Whole, Under };
  /// A size, the share of its height at rest that the word keeps, and how far it moves along its
  /// parent's x to stay between the screen's sides, which a long word off the middle needs.
  struct Place {
    float size = 1;
    float height = 1;
    float shift = 0;
  };
  struct Sight {
    /// From the node's parent to the camera's view, and on to its clip space.
    Mat4 toView;
    Mat4 projection;
    /// The corners of the letters' box, in the node's units, turned as the node is.
    std::array<Vec3, 8> letters;
    /// Where the character's head is seen, and the whole character.
    Span face;
    Span figure;
    /// The buttons and bars that show over the picture, with their margin, and the corners of
    /// each part of the word, turned as the letters' are; no parts without controls.
    std::vector<Span> controls;
    std::vector<std::array<Vec3, 8>> parts;
  };

  /// The node's place at that size, and at that share of its height at rest.
  Vec3 PlaceAt(Vec3 position, float size, float lowered) const;
  void Apply();
  void DrawOnTop();
  /// The largest size, and then the least lowered place, of the word above the character.
  std::optional<Place> Above(const Sight& sight, Clear clear) const;
  /// In front of the scene, legible and clear of the whole character, below it or beside it.
  std::optional<Place> Below(const Sight& sight) const;
  /// In front of the scene at its front place, clear of the face, at the largest size that fits.
  std::optional<Place> InFront(const Sight& sight) const;
  /// Whether the letters, with the node there and at that size, stay on the screen, and off what
  /// is asked.
  bool Fits(const Sight& sight, Vec3 position, float size, float bottom, Clear clear) const;
  /// Where along the parent's x the letters fit, there or moved sideways just enough to come
  /// within the screen's sides: the move, or absent where they fit neither way.
  std::optional<float> FitsAt(const Sight& sight, Vec3 position, float size, float bottom,
                              Clear clear) const;
  /// The character's head, or the whole of it.
  Span FaceSeen(const Mat4& worldToView, const Mat4& projection, bool whole) const;
  static std::vector<Span> ControlsSeen(const Camera& camera);

  Vec3 restPosition{0};
  float restScale = 1;
  std::optional<Vec3> frontPosition;
  Vec3 upAxis = kUp;
  float fit = 1;
  float height = 1;
  float shift = 0;
  bool inFront = false;
};

}  // namespace brinko
