#pragma once

#include "shell/main_scene_link.h"

namespace brinko {

class AudioSource;
class CanvasGroup;
class UIController;

class ShelfFlow final : public ShelfDoor {
 public:
  Ref<UIController> ui;
  Ref<CanvasGroup> canvasGroupShelf;
  /// Without it, every road leads to the camera's view.
  Ref<ProductShelf> gridShelf;
  Ref<Object> buttoShelfPetSelection;
  Ref<AudioSource> audioTitle;

  void DisplayShelf() override;
  void TouchOpenShelf();
  void DisplayShelfProductsTQ() override { DisplayProducts(Line::Workbooks); }
  void DisplayShelfProductsMorvi() override { DisplayProducts(Line::Art); }
  void DisplayShelfPetsSelection() override;
  void ShowShelfPetsSelection(bool shown) override;
  void ShowButtonShelfPetSelection(bool shown) override;
  void PlayIntroTQ() override { PlayIntro(Line::Workbooks); }
  void PlayIntroMorvi() override { PlayIntro(Line::Art); }
  void ItemSelected(float timeTitle) override;
  void HideShelf() override;
  void HideCanvasShelfNow() override;
  void RunEnterSection(std::string hubType) override;

  void Update() override;

 private:
  using Line = ProductShelf::Line;

  void GoToCamera();
  /// Shows the shelf, a frame later if its backdrop is still to be decoded.
  void Open();
  void DisplayProducts(Line line);
  void ShowGrid(Object& grid, bool shown);
  void PlayIntro(Line line);
  void SelectBookFromDeepLink();

  bool displayedShelf = false;
  /// Until the shelf is shown, while its backdrop is decoded.
  int framesToOpen = 0;
  /// Waits for the camera permission, whose window would be in its way.
  std::optional<Line> pendingIntro;
};

}  // namespace brinko
