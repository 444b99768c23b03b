#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/modes.h"
#include "platform/base/asset.h"
#include "platform/scene/component.h"
#include "platform/scene/signal.h"
#include "platform/scene/world.h"

// The main scene lies above the camera's content, the shelf and the parents' menu. This is how they
// reach it, and how it reaches them.
namespace brinko {

class AudioClip;
class BrinkoReminderPlayTracking;
class Texture;
class UIFocusAnimation;

/// Templates that the main scene builds into its own objects, when they are registered.
namespace MainTemplates {

/// Into "ARCamera", which has its `Camera` and the children "Background" and "Lights".
inline constexpr char kCamera[] = "Prefabs/Main/ARCamera";
/// Into an object of any scene: the lights that "ARCamera" holds, as they light what it shows.
inline constexpr char kCameraLights[] = "Prefabs/Main/ARCamera/Lights";
// Each of these fills a hidden, full-screen canvas group, which the main scene shows.
inline constexpr char kShelf[] = "Prefabs/Main/Shelf";
inline constexpr char kParentsMenu[] = "Prefabs/Main/ParentsMenu";
inline constexpr char kParentsGate[] = "Prefabs/Main/ParentsGate";
/// Instantiated on the first visit, in place of the shelf.
inline constexpr char kContentActivities[] = "Prefabs/CanvasContentActivities";

}  // namespace MainTemplates

/// The camera's view, and all that runs while nothing covers it.
class CameraView : public Component {
 public:
  Ref<BrinkoReminderPlayTracking> reminderTracking;
  Ref<UIFocusAnimation> focusButtonsParentsSection;
  Ref<UIFocusAnimation> focusButtonsWindowsActivities;
  /// The groups of buttons and bars that lie over the camera's picture, which what the camera
  /// shows keeps clear of. Only those that show count.
  std::vector<Ref<Object>> controls;

  virtual void ShowUIInterface() = 0;
  virtual void HideUIInterface() = 0;
  virtual void ShowButtonsBottomInARView(bool shown) = 0;
  virtual void StopCameraTracking(bool onlyTracking, bool pauseTimePlayed) = 0;
  virtual void RestartCameraTracking() = 0;
  /// Has the playing child chosen anew, and shows who it is.
  virtual void ChangeUIDataChildren() = 0;
  virtual void ReviewFocusActivation() = 0;
  virtual void ReviewLanguage() = 0;
};

/// Chooses the product that the camera serves. Outside Spanish, the last two reload the scene.
class ARModes : public Component {
 public:
  /// Set before a call from the parents' menu, which opens the shelf itself.
  bool fromSelectorModeARSection = false;

  virtual void EnableModeCube() = 0;
  virtual void EnableModeBook(bool fromBookSelected) = 0;
  virtual void EnableModeMorvi() = 0;
  virtual void SetARBarButtons() = 0;
  /// Makes the reminder ask for the symbol of the art product in use.
  virtual void RemindOfArtProduct() = 0;
};

/// Opens and closes the product shelf.
class ShelfDoor : public Component {
 public:
  /// The shelf of the product in use, or else the camera's view.
  virtual void DisplayShelf() = 0;
  virtual void DisplayShelfProductsTQ() = 0;
  virtual void DisplayShelfProductsMorvi() = 0;
  virtual void DisplayShelfPetsSelection() = 0;
  virtual void ShowShelfPetsSelection(bool shown) = 0;
  virtual void ShowButtonShelfPetSelection(bool shown) = 0;
  virtual void PlayIntroTQ() = 0;
  virtual void PlayIntroMorvi() = 0;
  /// Closes the shelf once the chosen card's title has had its time.
  virtual void ItemSelected(float timeTitle) = 0;
  virtual void HideShelf() = 0;
  virtual void HideCanvasShelfNow() = 0;
  /// Enters a section of the hub home: "BOOKS_TQ", "CUBES" or "ART".
  virtual void RunEnterSection(std::string hubType) = 0;
};

/// Opens and closes the parents' gate and menu.
class ParentsDoor : public Component {
 public:
  /// Whether the menu is open, and the display mode in which it opened.
  bool opened = false;
  ARDISPLAY lastMode = ARDISPLAY::None;

