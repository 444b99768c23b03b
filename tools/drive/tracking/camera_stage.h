#pragma once

#include "platform/render/texture.h"
#include "tools/drive/driver/driver.h"
#include "tools/drive/tracking/colouring.h"
#include "tools/drive/tracking/staging.h"

// Each of these runs frames until the tracker has reported all that it makes of the new picture.
// That takes the same number of frames in every run.
namespace brinko::drive {

/// Absent takes the camera away.
void SetCameraPicture(Driver& driver, const Asset<Texture>& picture);

/// Lays our printed targets before the camera, in perspective, where the screen shows them: over
/// the camera's picture if it was given one, or else on a table. A target that stays keeps its
/// place if there is room. With no names, the table is empty. Standing targets face the camera, as
/// a print on a wall or a picture on a screen does.
void ShowTargets(Driver& driver, const std::vector<std::string>& names, bool standing = false);

/// Turns the prints on the table by that many degrees from as they were first laid, anticlockwise
/// as seen from above, as a child turns a page to reach the back of what stands on it. The prints
/// laid later are turned so too.
void TurnTargets(Driver& driver, float degrees);

/// Leans the camera that many degrees from straight over the table, 0 straight over it, for the
/// prints that lie there now and those laid later. It starts at 35, as a child tilts a phone.
void LookAtTargetsFrom(Driver& driver, float degrees);

/// White balances of a warm light, as of a lamp, and of a cool one, as of a cloudy window.
inline constexpr Vec3 kWarmLight{1.05f, 0.93f, 0.72f};
inline constexpr Vec3 kCoolLight{0.8f, 0.92f, 1.06f};

/// Prints coloured in by a child and photographed on a table.
struct PaperPhoto {
  std::vector<Color> crayons{CrayonBox().begin(), CrayonBox().end()};
  Strokes strokes = Strokes::Even;
  /// What the light and the phone's camera do to the frame.
  Flaws flaws;
  /// A wooden table with its grain, not a plain one.
  bool wooden = false;

  bool operator==(const PaperPhoto&) const = default;
};

/// As `ShowTargets`, with each print coloured in as a child would (see `ColouredIn`).
void ShowColouredTargets(Driver& driver, const std::vector<std::string>& names,
                         const PaperPhoto& photo = {});

}  // namespace brinko::drive
