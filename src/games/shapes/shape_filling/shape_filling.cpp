/*
 * Runs a colouring-in activity in which the child paints a shape on a canvas and a Next button
 * leads to another one. `BuildScene` wires the objects, and `ShapeFillC::Init` then sets play
 * going through `ShapeFillLB::dStart`, so the two must already refer to each other. `StartPattern`
 * shows a shape and pushes an `EvalState`, which turns the pointer into paint and scores the cover
 * at each release. Enough cover offers the Next button, whose press runs `EndPattern`. That ends
 * the state and calls back `FCompleted`, which counts the win and starts the shape picked earlier.
 */
#include "games/shapes/shape_filling/shape_filling.h"

#include <fmt/format.h>

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/level_track.h"
#include "content/content_lookup.h"
#include "core/complexity.h"
#include "drawing/surfaces/fill_view.h"
#include "games/shapes/paper.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/input/input.h"
#include "platform/render/sprite.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/linear_layout.h"
#include "theme/art.h"
#include "theme/controls.h"
#include "theme/layouts.h"
#include "theme/press_effect.h"
#include "theme/surfaces.h"

namespace brinko::shapes {

// `SetColors` may give the colour before this runs; as `color` keeps it, this repaints the swatch
// the same.
void FillColorItem::Start() {
  SetColor(color);
}

void FillColorItem::OnPointerDown(const PointerEvent&) {
  if (cha) cha->SetColor(*this);
}

void FillColorItem::SetColor(Color c) {
  color = c;
  if (bo) bo->color = c;
}

// The mark is found by name, so the child made in `ColorItemTemplate` must stay called "c";
// without it the call does nothing.
void FillColorItem::highl(bool h) {
  if (const Ref<Object> mark = object->Find("c")) mark->SetActive(h);
}

// The width is measured only when none was given, because `Apply` changes the preferred width and
// needs a fixed full size to scale from.
void NextButton::Start() {
  le = object->GetOrAdd<LayoutElement>();
  if (fullWidth <= 0) fullWidth = object->Rect().Width();
  Apply();
}

// The object is made active here, and `Update` then does the growing. `Hide` just clears `st` and
// leaves the object active, so that `Update` can shrink it before switching it off.
void NextButton::Show() {
  st = true;
  object->SetActive(true);
}

void NextButton::Action() {
  if (par) par->EndPattern();
}

// `at` moves between 0 and 1 at a rate of 1 / `ad` per second, so a full change takes `ad`
// seconds. A change of `st` halfway carries on from the current size instead of jumping.
void NextButton::Update() {
  const float before = at;
  if (st && at < 1) {
    at = std::min(at + Time::Delta() / ad, 1.0f);
  } else if (!st && at > 0) {
    at -= Time::Delta() / ad;
    if (at < 0) {
      at = 0;
      object->SetActive(false);
    }
  }
  if (at != before) Apply();
}

void NextButton::Apply() {
  if (le) {
    // With `at` at 0.5 and a full width of 36, the slot asks the row for a width of 18.
    le->flexibleSize = Vec2(at);
    // The row makes room for the button as it grows.
    le->preferredSize = Vec2(fullWidth * at, object->Rect().Height());
  }
  // The floor keeps the face's scale above zero when `at` is 0.
  if (face) face->SetLocalScale(std::max(at, 0.001f));
}

void ShapeFillC::Prepare() {
  DDrawer::Prepare();
  // The first shape's mask, which its first frame would make.
  if (patterns.empty()) return;
  preparedMask = LoadBuiltIn<Texture>(patterns_path + patterns.front().fill_base + "_fill");
  // Making the mask here spares the first `EvalState::Start` the work; `preparedMask` tells it
  // which texture the canvas was given.
  if (preparedMask) drawing_canvas.createTester(*preparedMask);
  // The first shape's pictures are held with the board, which its first frames show.
  kit::BaseGame::DealAhead(*object, PicturesOf(patterns.front()));
}

// The card and the coloured-in look are optional, so the list can hold empty entries. The paths
// must match those of `StartPattern`, or what is made ready is not what is shown.
std::vector<Asset<Texture>> ShapeFillC::PicturesOf(const SFPattern& p) const {
  const Asset<Sprite> card = LoadContent<Sprite>("Cards/Letters/" + p.card, Need::Optional);
  return {card ? card->texture : Asset<Texture>(),
          LoadBuiltIn<Texture>(template_path + p.fill_base + "_prefill", Need::Optional),
          LoadBuiltIn<Texture>(patterns_path + p.fill_base + "_fill")};
}

void ShapeFillC::Init() {
  DDrawer::Init();
  if (next_button) {
    // Without `par`, a press on the button would do nothing in `NextButton::Action`.
    if (const Ref<NextButton> next = next_button->Get<NextButton>()) next->par = *this;
  }
  // This starts the first shape at once, so it comes after the button is wired.
  if (sfl) sfl->dStart();
}

void ShapeFillC::SetColors(const std::vector<Color>& colors) {
  for (const Ref<FillColorItem>& item : cbs) {
    if (item) item->object->Destroy();
  }
  cbs.clear();
  // The chosen item was one of those just destroyed, so it is dropped before `SetColor` would try
  // to take its mark away.
  aci = {};
  for (const Color color : colors) {
    Object& made = colorb->Instantiate(buttons);
    FillColorItem& item = *made.Get<FillColorItem>();
    item.cha = *this;
    item.SetColor(color);
    cbs.push_back(item);
  }
  // The new colours are added to the same row after the Next button, so it is moved back to the
  // end.
  if (next_button) next_button->SetAsLastSibling();
}

void ShapeFillC::StartPattern(const SFPattern& p, VoidCallback finish) {
  SetColors(p.colors);
  const Asset<Sprite> card = LoadContent<Sprite>("Cards/Letters/" + p.card, Need::Optional);
  if (card_image) card_image->sprite = card;
  LogInfo("<challenge> - StartPattern() {}", card ? card->name : p.card);
  if (template_image) {
    template_image->texture =
        LoadBuiltIn<Texture>(template_path + p.fill_base + "_prefill", Need::Optional);
  }
  fill_base = LoadBuiltIn<Texture>(patterns_path + p.fill_base + "_fill");
  if (fill_hl) fill_hl->texture = fill_base;
  if (fill_hl_flash) fill_hl_flash->texture = fill_base;
  fcallb = std::move(finish);
  // The state stack owns the state, and `eval` merely points at it until `EndPattern` pops it.
  // `fill_base` has to be loaded by now, as the state takes it for its mask.
  eval = &PushState(std::make_unique<EvalState>(fill_base));
  // The first colour of the palette starts out chosen, so the child can paint without picking one.
  if (!cbs.empty()) SetColor(*cbs.front());
}

void ShapeFillC::SetColor(FillColorItem& item) {
  drawing_canvas.pen_color = Pixel::From(item.getColor());
  if (fill_hl) fill_hl->color = item.getColor().WithAlpha(0.18f);
  // The old mark goes before the new one is set, so choosing the same colour again leaves it
  // marked.
  if (aci) aci->highl(false);
  aci = item;
  item.highl(true);
}

void ShapeFillC::EndPattern() {
  if (next_button) {
    if (const Ref<NextButton> next = next_button->Get<NextButton>()) next->Hide();
  }
  if (check_mark && check_mark->object->IsActive()) HiddeImage(check_mark);
  if (eval) {
    PopState();
    eval = nullptr;
  }
  // The callback comes last because `FCompleted` starts the next shape from inside it, pushing a
  // new state and setting `eval`; popping after that would remove the new shape's state.
  if (fcallb) fcallb();
}

void ShapeFillC::showNextB() {
  // Each release above `min_per` calls this, so the check mark and the message must not be started
  // again for the same shape.
  if (IsNextShown()) return;
  if (next_button) {
    if (const Ref<NextButton> next = next_button->Get<NextButton>()) next->Show();
  }
  if (check_mark) ShowImage(check_mark);
  // The first time, the companion says what the arrow is for.
  if (!std::exchange(toldNext, true)) {
    Banner().ShowMessageByID("companion_touch_next", kit::SoundLookup(), true);
  }
}

// This reads `st` and not whether the object is active: after `Hide` the button is still shrinking
// but no longer counts as shown, so the next shape can offer it again.
bool ShapeFillC::IsNextShown() const {
  if (!next_button) return false;
  const Ref<NextButton> next = next_button->Get<NextButton>();
  return next && next->st;
}

void ShapeFillC::ErrorC() {
  // While `on_error` is set, further errors neither sound nor start a second flash on the same
  // image.
  if (on_error) return;
  if (errs) errs->Play();
  Run(Challenge_VIS_NAT_1::FlashColors(fill_hl_flash, h_color2, h_color1, on_error));
}

void ShapeFillC::EvalState::Start() {
  auto& game = static_cast<ShapeFillC&>(*parent);
  game.clearDrawing();
  game.clearBase();
  // The mask made ahead serves only the shape it was made for, and only once: a shape played
  // again starts with nothing painted.
  const Asset<Texture> prepared = std::exchange(game.preparedMask, {});
  // All three must hold to skip making the mask: there is one, it is the prepared one, and the
  // canvas still has it after the clearing above. A shape without a mask makes none.
  const bool ready = mask && mask == prepared && game.drawing_canvas.HasMask();
  if (mask && !ready) game.drawing_canvas.createTester(*mask);
}

// A stroke must begin inside the canvas, where both coordinates run from 0 to 1, but once begun it
// goes on wherever the pointer moves, until release.
void ShapeFillC::EvalState::Update() {
  auto& game = static_cast<ShapeFillC&>(*parent);
  DCanvas& canvas = game.drawing_canvas;
  const Vec2 p = game.cvt(Input::PointerPosition());
  if (drag) {
    // The segment is drawn before the release is handled, so the last piece of a stroke counts in
    // the score.
    canvas.DrawLineF(previous, p);
    if (canvas.err) {
      // The flag is cleared here so that the next segment is judged by itself. For segments in,
      // out, out, in, out, `ErrorC` is called at the second and the fifth.
      canvas.err = false;
      // Only the first segment of each run outside the shape sounds.
      if (wasInside) game.ErrorC();
      wasInside = false;
    } else {
      wasInside = true;
    }
    if (Input::PointerReleased()) {
      drag = false;
      const float score = canvas.getEval();
      // The cover must exceed `min_per`: with 0.9, a score of 0.93 offers the button. The shape
      // does not end here, and the child may go on painting until the button is pressed.
      if (score > game.min_per) game.showNextB();
      LogInfo("clif: {}%", score * 100);
    }
  } else if (Input::PointerPressed() && p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1) {
    canvas.DrawStampF(p);
    drag = true;
    wasInside = true;
  }
  // This is kept up to date without a press too, and after the stamp it gives the next frame's
  // segment its start.
  previous = p;
  game.UpdateDrawingTexture();
}

void ShapeFillLB::Start() {
  complexity = Complexity::Moderate;
  Level::levelsInChallenge = levels.Count();
  BeginPlay();
  Banner().ShowMessageByID("companion_choose_colour_paint_shape", kit::SoundLookup(), true);
}

// Called from `ShapeFillC::Init`. The canvas is measured first because the bar is placed by
// `heightCanvas`. The opening shape is the first of the list, the one `Prepare` made ready; those
// after it are random.
void ShapeFillLB::dStart() {
  if (canvasObject) {
    GetSizesCanvas(*canvasObject);
    levelsBar = AddLevelsBar(*canvasObject, heightCanvas);
  }
  if (filler && !filler->patterns.empty()) {
    filler->StartPattern(filler->patterns[0], [this] { FCompleted(); });
    PickNext();
  }
}

// The draw does not leave out the shape on show, so the same one can come twice running. The list
// must not be empty, which `dStart` checks before the first call.
void ShapeFillLB::PickNext() {
  next = Random::Range(0, Count(filler->patterns));
  DealAhead(*filler->object, filler->PicturesOf(filler->patterns[next]));
}

void ShapeFillLB::FCompleted() {
  Level& level = levels[currentLevel];
  level.AddWinInLevel();
  const Ref<LevelTrack> track = levelsBar ? levelsBar->Get<LevelTrack>() : Ref<LevelTrack>();
  const float perLevel = 1.0f / static_cast<float>(levels.Count());
  if (track) {
    // With four levels of four wins, two wins in the second level give 0.25 * (1 + 2 / 4) = 0.375.
    // This is worked out before `currentLevel` moves on, so a finished level fills exactly its own
    // share.
    track->SetFill(perLevel * (static_cast<float>(currentLevel) +
                               static_cast<float>(level.wins) / level.timesToWin));
  }
  if (level.CheckIfWin()) {
    if (track) track->SetLit(currentLevel, true);
    level.ReviewDoneChallenge();
    // After the last level the game ends, in place of moving past the end of its list.
    if (currentLevel + 1 >= levels.Count()) {
      Run(EndGame());
      return;
    }
    ++currentLevel;
  }
  filler->StartPattern(filler->patterns[next], [this] { FCompleted(); });
  PickNext();
}

// `finished` is set before the pause, so `IsFinished` is already true while the closing animation
// plays.
Task ShapeFillLB::EndGame() {
  finished = true;
  co_await Seconds(0.6f);
  co_await LevelCompletedAnimation(canvasObject ? canvasObject->Get<Canvas>() : Ref<Canvas>(),
                                   levels.Count());
}

namespace {

struct Crayon {
  const char* name;
  Color color;
};
constexpr Color kCrayonRed = Color::Hex(0xE63946);
constexpr Color kCrayonBlue = Color::Hex(0x2F80ED);
constexpr Color kCrayonYellow = Color::Hex(0xFFC83D);
constexpr Color kCrayonGreen = Color::Hex(0x2DB36F);
constexpr Color kCrayonOrange = Color::Hex(0xFF8C2B);
constexpr Color kCrayonPurple = Color::Hex(0x8E5CE0);
constexpr Color kCrayonPink = Color::Hex(0xFF7EB6);

// The first entry opens the game, and the first colour of each palette is the one chosen at the
// start.
std::vector<SFPattern> Patterns() {
  return {
      {"circle", "circle_1", {kCrayonOrange, kCrayonBlue, kCrayonGreen}},
      {"square", "square_1", {kCrayonBlue, kCrayonYellow, kCrayonPink}},
      {"triangle", "triangle_shape_1", {kCrayonYellow, kCrayonPurple, kCrayonRed}},
      {"star", "star_1", {kCrayonYellow, kCrayonOrange, kCrayonBlue, kCrayonPink}},
      {"heart", "heart_1", {kCrayonRed, kCrayonPink, kCrayonPurple}},
      {"hexagon", "hexagon_1", {kCrayonGreen, kCrayonBlue, kCrayonOrange, kCrayonRed}},
  };
}

Asset<ObjectTemplate> ColorItemTemplate() {
  return MakeAsset<ObjectTemplate>("ColorItem", [](Object& root) {
    root.MakeRect().SetSize(Vec2(theme::Units(32)));
    root.Add<LayoutElement>().preferredSize = Vec2(theme::Units(32));
    Image& ring = root.Add<Image>(kWhite);
    ring.SetRadius(theme::kRound);
    Image& swatch = theme::AddPanel(root, "Color", {.w = -6, .h = -6},
                                    {.radius = theme::kRound, .shadow = false});
    // Presses must reach the root, which holds the `FillColorItem`, so the swatch lying over it
    // lets them through.
    swatch.takesTouches = false;
    Image& mark = theme::AddBorder(root, theme::kInk, theme::kRound, 2.5f);
    mark.object->name = "c";
    mark.object->SetActive(false);
    FillColorItem& item = root.Add<FillColorItem>();
    item.bo = swatch;
    root.Add<theme::PressEffect>();
  });
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Classroom);
  ShapeFillLB& shell = board.Add<ShapeFillLB>();
  shell.canvasObject = board.canvas.object;

