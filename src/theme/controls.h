#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/text.h"
#include "platform/scene/object.h"
#include "theme/palette.h"
#include "theme/place.h"

namespace brinko {
class Button;
class Dropdown;
class Image;
class InputField;
class Label;
class Slider;
class Toggle;
}  // namespace brinko

namespace brinko::theme {

struct TextButton {
  Object& object;
  Button& button;
  Image& face;
  Label& label;
};
TextButton AddButton(Object& parent, std::string name, Text text, const Place& place,
                     Color color = kGreen);

/// Round; its child 0 is "Icon".
Button& AddIconButton(Object& parent, std::string name, std::string_view icon, const Place& place,
                      Color color = kBlue);
/// Astride the top right corner of a window's panel.
Button& AddCloseButton(Object& panel, std::string name = "ButtonClose");
/// Text alone, for a lesser choice.
TextButton AddLink(Object& parent, std::string name, Text text, const Place& place);

/// Has the children "Border", "Text" and "Placeholder".
InputField& AddField(Object& parent, std::string name, Text placeholder, const Place& place);
/// About 30 by 17 looks right.
Toggle& AddSwitch(Object& parent, std::string name, const Place& place);
Toggle& AddCheckbox(Object& parent, std::string name, const Place& place);
Slider& AddSlider(Object& parent, std::string name, const Place& place);
Dropdown& AddDropdown(Object& parent, std::string name, std::vector<std::string> options,
                      const Place& place);

}  // namespace brinko::theme
