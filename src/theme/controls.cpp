/*
 * Builds the theme's touch controls from panels, icons and labels laid out by `Place`, and returns
 * the component that a scene then reads or listens to. A builder first makes the object that shows
 * and takes the place, then adds the behaviour to it and hands it the parts it drives. Buttons
 * stand on a hard shadow, fields, checkboxes and dropdowns share one bordered frame, and a switch
 * has a small component that follows its toggle.
 */
#include "theme/controls.h"

#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/effects.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "theme/press_effect.h"
#include "theme/surfaces.h"

namespace brinko::theme {
namespace {

// In design units, like the other sizes here. Frame, border, checkmark and dropdown list share it,
// so their corners match.
constexpr float kFieldRadius = 7;
constexpr LabelStyle kFieldText{.size = 10, .align = TextAlign::Left};

/// Slides a switch's knob to the side that its state calls for.
class SwitchLook final : public Component {
 public:
  Ref<Toggle> toggle;
  Ref<Image> track;
  Ref<Object> knob;

  // Takes the toggle's state at once, so a switch that begins on does not slide there. `toggle`,
  // `track` and `knob` must be set before this runs.
  void Start() override { Show(toggle->IsOn()); }
  // Compares with the toggle again each frame, so the knob follows however the state was changed.
  void LateUpdate() override { Show(MoveTowards(side, toggle->IsOn(), 8 * Time::kFrame)); }

 private:
  // `share` runs from 0 (off, left) to 1 (on, right). The knob's size and travel come from the
  // track's current size: on a 30 by 17 track it is 13.26 wide and its centre moves from -6.5 to
  // 6.5, which leaves the same gap of 1.87 at the ends as above and below.
  void Show(float share) {
    side = share;
    track->color = Lerp(Darker(kMist, 0.15f), kGreen, side);
    const Vec2 size = object->Rect().Size();
    knob->Rect()
        .SetSizeDelta(Vec2(size.y * 0.78f))
        .SetAnchoredPosition({(size.x - size.y) * (side - 0.5f), 0});
  }