  // The colour row takes the bottom of the board, from 2 to 50. The room is 68 shorter than the
  // board and moved up by 28, so it starts at 62 and leaves 12 between them.
  constexpr float kRowHeight = 48;
  // The side margins leave room for the card that pokes out of the paper's corner.
  Object& room = theme::AddBox(board.area, "Room",
                               {.w = -32, .h = -kRowHeight - 20, .dy = (kRowHeight + 8) / 2});
  const Paper paper = AddPaper(room, 20);
  Object& sheet = paper.sheet;
  Image& tint = paper.AddLayer("Fill Highlight");
  Image& under = paper.AddLayer("Drawing Under");
  Image& over = paper.AddLayer("Drawing Over");
  Image& flash = paper.AddLayer("Error Highlight");
  // The flash layer is fully transparent until `ErrorC` colours it.
  flash.color = Color(0, 0, 0, 0);
  Image& outline = paper.AddLayer("Outline");

  Object& drawerObject = theme::AddBox(sheet, "Drawer");
  ShapeFillC& filler = drawerObject.Add<ShapeFillC>();
  filler.thick = 0.045f;
  filler.drawing_over = over;
  filler.drawing_under = under;
  filler.fill_hl = tint;
  filler.fill_hl_flash = flash;
  filler.template_image = outline;
  filler.patterns = Patterns();
  // The shapes' pictures decode while the board is built and played, the first one's first.
  for (const SFPattern& pattern : filler.patterns) {
    filler.LoadAhead(filler.patterns_path + pattern.fill_base + "_fill");
    filler.LoadAhead(filler.template_path + pattern.fill_base + "_prefill");
  }
  filler.colorb = ColorItemTemplate();
  filler.sfl = shell;
  shell.filler = filler;
  filler.errs = AddSound(drawerObject, kit::Effect("Touch/card_wrong"));
  filler.check_mark = AddCheckBadge(paper.paper, "Check Mark",
                                    {.x = 1, .y = 1, .w = 40, .h = 40, .dx = -22, .dy = -22});

