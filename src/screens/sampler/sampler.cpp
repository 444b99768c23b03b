/*
 * Registers the scene "Sampler", whose builder lays widgets of the theme on one overlay canvas
 * before a meadow, and registers the widget scenes along with it. The builder puts a Witness on
 * the page first and hands it to the helpers for the form and the buttons, which bind events to
 * it. Typing in the name field, clicking the play button and dropping the pill in its zone each
 * end as a log line that starts with "<sampler>". The helpers share no state but the page and that
 * witness, which they get as parameters.
 */
#include "screens/sampler/sampler.h"

#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/pointer_handlers.h"
#include "screens/sampler/widget_sampler.h"
#include "theme/theme.h"

namespace brinko {
namespace {

using namespace theme;

/// Logs what is done to the sampler, so that a test can follow it from outside the window.
class Witness final : public Component {
 public:
  // Takes a single string so that events can be bound straight to it: the name field passes its
  // text, the play button a fixed word, which gives "<sampler> clicked".
  void Note(const std::string& what) { LogInfo("<sampler> {}", what); }
};

class Draggable final : public Component, public DragHandler {
 public:
  // Has to be set before a drag ends, since OnEndDrag reads it without a check.
  Ref<Object> zone;

  void OnDrag(const PointerEvent& event) override { object->SetPosition(Vec3(event.position, 0)); }
  // Tests the pointer, not the outline of the dragged object, so one that merely overlaps the zone
  // does not count. A hit moves it onto the zone's own position; a miss leaves it where the drag
  // put it and logs nothing.
  void OnEndDrag(const PointerEvent& event) override {
    if (zone->Rect().LocalRect().Contains(zone->ToLocal(Vec3(event.position, 0)))) {
      object->SetPosition(zone->Position());
      LogInfo("<sampler> dropped");
    }
  }
};

// The three lines take 17 + 17 + 20 = 54 of the panel's height of 58, so a taller line needs a
// taller panel too.
void AddTexts(Object& page) {
  Object& panel = *AddPanel(page, "Texts", {.y = 0.895f, .w = -14, .h = 58}).object;
  AddLabel(panel, "Spanish", "¡El <color=#D1432B>ñandú</color> y el <b>pingüino</b>!",
           {.y = 0.81f, .w = -10, .h = 17}, {.size = 13});
  AddLabel(panel, "English", "A <u>quick</u> fox <mark=#FFD34E>jumps</mark> <size=140%>high</size>",
           {.y = 0.52f, .w = -10, .h = 17});
  AddLabel(panel, "Portuguese", "O coração da vovó", {.y = 0.2f, .w = -10, .h = 20},
           {.color = kPurple, .font = Typeface::Handwriting});
}

// The pieces hang from the tower, so that turning the tower turns them together. The sparks hang
// from the stage and stay out of that turn.
void AddToy(Object& stage) {
  Object& tower = stage.AddChild("Tower");
  const auto addPiece = [&](Primitive shape, Color color, float y, Vec3 scale) {
    Object& piece = tower.AddChild("Piece");
    piece.Add<MeshRenderer>(PrimitiveMesh(shape), Material::Lit(color));
    piece.SetLocalPosition({0, y, 0});
    piece.SetLocalScale(scale);
  };
  addPiece(Primitive::Cube, kSky, -0.45f, {0.9f, 0.6f, 0.9f});
  addPiece(Primitive::Cylinder, kYellow, 0, {0.75f, 0.15f, 0.75f});
  addPiece(Primitive::Sphere, kRed, 0.45f, Vec3(0.62f));

  const auto turn = MakeAsset<AnimationClip>("turn", true);
  // One full turn in 4 seconds, or 90 degrees a second. The last key is the same pose as the
  // first, so a repeat shows no jump, and linear interpolation keeps the speed even across it.
  turn->Rotation("", {{0, Vec3(0)}, {4, {0, 360, 0}}}).With(Interpolation::Linear);
  const auto controller = MakeAsset<AnimatorController>();
  controller->AddLayer().State("turn", turn);
  tower.Add<Animator>(controller);

  ParticleSystem& sparks = stage.AddChild("Sparks").Add<ParticleSystem>();
  sparks.shape = ParticleSystem::Shape::Circle;
  sparks.radius = 0.6f;
  sparks.speed = 0.4f;
  sparks.rate = 24;
  sparks.palette.assign(kStrongColors.begin(), kStrongColors.end());
}

void AddGamePieces(Object& page) {
  Object& row = *AddRow(page, "Cards", {.y = 0.7f, .h = 62}).object;
  AddCaptionedCard(row, "Butterfly", {.w = 50, .h = 62}, Picture("Sampler/picture_0"), "mariposa");
  AddToy(AddView3D(*AddPanel(row, "Toy", {.w = 52, .h = 62}).object, "View").Stage());
  AddCard(row, "Turtle", {.w = 50, .h = 62}, Picture("Sampler/picture_1"));

  // The zone is made before the pill, which keeps a reference to it. Their centres are 42 + 46 =
  // 88 apart and their half widths add up to 39 + 35 = 74, so the pill starts 14 clear of the
  // zone.
  Object& zone = *AddDropZone(page, "Zone", {.y = 0.55f, .w = 78, .h = 28, .dx = 42}).object;
  AddPill(page, "Pill", "tortuga", {.y = 0.55f, .w = 70, .h = 24, .dx = -46})
      .object.Add<Draggable>()
      .zone = zone;
}

void AddForm(Object& page, Witness& witness) {
  Object& form =
      *AddPanel(page, "Form", {.y = 0.335f, .w = -14, .h = 106}, {.color = kPaper}).object;
  // Centred at 0.26 with a span of 0.44, the field covers 0.04 to 0.48 of the form's width, and
  // the dropdown at 0.74 covers 0.52 to 0.96. A wider span for either eats into the gap.
  AddField(form, "Name", "Nombre", {.x = 0.26f, .y = 0.82f, .h = 24, .spanX = 0.44f})
      .onValueChanged.Bind(witness, &Witness::Note);
  AddDropdown(form, "Language", {"Español", "English", "Português"},
              {.x = 0.74f, .y = 0.82f, .h = 24, .spanX = 0.44f});
  AddSlider(form, "Slider", {.x = 0.28f, .y = 0.54f, .h = 24, .spanX = 0.5f}).SetValue(0.6f);
  AddSwitch(form, "Switch", {.x = 0.67f, .y = 0.54f, .w = 30, .h = 17}).SetOn(true);
  AddCheckbox(form, "Checkbox", {.x = 0.89f, .y = 0.54f, .w = 20, .h = 20}).SetOn(true);
  AddProgressBar(form, "Bar", {.x = 0.2f, .y = 0.3f, .h = 8, .spanX = 0.32f}).SetShare(0.7f);
  AddLink(form, "Link", "Saber más", {.x = 0.2f, .y = 0.14f, .h = 18, .spanX = 0.32f});
  AddSpinner(form, "Spinner", {.x = 0.47f, .y = 0.22f, .w = 20, .h = 20});

  ScrollView& list = AddList(form, "List", {.x = 0.78f, .y = 0.22f, .h = 38, .spanX = 0.42f}, 4);
  // The rows follow the palette: index 0 makes "Row0", which reads "1". Three rows of 14 are 42
  // high, more than the list's 38, so from three colours on there is something to scroll.
  for (int index = 0; index < Count(kLightColors); ++index) {
    AddPill(*list.content, fmt::format("Row{}", index), fmt::format("{}", index + 1),
            {.w = 1, .h = 14}, {.color = kLightColors[index], .size = 9});
  }
}

void AddButtons(Object& page, Witness& witness) {
  Object& row = *AddRow(page, "Buttons", {.y = 0.1f, .h = 30}, 8).object;
  AddIconButton(row, "Back", "back", {.w = 28, .h = 28});
  Button& play = AddButton(row, "Play", "¡A jugar!", {.w = 84, .h = 28}).button;
  play.onClick.Bind(witness, &Witness::Note, std::string("clicked"));
  Button& help = AddIconButton(row, "Help", "question", {.w = 28, .h = 28}, kYellow);

  const Window window = AddWindow(page, "Window", {.w = 140, .h = 110});
  AddBadge(window.panel, "star", kPurple);
  AddLabel(window.panel, "Title", "¡Muy bien!", {.y = 0.62f, .w = -20, .h = 22}, kTitle);
  AddLabel(window.panel, "Note", "Las ventanas se ven así en toda la aplicación.",
           {.y = 0.32f, .w = -24, .h = 36});
  // This button and the question button act on the same group, one hiding it and the other showing
  // it, so the window can be opened again without being rebuilt.
  AddCloseButton(window.panel).onClick.Bind(window.group, &CanvasGroup::SetShown, false);
  help.onClick.Bind(window.group, &CanvasGroup::SetShown, true);
}

// The witness has to exist before the form and the buttons, which bind to it while they are built.
void BuildSampler(Scene& scene) {
  AddBackdrop(scene, Backdrop::Meadow);
  Object& page = *Canvas::CreateOverlay("Canvas").object;
  Witness& witness = page.Add<Witness>();
  AddTexts(page);
  AddForm(page, witness);
  AddGamePieces(page);
  AddButtons(page, witness);
}

}  // namespace

void RegisterSampler() {
  Scenes::Register("Sampler", BuildSampler);
  RegisterWidgetSamplers();
}

}  // namespace brinko