  virtual void DisplayMenu() = 0;
  /// Hides the menu and brings the buttons back; the menu resumes the rest.
  virtual void HideMenu() = 0;
  virtual void HideWindowsTestAccess() = 0;
  /// Closes the gate and, when the answer was right, does what it was opened for.
  virtual void AnswerGate(bool right) = 0;
};

/// The buttons that act on the tracked target.
class TargetButtons : public Component {
 public:
  virtual void DisplayNN() = 0;
  virtual void HideNN() = 0;
  virtual void ShowButtonsInterIntra(bool shown) = 0;
};

/// What the shelf's template provides, on or below its root.
class ProductShelf : public Component {
 public:
  enum class Line { Workbooks, Art };

  /// The two grids, each with a `CanvasGroup`.
  Ref<Object> products;
  Ref<Object> pets;
  /// Hidden until the shelf opens, and decoded ahead as it starts to.
  Asset<Texture> backdrop;
  bool inShelfProducts = false;

  /// These two also make the cards accept a touch again.
  virtual void BuildGrid(Line line) = 0;
  virtual void BuildGridPetsSelection() = 0;
  /// May be absent.
  virtual Asset<AudioClip> IntroClip(Line line) = 0;
  /// Touches the cover of the workbook with that upper-case code, and opens the hub of the page
  /// `marker` if it has one. False when there is no such cover.
  virtual bool OpenLinkedBook(const std::string& book, const std::string& marker) = 0;
};

class MainSceneLink final : public Service {
 public:
  enum class Tab { Activities, Books, Experiences, Resources };

  static MainSceneLink& Instance() { return World::Get<MainSceneLink>(); }

  // Present from the building of the main scene to its end.
  Ref<CameraView> view;
  Ref<ARModes> modes;
  Ref<ShelfDoor> shelf;
  Ref<ParentsDoor> parents;
  Ref<TargetButtons> targetButtons;

  /// The scale of the buttons for this screen's width.
  float scaler = 1;
  /// The selected tab of the activities window. A challenge sees the one that it was opened from.
  std::optional<Tab> tab;
  static bool ViewActivityON() { return Instance().tab == Tab::Activities; }

  // Kept by the camera's layer.

  /// Without a picture the scene shows a welcome in place of the reminders to scan.
  bool hasCameraPicture = false;
  /// Empty while no target is tracked.
  std::string trackedTarget;
  /// The face of the letter n shows its word with ñ.
  bool displayExpNN = false;
  /// The companion last chosen for the face that has two.
  std::optional<INTELLIGENCE> chosenInterIntra;

  // For the camera's layer.

  /// The camera may be used. The listener sets `BrinkoInfo::trackerHasInitialized` when it is
  /// ready.
  Signal<> trackerWanted;
  /// Time to load the targets of the current mode.
  Signal<> trackablesNeeded;
  /// Time to remove the tracked content, as if its target were lost.
  Signal<> contentDropped;
  /// The targets still in sight are to show their content again, as if just found.
  Signal<> contentWanted;
  /// The tracked word is to be written and spoken in the new language.
  Signal<> wordOutdated;
  /// The tracked word is to be replaced by "nnandu" (true) or "nest" (false).
  Signal<bool> letterNChosen;
  /// The tracked companion and its hub are to be replaced by those of that intelligence.
  Signal<INTELLIGENCE> companionChosen;

  // For the parents' gate and menu, just before they show.

  Signal<> gateOpening;
  Signal<> menuOpening;
  /// The mode has changed, and with it the progress that the menu shows.
  Signal<> modeChanged;
};

}  // namespace brinko
