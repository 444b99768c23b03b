#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/input_field.h"
#include "shell/shared_windows.h"
#include "theme/controls.h"
#include "theme/palette.h"
#include "theme/place.h"
#include "theme/surfaces.h"

namespace brinko {

/// The panel of a shared window, filled from the top down: it grows with each row. Heights are in
/// design units, and texts are given by their UI keys.
class WindowFrame final {
 public:
  using Action = std::function<void()>;

  /// Opens the window with its badge and title. The caller checks that it is not open yet.
  static WindowFrame Open(SharedWindow window);
  /// The same look for a window that belongs to a scene. It starts hidden.
  WindowFrame(Object& parent, std::string name, std::string_view icon, Color color);

  Object& Root() const { return *root; }
  Object& Panel() const { return *panel; }

  theme::Place NextRow(float height, float gap = 6);
  Label& AddTitle(std::string_view key);
  Label& AddText(std::string_view key, int lines, const theme::LabelStyle& style = {.size = 9.5f});
  void AddPicture(std::string_view path, float height = 56);
  InputField& AddField(std::string name, std::string_view placeholderKey, ContentType type);
  theme::TextButton AddButton(std::string name, std::string_view key, Action action,
                              Color color = theme::kGreen);
  theme::TextButton AddLink(std::string name, std::string_view key, Action action);
  /// A close button, and the same action for a touch beside the panel.
  void AddClose(const Action& action);

 private:
  Ref<Object> root;
  Ref<Object> panel;
  /// From the panel's top edge.
  float filled = 20;
};

/// The root of an open window; absent when it is closed.
Ref<Object> FindWindow(SharedWindow window);

/// An action that closes the window.
WindowFrame::Action Closing(SharedWindow window);

}  // namespace brinko