  RowLayout& row = theme::AddRow(board.area, "Colors",
                                 {.y = 0, .w = -4, .h = kRowHeight, .dy = kRowHeight / 2 + 2}, 4);
  row.controlChildWidth = true;
  filler.buttons = row.object;

  // The shape's card sits on the paper's corner, like a sticker.
  theme::Card card =
      theme::AddCard(paper.paper, "Card", {.x = 0, .y = 1, .w = 42, .h = 42, .dx = 12, .dy = -12});
  card.object.SetLocalEuler({0, 0, 8});
  filler.card_image = card.picture;

  // The Next button sits at the end of the row, and the row makes room for it as it grows.
  Object& nextSlot = theme::AddBox(*row.object, "Next", {.w = 36, .h = 36});
  nextSlot.Add<LayoutElement>();
  Button& next =
      theme::AddIconButton(nextSlot, "Next Button", "next", {.w = 36, .h = 36}, theme::kGreen);
  NextButton& grower = nextSlot.Add<NextButton>();
  // The face is scaled and not the slot, so the slot's own size is left to the row.
  grower.face = next.object;
  grower.fullWidth = theme::Units(36);
  next.onClick.Bind(grower, &NextButton::Action);
  nextSlot.SetActive(false);
  filler.next_button = nextSlot;
}

}  // namespace

void RegisterShapeFilling() {
  const SFPattern first = Patterns().front();
  Activities::Register(
      {.slug = "KIN_VIS_Shape_Filling", .build = BuildScene, .recordsNoAnswers = true});
}

const Activities::Registration kRegistration(RegisterShapeFilling);

}  // namespace brinko::shapes
