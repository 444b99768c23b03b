#pragma once

#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/ref.h"

namespace brinko {

class Camera;
class Image;
class Object;

namespace UIViewsController {

/// Shows what the camera sees in the image, through a texture of its own of the image's size.
void DisplayRenderTexture(Camera& camera, Image& image);
/// The same through the one texture of that name, such as "rt_1".
void DisplayRenderTexture(std::string_view rt, Camera& camera, Image& image);
void DisplayRenderTexture(std::string_view rt, Camera& camera,
                          const std::vector<Ref<Image>>& images);

// Lengths are in canvas units.

/// The side of each of `options` cards in a row.
float GetCardRatio(float widthCanvas, int options, int maxCardSize);
Vec2 GetSpacingRatio();
float GetBorderRatio(float widthCanvas);
/// The height of a window's title: the unit of the menus' text heights.
float hTextWindowsTitle();
/// Notes the screen's size in `BrinkoInfo`.
void ReviewSizeDevice();

/// Lowers an element that is anchored to the top, to keep it clear of a notch.
void SafeAreaY(Object& element);

/// Lifts a centred window clear of an on-screen keyboard, and puts it back.
void MoveCanvasOpenKeyboard(Object& window);
void MoveCanvasClosedKeyboard(Object& window);

/// For the object of a field made by `theme::AddField`.
void SetRedInputfield(Object& field);
void SetGreenInputfield(Object& field);
void SetGreyInputfield(Object& field);

}  // namespace UIViewsController
}  // namespace brinko
