/*
 * Decides whether GL alone paints the frames or the processor takes a share, and remembers the
 * answer. `Painting` does so on its first call, from the name that GL gives its renderer and from
 * what was asked for; `ChoosePainter` holds the rule itself and touches no state. A wish given
 * through `WantPainter` must come before that first call, or it changes nothing.
 */
#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

#include "platform/base/log.h"
#include "platform/render/frame.h"
#include "platform/render/gl/device.h"

namespace brinko::Frame {
namespace {

/// How software rasterisers name themselves, in part: each shades on the processor's cores.
constexpr std::array<std::string_view, 6> kSoftware{
    "llvmpipe", "softpipe", "swrast", "SwiftShader", "Software Rasterizer", "lavapipe"};

constexpr std::string_view kOnProcessor = "processor";
constexpr std::string_view kOnGl = "gl";

std::string& Wanted() {
  static std::string wanted;
  return wanted;
}

std::optional<PainterChoice>& Chosen() {
  static std::optional<PainterChoice> chosen;
  return chosen;
}

// A variable that is not set reads the same as an empty one: nothing was asked for.
std::string_view FromEnvironment() {
  const char* named = std::getenv("BRINKO_PAINTER");
  return named ? std::string_view(named) : std::string_view();
}

}  // namespace

PainterChoice ChoosePainter(std::string_view renderer, std::string_view wanted) {
  PainterChoice choice{.renderer = std::string(renderer)};
  if (wanted == kOnProcessor || wanted == kOnGl) {
    choice.painter = wanted == kOnGl ? Painter::GlAlone : Painter::Mixed;
    choice.reason = fmt::format("\"{}\" was asked for", wanted);
    return choice;
  }
  // The name need only occur somewhere in the renderer's, in the same case. An empty renderer
  // matches none and so counts as a GPU.
  const bool software = std::ranges::any_of(
      kSoftware, [&](std::string_view name) { return renderer.find(name) != renderer.npos; });
  choice.painter = software ? Painter::Mixed : Painter::GlAlone;
  choice.reason = software ? "GL rasterises on the processor" : "GL has a GPU of its own";
  if (!wanted.empty())
    choice.reason += fmt::format(" (\"{}\", asked for, is neither \"{}\" nor \"{}\")", wanted,
                                 kOnProcessor, kOnGl);
  return choice;
}

void WantPainter(std::string_view wanted) {
  Wanted() = wanted;
}

bool GlAloneForced() {
  return FromEnvironment() == kOnGl;
}

const PainterChoice& Painting(bool pixelsAtHand) {
  std::optional<PainterChoice>& chosen = Chosen();
  if (chosen) return *chosen;
  // `glGetString` needs a current context, so the device comes first; without one it gives null,
  // which is read as an empty name below.
  gl::Device::Get();
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const std::string_view environment = FromEnvironment();
  // The environment goes before `WantPainter`.
  chosen = ChoosePainter(renderer ? renderer : "", environment.empty() ? Wanted() : environment);
  // This overrules even a request for the processor. As the result is kept, `pixelsAtHand` matters
  // only in the first call.
  if (!pixelsAtHand && chosen->painter == Painter::Mixed) {
    chosen->painter = Painter::GlAlone;
    chosen->reason += ", but the window shows only what GL draws";
  }
  LogInfo("<render> - GL is {}: frames are painted {}, as {}", chosen->renderer,
          chosen->painter == Painter::GlAlone ? "by GL alone"
                                              : "by the processor where it can, and GL the rest",
          chosen->reason);
  return *chosen;
}

}  // namespace brinko::Frame
