/*
 * Builds interface pieces by putting components on freshly placed boxes. AddPanel is the base for
 * borders, cards, pills, drop zones, windows, badges and progress bars, which then adjust the
 * Image it returns or add children to its object. Radii, text sizes and border widths go through
 * Units on their way to a component, so callers pass them unconverted. The order in which children
 * are added matters, because cards and pills promise what stands at which child index.
 */
#include "theme/surfaces.h"

#include <algorithm>
#include <tuple>

#include "platform/physics/collider_2d.h"
#include "platform/render/sprite.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/effects.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "theme/art.h"
#include "theme/press_effect.h"

namespace brinko::theme {
namespace {

// AddSpinner puts this on the arc alone, so the pale ring under it stays still.
class Spinning final : public Component {
 public:
  void Update() override { object->Rotate({0, 0, -300 * Time::kFrame}); }
};

}  // namespace

Image& AddPanel(Object& parent, std::string name, const Place& place, const PanelStyle& style) {
  Image& image = AddBox(parent, std::move(name), place).Add<Image>(style.color);
  image.SetRadius(Units(style.radius));
  if (style.shadow) {
    Shadow& shadow = image.object->Add<Shadow>();
    shadow.color = kShade;
    shadow.offset = Units({0, -1.6f});
    shadow.softness = Units(3.5f);
  }
  return image;
}

Label& AddLabel(Object& parent, std::string name, Text text, const Place& place,
                const LabelStyle& style) {
  Label& label = AddBox(parent, std::move(name), place)
                     .Add<Label>(std::move(text), Units(style.size), style.color);
  label.takesTouches = false;
  label.font = style.font;
  label.align = style.align;
  label.bestFit = true;
  return label;
}

// Measures every label at the largest size, then scales by the tightest one, taking width to grow
// in step with font size: at size 20, a text 100 wide in a box 80 wide brings all the labels to
// 16.
void OneTextSize(std::span<const Ref<Label>> labels, float size) {
  const float largest = Units(size);
  float fits = largest;
  for (const Ref<Label>& label : labels) {
    label->bestFit = false;
    label->fontSize = largest;
    const float width = label->PreferredWidth();
    // A label with no width, such as an empty one, sets no limit and must not be divided by.
    if (width > 0) fits = std::min(fits, largest * label->object->Rect().Width() / width);
  }
  for (const Ref<Label>& label : labels)
    label->fontSize = fits;
}

int BalancedBreak(std::span<const float> widths, float gap, float room) {
  const int count = static_cast<int>(widths.size());
  const auto length = [&](int from, int to) {
    // One gap fewer than there are words; the ranges asked for here hold at least one word.
    float sum = gap * static_cast<float>(to - from - 1);
    for (int i = from; i < to; ++i)
      sum += widths[i];
    return sum;
  };
  // The count is tested first, so no words give 0 and one word gives 1, however wide. Past this
  // line there are at least two words, so a break at 1 exists.
  if (count < 2 || length(0, count) <= room) return count;
  const auto worse = [&](int split) {
    const float longer = std::max(length(0, split), length(split, count));
    const bool alone = split == 1 || split == count - 1;
    // Tuples compare from the left: overflowing outweighs a lone word, which outweighs length.
    // Widths 60, 10, 10, 10 with gap 5 and room 90 need 105 on one line. Break 1 has the shortest
    // longer line, 60, but leaves a word alone; break 2 gives 75 and 25 and wins.
    return std::tuple(longer > room, alone, longer);
  };
  int best = 1;
  for (int split = 2; split < count; ++split) {
    // Strictly less, so of equal breaks the earliest stays.
    if (worse(split) < worse(best)) best = split;
  }
  return best;
}

Image& AddPicture(Object& parent, std::string name, Asset<Sprite> sprite, const Place& place) {
  Image& image = AddBox(parent, std::move(name), place).Add<Image>(std::move(sprite));
  image.preserveAspect = true;
  image.takesTouches = false;
  return image;
}

Image& AddIcon(Object& parent, std::string_view icon, const Place& place, Color color) {
  Image& image = AddPicture(parent, "Icon", Icon(icon), place);
  image.color = color;
  return image;
}

Image& AddBorder(Object& parent, Color color, float radius, float width) {
  Image& border =
      AddPanel(parent, "Border", {}, {.color = color, .radius = radius, .shadow = false});
  border.borderWidth = Units(width);
  // The border spans its whole parent, so it would otherwise take the touches meant for what lies
  // beneath.
  border.takesTouches = false;
  return border;
}

Card AddCard(Object& parent, std::string name, const Place& place, Asset<Sprite> picture) {
  Image& face = AddPanel(parent, std::move(name), place);
  Object& card = *face.object;
  card.Add<PressEffect>();
  // The caption stays empty here; AddCaptionedCard fills it in afterwards, which also keeps the
  // picture as child 0.
  return {card, face,
          AddPicture(card, "Picture", std::move(picture), {.spanX = 0.8f, .spanY = 0.8f})};
}

Card AddCaptionedCard(Object& parent, std::string name, const Place& place, Asset<Sprite> picture,
                      Text caption) {
  Card card = AddCard(parent, std::move(name), place, std::move(picture));
  // Moves the picture up to make room: it now spans 0.30 to 0.92 of the card's height, and the
  // caption below it 0.04 to 0.29.
  PlaceAt(*card.picture.object, {.y = 0.61f, .spanX = 0.8f, .spanY = 0.62f});
  card.caption =
      AddLabel(card.object, "Text", std::move(caption),
               {.y = 0.165f, .spanX = 0.9f, .spanY = 0.25f}, {.font = Typeface::PrintBold});
  return card;
}

Pill AddPill(Object& parent, std::string name, Text text, const Place& place,
             const PillStyle& style) {
  Image& face =
      AddPanel(parent, std::move(name), place, {.color = style.color, .radius = style.radius});
  Object& pill = *face.object;
  // The panel style above leaves `shadow` at its default of true, so there is a Shadow to retune.
  // Turning it off there would leave nothing to dereference.
  Shadow& shadow = *pill.Get<Shadow>();
  shadow.color = kInk.WithAlpha(0.28f);
  shadow.softness = Units(1.0f);
  pill.Add<PressEffect>();
  return {
      pill, face,
      AddLabel(pill, "Text", std::move(text), {.spanX = 0.86f, .spanY = 0.94f},
               {.size = style.size, .color = TextOn(style.color), .font = Typeface::PrintBold})};
}

Image& AddDropZone(Object& parent, std::string name, const Place& place, Color color) {
  Image& zone =
      AddPanel(parent, std::move(name), place, {.color = kWhite.WithAlpha(0.7f), .shadow = false});
  zone.object->Add<BoxCollider2D>();
  // The given colour shows in the outline alone, lightened; the fill is white whatever the colour.
  AddBorder(*zone.object, Lighter(color, 0.45f));
  return zone;
}

Window AddWindow(Object& parent, std::string name, const Place& place) {
  Object& window = AddBox(parent, std::move(name));
  window.Add<Image>(kVeil);
  // The group sits on the outer object, above both veil and panel, so one call shows or hides the
  // two together.
  CanvasGroup& group = window.Add<CanvasGroup>();
  group.SetShown(false);
  return {window, group, *AddPanel(window, "Panel", place, {.color = kPaper, .radius = 14}).object};
}

Image& AddBadge(Object& panel, std::string_view icon, Color color) {
  // Centred on the panel's top edge, so 18 of its 36 units stand above it.
  Image& badge =
      AddPanel(panel, "Badge", {.y = 1, .w = 36, .h = 36}, {.color = color, .radius = kRound});
  AddBorder(*badge.object, kWhite, kRound, 2.5f);
  AddIcon(*badge.object, icon, {.spanX = 0.58f, .spanY = 0.58f}, TextOn(color));
  return badge;
}

void ProgressBar::SetShare(float value) {
  // Written as a test for more than 0 so that NaN, which fails every comparison, also ends as 0.
  share = value > 0 ? std::min(value, 1.0f) : 0;
  // The anchors are shares of the track, so 0.25 fills its left quarter at whatever width the
  // track has. `fill` must be set before this is called.
  fill->object->Rect().SetAnchors({0, 0}, {share, 1});
}

ProgressBar& AddProgressBar(Object& parent, std::string name, const Place& place, Color color) {
  Object& track =
      *AddPanel(parent, std::move(name), place, {.color = kMist, .radius = kRound, .shadow = false})
           .object;
  ProgressBar& bar = track.Add<ProgressBar>();
  bar.fill = AddPanel(track, "Fill", {}, {.color = color, .radius = kRound, .shadow = false});
  // An empty place makes the fill cover the track, so without this call a new bar would look full.
  bar.SetShare(0);
  return bar;
}

Object& AddSpinner(Object& parent, std::string name, const Place& place, Color color) {
  Object& spinner = AddBox(parent, std::move(name), place);
  AddBorder(spinner, color.WithAlpha(0.2f), kRound, 3);
  Image& arc = AddBorder(spinner, color, kRound, 3);
  arc.fillMethod = FillMethod::Clockwise;
  // Three tenths of the ring, an arc of 108 degrees.
  arc.fillAmount = 0.3f;
  arc.object->Add<Spinning>();
  return spinner;
}

}  // namespace brinko::theme
