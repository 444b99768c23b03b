#pragma once

#include "tools/pack/frame/job.h"
#include "tools/pack/pictures/canvas.h"

namespace brinko::pack {

/// What is printed for one target: its subject on a plate, over a pattern seeded by its name.
class Artwork final {
 public:
  /// Looks the name up in the job's `list`.
  Artwork(Job& job, const Source& name);

  /// In widths.
  float Height() const { return height; }
  /// With its top left corner at the pen's origin, and one unit wide. Its subject is drawn as sharp
  /// as a width of that many pixels needs.
  void Draw(cairo_t* pen, int pixels) const;
  Raster Pixels(int width) const;

 private:
  Job& job;
  std::string name;
  Source entry;
  float height = 1;
  /// The white plate's width, in widths.
  float plateSide = 0;
};

/// The file that a description's `list` names: databases, each with its targets.
Source TargetList(Job& job);

/// Draws a picture to fit a box of the pen's space, at that many pixels to the unit.
void DrawPictureIn(Job& job, const Source& picture, const Rect& box, float density, cairo_t* pen);
Source TextLayer(const Source& text, Color color);

}  // namespace brinko::pack
