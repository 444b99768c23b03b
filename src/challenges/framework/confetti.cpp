/*
 * Creates a burst of pieces with random speed, spin and phase, then moves them by hand each frame
 * under gravity, drag and a sideways sway. Pieces are made only in `Throw`; while it rains, the
 * same ones are used again.
 */
#include "challenges/framework/confetti.h"

#include "platform/base/random.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"
#include "theme/theme.h"

namespace brinko {

using namespace theme;

namespace {

// In design units and seconds.
constexpr float kGravity = 130;
constexpr float kSway = 14;
constexpr float kDrag = 2.2f;

constexpr std::array kPaperColors{
    kYellow, kMagenta, kBlue, Color::Hex(0x35C486), Color::Hex(0xFF8A3D), kPurple};

Image& AddPiece(Object& shower, int index, const Asset<Sprite>& picture) {
  if (picture) {
    const float size = Random::Range(9.0f, 18.0f);
    return AddPicture(shower, "Piece", picture, {.w = size, .h = size});
  }
  // Pieces 0, 5, 10 and so on are round dots, the others strips 8 units tall.
  const bool isDot = index % 5 == 0;
  return AddPanel(shower, "Piece", {.w = 4.5f, .h = isDot ? 4.5f : 8},
                  {kPaperColors[index % kPaperColors.size()], isDot ? kRound : 1, false});
}

}  // namespace

Confetti& Confetti::Throw(Object& parent, std::string name, int count, Asset<Sprite> picture) {
  Confetti& confetti = AddBox(parent, std::move(name)).Add<Confetti>();
  confetti.isPaper = !picture;
  for (int index = 0; index < count; ++index) {
    Image& piece = AddPiece(*confetti.object, index, picture);
    piece.takesTouches = false;
    confetti.pieces.push_back(
        {.object = piece.object,
         .velocity = Units({Random::Range(-230.0f, 230.0f), Random::Range(-60.0f, 620.0f)}),
         .spin = Random::Range(-200.0f, 200.0f),
         .phase = Random::Range(0.0f, 6.0f)});
  }
  return confetti;
}

void Confetti::Update() {
  const float elapsed = Time::Delta();
  const float unit = Units(1.0f);
  // The margin of 12 units lets a piece leave the rectangle before it is moved: an upright picture
  // of 18 units reaches 9 from its middle.
  const float edge = object->Rect().Height() / 2 + 12 * unit;
  for (Piece& piece : pieces) {
    piece.phase += 3 * elapsed;
    // Drag grows with speed, so the fall settles near 130 / 2.2, about 59 units a second.
    piece.velocity -= (piece.velocity * kDrag + Vec2(0, kGravity * unit)) * elapsed;
    const Vec2 sway(std::sin(piece.phase) * kSway * unit, 0);
    Vec2 position = piece.object->Rect().AnchoredPosition() + (piece.velocity + sway) * elapsed;
    if (position.y < -edge && raining) position.y = edge;
    piece.object->Rect().SetAnchoredPosition(position);
    piece.object->Rotate({0, 0, piece.spin * elapsed});
    // The height swings between 0.2 and 1, which looks like paper turning over.
    if (isPaper) piece.object->SetLocalScale({1, 0.6f + 0.4f * std::cos(piece.phase * 2), 1});
  }
}

}  // namespace brinko
