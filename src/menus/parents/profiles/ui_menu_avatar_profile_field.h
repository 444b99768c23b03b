#pragma once

#include <string>

#include "core/records/children.h"
#include "platform/base/text.h"
#include "platform/scene/component.h"

namespace brinko {

class Image;
class InputField;
class Label;
class UIMenuWindows;

/// One child's row. Its object is named for the child and has a `Button`.
class UIMenuAvatarProfileField final : public Component {
 public:
  /// With the buttons to rename and remove.
  static UIMenuAvatarProfileField& AddChild(Object& list, const Children& child,
                                            UIMenuWindows& menu);
  static UIMenuAvatarProfileField& AddStudent(Object& list, const Children& child, int number);

  /// The child who plays has a green border and cannot be removed.
  void ShowPlaying(std::string_view playingId);

 private:
  static UIMenuAvatarProfileField& AddRow(Object& list, const Children& child, float height);
  void EnableInputField();
  void DisableInputField(const Text& name);
  void EliminateChildren();

  Children child;
  Ref<UIMenuWindows> menu;
  Ref<Image> edgeField;
  Ref<Label> textName;
  Ref<InputField> inputNameChildren;
  Ref<Object> buttons;
  Ref<Object> editButton;
  Ref<Object> removeButton;
};

}  // namespace brinko
