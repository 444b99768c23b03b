/*
 * Helpers for camera views inside images, for sizes that follow the canvas or screen, and for the
 * look and place of windows and input fields. Named render textures are kept in a service of the
 * world, so callers that give the same name share one texture. The other helpers keep no state of
 * their own, apart from the screen size that `ReviewSizeDevice` writes to `BrinkoInfo`.
 */
#include "shell/view_helpers.h"

#include <map>

#include "core/brinko_info.h"
#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/screen.h"
#include "theme/theme.h"

namespace brinko::UIViewsController {
namespace {

constexpr int kRenderTextureSide = 512;

struct RenderTextures final : Service {
  std::map<std::string, Asset<Texture>> byName;
};

void Link(Camera& camera, Image& image, const Asset<Texture>& texture) {
  camera.target = texture;
  image.sprite = nullptr;
  image.texture = texture;
}

// The field must have all three children, each with a `Graphic`; they are used without a check.
void ColorField(Object& field, Color border, Color text, Color placeholder) {
  field.Find("Border")->Get<Graphic>()->color = border;
  field.Find("Text")->Get<Graphic>()->color = text;
  field.Find("Placeholder")->Get<Graphic>()->color = placeholder;
}

}  // namespace

void DisplayRenderTexture(Camera& camera, Image& image) {
  // No larger than the image shows it: software GL pays for every pixel of a view, and those
  // beyond the screen's own would only be blurred away.
  const glm::ivec2 pixels = glm::clamp(image.object->Rect().Size() * Screen::PixelsPerUnit(), 8.0f,
                                       static_cast<float>(kRenderTextureSide));
  Link(camera, image, MakeRenderTexture(pixels.x, pixels.y));
}

void DisplayRenderTexture(std::string_view rt, Camera& camera, Image& image) {
  Asset<Texture>& texture = World::Get<RenderTextures>().byName[std::string(rt)];
  if (!texture) texture = MakeRenderTexture(kRenderTextureSide, kRenderTextureSide);
  Link(camera, image, texture);
}

void DisplayRenderTexture(std::string_view rt, Camera& camera,
                          const std::vector<Ref<Image>>& images) {
  // The images all show the same view, since each pass finds the texture under the same name. An
  // empty list leaves the camera's target alone.
  for (const Ref<Image>& image : images) {
    DisplayRenderTexture(rt, camera, *image);
  }
}

float GetCardRatio(float widthCanvas, int options, int maxCardSize) {
  const float row = widthCanvas * (BrinkoInfo::IsTablet() ? 0.8f : 0.9f);
  // A tenth of the row is left free of cards. On a phone, a canvas of 1000 gives a row of 900, so
  // four cards get 810 / 4 = 202.5 each, unless `maxCardSize` is smaller.
  return std::min((row - row / 10) / static_cast<float>(options), static_cast<float>(maxCardSize));
}

Vec2 GetSpacingRatio() {
  return Vec2(BrinkoInfo::IsTablet() ? 10 : 5);
}

float GetBorderRatio(float widthCanvas) {
  return widthCanvas / 100 * (BrinkoInfo::IsTablet() ? 0.7f : 0.9f);
}

float hTextWindowsTitle() {
  // Reads the width afresh, so it does not depend on `ReviewSizeDevice` having run. A width of
  // 1000 gives 55 on a tablet and 80 otherwise.
  const float width = Screen::SizeInUnits().x;
  return width * (BrinkoInfo::IsTablet(width) ? 5.5f : 8) / 100;
}

void ReviewSizeDevice() {
  BrinkoInfo::Instance().screenWidth = Screen::SizeInUnits().x;
  BrinkoInfo::Instance().screenHeight = Screen::SizeInUnits().y;
}

void SafeAreaY(Object& element) {
  const Vec2 position = element.Rect().AnchoredPosition();
  if (position.y >= Screen::SafeArea().min.y) return;
  // The shift is a share of the root's height, or of the parent's when the root has no rect. An
  // element that is itself the root has no such frame and is left in place.
  const Ref<Object> frame = element.Root().HasRect() ? element.Root() : element.Parent();
  if (!frame || frame.Get() == &element || !frame->HasRect()) {
    LogError("<SafeAreaY> {} is not a child of a canvas.", element.name);
    return;
  }
  // The move is relative: in a frame 800 high, -30 becomes -62. A further call lowers the element
  // again, so call it once for each placement.
  element.Rect().SetAnchoredPosition(position - Vec2(0, 0.04f * frame->Rect().Height()));
}

void MoveCanvasOpenKeyboard(Object& window) {
  // Both moves set absolute positions, so repeated calls do not add up. Closing returns the window
  // to zero, not to wherever it stood before.
  window.Rect().SetAnchoredPosition({0, 0.2f * Screen::SizeInUnits().y});
}

void MoveCanvasClosedKeyboard(Object& window) {
  window.Rect().SetAnchoredPosition({0, 0});
}

void SetRedInputfield(Object& field) {
  ColorField(field, theme::kRed, theme::kRed, theme::kRed);
}

void SetGreenInputfield(Object& field) {
  ColorField(field, theme::kGreen, theme::kGreen, theme::kGreen);
}

void SetGreyInputfield(Object& field) {
  ColorField(field, theme::Darker(theme::kMist, 0.15f), theme::kInk, theme::kSoftInk);
}

}  // namespace brinko::UIViewsController
