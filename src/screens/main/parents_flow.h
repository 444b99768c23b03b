/*
 * Declares the component behind the parents' gate and menu, which other screens reach through
 * ParentsDoor.
 */
#pragma once

#include "core/brinko_info.h"
#include "shell/main_scene_link.h"

namespace brinko {

class CanvasGroup;
class UIController;

class ParentsFlow final : public ParentsDoor {
 public:
  Ref<UIController> ui;
  Ref<CanvasGroup> canvasGroupUIMenu;
  Ref<CanvasGroup> canvasGroupUITestAccessMenu;

  void DisplayMenu() override;
  void HideMenu() override;
  /// These two open the gate.
  void DisplayWindowsAccessMenu();
  void DisplayWindowsAccessPlayMore();
  void HideWindowsTestAccess() override;
  void AnswerGate(bool right) override;

  void Wake() override;

 private:
  // Shared by both ways in; the mode is stored before the window shows, ready for AnswerGate.
  void DisplayGate(ACCESS_WINDOWS_MODE mode);
};

}  // namespace brinko
