#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/pointer_handlers.h"

namespace brinko::art {

/// A tool of a `ToolBar`; the picked one stands higher than the rest.
class ToolButton final : public Component {
 public:
  /// Its resting local height.
  float startY = 0;
  Ref<Object> highlight;
  float yOffset = 10;
  bool pressed = false;

  void Start() override;
  void Update() override;
  void SetPressed(bool p);
};

/// A row of painting tools: each child whose name does not begin with "_" is one, named for what it
/// does. A touch anywhere on the bar picks the nearest tool; the game hears which tool was left and
/// which was picked. "_highlight" moves under the picked one.
class ToolBar final : public Component, public PointerDownHandler {
 public:
  std::vector<Ref<ToolButton>> buttons;
  float yOffset = 12;
  /// Absent until the first tool is picked.
  Ref<ToolButton> current;
  Ref<Object> canvas;
  Ref<ToolButton> prev;
  Ref<Object> highl;
  /// Touches are ignored, as while a picture is taken.
  bool locked = false;
  std::function<void(const std::string&)> onToolSelect;
  std::function<void(const std::string&)> onToolUnselect;
  bool started = false;

  void Start() override;
  /// Makes the tools and picks the first; once.
  void Init();
  /// By value: `prev` may be the one given.
  void SetTool(Ref<ToolButton> button);
  /// Picks the tool used before the current one again, unless that was the stickers.
  void GoPrevTool();
  /// The tool nearest to a point of the screen, or none on a bar without tools.
  Ref<ToolButton> Nearest(Vec2 screenPoint) const;
  void OnPointerDown(const PointerEvent& event) override;
  /// The tool of that name, or none.
  Ref<ToolButton> Find(std::string_view name) const;
};

}  // namespace brinko::art
