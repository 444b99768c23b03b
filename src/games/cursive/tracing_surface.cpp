/*
 * Builds the widgets a tracing judge works with and hands them to it. The three image layers, the
 * start dot, the end circle and the hand picture all go under one box inside the given area. The
 * judge is a component of that same box, so the returned reference is all a caller needs.
 */
#include "games/cursive/tracing_surface.h"

#include "theme/theme.h"

namespace brinko::cursive {

DynamicFreeTracing& AddTracingSurface(Object& area) {
  using namespace theme;
  Object& surface = AddBox(area, "Surface", {.w = -12, .h = -12});
  DynamicFreeTracing& judge = surface.Add<DynamicFreeTracing>();
  // Layers and dots give up touches so that they don't catch a finger meant for the surface
  // beneath them.
  const auto layer = [&](std::string name) -> Image& {
    Image& image = AddBox(surface, std::move(name)).Add<Image>();
    image.takesTouches = false;
    return image;
  };
  judge.imageBase = layer("Template");
  judge.imageUnder = layer("DrawingUnder");
  judge.imageOver = layer("DrawingOver");
  judge.penThickness = 0.02f;
  judge.endingDistance = 0.1f;

  Image& start = AddPanel(surface, "DrawIndicator", {.w = 16, .h = 16},
                          {.color = kGreen, .radius = kRound, .shadow = false});
  start.takesTouches = false;
  AddBorder(*start.object, kWhite, kRound, 2);
  judge.drawIndicator = start.object;
  Image& end = AddPanel(surface, "HelperCircle", {.w = 16, .h = 16},
                        {.color = kClear, .radius = kRound, .shadow = false});
  end.takesTouches = false;
  AddBorder(*end.object, kOrange, kRound, 2.5f);
  judge.helperCircle = end.object;
  Image& hand =
      AddPicture(surface, "ExampleHand", Picture("Images/Tracing/hand"), {.w = 34, .h = 34});
  hand.object->Rect().SetPivot({0.45f, 0.92f});
  judge.exampleHand = hand.object;
  // The markers start inactive, so only the layers can show until something activates a marker.
  for (const Ref<Object>& marker : {judge.drawIndicator, judge.helperCircle, judge.exampleHand})
    marker->SetActive(false);
  return judge;
}

}  // namespace brinko::cursive
