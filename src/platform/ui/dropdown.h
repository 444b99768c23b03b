#pragma once

#include <string>
#include <vector>

#include "platform/scene/event.h"
#include "platform/ui/selectable.h"

namespace brinko {

class Label;

/// Shows the chosen option in `caption`, and on a tap opens a list of them all, lettered like it.
class Dropdown final : public Selectable, public ClickHandler {
 public:
  Ref<Label> caption;
  float rowHeight = 24;
  int maxVisibleRows = 6;
  float listRadius = 6;
  Color listColor = kWhite;
  Color chosenRowColor = Color::Hex(0xDCEEFF);
  Event<int> onValueChanged;

  const std::vector<std::string>& Options() const { return options; }
  void SetOptions(std::vector<std::string> texts);
  int Value() const { return value; }
  /// The index is clamped. A change fires `onValueChanged`, from code too.
  void SetValue(int index);

  bool IsOpen() const { return static_cast<bool>(*popup); }
  void Open();
  void Close();

  void Start() override;
  void OnDisable() override;
  void OnClick(const PointerEvent& event) override;

 private:
  void ShowCaption();
  void Choose(int index);
  Object& AddList(Object& parent) const;
  void AddRow(Object& content, int index);

  std::vector<std::string> options;
  int value = 0;
  Uncopied<Ref<Object>> popup;
};

}  // namespace brinko
