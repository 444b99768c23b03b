/*
 * Builds the object tree of a painting game and hands the parts that the game works with to the
 * PaintingFrame's fields. The tree has two scrolling selectors, a painting screen with paper,
 * selectors and tools, and a hidden set of models that the game copies into rows and options.
 * PaintingFrame::SetUp dereferences those fields and finds other parts by name, so the building
 * has to be done before it runs, and a renamed child has to be renamed there too.
 */
#include "games/art/painting/frame_scene.h"

#include "content/content_lookup.h"
#include "drawing/surfaces/brush_drawer.h"
#include "games/art/painting/painting_frame.h"
#include "games/art/painting/template_draw_option.h"
#include "platform/audio/audio_source.h"
#include "platform/render/sprite.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/fitters.h"
#include "platform/ui/label.h"
#include "platform/ui/linear_layout.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "theme/controls.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/press_effect.h"
#include "theme/surfaces.h"

namespace brinko::art {
namespace {

/// Below the banner, and a margin above the bottom edge.
constexpr float kBannerRoom = 72;
constexpr float kBottomRoom = 8;

struct Tool {
  std::string_view name;
  std::string_view icon;
  Color color;
};

// Each name becomes the name of a child of the tool bar, and PaintingFrame::SetTool compares
// against the same strings. A name changed here alone would pick a tool that does nothing.
constexpr Tool kTools[] = {
    {"regular", "Images/Art/Tools/regular", theme::kBlue},
    {"wide", "Images/Art/Tools/wide", theme::kBlue},
    {"pencil", "Images/Art/Tools/pencil", theme::kBlue},
    {"eraser", "Images/Art/Tools/eraser", theme::kMagenta},
    {"palette", "Images/Art/Tools/palette", theme::kPurple},
    {"size", "Images/Art/Tools/size", theme::kPurple},
    {"camera", "Images/Art/Tools/camera", theme::kGreen},
};
constexpr float kToolSize = 23;
constexpr float kToolGap = 2;

CanvasGroup& AddScreen(Object& area, std::string name) {
  Object& screen = theme::AddBox(area, std::move(name));
  return screen.Add<CanvasGroup>();
}

// Sets group and scroll for the caller and returns the list's content, the object that
// FillSelector later puts its rows in.
Object& AddSelector(Object& area, std::string name, Ref<CanvasGroup>& group,
                    Ref<ScrollView>& scroll) {
  group = AddScreen(area, std::move(name));
  ScrollView& list = theme::AddList(*group->object, "Scroll", {}, 4);
  scroll = list;
  return *list.content;
}

// The bar gives each tool a slot of 25 units, the face and its gap: seven tools make it 175 wide,
// and the stickers tool makes it 200.
void AddTools(Object& painting, bool stickers) {
  const int count = static_cast<int>(std::size(kTools)) + (stickers ? 1 : 0);
  Object& bar = theme::AddBox(painting, "toolBar",
                              {.y = 0,
                               .w = static_cast<float>(count) * (kToolSize + kToolGap),
                               .h = kToolSize + 14,
                               .dy = 10});
  // A clear image gives the whole bar a surface for touches. The highlight and the tool faces
  // below turn theirs off, so they don't take a press from it.
  bar.Add<Image>(kClear).takesTouches = true;
  // Added before the tools, so that it lies behind their faces.
  Image& glow = theme::AddPanel(
      bar, "_highlight", {.x = 0, .y = 0.5f, .w = kToolSize + 6, .h = kToolSize + 6, .dy = 3},
      {.color = theme::kYellow, .radius = theme::kRound, .shadow = false});
  glow.takesTouches = false;
  const float step = 1.0f / static_cast<float>(count);
  std::vector<Tool> tools(std::begin(kTools), std::end(kTools));
  if (stickers) tools.push_back({"stickers", "Images/Art/Tools/stickers", theme::kOrange});
  for (size_t i = 0; i < tools.size(); ++i) {
    const Tool& tool = tools[i];
    // Places a face at the middle of its slot. With seven tools the step is 1/7, so the first face
    // sits at 1/14 of 175 units, which is 12.5, half a slot.
    Image& face = theme::AddPanel(
        bar, std::string(tool.name),
        {.x = step * (static_cast<float>(i) + 0.5f), .y = 0.35f, .w = kToolSize, .h = kToolSize},
        {.color = tool.color, .radius = theme::kRound});
    face.takesTouches = false;
    theme::AddPicture(*face.object, "Icon", LoadBuiltIn<Sprite>(std::string(tool.icon)),
                      {.w = -7, .h = -7});
  }
  if (!stickers) return;
  // The stickers tool's own button, which opens and closes the panel while the tool is picked.
  Object& tool = *bar.Find("stickers");
  Image& toggle = theme::AddPanel(tool, "stickerToolbarButtonAlt", {.w = 0, .h = 0},
                                  {.color = kClear, .radius = theme::kRound, .shadow = false});
  toggle.object->Add<Button>();
  toggle.object->SetActive(false);
}

// Returns the button unbound, so that the caller can tie its click to an action.
Button& AddRoundButton(Object& parent, std::string name, std::string_view icon,
                       const theme::Place& place, Color color) {
  Image& face =
      theme::AddPanel(parent, std::move(name), place, {.color = color, .radius = theme::kRound});
  theme::AddPicture(*face.object, "Icon", LoadBuiltIn<Sprite>(std::string(icon)),
                    {.w = -9, .h = -9});
  face.object->Add<theme::PressEffect>();
  return face.object->Add<Button>();
}

/// A strip of colours under a slider whose knob shows the colour it stands on.
void AddColourSelector(Object& parent, const theme::Place& place) {
  // The names are part of the contract: PaintingFrame::SetUp finds "ColorSelector" and adds the
  // component to it, and ColorSelector::Init looks for "Background" as a child and "HandleColor"
  // at any depth. The slider has to be on this same object.
  Object& area = theme::AddBox(parent, "ColorSelector", place);
  area.Add<Image>(kClear).takesTouches = true;
  Image& frame =
      theme::AddPanel(area, "Frame", {.w = -12, .h = -10}, {.color = kWhite, .radius = 6});
  frame.takesTouches = false;
  // Stretching is wanted here: the strip fills its box whatever the picture's own proportions, so
  // the colours run along its full width.
  Image& strip = theme::AddPicture(
      area, "Background", LoadBuiltIn<Sprite>("Images/Art/colour_strip"), {.w = -16, .h = -14});
  strip.preserveAspect = false;
  Slider& slider = area.Add<Slider>();
  slider.handle = theme::AddBox(*strip.object, "Handle", {.w = 18, .h = 0});
  Image& knob = theme::AddPanel(*slider.handle, "HandleColor", {.w = 18, .h = 18},
                                {.color = kWhite, .radius = theme::kRound});
  theme::AddBorder(*knob.object, kWhite, theme::kRound, 3);
  // Red, to begin with.
  slider.SetValueSilently(0.12f);
}

void AddWidthSelector(Object& parent, const theme::Place& place) {
  Slider& slider = theme::AddSlider(parent, "WidthSelector", place);
  slider.object->Get<Image>()->takesTouches = true;
}

// Chooses the option component that a model card carries. AddOption and FillSelector later tell
// the copies apart by that component's type, not by this value.
enum class Kind { Option, Folder, BrandFolder, Place };

// Every card gets exactly one option component, and its button calls Touch on it. Code that needs
// only the common part can ask for UITemplateDrawOption, whatever the kind.
Object& AddModel(Object& models, std::string name, Kind kind) {
  Image& face = theme::AddPanel(models, std::move(name), {.w = 70, .h = 100}, {.radius = 12});
  Object& card = *face.object;
  card.Add<theme::PressEffect>();
  UITemplateDrawOption& option = kind == Kind::Folder ? card.Add<UITemplateDrawOptionFolder>()
                                 : kind == Kind::BrandFolder
                                     ? card.Add<UITemplateDrawOptionFolder_Morvi>()
                                 : kind == Kind::Place ? card.Add<UITemplateDrawOption_Stickers>()
                                                       : card.Add<UITemplateDrawOption>();
  card.Add<Button>().onClick.Bind(option, &UITemplateDrawOption::Touch);
  return card;
}

// Makes the patterns that FillSelector and AddOption copy. Their parent is inactive, so the
// patterns themselves don't show, while the copies go under an active row and are switched on
// there.
void AddModels(PaintingFrame& game, Object& area, const FrameLook& look) {
  Object& models = theme::AddBox(area, "Models");
  models.SetActive(false);

  Object& row = theme::AddBox(models, "RowSelector");
  row.Add<RowLayout>().spacing = theme::Units(12.0f);
  game.rowSelector = row;

  Object& blank = AddModel(models, "Template_Draw_New", Kind::Option);
  Image& plus = theme::AddPanel(blank, "Plus", {.y = 0.56f, .w = 44, .h = 44},
                                {.color = theme::kGreen, .radius = theme::kRound, .shadow = false});
  theme::AddIcon(*plus.object, "plus", {.w = -16, .h = -16});
  theme::AddPicture(blank, "Brush", LoadBuiltIn<Sprite>("Images/Art/Tools/regular"),
                    {.y = 0.2f, .w = 22, .h = 22})
      .color = theme::kBlue;
  game.templateNew = blank;

  // The picture and caption start empty. AddOption looks for the child named "Caption" and fills
  // it, or hides it when the template has no text.
  Object& single =
      AddModel(models, "Template_Draw_Single", look.places ? Kind::Place : Kind::Option);
  single.Get<UITemplateDrawOption>()->image =
      theme::AddPicture(single, "Picture", {}, {.y = 0.58f, .spanX = 0.9f, .spanY = 0.72f});
  theme::AddLabel(single, "Caption", {}, {.y = 0.12f, .spanX = 0.92f, .spanY = 0.2f},
                  {.size = 7, .font = Typeface::PrintBold});
  game.templateSingle = single;

  Object& folder = AddModel(models, "Template_Draw_Folder",
                            look.brandFolders ? Kind::BrandFolder : Kind::Folder);
  // Both folder kinds answer to this type, so the bar's image and label are set the same way for a
  // plain folder and a brand's. FillSelector writes the folder's name into that label.
  auto& option = *folder.Get<UITemplateDrawOptionFolder>();
  option.image =
      theme::AddPicture(folder, "Picture", {}, {.y = 0.6f, .spanX = 0.84f, .spanY = 0.66f});
  Image& bar = theme::AddPanel(folder, "Bar", {.y = 0.12f, .h = 24, .spanX = 1},
                               {.color = theme::kBlue, .radius = 8, .shadow = false});
  option.imgBarName = bar;
  option.textBarName = theme::AddLabel(*bar.object, "Text", {}, {.w = -8, .h = -4},
                                       {.size = 10, .color = kWhite, .font = Typeface::PrintBold});
  game.templateFolder = folder;
}

}  // namespace

Object& AddPaintingBoard(Scene& scene, theme::Backdrop backdrop) {
  theme::AddBackdrop(scene, backdrop);
  Canvas& canvas = Canvas::CreateOverlay("Canvas");
  // Takes 80 units off the height and moves the centre down by 32. Half of 80 is 40 at each edge,
  // so the shift leaves 72 at the top and 8 at the bottom.
  return theme::AddBox(
      *canvas.object, "Board",
      {.w = -8, .h = -kBannerRoom - kBottomRoom, .dy = (kBottomRoom - kBannerRoom) / 2});
}

// Expects the game to be on the board already, since everything is built under the game's own
// object.
void BuildPaintingFrame(PaintingFrame& game, FrameLook look) {
  Object& area = *game.object;
  game.contentInitial = AddSelector(area, "Selector", game.canvasGroupSelector, game.m_scrollRect);
  game.contentFolder = AddSelector(area, "Folder", game.canvasGroupFolder, game.folderScroll);

  game.canvasGroupPainting = AddScreen(area, "Painting");
  Object& painting = *game.canvasGroupPainting->object;
  // The game searches this object for "toolBar", "ColorSelector" and "WidthSelector", so these
  // have to be added to it directly.
  game.drawingCanvas = painting;
  // The paper is square, as wide as the screen allows above the tools.
  Object& room = theme::AddBox(painting, "Room", {.y = 1, .h = 0, .spanY = 0});
  // The room takes the height from 0.3 to 1, the upper 70 percent. The selectors at 0.22 and the
  // tool bar at the bottom edge use the rest.
  room.Rect().SetAnchors({0, 0.3f}, {1, 1});
  room.Rect().SetSizeDelta({0, 0});
  Object& paper = theme::AddBox(room, "Paper");
  paper.Add<AspectFitter>();
  theme::AddPanel(paper, "Sheet", {}, {.color = kWhite, .radius = 10});
  // The drawing and the template have the same insets and both ignore their picture's proportions.
  // They cover the same square, so strokes line up with the template; change one and the other has
  // to follow.
  Image& surface = theme::AddPicture(paper, "Drawing", {}, {.w = -8, .h = -8});
  surface.preserveAspect = false;
  surface.takesTouches = true;
  BrushDrawer& drawer = surface.object->Add<BrushDrawer>();
  drawer.image = surface;
  game.drawer = drawer;
  Image& lines = theme::AddPicture(paper, "Template", {}, {.w = -8, .h = -8});
  lines.preserveAspect = false;
  // Takes the surface's place among the siblings. With the sheet at 0, the drawing at 1 and the
  // template at 2, the template moves to 1 and the drawing to 2, so paint covers the picture.
  if (look.templateUnder) lines.object->SetSiblingIndex(surface.object->SiblingIndex());
  game.rawImageTemplate = lines;

  // Both selectors use the same spot. SetUp hides them, SetTool shows the one for "palette" or
  // "size", and UnsetTool hides it again.
  AddColourSelector(painting, {.y = 0.22f, .w = -56, .h = 32});
  AddWidthSelector(painting, {.y = 0.22f, .w = -56, .h = 32});
  // The sliders are 56 units narrower than the screen, 28 on each side. A button of 24 centred 14
  // from the edge spans 2 to 26 and fits in that margin.
  AddRoundButton(painting, "undoButton", "UI/icon_paint_2d_button_arrow_left_undo",
                 {.x = 0, .y = 0.22f, .w = 24, .h = 24, .dx = 14}, theme::kOrange)
      .onClick.Bind(game, &PaintingFrame::Undo);
  AddRoundButton(painting, "redoButton", "UI/icon_paint_2d_button_arrow_right_redo",
                 {.x = 1, .y = 0.22f, .w = 24, .h = 24, .dx = -14}, theme::kOrange)
      .onClick.Bind(game, &PaintingFrame::Redo);
  AddTools(painting, look.places);

  game.audioSource = game.object->Add<AudioSource>();
  // The shutter has a source of its own, because PlaySelectedAudio stops the other one before it
  // speaks a folder's name.
  AudioSource& shutter = game.object->Add<AudioSource>();
  shutter.clip = kit::Effect("Art/camera_shutter");
  game.audioTakePhoto = shutter;
  AddModels(game, area, look);
}

}  // namespace brinko::art
