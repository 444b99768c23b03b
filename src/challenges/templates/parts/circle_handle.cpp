/*
 * Builds the handles of a joining board and the bars that link them. AddCircleHandle puts a card
 * together, mirrored for its column, and SetParameters later gives it its content. AddJoinLine
 * makes a short bar, which UpdateLineTransform then places, turns and stretches between two
 * points.
 */
#include "challenges/templates/parts/circle_handle.h"

#include "challenges/widgets/answers/challenge_card.h"
#include "challenges/widgets/sound/sound_effects.h"
#include "platform/scene/rect_transform.h"
#include "platform/text/text_style.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko {

void CircleHandle::SetParameters(std::string pairId, std::string card, Text caption,
                                 Asset<Sprite> picture, Asset<AudioClip> clip) {
  // Both start out equal. A caller may change optionId afterwards to count the answer elsewhere,
  // without touching the id that decides a match.
  id = optionId = std::move(pairId);
  ac = std::move(card);
  // The picture is tested here because the next line moves it away.
  text->text = picture ? Text() : std::move(caption);
  image->sprite = std::move(picture);
  audioSource->clip = std::move(clip);
}

CircleHandle& AddCircleHandle(Object& parent, bool isLeft) {
  using namespace theme;
  const Card card = AddCard(parent, "Handle");
  auto& handle = card.object.Add<CircleHandle>();
  handle.isLeft = isLeft;
  handle.image = card.picture;
  // The word keeps clear of the dot on the card's inner edge.
  handle.text = AddLabel(card.object, "Text", {}, {.w = -18, .h = -4, .dx = isLeft ? -3.0f : 3.0f},
                         {.size = 13, .font = Typeface::PrintBold});
  handle.audioSource = SourceOf(card.object);
  // Centred on the edge that faces the other column: the right edge of a left card, the left edge
  // of a right one.
  Object& dot = *AddPanel(card.object, "Dot", {.x = isLeft ? 1.0f : 0.0f, .w = 10, .h = 10},
                          {.color = kSky, .radius = kRound})
                     .object;
  handle.mark =
      AddPanel(dot, "Mark", {}, {.color = kBlue, .radius = kRound, .shadow = false}).object;
  handle.checkMark = AddCheckmark(card.object);
  // On the card's outer corner, and within it far enough to keep clear of a narrow screen's side.
  PlaceAt(
      *handle.checkMark,
      {.x = isLeft ? 0.0f : 1.0f, .y = 1, .w = 13, .h = 13, .dx = isLeft ? 3.0f : -3.0f, .dy = -3});
  handle.SetChecked(false);
  return handle;
}

Image& AddJoinLine(Object& parent, Color color, float thickness) {
  Image& line = theme::AddPanel(parent, "Line", {.w = thickness, .h = thickness},
                                {.color = color, .radius = theme::kRound, .shadow = false});
  line.takesTouches = false;
  // With the pivot at the middle of the left end, the bar's position is its starting point, and
  // turning it leaves that point in place.
  line.object->Rect().SetPivot({0, 0.5f});
  return line;
}

void CanvasUtils::UpdateLineTransform(Object& line, Vec2 from, Vec2 to, float canvasScale) {
  const Vec2 way = to - from;
  line.SetPosition(Vec3(from, line.Position().z));
  // atan2 covers every direction, so a line drawn from right to left simply turns by half a
  // circle.
  line.SetLocalRotation(glm::angleAxis(std::atan2(way.y, way.x), Vec3(0, 0, 1)));
  // The points are in world units and the width in canvas units, hence the division. A way of (30,
  // 40) is 50 long, and at a scale of 2 the bar becomes 25 wide. Its thickness stays.
  line.Rect().SetSize({glm::length(way) / canvasScale, line.Rect().Height()});
}

}  // namespace brinko
