/*
 * Turns SDL's events into `InputFeed` calls, taking positions from window points, counted from the
 * top left, to screen pixels, counted from the bottom left. A finger keeps one small number from
 * its touch down to its release. The two `Follow` methods carry state the other way: they compare
 * what the game wants with what was last passed on, and call SDL only when it differs.
 */
#include "platform/window/input_events.h"

#include <SDL.h>

#include "platform/input/input_feed.h"

namespace brinko {
namespace {

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_TAB, Key::Tab},
    {SDLK_SPACE, Key::Space},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_LSHIFT, Key::Shift},
    {SDLK_RSHIFT, Key::Shift},
    {SDLK_LCTRL, Key::Control},
    {SDLK_RCTRL, Key::Control},
    {SDLK_LALT, Key::Alt},
    {SDLK_RALT, Key::Alt},
};

constexpr std::pair<int, MouseButton> kButtons[] = {
    {SDL_BUTTON_LEFT, MouseButton::Left},
    {SDL_BUTTON_RIGHT, MouseButton::Right},
    {SDL_BUTTON_MIDDLE, MouseButton::Middle},
};

Key KeyOf(const SDL_KeyboardEvent& event) {
  for (const auto& [code, key] : kKeys) {
    if (code == event.keysym.sym) return key;
  }
  // Letters and digits end here too; what they type arrives apart, as `SDL_TEXTINPUT`.
  return Key::Other;
}

void FeedButton(const SDL_MouseButtonEvent& event, const WindowLayout& layout) {
  // The move goes first, so that the press lands where the click was. The half aims at the middle
  // of the point: with two pixels to a point, x = 10 becomes 21.
  InputFeed::MouseMove(layout.ToScreen(Vec2(event.x, event.y) + 0.5f));
  for (const auto& [code, button] : kButtons) {
    if (code == event.button)
      (event.state == SDL_PRESSED ? InputFeed::MouseDown : InputFeed::MouseUp)(button);
  }
}

}  // namespace

Vec2 WindowLayout::ToScreen(Vec2 point) const {
  // Flips, scales, then counts from the screen's corner. In a window of 800 x 600 points and 1600
  // x 1200 pixels, with the screen's corner at (0, 100), the point (10, 20) becomes (10, 580),
  // then (20, 1160), then (20, 1060).
  return Vec2(point.x, points.y - point.y) * pixels / points - Vec2(screen.x, screen.y);
}

// The inverse of `ToScreen`, with its steps undone in reverse order.
Vec2 WindowLayout::ToPoint(Vec2 screenPixel) const {
  const Vec2 fromBottom = (screenPixel + Vec2(screen.x, screen.y)) * points / pixels;
  return {fromBottom.x, points.y - fromBottom.y};
}

void InputEvents::Feed(const SDL_Event& event, const WindowLayout& layout) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return InputFeed::MouseMove(layout.ToScreen(Vec2(event.motion.x, event.motion.y) + 0.5f));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return FeedButton(event.button, layout);
    case SDL_MOUSEWHEEL:
      return InputFeed::Wheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return FeedFinger(event, layout);
    case SDL_KEYDOWN:
      return InputFeed::KeyDown(KeyOf(event.key));
    case SDL_KEYUP:
      return InputFeed::KeyUp(KeyOf(event.key));
    case SDL_TEXTINPUT:
      return InputFeed::Text(event.text.text);
    case SDL_TEXTEDITING:
      return InputFeed::Composition(event.edit.text);
    default:
      return;
  }
}

void InputEvents::FeedFinger(const SDL_Event& event, const WindowLayout& layout) {
  const SDL_TouchFingerEvent& touch = event.tfinger;
  // A touchpad's fingers are not on the screen: they move the mouse.
  if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // SDL gives a finger's place as fractions of the window, so it is scaled to points first.
  const Vec2 pixel = layout.ToScreen(Vec2(touch.x, touch.y) * layout.points);
  const std::pair<int64_t, int64_t> id(touch.touchId, touch.fingerId);
  if (event.type == SDL_FINGERDOWN) {
    int number = 0;
    // Takes the lowest number not held: with 0 and 2 down, a new finger becomes 1.
    while (std::ranges::any_of(fingers, [&](const auto& held) { return held.second == number; }))
      ++number;
    InputFeed::TouchDown(fingers[id] = number, pixel);
  } else if (const auto held = fingers.find(id); held != fingers.end()) {
    // A release also moves the finger to its last place before it goes up. Taking the entry out
    // frees the number for the next touch. Fingers whose touch down was not seen are ignored.
    InputFeed::TouchMove(held->second, pixel);
    if (event.type == SDL_FINGERUP) InputFeed::TouchUp(fingers.extract(held).mapped());
  }
}

void InputEvents::FollowTextEntry(const WindowLayout& layout) {
  const auto wanted = Input::TextEntryArea();
  if (wanted == textEntry) return;
  if (wanted) {
    // The screen's y grows upwards, so the area's top edge is its largest y.
    const glm::ivec2 topLeft = layout.ToPoint({wanted->min.x, wanted->Max().y});
    const glm::ivec2 size = wanted->size * layout.points / layout.pixels;
    const SDL_Rect area{topLeft.x, topLeft.y, size.x, size.y};
    SDL_SetTextInputRect(&area);
    // Going from one field straight to another only moves the rectangle, as text input is already
    // on.
    if (!textEntry) SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
  textEntry = wanted;
}

void InputEvents::FollowClipboard() {
  // The copy kept here means the desktop's clipboard is overwritten only when the game's text
  // changes, not at each call.
  if (Input::ClipboardText() == clipboard) return;
  clipboard = Input::ClipboardText();
  SDL_SetClipboardText(clipboard.c_str());
}

}  // namespace brinko
