#pragma once

#include <functional>
#include <string>
#include <vector>

#include "challenges/kit/pick_then_play.h"
#include "drawing/widgets/grid/ui_grid_generic.h"

namespace brinko::cursive {

enum class CURSIVE_LETTER { UPPER = 0, LOWER = 1 };

/// A card of the cursive letter grid: the letter's cursive picture and its stars. Every press is
/// passed on.
class UITemplateCursiveLetter final : public Component {
 public:
  Ref<Image> imgLetter;
  std::vector<Ref<UIStarCursiveLetter>> stars;
  std::string letter;
  std::string idAC;
  Ref<Animator> anim;
  std::function<void(const std::string&)> onTouch;

  void SetStars(float percentage);
  void Touch();
};

/// The letter chooser of the cursive letters on the app's own cubes: the whole alphabet, each
/// letter with the stars of its own card.
class UIGridCursivesLetters final : public Component,
                                    public GridLayoutFields,
                                    public kit::PickGrid {
 public:
  Ref<Object> letterPrefab;
  Ref<Object> rowLineContainer;
  Ref<Object> contenScrollView;
  /// Says the letter picked.
  Ref<AudioSource> voice;
  std::vector<Ref<UITemplateCursiveLetter>> templates;

  /// One picture per letter; each card takes the card prefix and its letter.
  void DealPicks(const kit::Picks& picks, std::function<void(const std::string&)> onPick) override;
  void ShowPicks(bool shown) override { Show(shown); }
  float SayPick(const std::string& option, Asset<AudioClip> clip) override;
  /// Refreshes the stars before it shows a built grid.
  void Show(bool shown);
  void RefreshGridValues();
};

/// The letter grid over the whole of `parent`, below `topRoom`. It starts shown.
UIGridCursivesLetters& AddGridCursivesLetters(Object& parent, float topRoom = 72);

}  // namespace brinko::cursive
