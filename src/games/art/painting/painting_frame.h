#pragma once

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "challenges/cards/card_rows.h"
#include "challenges/kit/turn_game.h"
#include "content/vfs.h"
#include "games/art/album.h"
#include "games/art/painting/template_option.h"
#include "platform/base/text.h"
#include "platform/scene/ready_ahead.h"

namespace brinko {
class AudioSource;
class BrushDrawer;
class CanvasGroup;
class Image;
class ScrollView;
class Slider;
}  // namespace brinko

namespace brinko::art {

class ColorSelector;
class ToolBar;
class UITemplateDrawOption;
class UITemplateDrawOptionFolder;

/// A folder of templates as a game lists it.
struct FolderRow {
  FolderDrawOption folder;
  std::vector<TemplateInfo> templates;
  /// Of the activity texts.
  std::string barTextId;
  std::string barColor;
};

/// What the painting games share: a selector of templates, two to a row, with folders that open a
/// second selector; the painting over the chosen template, with its tools, colours and history; and
/// the picture that saves the screen to the album. The games give the lists.
///
/// `indexCanvas` is how deep the child is: 0 on the first selector, 1 in a folder or on a blank
/// page begun from the first selector, 2 on a template begun from a folder. Each step down is a
/// view of the exit button, which steps back up; on the first selector it leaves the activity.
class PaintingFrame : public kit::BaseGame, public ReadyAhead {
 public:
  static constexpr std::string_view kAlbum = art::kAlbum;

  // Set in the scene.
  Ref<Object> drawingCanvas;
  Ref<BrushDrawer> drawer;
  Ref<Image> rawImageTemplate;
  Ref<AudioSource> audioSource;
  Ref<AudioSource> audioTakePhoto;
  Ref<ScrollView> m_scrollRect;
  Ref<CanvasGroup> canvasGroupSelector;
  Ref<Object> contentInitial;
  Ref<CanvasGroup> canvasGroupFolder;
  Ref<ScrollView> folderScroll;
  Ref<Object> contentFolder;
  /// The painting screen, shown while a page is painted.
  Ref<CanvasGroup> canvasGroupPainting;
  /// The models that the selectors copy.
  Ref<Object> rowSelector;
  Ref<Object> templateNew;
  Ref<Object> templateSingle;
  Ref<Object> templateFolder;

  // Made at start.
  VFS vfs;
  Ref<ToolBar> toolBar;
  Ref<ColorSelector> colorSelector;
  Ref<Slider> sizeSelector;
  std::vector<Asset<AudioClip>> instructionsCompanion;

  std::vector<TemplateInfo> templateInfoInitial;
  int indexCanvas = 0;
  Ref<UITemplateDrawOptionFolder> folderSelected;
  /// The smallest brush of the current tool, as a share of its size.
  float minBase = 0.5f;
  /// Pictures saved to the album in this run.
  int picturesTaken = 0;

  void MakeReady() final;
  void Start() override;
  void Update() override;

  // What the option buttons call.
  void SetCurrentTemplate(Asset<Texture> texture);
  /// The clear page of a painting begun from scratch, made ready behind the loader.
  const Asset<Texture>& BlankTemplate() const { return blankTemplate; }
  void ShowTemplateSelector(CanvasGroup& group, bool show);
  void CreateFolderOptionSelector();
  Task PlayLetsPaint();
  /// Shows the painting screen; `selector` hides.
  void BeginPainting(CanvasGroup& selector);
  /// One step deeper, which the exit button undoes.
  void GoDeeper();
  /// Says the name of `folderSelected`, in place of what `audioSource` said.
  void PlaySelectedAudio();
  /// For a folder whose window offers its templates, as the brand's painting game has.
  virtual void DisplayFolderWindow() {}
  /// The card of the places of the sticker stories, and what picking one of them opens.
  virtual UniqueCard CurrentCard() const { return kNoCard; }
  virtual void BeginPlace(const std::string& /*idImage*/) {}
  /// Opens the templates of `folderSelected` to paint on.
  void OpenCategory();

  // The tool bar's, and the scene's buttons.
  virtual void SetTool(const std::string& name);
  virtual void UnsetTool(const std::string& name);
  void Undo();
  void Redo();
  void GoBackSelector();
  void TakePicture();

  /// A painting is on show.
  bool IsPainting() const;
  /// The first page chosen in this run by the child who plays: coins, and the game's record.
  bool FirstTemplateOfChild() const;
  /// How many options a selector of `n` shows, placeholders included.
  static int Slots(int n) { return (n + 1) / 2 * 2; }

  /// For a test that plays a run of the app of its own: while it lives, no child has chosen a page
  /// yet; when it ends, the pages chosen before it are as they were.
  class ScopedRun final {
   public:
    ScopedRun() : before(std::exchange(painted, {})) {}
    ~ScopedRun() { painted = std::move(before); }
    ScopedRun(const ScopedRun&) = delete;
    ScopedRun& operator=(const ScopedRun&) = delete;

   private:
    std::set<std::pair<std::string, std::string>> before;
  };

 protected:
  /// The game's lists and settings, before the selectors are made.
  virtual void Prepare() = 0;
  /// The folders that the first selector may open.
  virtual const std::vector<FolderRow>& Folders() const = 0;
  /// The instructions, in order: choose, let's paint, and any others.
  virtual std::vector<std::string> InstructionIds() const = 0;
  /// Each game keeps its own first pages.
  virtual std::string_view GameKey() const = 0;
  /// After the coins of the first page.
  virtual void OnFirstTemplate() {}
  /// Before a folder's templates are laid out.
  virtual void OnFolderOpened() {}
  /// The text under an option, when it has one.
  virtual std::optional<Text> CaptionOf(const TemplateInfo& info) const;
  /// Once the frame is made, in the frame that builds the scene.
  virtual void AfterSetUp() {}
  /// Around the picture that goes to the album.
  virtual void BeforePicture() {}
  virtual void AfterPicture();
  /// Before instruction 0.
  float chooseDelay = 0;

  const FolderRow* FindFolder(FolderDrawOption folder) const;

 private:
  void CreateInitialSelector();
  /// Holds the blank paper and the templates that each folder of the first selector shows once
  /// opened, sent to the GPU behind the loader, so that opening one only draws.
  void HoldFolderPictures();
  Task ScrollToTop(Ref<ScrollView> scroll);
  void FillSelector(Object& content, const std::vector<TemplateInfo>& entries,
                    FolderDrawOption folder);
  Object& AddOption(Object& row, const Object& model, const TemplateInfo& info);
  void PrepareInstructions();
  Task PlayChooseTemplate();
  /// Says instruction `index` with its text on the banner, and gives the seconds that takes.
  float Speak(size_t index, bool hideWhenDone);
  void SetUp();
  Task Photograph();

  TaskHandle speaking;
  bool setUp = false;
  Asset<Texture> blankTemplate;
  /// (game, child) of the first pages chosen in this run.
  static inline std::set<std::pair<std::string, std::string>> painted;
};

}  // namespace brinko::art
