/*
 * Shows the loading window with a hopping cube and a line of progress text. The text is kept in a
 * service apart from the window, so a message set while the window is closed appears when it next
 * opens. Messages come either as ready text or as a list name with an entry number, which is
 * turned into a text key.
 */
#include "core/texts.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/windows/window_frame.h"

namespace brinko::UIViewsController {
namespace {

struct ProgressList {
  std::string_view name;
  std::string_view keyPrefix;
  int entries;
};

// The entry count bounds the number put after the prefix: SYN_SCHOOL reaches vc_tms_0 and
// vc_tms_1.
constexpr ProgressList kProgressLists[]{{"SYN_NORMAL", "vc_tmp_", 4},
                                        {"SYN_SCHOOL", "vc_tms_", 2},
                                        {"SIGN_UP", "vc_tmsu_", 4},
                                        {"LOGIN", "vc_tml_", 1}};

struct ProgressLine final : Service {
  Text text;
  Ref<Label> label;
};

/// Hops and turns by the clock, so it carries on smoothly in a window that has just reopened.
class CubeLoader final : public Component {
 public:
  void LateUpdate() override {
    const float hops = static_cast<float>(Time::UnscaledNow()) / 0.7f;
    const float phase = Repeat(hops, 1);
    // Each hop adds a quarter turn, eased between 10% and 90% of its 0.7 seconds. The whole hops
    // keep the angle continuous: the end of one hop is the start of the next.
    object->SetLocalEuler({0, 0, -90 * (std::floor(hops) + glm::smoothstep(0.1f, 0.9f, phase))});
    // The parabola peaks at 12 halfway through a hop, so the height runs from -6 up to 6 and back.
    object->Rect().SetAnchoredPosition({0, theme::Units(48 * phase * (1 - phase) - 6)});
  }
};

void AddCube(Object& row) {
  using namespace theme;
  Object& cube = *AddPanel(row, "CubeLoader", {.w = 30, .h = 30},
                           {.color = kYellow, .radius = 7, .shadow = false})
                      .object;
  AddBorder(cube, kOrange, 7, 2.5f);
  AddIcon(cube, "star", {.spanX = 0.62f, .spanY = 0.62f}, kPurple);
  cube.Add<CubeLoader>();
}

}  // namespace

void DisplayWindowsLoading() {
  if (IsShown(SharedWindow::Loading)) return;
  WindowFrame frame = WindowFrame::Open(SharedWindow::Loading);
  AddCube(theme::AddBox(frame.Panel(), "Loader", frame.NextRow(44, 0)));
  frame.AddTitle("vc_te_0");
  ProgressLine& line = World::Get<ProgressLine>();
  line.label =
      AddLabel(frame.Panel(), "TextProcess", line.text, frame.NextRow(14, 0), theme::kNote);
}

void SetMessage(std::string_view list, int entry) {
  const auto found = std::ranges::find(kProgressLists, list, &ProgressList::name);
  // An unknown list or an entry out of range leaves the current message as it is.
  if (found == std::end(kProgressLists) || entry < 0 || entry >= found->entries) return;
  SetMessage(Texts::GetTextUI(fmt::format("{}{}", found->keyPrefix, entry)));
}

void SetMessage(Text text) {
  ProgressLine& line = World::Get<ProgressLine>();
  line.text = std::move(text);
  // With no label to write to, the text just waits in the service.
  if (line.label) line.label->text = line.text;
}

void CleanMessage() {
  SetMessage(Text());
}

}  // namespace brinko::UIViewsController