  float side = 0;
};

/// A button stands on a darker lip, like a toy key.
void GiveLip(Image& face) {
  // The face must already have a `Shadow`, so its panel may not be built with `.shadow = false`.
  // The lip's colour is worked out once, from the face's colour at this moment.
  Shadow& lip = *face.object->Get<Shadow>();
  lip.color = Darker(face.color, 0.35f);
  lip.offset = Units({0, -2});
  lip.softness = 0;
}

Object& AddFrame(Object& parent, std::string name, const Place& place) {
  Object& frame =
      *AddPanel(parent, std::move(name), place, {.radius = kFieldRadius, .shadow = false}).object;
  AddBorder(frame, Darker(kMist, 0.15f), kFieldRadius, 1.2f);
  return frame;
}

}  // namespace

TextButton AddButton(Object& parent, std::string name, Text text, const Place& place, Color color) {
  const Pill pill =
      AddPill(parent, std::move(name), std::move(text), place, {.color = color, .size = 12});
  GiveLip(pill.face);
  return {pill.object, pill.object.Add<Button>(), pill.face, pill.label};
}

Button& AddIconButton(Object& parent, std::string name, std::string_view icon, const Place& place,
                      Color color) {
  Image& face = AddPanel(parent, std::move(name), place, {.color = color, .radius = kRound});
  GiveLip(face);
  // The sign is white or ink, whichever reads better on the given colour.
  AddIcon(*face.object, icon, {.spanX = 0.62f, .spanY = 0.62f}, TextOn(color));
  face.object->Add<PressEffect>();
  return face.object->Add<Button>();
}

// The centre lies 5 in from the corner both ways and the radius is 12, so the button juts 7 beyond
// the panel's top and right edges.
Button& AddCloseButton(Object& panel, std::string name) {
  return AddIconButton(panel, std::move(name), "close",
                       {.x = 1, .y = 1, .w = 24, .h = 24, .dx = -5, .dy = -5}, kRed);
}

TextButton AddLink(Object& parent, std::string name, Text text, const Place& place) {
  Object& link = AddBox(parent, std::move(name), place);
  Image& face = link.Add<Image>(kClear);
  link.Add<PressEffect>();
  return {link, link.Add<Button>(), face,
          AddLabel(link, "Text", std::move(text), {},
                   {.size = 9.5f, .color = kBlue, .font = Typeface::PrintBold})};
}

InputField& AddField(Object& parent, std::string name, Text placeholder, const Place& place) {
  Object& frame = AddFrame(parent, std::move(name), place);
  const BuildScope scope;
  InputField& field = frame.Add<InputField>();
  // A width of -14 leaves a margin of 7 on each side; the hint has the same place, so it lies
  // exactly where the typed text will.
  field.label = AddLabel(frame, "Text", "", {.w = -14}, kFieldText);
  // Keeps the typed text at its set size instead of fitting it to the box.
  field.label->bestFit = false;
  Label& hint = AddLabel(frame, "Placeholder", std::move(placeholder), {.w = -14}, kFieldText);
  hint.color = kSoftInk;
  field.placeholder = hint;
  return field;
}

Toggle& AddSwitch(Object& parent, std::string name, const Place& place) {
  Image& track = AddPanel(parent, std::move(name), place, {.radius = kRound, .shadow = false});
  SwitchLook& look = track.object->Add<SwitchLook>();
  look.track = track;
  look.toggle = track.object->Add<Toggle>();
  // The size of 1 by 1 only pins the anchors to a point, so that `Show` can set the knob's real
  // size as its size delta. With zeros the knob would span the track and the delta would be added
  // to that.
  look.knob =
      AddPanel(*track.object, "Knob", {.w = 1, .h = 1}, {.radius = kRound, .shadow = false}).object;
  return *look.toggle;
}

Toggle& AddCheckbox(Object& parent, std::string name, const Place& place) {
  Object& frame = AddFrame(parent, std::move(name), place);
  frame.Add<PressEffect>();
  Toggle& toggle = frame.Add<Toggle>();
  // Covers the whole frame, border included. The check sign is its child, so it comes and goes
  // with it.
  toggle.checkmark =
      AddPanel(frame, "Checkmark", {}, {.color = kGreen, .radius = kFieldRadius, .shadow = false})
          .object;
  AddIcon(*toggle.checkmark, "check", {.spanX = 0.75f, .spanY = 0.75f});
  return toggle;
}

Slider& AddSlider(Object& parent, std::string name, const Place& place) {
  Object& area = AddBox(parent, std::move(name), place);
  area.Add<Image>(kClear);
  // Ends 8 short of the area on each side, half the handle's width, so the handle stays inside the
  // area at both ends.
  Object& track = *AddPanel(area, "Track", {.w = -16, .h = 6},
                            {.color = kMist, .radius = kRound, .shadow = false})
                       .object;
  Slider& slider = area.Add<Slider>();
  slider.fill =
      AddPanel(track, "Fill", {}, {.color = kBlue, .radius = kRound, .shadow = false}).object;
  slider.handle = AddBox(track, "Handle", {.w = 16});
  AddBorder(*AddPanel(*slider.handle, "Knob", {.w = 16, .h = 16}, {.radius = kRound}).object, kBlue,
            kRound, 2);
  return slider;
}

Dropdown& AddDropdown(Object& parent, std::string name, std::vector<std::string> options,
                      const Place& place) {
  Object& frame = AddFrame(parent, std::move(name), place);
  AddIcon(frame, "down", {.x = 1, .w = 12, .h = 12, .dx = -11}, kBlue);
  Dropdown& dropdown = frame.Add<Dropdown>();
  // Runs from 7 inside the left edge to 19 inside the right one: 13 on each side, moved 6 to the
  // left. The arrow takes up 5 to 17 from the right, so long captions stop before it.
  dropdown.caption = AddLabel(frame, "Text", "", {.w = -26, .dx = -6}, kFieldText);
  // Set on the component directly rather than through a builder, so these need converting from
  // design units here.
  dropdown.rowHeight = Units(24.0f);
  dropdown.listRadius = Units(kFieldRadius);
  dropdown.SetOptions(std::move(options));
  return dropdown;
}

}  // namespace brinko::theme
