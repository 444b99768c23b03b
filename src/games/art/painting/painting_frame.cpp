/*
 * Runs a painting game from choosing a template to photographing the result. SetUp fills the first
 * selector, connects the tool bar to the drawer and leaves the painting hidden. Opening a folder
 * fills a second selector, and indexCanvas counts how deep the child has gone, so that going back
 * shows the right screen. The tool bar's callbacks change the drawer's brush, show a selector or
 * take a picture. Spoken prompts run as tasks, and the one for choosing is kept in a field so that
 * it can be stopped.
 */
#include "games/art/painting/painting_frame.h"

#include <algorithm>
#include <cmath>
#include <future>

#include "challenges/kit/banner.h"
#include "challenges/kit/held_ready.h"
#include "challenges/kit/session.h"
#include "core/childrens_controller.h"
#include "core/coins_controller.h"
#include "core/language.h"
#include "core/texts.h"
#include "drawing/surfaces/brush_drawer.h"
#include "games/art/album.h"
#include "games/art/painting/color_selector.h"
#include "games/art/painting/template_draw_option.h"
#include "games/art/painting/tool_bar.h"
#include "platform/base/log.h"
#include "platform/render/sprite.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"

namespace brinko::art {
namespace {

/// The width slider starts at five sixths: a thin brush.
constexpr float kWidthStart = 0.8333333f;
constexpr int kCoinsForPainting = 5;

// What SetTool applies for a brush. The minBase field is the smallest base size that the width
// slider can reach with that brush; the others go to the drawer and its canvas.
struct ToolRow {
  std::string_view name;
  float minBase;
  float noise;
  float penSize;
  float fade;
};

constexpr ToolRow kBrushes[] = {
    {"regular", 0.1f, 0, 0.03f, 0.0001f},
    {"wide", 0.1f, 0, 0.05f, 0.0001f},
    {"pencil", 0.5f, 1, 0.005f, 0},
};

}  // namespace

// Builds the game ahead of Start without speaking or starting the timer, which wait for Start.
void PaintingFrame::MakeReady() {
  SetUp();
}

void PaintingFrame::Start() {
  SetUp();
  speaking = Run(PlayChooseTemplate());
  ChallengeSession::PlayTimer();
}

void PaintingFrame::SetUp() {
  // Both MakeReady and Start come here. A second pass would append another set of rows and
  // instruction clips.
  if (std::exchange(setUp, true)) return;
  const std::string language = fmt::format("/{}/", Language::Code());
  vfs = VFS::InBundles({language, "/", language + "Sounds/Instructions/"});
  complexity = Complexity::Low;
  GetSizesCanvas(*object->GetInParents<Canvas>()->object);
  // The first selector is filled from templateInfoInitial soon after this, so the list has to be
  // in place once Prepare returns.
  Prepare();
  // One clear pixel. It has to exist before CreateInitialSelector, which passes it on with the
  // folder pictures to be held.
  blankTemplate = MakeAsset<Texture>(1, 1, Color(0, 0, 0, 0));
  CreateInitialSelector();
  PrepareInstructions();
  drawer->Init();

  toolBar = drawingCanvas->Find("toolBar")->GetOrAdd<ToolBar>();
  toolBar->onToolSelect = [this](const std::string& name) { SetTool(name); };
  toolBar->onToolUnselect = [this](const std::string& name) { UnsetTool(name); };
  const float own = object->Rect().Width();
  const float bar = toolBar->object->Rect().Width();
  // Shrinks a bar that is wider than the game: a width of 160 for a bar of 200 gives a scale of
  // 0.8. A bar that fits keeps its size.
  if (own < bar) toolBar->object->SetLocalScale(own / bar);

  colorSelector = drawingCanvas->Find("ColorSelector")->GetOrAdd<ColorSelector>();
  // The selector keeps a plain pointer into the drawer, so the drawer has to outlive it. It is set
  // before Init because Init picks a colour at once, which gives the pen its colour while the
  // selector is still hidden.
  colorSelector->dcanvas = &drawer->drawingCanvas;
  colorSelector->Init();
  colorSelector->object->SetActive(false);

  sizeSelector = drawingCanvas->Find("WidthSelector")->Get<Slider>();
  sizeSelector->object->SetActive(false);
  sizeSelector->SetValue(kWidthStart);

  ShowTemplateSelector(*canvasGroupFolder, false);
  canvasGroupPainting->SetShown(false);
  // The tool bar picks its first tool now, with the callbacks in place.
  toolBar->Init();
  AfterSetUp();
}

void PaintingFrame::Update() {
  if (sizeSelector)
    drawer->baseSize = glm::mix(minBase, 2.0f, std::clamp(1 - sizeSelector->Value(), 0.0f, 1.0f));
}

// Gives null for a folder that isn't listed, which callers have to check. The pointer leads into
// the rows that Folders() yields, so those rows have to outlive this call.
const FolderRow* PaintingFrame::FindFolder(FolderDrawOption folder) const {
  for (const FolderRow& row : Folders()) {
    if (row.folder == folder) return &row;
  }
  return nullptr;
}

void PaintingFrame::CreateInitialSelector() {
  FillSelector(*contentInitial, templateInfoInitial, FolderDrawOption::NA);
  Run(ScrollToTop(m_scrollRect));
  HoldFolderPictures();
}

// Asks for the pictures inside the folders while the first selector is being made, before a folder
// is opened, and has them held with the game's object.
void PaintingFrame::HoldFolderPictures() {
  std::vector<Asset<Sprite>> folderPictures = {MakeAsset<Sprite>(blankTemplate)};
  for (const TemplateInfo& entry : templateInfoInitial) {
    if (entry.type != TypeTemplateOption::FOLDER_DRAW) continue;
    const FolderRow* row = FindFolder(entry.folderOption);
    if (!row) continue;
    // Counts just the templates that the folder will show: 12 listed with a limit of 8 gives 8. A
    // negative limit becomes 0 before the cast, which would otherwise turn it into a huge number.
    const size_t shown =
        std::min(row->templates.size(), static_cast<size_t>(std::max(entry.numOptionsFolder, 0)));
    for (size_t index = 0; index < shown; ++index) {
      const std::string& id = row->templates[index].idImg;
      if (id.empty()) continue;
      folderPictures.push_back(
          vfs.Require<Sprite>(fmt::format("Images/{}/{}", FolderName(row->folder), id)));
    }
  }
  kit::HoldPictures(*object, folderPictures);
}

// Needs folderSelected to be set. A folder that isn't listed is logged and leaves the rows as they
// were.
void PaintingFrame::CreateFolderOptionSelector() {
  const FolderRow* row = FindFolder(folderSelected->folder);
  if (!row) {
    LogError("<challenge> - no folder {}", FolderName(folderSelected->folder));
    return;
  }
  OnFolderOpened();
  // Rows of a folder opened before stay, hidden, under the new ones.
  for (Object* child : contentFolder->Children())
    child->SetActive(false);
  std::vector<TemplateInfo> entries = row->templates;
  // The size is capped at the list's own length, so this can shorten the copy but not lengthen it.
  // The filler value is there for resize's sake and isn't used.
  entries.resize(std::min<size_t>(entries.size(), static_cast<size_t>(folderSelected->numOptions)),
                 TemplateInfo(TypeTemplateOption::SINGLE_DRAW, ""));
  FillSelector(*contentFolder, entries, row->folder);
  Run(ScrollToTop(folderScroll));
}

// Sets the position twice: at once, so that the old position doesn't show for a frame, and again
// when the layout has taken in the rows. The Ref is taken by value, so the task keeps its own
// across the wait.
Task PaintingFrame::ScrollToTop(Ref<ScrollView> scroll) {
  // Once the new rows are laid out.
  scroll->SetNormalizedPosition(kVertical, 1);
  co_await NextFrame();
  scroll->SetNormalizedPosition(kVertical, 1);
}

// Lays the entries out two to a row, adding to what the content already holds. NA as the folder
// marks the first selector, where an entry's type decides its model. For another folder every
// entry becomes a single template, whatever its type. An empty list makes no rows.
void PaintingFrame::FillSelector(Object& content, const std::vector<TemplateInfo>& entries,
                                 FolderDrawOption folder) {
  const int n = Count(entries);
  const float wRow = content.Rect().Width();
  const float hRow = wRow * 65 / 100;
  for (int r = 0; r * 2 < n; ++r) {
    Object& row = rowSelector->Copy(content);
    row.name = fmt::format("row_{}", r);
    row.SetActive(true);
    row.GetOrAdd<LayoutElement>().preferredSize = Vec2(wRow, hRow);
    row.Rect().SetAnchor({0.5f, 1}).SetSize(Vec2(wRow, hRow));
    for (int slot = 0; slot < 2; ++slot) {
      const int index = r * 2 + slot;
      if (index >= n) {
        // Keeps the last row's layout.
        Object& placeholder = AddOption(row, *templateNew, entries.front());
        placeholder.GetOrAdd<CanvasGroup>().SetShown(false);
        continue;
      }
      const TemplateInfo& entry = entries[index];
      if (folder != FolderDrawOption::NA) {
        UITemplateDrawOption& option =
            *AddOption(row, *templateSingle, entry).Get<UITemplateDrawOption>();
        option.SetTemplateSingleFromFolder(folder);
        continue;
      }
      switch (entry.type) {
        case TypeTemplateOption::FOLDER_DRAW: {
          UITemplateDrawOptionFolder& option =
              *AddOption(row, *templateFolder, entry).Get<UITemplateDrawOptionFolder>();
          option.folder = entry.folderOption;
          option.numOptions = entry.numOptionsFolder;
          option.SetTemplateSingleFromFolder(entry.folderOption);
          // A folder without a row still gets its option, but its bar keeps the model's text and
          // colour.
          if (const FolderRow* listed = FindFolder(entry.folderOption)) {
            if (option.textBarName)
              option.textBarName->text = Texts::GetTextActivities(listed->barTextId);
            if (auto* brand = option.object->As<UITemplateDrawOptionFolder_Morvi>()) {
              brand->colorHex = listed->barColor;
              brand->SetEnabled();
            } else {
              option.SetColorBar(listed->barColor);
            }
          }
          break;
        }
        case TypeTemplateOption::SINGLE_DRAW:
          AddOption(row, *templateSingle, entry).Get<UITemplateDrawOption>()->SetTemplateSingle();
          break;
        case TypeTemplateOption::NEW:
          AddOption(row, *templateNew, entry);
          break;
      }
    }
  }
}

// Takes its size from the row's LayoutElement, so the row's preferred size has to be set first. A
// content width of 200 gives a row of 200 by 130 and an option of 80 by 117, which leaves a fifth
// of the width around the pair.
Object& PaintingFrame::AddOption(Object& row, const Object& model, const TemplateInfo& info) {
  Object& copy = model.Copy(row);
  copy.SetActive(true);
  const float wRow = row.Get<LayoutElement>()->preferredSize.x;
  const float hRow = row.Get<LayoutElement>()->preferredSize.y;
  const Vec2 size(wRow * 40 / 100, hRow * 90 / 100);
  copy.GetOrAdd<LayoutElement>().preferredSize = size;
  copy.Rect().SetSize(size);
  UITemplateDrawOption& option = *copy.Get<UITemplateDrawOption>();
  option.type = info.type;
  option.idImage = info.idImg;
  option.mainScript = *this;
  if (auto* place = copy.As<UITemplateDrawOption_Stickers>())
    place->slugEnvironment = info.slugEnvironment;
  copy.name = info.idImg.empty() ? "template_new" : info.idImg;
  if (const Ref<Object> caption = copy.FindDeep("Caption")) {
    if (const std::optional<Text> name = CaptionOf(info))
      caption->Get<Label>()->text = *name;
    else
      caption->SetActive(false);
  }
  return copy;
}

std::optional<Text> PaintingFrame::CaptionOf(const TemplateInfo& info) const {
  return Texts::Find(TextTable::Activities, info.idImg);
}

void PaintingFrame::ShowTemplateSelector(CanvasGroup& group, bool show) {
  group.SetShown(show);
}

void PaintingFrame::BeginPainting(CanvasGroup& selector) {
  ShowTemplateSelector(selector, false);
  canvasGroupPainting->SetShown(true);
}

// Each step down registers a view whose callback takes one step back up, so the counter and the
// session's views have to change together. Show a deeper screen through here.
void PaintingFrame::GoDeeper() {
  ++indexCanvas;
  ChallengeSession::OpenView(*this, [this] { GoBackSelector(); });
}

void PaintingFrame::PlaySelectedAudio() {
  audioSource->Stop();
  if (const Asset<AudioClip> clip = vfs.Require<AudioClip>(FolderId(folderSelected->folder)))
    audioSource->PlayOneShot(clip);
}

// The rows are made before the screens change places, so the folder appears already filled. This
// takes indexCanvas from 0 to 1.
void PaintingFrame::OpenCategory() {
  CreateFolderOptionSelector();
  ShowTemplateSelector(*canvasGroupSelector, false);
  ShowTemplateSelector(*canvasGroupFolder, true);
  GoDeeper();
}

bool PaintingFrame::IsPainting() const {
  return canvasGroupPainting && canvasGroupPainting->alpha > 0;
}

// The key pairs the game with the child's id, so a child has a first template in each game. With
// no child playing the id is empty, and such rounds share one entry.
bool PaintingFrame::FirstTemplateOfChild() const {
  const std::string child =
      ChildrensController::HasChildPlaying() ? ChildrensController::ChildPlaying().id : "";
  return !painted.contains({std::string(GameKey()), child});
}

// Puts a template on cleared paper. The coins are set on the first template for this child and
// game, and later templates leave them alone. The pair is recorded before OnFirstTemplate runs, so
// FirstTemplateOfChild is already false inside it.
void PaintingFrame::SetCurrentTemplate(Asset<Texture> texture) {
  drawer->Clear();
  rawImageTemplate->texture = std::move(texture);
  rawImageTemplate->sprite = nullptr;
  if (!FirstTemplateOfChild()) return;
  painted.insert({std::string(GameKey()), ChildrensController::HasChildPlaying()
                                              ? ChildrensController::ChildPlaying().id
                                              : ""});
  CoinsController::Instance().coinsWon = kCoinsForPainting;
  OnFirstTemplate();
}

// From a painting opened in a folder, 2 becomes 1 and the folder shows again; from 1 it becomes 0
// and the first selector returns with its prompt. At 0 there is nothing to go back to, and the
// call does nothing.
void PaintingFrame::GoBackSelector() {
  if (indexCanvas <= 0) return;
  --indexCanvas;
  LogInfo("<challenge> - GoBackSelector() {}", indexCanvas);
  canvasGroupPainting->SetShown(false);
  if (indexCanvas == 1) {
    ShowTemplateSelector(*canvasGroupFolder, true);
    ShowTemplateSelector(*canvasGroupSelector, false);
  } else {
    ShowTemplateSelector(*canvasGroupSelector, true);
    ShowTemplateSelector(*canvasGroupFolder, false);
    // Stops a prompt that may still be running, so that two don't overlap.
    speaking.Stop();
    speaking = Run(PlayChooseTemplate());
  }
}

// A brush sets all its values, so nothing is left over from the tool before it. The palette and
// size tools leave the brush alone, and the eraser keeps the last brush's minBase, so the width
// slider goes on from there.
void PaintingFrame::SetTool(const std::string& name) {
  for (const ToolRow& brush : kBrushes) {
    if (brush.name != name) continue;
    minBase = brush.minBase;
    drawer->drawingCanvas.brushNoise = brush.noise;
    drawer->SetPenSize(brush.penSize);
    drawer->drawingCanvas.brushFade = brush.fade;
    return;
  }
  if (name == "eraser") {
    drawer->drawingCanvas.eraserMode = true;
    drawer->drawingCanvas.brushNoise = 0;
    drawer->SetPenSize(0.03f);
    drawer->drawingCanvas.brushFade = 0;
  } else if (name == "palette") {
    colorSelector->object->SetActive(true);
  } else if (name == "size") {
    sizeSelector->object->SetActive(true);
  } else if (name == "camera") {
    TakePicture();
  }
}

// Ends what SetTool switched on. Leaving the eraser turns off its mode alone; its pen size, noise
// and fade stay until a brush is picked.
void PaintingFrame::UnsetTool(const std::string& name) {
  if (name == "eraser") {
    drawer->drawingCanvas.eraserMode = false;
  } else if (name == "palette") {
    colorSelector->object->SetActive(false);
  } else if (name == "size") {
    sizeSelector->object->SetActive(false);
  }
}

// The step is taken on the canvas's own data, and the texture has to be updated after it for the
// change to show.
void PaintingFrame::Undo() {
  drawer->drawingCanvas.Undo();
  drawer->UpdateTexture();
}

void PaintingFrame::Redo() {
  drawer->drawingCanvas.Redo();
  drawer->UpdateTexture();
}

void PaintingFrame::TakePicture() {
  LogInfo("<challenge> - TakePicture()");
  Run(Photograph());
}

// Keeps the tool bar locked for the whole second or more that the picture takes. The lock comes
// off before AfterPicture, which changes the tool. A failed save isn't counted, but the game goes
// on in the same way.
Task PaintingFrame::Photograph() {
  BeforePicture();
  toolBar->locked = true;
  co_await Seconds(0.5f);
  if (audioTakePhoto) audioTakePhoto->Play();
  // The picture is this frame's, read as it is drawn, and encoded and written beside the game.
  std::future<bool> saving = SaveScreenToAlbum("brinko_draw");
  co_await Seconds(0.5f);
  // Long done by now on a device; waiting here keeps a run the same from one time to the next.
  if (saving.get()) ++picturesTaken;
  toolBar->locked = false;
  AfterPicture();
}

void PaintingFrame::AfterPicture() {
  toolBar->GoPrevTool();
}

// Keeps a place for each id even when its clip is missing, since Speak uses one index for both the
// clip and its text.
void PaintingFrame::PrepareInstructions() {
  for (const std::string& id : InstructionIds())
    instructionsCompanion.push_back(vfs.Require<AudioClip>(id));
}

// Returns the seconds that the prompt tasks wait for. A missing clip is logged and the message is
// still requested; an index past the end throws, as at() does.
float PaintingFrame::Speak(size_t index, bool hideWhenDone) {
  const Asset<AudioClip>& clip = instructionsCompanion.at(index);
  if (!clip) LogInfo("<challenge> - NULL");
  return Banner().ShowMessageWithAudio(Texts::GetTextActivities(InstructionIds().at(index)), clip,
                                       hideWhenDone);
}

Task PaintingFrame::PlayChooseTemplate() {
  if (chooseDelay > 0) co_await Seconds(chooseDelay);
  co_await Seconds(Speak(0, false));
}

// Stops the choosing prompt first, so it can't talk over this one. Unlike that prompt, this one
// asks the banner to hide when it is done.
Task PaintingFrame::PlayLetsPaint() {
  speaking.Stop();
  co_await Seconds(Speak(1, true));
}

}  // namespace brinko::art
