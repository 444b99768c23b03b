/*
 * Keeps one tool of a row picked, raises its button and tells the game about each change through
 * two callbacks. `Init` builds the buttons from the bar's children and picks the first; after that
 * a touch goes through `Nearest` to `SetTool`, where every change of tool is made. `SetTool` only
 * flips a flag on the buttons, and their own `Update` slides them up or down.
 */
#include "games/art/painting/tool_bar.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/queries.h"

namespace brinko::art {
namespace {

constexpr std::string_view kStickers = "stickers";

}  // namespace

void ToolButton::Start() {
  startY = object->LocalPosition().y;
}

void ToolButton::Update() {
  Vec3 position = object->LocalPosition();
  const float target = pressed ? startY + yOffset : startY;
  // Covers a share of the remaining way each frame, about a thirtieth at 60 frames a second; the
  // clamp keeps a frame longer than half a second from overshooting.
  position.y = glm::mix(position.y, target, std::clamp(2 * Time::Delta(), 0.0f, 1.0f));
  object->SetLocalPosition(position);
}

void ToolButton::SetPressed(bool p) {
  LogInfo("<ui> - press!");
  pressed = p;
}

void ToolBar::Start() {
  Init();
}

void ToolBar::Init() {
  // Both `Start` and an earlier direct call may come here; a second pass would add every button
  // twice.
  if (std::exchange(started, true)) return;
  highl = object->Find("_highlight");
  if (const Ref<Canvas> holder = object->GetInParents<Canvas>()) canvas = holder->object;
  Ref<Object> stickers;
  for (Object* child : object->Children()) {
    if (child->name.starts_with('_')) continue;
    ToolButton& button = child->GetOrAdd<ToolButton>();
    button.yOffset = yOffset;
    buttons.push_back(button);
    if (child->name == kStickers) stickers = *child;
  }
  if (!buttons.empty()) SetTool(buttons.front());
  // Moved only after the loop, so the children are not reordered while they are being walked.
  if (stickers) stickers->SetAsLastSibling();
}

void ToolBar::SetTool(Ref<ToolButton> button) {
  if (!button || button == current) return;
  prev = current;
  if (highl) {
    Vec3 position = highl->Position();
    position.x = button->object->Position().x;
    highl->SetPosition(position);
  }
  if (current) {
    current->SetPressed(false);
    // The game hears of the tool left while `current` still names it, and of the new one once
    // `current` has changed.
    if (onToolUnselect) onToolUnselect(current->object->name);
  }
  current = button;
  current->SetPressed(true);
  if (onToolSelect) onToolSelect(current->object->name);
}

void ToolBar::GoPrevTool() {
  // `SetTool` makes the tool just left the new `prev`, so repeated calls swap between two tools.
  if (prev && prev->object->name != kStickers) SetTool(prev);
}

Ref<ToolButton> ToolBar::Nearest(Vec2 screenPoint) const {
  const std::optional<Vec3> touch = Ui::ScreenToWorld(*object, screenPoint);
  if (!touch) return {};
  Ref<ToolButton> best;
  float bestDistance = 1e16f;
  for (const Ref<ToolButton>& button : buttons) {
    const Vec2 offset = Vec2(button->object->Position()) - Vec2(*touch);
    // Squared distances order the same way as true ones, so no root is needed.
    const float distance = glm::dot(offset, offset);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = button;
    }
  }
  return best;
}

void ToolBar::OnPointerDown(const PointerEvent& event) {
  if (locked) return;
  SetTool(Nearest(event.position));
}

Ref<ToolButton> ToolBar::Find(std::string_view name) const {
  for (const Ref<ToolButton>& button : buttons) {
    if (button->object->name == name) return button;
  }
  return {};
}

}  // namespace brinko::art
