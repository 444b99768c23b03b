#pragma once

#include <span>
#include <string>

#include "platform/base/asset.h"
#include "platform/base/text.h"
#include "platform/text/text_style.h"
#include "theme/palette.h"
#include "theme/place.h"

namespace brinko {
class CanvasGroup;
class Image;
class Label;
class Sprite;
}  // namespace brinko

// What shows something. Panels, cards and pills stop touches; labels, pictures and icons do not.
namespace brinko::theme {

/// A radius that makes the short sides half circles.
inline constexpr float kRound = 1000;

struct PanelStyle {
  Color color = kWhite;
  float radius = 10;
  bool shadow = true;
};

/// The text shrinks from `size` until it fits.
struct LabelStyle {
  float size = 11;
  Color color = kInk;
  Typeface font = Typeface::Print;
  TextAlign align = TextAlign::Center;
};

inline constexpr LabelStyle kTitle{.size = 15, .font = Typeface::PrintBold};
inline constexpr LabelStyle kNote{.size = 8.5f, .color = kSoftInk};

Image& AddPanel(Object& parent, std::string name, const Place& place = {},
                const PanelStyle& style = {});
Label& AddLabel(Object& parent, std::string name, Text text, const Place& place = {},
                const LabelStyle& style = {});
/// One size for all the labels, such as the syllables of one word: the largest up to `size` at
/// which each fits its own box, so that no long one looks smaller than the others. Best fit is then
/// off.
void OneTextSize(std::span<const Ref<Label>> labels, float size);
/// Where words of these widths, `gap` apart, break onto two lines of at most `room` each: the index
/// of the first word of the second line, or the count of words when they fit on one. Of the breaks,
/// one whose lines both fit and leave no word alone, and of those the one whose longer line is the
/// shortest; failing that, the best there is.
int BalancedBreak(std::span<const float> widths, float gap, float room);
/// Keeps the picture's proportions. Without a picture it draws nothing.
Image& AddPicture(Object& parent, std::string name, Asset<Sprite> sprite = {},
                  const Place& place = {});
Image& AddIcon(Object& parent, std::string_view icon, const Place& place = {},
               Color color = kWhite);
/// A line around the inside of its parent.
Image& AddBorder(Object& parent, Color color, float radius = 10, float width = 1.5f);

/// Child 0 is "Picture"; a card with a caption has "Text" as child 1.
struct Card {
  Object& object;
  Image& face;
  Image& picture;
  Ref<Label> caption;
};
Card AddCard(Object& parent, std::string name, const Place& place = {}, Asset<Sprite> picture = {});
Card AddCaptionedCard(Object& parent, std::string name, const Place& place = {},
                      Asset<Sprite> picture = {}, Text caption = {});

/// A word or syllable to touch or drag. Child 0 is "Text".
struct Pill {
  Object& object;
  Image& face;
  Label& label;
};
struct PillStyle {
  Color color = kYellow;
  float size = 14;
  float radius = kRound;
};
Pill AddPill(Object& parent, std::string name, Text text = {}, const Place& place = {},
             const PillStyle& style = {});

/// A pale, outlined place to drop something on, with a 2D trigger that follows its rectangle.
Image& AddDropZone(Object& parent, std::string name, const Place& place = {}, Color color = kBlue);

/// A panel over a veil that covers the parent. It starts hidden: `group.SetShown(true)` shows it.
struct Window {
  Object& object;
  CanvasGroup& group;
  Object& panel;
};
Window AddWindow(Object& parent, std::string name, const Place& place = {.w = 150, .h = 180});
/// A round sign that sits astride the top edge of a window's panel.
Image& AddBadge(Object& panel, std::string_view icon, Color color = kBlue);

/// A track whose child "Fill" grows to the right.
class ProgressBar final : public Component {
 public:
  Ref<Image> fill;

  float Share() const { return share; }
  /// Clamped to 0..1.
  void SetShare(float value);

 private:
  float share = 0;
};
ProgressBar& AddProgressBar(Object& parent, std::string name, const Place& place,
                            Color color = kGreen);

/// An arc that turns for as long as it is active.
Object& AddSpinner(Object& parent, std::string name, const Place& place, Color color = kBlue);

}  // namespace brinko::theme
