#include "platform/render/frame.h"

#include <GLES3/gl3.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <thread>

#include "platform/assets/archive.h"
#include "platform/base/code_pages.h"
#include "platform/base/game_thread.h"
#include "platform/base/work_queue.h"
#include "platform/render/ahead.h"
#include "platform/render/areas.h"
#include "platform/render/camera_effects.h"
#include "platform/render/gl/passes.h"
#include "platform/render/gl/processor_painter.h"
#include "platform/render/gl/texture_store.h"
#include "platform/render/gl/view.h"
#include "platform/scene/scenes.h"
#include "platform/scene/screen.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

namespace brinko::Frame {
namespace {

/// Software GL compiles the programs, and a variant of one for each new way of drawing with it,
/// with a compiler whose code is larger than all the rest that a scene holds; and a scene's first
/// frames draw it every way that it will. Much of the other libraries' code, and of the app's own,
/// runs only while the app starts, signs in or loads: secure connections, databases, decoders, the
/// building of scenes. So that code is let go of some seconds after each scene starts, and now and
/// then after, in case something new ran since; what runs again is mapped back in. So are the pages
/// that the heap holds free, which the threads that decode and track fill and empty all along. The
/// GL driver's code is kept, as it draws every frame on every thread of the rasteriser.
constexpr double kFirstLetGo = 2;
constexpr double kLetGoEvery = 5;
/// Until then, the compiler's code alone is let go of every half second: some 50 MB of it runs in
/// a few bursts as a scene's first frames draw, and held for the two seconds after, it would lie
/// in memory just as the scene holds the most of its own, as the main scene does while it loads
/// and the companion begins to greet. The other libraries' code is mostly in use then, and would
/// only be mapped back in, in the frames.
constexpr double kCodeLetGoEvery = 0.5;
constexpr std::string_view kGlDriver[] = {"_dri.so", "libgallium"};
constexpr std::string_view kCompiler[] = {"libLLVM"};

/// When the scene began, and when its memory was last let go of, on the game's clock.
struct LettingGo final : Service {
  double sceneStart = Time::UnscaledNow();
  double last = 0;
  double codeLast = 0;
};

void LetGoNowAndThen() {
  LettingGo& lettingGo = World::Get<LettingGo>();
  const double now = Time::UnscaledNow();
  if (now - lettingGo.sceneStart < kFirstLetGo) {
    if (now - lettingGo.sceneStart < kCodeLetGoEvery || now - lettingGo.codeLast < kCodeLetGoEvery)
      return;
    lettingGo.codeLast = now;
    WorkQueue::Ahead().Post([] { LetGoOfCodeOf(kCompiler); });
    return;
  }
  if (now - lettingGo.last < kLetGoEvery) return;
  lettingGo.last = now;
  lettingGo.codeLast = now;
  // Some milliseconds of walking the heap and the process's mappings, which the frame need not
  // wait for.
  WorkQueue::Ahead().Post([] {
    LetGoOfCode(kGlDriver);
    // What a scene read of the content once it had begun, as the tracker's targets when a print
    // first comes into view.
    Archive::HandBackReadPages();
    malloc_trim(0);
  });
}

/// A new scene's backdrops are kept in the frame that builds it, behind the last frame of the
/// one before, so that its first frame only copies them. An activity's scenes keep their smoothed
/// copies too, which the main scene would hold without ever using.
void KeepBackdropsOfEachScene() {
  [[maybe_unused]] static const bool connected = [] {
    Scenes::Loaded().Connect([](const std::string&) {
      World::Get<LettingGo>().sceneStart = Time::UnscaledNow();
      gl::Device* device = gl::Device::IfMade();
      if (!device) return;
      // What is kept is drawn into the screen's target.
      device->screenKey.reset();
      // Frames that change a part of the screen clear only that part, which software GL does with
      // programs of its own: made now, in a corner that the next frame paints again.
      const gl::Target& screen = gl::ScreenTarget(*device);
      gl::KeepDrawingWithin(&screen, {0, 0, 1, 1});
      screen.Bind(screen.Area());
      gl::ClearColor(kBlack);
      gl::ClearDepth();
      gl::KeepDrawingWithin(nullptr, {});
      for (const Ref<Camera>& camera : Camera::All())
        gl::KeepBackdrop(*device, *camera, Ahead::ForBoardsNow());
    });
    return true;
  }();
}

/// The first camera to draw on the screen, if it paints all of it opaquely. Clearing the screen
/// first is then a wasted pass over every pixel, which software GL pays in full; so is clearing
/// its depth, when that camera clears depth too.
const Camera* CoveringCamera(std::span<const Ref<Camera>> cameras, PixelRect screen) {
  const auto first =
      std::ranges::find_if(cameras, [](const Ref<Camera>& camera) { return !camera->target; });
  if (first == cameras.end()) return nullptr;
  const Camera& camera = **first;
  const bool opaque = camera.background || camera.clear == Camera::Clear::Sky ||
                      camera.clear == Camera::Clear::Color;
  const PixelRect area = gl::Snapped(camera.PixelArea());
  const bool covers = area.x <= screen.x && area.y <= screen.y &&
                      area.x + area.width >= screen.x + screen.width &&
                      area.y + area.height >= screen.y + screen.height;
  return opaque && covers ? &camera : nullptr;
}

/// Counts what the game thread pays for from the start of each frame, its scene's change at its end
/// included.
struct Costs final : Service {
  GameThread::Costs atStart = GameThread::Total();
  void BeginFrame() override { atStart = GameThread::Total(); }
};

/// A frame whose changes cover more of the screen than this is drawn whole. Below it, the parts are
/// cheaper: floating balloons over a cover and its figures, two thirds of the screen in two parts,
/// paint in less time than all of it.
constexpr double kMostOfTheScreen = 0.9;
/// Areas are drawn one by one, each pass drawing only what meets it: two that stand far apart, as
/// a scene over the camera and a button that glows at a corner do, paint a third of the screen
/// where one around both would paint most of it.
constexpr size_t kMostAreas = 2;
/// Areas of GL's are joined where the join paints no more than this share of their pixels more. A
/// pass of GL costs some pixels' worth of its own, but a pixel of a 3D scene costs GL many times
/// a pixel copied: a figure over a cube and a button that glows above it, 50 rows apart, are
/// painted in less time apart than joined, where the join adds two fifths of their pixels.
constexpr int64_t kGlPassCost = 4;
/// The processor pays for an area only by its pixels, so where it paints all of them, small
/// changes apart, as toys that bob around a figure and the sides of a ring that grows about a
/// button, stay apart.
constexpr size_t kMostAreasOnProcessor = 12;

/// What the screen's target holds, piece by piece, while the device's `screenKey` is set.
std::vector<gl::Piece> shownPieces;
/// Where the last frame drawn painted.
std::vector<PixelRect> areasDrawn;

/// Where a piece changed, and the first piece that paints after it in both frames.
struct Change {
  PixelRect area;
  size_t laterFrom = 0;
  /// A camera smooths its edges from what it painted, and where it paints again, from what it
  /// keeps around that: so what it paints is left out only where all of it is hidden, and the
  /// pixels around are as they would be.
  bool ofCamera = false;
};

/// Of a piece of many shapes, the areas of those that changed, where they are all that did: false,
/// and none added, where that is not known.
bool AddChangedParts(const gl::Piece& before, const gl::Piece& now, size_t laterFrom,
                     std::vector<Change>& changes) {
  const bool ofCamera = !now.onOverlay;
  if (before.parts.empty() || before.parts.size() != now.parts.size()) return false;
  const size_t first = changes.size();
  for (size_t index = 0; index < now.parts.size(); ++index) {
    const gl::Piece::Part& was = before.parts[index];
    const gl::Piece::Part& is = now.parts[index];
    if (was.key == is.key) continue;
    // A ring that grows or fades leaves what lies within the hole of both as it was.
    const PixelRect both = was.area.Union(is.area);
    const PixelRect kept = was.hole.Intersection(is.hole).Intersection(both);
    if (kept.IsEmpty()) {
      changes.insert(changes.end(),
                     {{was.area, laterFrom, ofCamera}, {is.area, laterFrom, ofCamera}});
      continue;
    }
    const int top = kept.y + kept.height;
    const int right = kept.x + kept.width;
    for (const PixelRect band :
         {PixelRect{both.x, both.y, both.width, kept.y - both.y},
          PixelRect{both.x, top, both.width, both.y + both.height - top},
          PixelRect{both.x, kept.y, kept.x - both.x, kept.height},
          PixelRect{right, kept.y, both.x + both.width - right, kept.height}}) {
      if (!band.IsEmpty()) changes.push_back({band, laterFrom, ofCamera});
    }
  }
  // The same shapes, painted otherwise.
  return changes.size() > first;
}

/// What of `area` lies outside `cover`, where that is one rectangle; else all of it.
PixelRect Uncovered(PixelRect area, PixelRect cover) {
  const PixelRect met = area.Intersection(cover);
  if (met.IsEmpty()) return area;
  if (met == area) return {};
  const int right = area.x + area.width;
  const int top = area.y + area.height;
  const int metRight = met.x + met.width;
  const int metTop = met.y + met.height;
  const bool across = met.x == area.x && metRight == right;
  const bool up = met.y == area.y && metTop == top;
  if (across && met.y == area.y) return {area.x, metTop, area.width, top - metTop};
  if (across && metTop == top) return {area.x, area.y, area.width, met.y - area.y};
  if (up && met.x == area.x) return {metRight, area.y, right - metRight, area.height};
  if (up && metRight == right) return {area.x, area.y, met.x - area.x, area.height};
  return area;
}

/// Of pieces that came and went, the places in `before` and in `now` of the most of them that paint
/// the same in both frames and in the same order, such as a bar that stays between a board that
/// comes beneath it and its buttons above it; none where there are too many to weigh each against
/// each.
std::vector<std::pair<size_t, size_t>> Unchanged(std::span<const gl::Piece> before,
                                                 std::span<const gl::Piece> now) {
  constexpr size_t kMostWeighed = 1 << 16;
  std::vector<std::pair<size_t, size_t>> unchanged;
  if (before.empty() || now.empty() || before.size() * now.size() > kMostWeighed) return unchanged;
  // Of the pieces from each pair of places on, how many at most paint the same.
  const size_t width = now.size() + 1;
  std::vector<uint16_t> most((before.size() + 1) * width, 0);
  for (size_t was = before.size(); was-- > 0;) {
    for (size_t is = now.size(); is-- > 0;) {
      most[was * width + is] =
          before[was].key == now[is].key
              ? static_cast<uint16_t>(most[(was + 1) * width + is + 1] + 1)
              : std::max(most[(was + 1) * width + is], most[was * width + is + 1]);
    }
  }
  for (size_t was = 0, is = 0; was < before.size() && is < now.size();) {
    if (before[was].key == now[is].key) {
      unchanged.emplace_back(was++, is++);
    } else if (most[(was + 1) * width + is] >= most[was * width + is + 1]) {
      ++was;
    } else {
      ++is;
    }
  }
  return unchanged;
}

/// Where `now` paints otherwise than `before`: the pieces whose keys differ, in their old places
/// and their new ones, or `byShape`, of a piece of many shapes, those of its shapes that changed.
/// Pieces come and go in runs, so those before, between and after them are matched. What a later
/// piece that paints the same in both frames hides under an opaque colour is left out.
std::vector<PixelRect> ChangedAreas(std::span<const gl::Piece> before,
                                    std::span<const gl::Piece> now, bool byShape) {
  std::vector<Change> changes;
  const auto add = [&](PixelRect area, size_t laterFrom, const gl::Piece& piece) {
    if (!area.IsEmpty()) changes.push_back({area, laterFrom, !piece.onOverlay});
  };
  // The pieces that paint the same in both frames and hide what lies beneath them, by their
  // places in `now`.
  std::vector<std::pair<size_t, PixelRect>> covers;
  // One that a clip shows more or less of hides in neither frame what it shows in one only.
  const auto addCover = [&](const gl::Piece& was, const gl::Piece& is, size_t index) {
    if (!is.hides.IsEmpty() && was.hides == is.hides) covers.emplace_back(index, is.hides);
  };
  if (before.size() == now.size()) {
    for (size_t index = 0; index < now.size(); ++index) {
      if (before[index].key == now[index].key) {
        addCover(before[index], now[index], index);
        continue;
      }
      if (const std::optional<PixelRect> part = gl::PartChanged(before[index], now[index])) {
        add(*part, index + 1, now[index]);
        continue;
      }
      if (byShape && AddChangedParts(before[index], now[index], index + 1, changes)) continue;
      add(before[index].area, index + 1, before[index]);
      add(now[index].area, index + 1, now[index]);
    }
  } else {
    size_t first = 0;
    while (first < before.size() && first < now.size() && before[first].key == now[first].key)
      ++first;
    size_t last = 0;
    while (last < before.size() - first && last < now.size() - first &&
           before[before.size() - 1 - last].key == now[now.size() - 1 - last].key)
      ++last;
    const size_t after = now.size() - last;
    const std::span<const gl::Piece> wasBetween =
        before.subspan(first, before.size() - first - last);
    const std::span<const gl::Piece> isBetween = now.subspan(first, after - first);
    // Between those, the pieces that stay part the runs that came and went; what follows a run
    // paints after it in both frames.
    std::vector<std::pair<size_t, size_t>> stayed = Unchanged(wasBetween, isBetween);
    stayed.emplace_back(wasBetween.size(), isBetween.size());
    size_t was = 0;
    size_t is = 0;
    for (const auto& [wasStayed, isStayed] : stayed) {
      const size_t laterFrom = first + isStayed;
      for (; was < wasStayed; ++was)
        add(wasBetween[was].area, laterFrom, wasBetween[was]);
      for (; is < isStayed; ++is)
        add(isBetween[is].area, laterFrom, isBetween[is]);
      if (isStayed < isBetween.size())
        addCover(wasBetween[wasStayed], isBetween[isStayed], laterFrom);
      was = wasStayed + 1;
      is = isStayed + 1;
    }
    for (size_t index = after; index < now.size(); ++index)
      addCover(before[index + before.size() - now.size()], now[index], index);
  }
  std::vector<PixelRect> areas;
  areas.reserve(changes.size());
  for (Change& change : changes) {
    for (const auto& [index, cover] : covers) {
      if (index < change.laterFrom) continue;
      if (!change.ofCamera) {
        change.area = Uncovered(change.area, cover);
      } else if (change.area.Intersection(cover) == change.area) {
        change.area = {};
      }
    }
    if (!change.area.IsEmpty()) areas.push_back(change.area);
  }
  return areas;
}

/// An area that meets `whole` is widened to all of it.
void WidenToWhole(PixelRect whole, std::vector<PixelRect>& areas) {
  if (std::ranges::any_of(areas,
                          [&](PixelRect area) { return !area.Intersection(whole).IsEmpty(); }))
    areas.push_back(whole);
}

/// Bloom spreads what changes over its whole view.
void WidenToBloom(std::span<const Ref<Camera>> cameras, std::vector<PixelRect>& areas) {
  for (const Ref<Camera>& camera : cameras) {
    const Ref<Bloom> bloom = camera->object->Get<Bloom>();
    if (!bloom || !bloom->IsEnabled()) continue;
    WidenToWhole(gl::Snapped(camera->PixelArea()), areas);
  }
}

/// The screen's pixels as the processor holds them: a window's, or its own for frames drawn
/// without one. A frame paints on the processor each area where all that it shows is of a kind that
/// the processor paints as GL would, and on GL the rest, whose pixels it then reads into these.
struct HeldScreen {
  gl::HeldPixels pixels;
  /// Whether `pixels` hold all of the screen as last drawn.
  bool whole = false;
  /// The parts that the processor painted since GL's screen target last had them.
  std::vector<PixelRect> aheadOfGl;
  std::vector<uint8_t> own;
  /// Frames since one drew on GL's screen target.
  int framesOffGl = 0;
  /// Whether the next frame is likely to draw on GL: see `ExpectChange`.
  bool changeExpected = false;
  /// How many `KeepingGl` are held.
  int keeping = 0;
};
HeldScreen held;

/// Of the screen's size, for frames drawn without a window.
const gl::HeldPixels& OwnPixels() {
  const int width = Screen::Width();
  const int height = Screen::Height();
  if (held.own.size() != static_cast<size_t>(width) * height * 4) {
    held.own.assign(static_cast<size_t>(width) * height * 4, 0);
    held.whole = false;
  }
  static gl::HeldPixels pixels;
  pixels = {held.own.data(), ptrdiff_t{width} * 4, width, height};
  return pixels;
}

/// At rest the same few parts are painted frame after frame: kept as few, and bounded.
void NoteAheadOfGl(PixelRect part) {
  constexpr size_t kMostParts = 16;
  std::vector<PixelRect>& parts = held.aheadOfGl;
  for (bool met = true; met;) {
    const auto meeting = std::ranges::find_if(
        parts, [&](PixelRect other) { return !other.Intersection(part).IsEmpty(); });
    met = meeting != parts.end();
    if (!met) break;
    part = part.Union(*meeting);
    parts.erase(meeting);
  }
  parts.push_back(part);
  if (parts.size() <= kMostParts) return;
  for (const PixelRect other : parts)
    part = part.Union(other);
  parts = {part};
}

/// Puts into GL's screen target what the processor painted since it last had it, before something
/// reads it.
void BringGlUpToDate(const gl::Target& screen) {
  for (const PixelRect part : held.aheadOfGl)
    screen.WriteRows(part, held.pixels.At(part.x, part.y), held.pixels.step);
  held.aheadOfGl.clear();
}

/// GL's screen target, its colour and its depth and stencil, is some megabytes that frames painted
/// wholly on the processor do not use, as those of a scene at rest: after this many such frames it
/// is no longer asked for, and the device lets it go. Made again for a frame that draws on GL, it
/// is then given the whole of what the processor holds.
constexpr int kFramesBeforeGlLetGo = 120;

/// GL's screen target, once it holds all that the processor painted.
const gl::Target& ScreenOnGl(gl::Device& device) {
  held.framesOffGl = 0;
  const gl::Target& screen = gl::ScreenTarget(device);
  BringGlUpToDate(screen);
  return screen;
}

/// The processor rounds each colour that it blends a little otherwise than software GL does, by a
/// level at most, and a colour blended over another carries only a part of the difference beneath
/// it: three see-through colours one over the other, as a ring that fades beneath a window's veil
/// and the shadow of its panel, stay within two levels. So it paints no area where more lie one
/// over the other, as they do on a board that fades in.
constexpr int kMostSeenThrough = 3;

/// Of pixels that the processor paints in a frame, each layer counted: some frames of a scene
/// at rest, as the main scene's with its companion, toys and ring, paint up to a million; a
/// frame that would paint more is drawn on GL, whose threads share it.
constexpr int64_t kMostPaintedOnProcessor = 1'200'000;

/// In a frame that draws on GL, the processor paints apart no more than this share of the
/// screen's pixels, each layer counted: GL's threads share the rest, where the game's thread would
/// paint it alone, and slow the frame.
constexpr int64_t kMostBesideGl = 8;

/// The pixels that two areas share, as many as `AreaOf` gives for their intersection: asked of
/// every piece of the screen for each area of a frame, some thousands of times a frame.
int64_t SharedPixels(PixelRect one, PixelRect other) {
  const int width = std::min(one.x + one.width, other.x + other.width) - std::max(one.x, other.x);
  const int height =
      std::min(one.y + one.height, other.y + other.height) - std::max(one.y, other.y);
  return width > 0 && height > 0 ? int64_t{width} * height : 0;
}

/// A pixel of a picture that the processor works out on its own, as tinted text's, costs it at
/// least as much as this many that it copies, blends or fills: a board's tinted pictures a few
/// layers deep take longer on the game's thread than GL takes for the whole screen.
constexpr int64_t kEachPixelWorkedOut = 6;

/// How many pixels the processor would paint for these areas, each layer of each counted, and
/// weighed by what it costs: it paints them one by one on the game's thread, where GL shares them
/// among its own.
int64_t PaintedOnProcessor(std::span<const gl::Piece> pieces, std::span<const PixelRect> areas,
                           int64_t workedOut = kEachPixelWorkedOut) {
  int64_t painted = 0;
  for (const PixelRect area : areas) {
    for (const gl::Piece& piece : pieces)
      painted += SharedPixels(piece.area, area) * (piece.eachPixelWorkedOut ? workedOut : 1);
  }
  return painted;
}

/// About what a call costs software GL, in pixels painted: a pass that draws a board's lists again
/// costs more than the pixels between two small changes, and less than those around two large ones.
constexpr int64_t kCallCost = 16'000;

/// What GL pays, in pixels' worth, to paint the area in a pass that draws every piece that meets
/// it, its pixels once.
int64_t PaintedOnGl(std::span<const gl::Piece> pieces, PixelRect area) {
  return AreaOf(area) + kCallCost * std::ranges::count_if(pieces, [&](const gl::Piece& piece) {
                          return SharedPixels(piece.area, area) > 0;
                        });
}

/// Of the see-through pieces that meet the area, the most that lie over any one of its pixels; as
/// many as meet it where there are too many to look at.
int MostSeenThroughOverAPixel(std::span<const gl::Piece> pieces, PixelRect area) {
  constexpr size_t kMostLookedAt = 32;
  std::vector<PixelRect> seen;
  for (const gl::Piece& piece : pieces) {
    if (!piece.seeThrough) continue;
    const PixelRect within = piece.area.Intersection(area);
    if (!within.IsEmpty()) seen.push_back(within);
    if (seen.size() > kMostLookedAt) return static_cast<int>(seen.size());
  }
  // Where the most lie over each other, they all hold the pixel at the left column of one of them
  // and the bottom row of one of them.
  int most = 0;
  for (const PixelRect& left : seen) {
    for (const PixelRect& bottom : seen) {
      const int over = static_cast<int>(std::ranges::count_if(seen, [&](const PixelRect& rect) {
        return left.x >= rect.x && left.x < rect.x + rect.width && bottom.y >= rect.y &&
               bottom.y < rect.y + rect.height;
      }));
      most = std::max(most, over);
    }
  }
  return most;
}

/// Whether every piece that meets the area is one that the processor paints. Where the most
/// see-through colours that it paints lie one over the other, it blends each of them in every
/// pixel, and works out anew the soft edges of those that come once: it paints such an area only
/// where its layers come to less than a quarter more than GL's pass, as about a ring that pulses
/// beneath a window's veil. Beyond that, as where a card pops up with its shadow over a board, they
/// take it longer than GL's threads take. Where the area is painted `layered`, with the overlay's
/// layer (see `OverlayLayer`), over a backdrop that changed all over, only how many lie over each
/// other counts.
bool AllOnProcessor(std::span<const gl::Piece> pieces, PixelRect area, bool layered = false) {
  int seenThrough = 0;
  // As `PaintedOnProcessor` and `PaintedOnGl` count them, in the same look at each piece.
  int64_t onProcessor = 0;
  int64_t onGl = AreaOf(area);
  for (const gl::Piece& piece : pieces) {
    const int64_t within = SharedPixels(piece.area, area);
    if (within == 0) continue;
    if (!piece.onProcessor) return false;
    seenThrough += piece.seeThrough;
    onProcessor += within * (piece.eachPixelWorkedOut ? kEachPixelWorkedOut : 1);
    onGl += kCallCost;
  }
  if (seenThrough < kMostSeenThrough) return true;
  // The overlay's layer is painted again only where it changed, and over the backdrop in one pass,
  // whatever its layers; and over all of the screen its see-through colours mostly lie apart, so
  // what counts is how many lie over any one pixel.
  if (layered) {
    if (seenThrough > kMostSeenThrough) seenThrough = MostSeenThroughOverAPixel(pieces, area);
    return seenThrough <= kMostSeenThrough;
  }
  return seenThrough == kMostSeenThrough && onProcessor * 4 < onGl * 5;
}

/// What the frame pays, in pixels' worth, to paint these areas: GL each in a pass that draws every
/// piece that meets it, its pixels once; or, where it `may`, the processor those that it can, each
/// layer of their pixels one by one on the game's thread, with no call.
int64_t PaintingCost(std::span<const gl::Piece> pieces, std::span<const PixelRect> areas,
                     bool may) {
  int64_t cost = 0;
  for (const PixelRect area : areas) {
    if (may && AllOnProcessor(pieces, area)) {
      cost += PaintedOnProcessor(pieces, std::span(&area, 1));
      continue;
    }
    cost += PaintedOnGl(pieces, area);
  }
  return cost;
}

/// Over a backdrop that changes all over from one frame to the next, as a camera's feed does, the
/// overlay as the processor painted it over clear pixels, of the screen's size: such a frame paints
/// the backdrop, and this over it in one pass, where painting each of the overlay's lists again
/// over the new backdrop took some times longer. It is painted again only where the overlay's
/// pieces changed since, and let go of by the first frame that paints otherwise.
struct OverlayLayer {
  std::vector<uint8_t> memory;
  gl::HeldPixels pixels;
  /// The overlay's pieces as it holds them.
  std::vector<gl::Piece> pieces;
  /// Where GL painted the frame, which the layer does not hold.
  PixelRect unpainted;

  /// Brought up to date with the overlay within `parts`, of all that the processor paints, where
  /// `onGl` is painted by GL: the overlay's pieces are those of `all` that are on it.
  const gl::HeldPixels& Painted(std::span<const gl::Piece> all,
                                const gl::OverlayOnProcessor& overlay, PixelRect screen,
                                std::span<const PixelRect> parts, PixelRect onGl) {
    std::vector<gl::Piece> now;
    for (const gl::Piece& piece : all) {
      if (piece.onOverlay) now.push_back(piece);
    }
    std::vector<PixelRect> changed;
    if (pixels.width != screen.width || pixels.height != screen.height) {
      memory.assign(AreaOf(screen) * size_t{4}, 0);
      pixels = {memory.data(), ptrdiff_t{screen.width} * 4, screen.width, screen.height};
      changed.push_back(screen);
    } else {
      changed = ChangedAreas(pieces, now, true);
      changed.push_back(unpainted);
    }
    for (const PixelRect each : changed) {
      for (const PixelRect part : parts) {
        const PixelRect area = each.Intersection(part);
        if (area.IsEmpty()) continue;
        for (int y = area.y; y < area.y + area.height; ++y)
          std::memset(pixels.At(area.x, y), 0, static_cast<size_t>(area.width) * 4);
        overlay.Paint(area, pixels);
      }
    }
    pieces = std::move(now);
    unpainted = onGl;
    return pixels;
  }
};

/// Of a frame whose backdrop changed all over, the areas that the processor paints with the
/// overlay's layer, and the one about all that only GL paints, as the meshes of a scene over the
/// camera: false where the processor cannot paint the rest, or GL's would be most of the screen.
bool LayeredAreas(std::span<const gl::Piece> pieces, PixelRect screen,
                  std::vector<PixelRect>& onProcessor, PixelRect& onGl) {
  onGl = {};
  for (const gl::Piece& piece : pieces) {
    if (!piece.onProcessor) onGl = onGl.Union(piece.area.Intersection(screen));
  }
  if (AreaOf(onGl) > kMostOfTheScreen * AreaOf(screen)) return false;
  onProcessor.clear();
  if (onGl.IsEmpty()) {
    onProcessor.push_back(screen);
  } else {
    for (const PixelRect band : Around(screen, onGl)) {
      if (!band.IsEmpty()) onProcessor.push_back(band);
    }
  }
  return std::ranges::all_of(onProcessor,
                             [&](PixelRect area) { return AllOnProcessor(pieces, area, true); });
}

OverlayLayer overlayLayer;

/// The pictures asked of the frame being made, which its drawing gives.
struct AskedPictures final : Service {
  std::vector<std::promise<Snapshot>> waiting;

  void Give() {
    if (waiting.empty()) return;
    const gl::Target& screen = ScreenOnGl(gl::Device::Get());
    std::vector<std::promise<Snapshot>> asked = std::move(waiting);
    waiting.clear();
    Snapshot picture{screen.Area().width, screen.Area().height, screen.ReadPremultiplied()};
    for (size_t index = 1; index < asked.size(); ++index)
      asked[index].set_value(picture);
    asked.front().set_value(std::move(picture));
  }

  void EndFrame() override;
};

void GivePictures() {
  if (World::Exists()) World::Get<AskedPictures>().Give();
}

/// With `pixels`, paints on the processor what it can, and leaves in them the whole picture. False
/// when the screen already held this frame's picture, and nothing was drawn.
uint64_t drawnCount = 0;

bool DrawAll(const gl::HeldPixels* pixels = nullptr) {
  ++drawnCount;
  gl::Device& device = gl::Device::Get();
  device.BeginFrame();
  KeepBackdropsOfEachScene();
  LetGoNowAndThen();
  World::Get<Costs>();
  const PixelRect screenArea = gl::ScreenPlace().Area();
  // One made anew holds none of what the processor painted.
  if (!device.HasTarget(gl::Device::Scratch::Screen, screenArea)) held.aheadOfGl = {screenArea};
  // Asked for, it is kept; else it is let go of at the end of a frame that draws. With a change
  // expected it is asked for again, and so kept, as the frames that a touch brings after a still
  // screen would otherwise let it go; or, let go of, made again now with the picture that the
  // processor holds, in a frame that may well paint only on the processor, rather than in the one
  // that first draws on GL.
  const bool expected = std::exchange(held.changeExpected, false);
  if (expected && pixels && held.whole && held.pixels == *pixels) {
    ScreenOnGl(device);
  } else if (!pixels || held.framesOffGl < kFramesBeforeGlLetGo || held.keeping > 0) {
    gl::ScreenTarget(device);
  }
  const std::vector<Ref<Camera>> cameras = Camera::All();
  // Those with a target come first, and what they draw is in the key of those that show it.
  std::vector<Ref<Camera>> screenCameras;
  std::vector<RenderQueue> onScreen;
  for (const Ref<Camera>& camera : cameras) {
    if (camera->target) {
      gl::DrawCamera(device, *camera);
    } else {
      screenCameras.push_back(camera);
      onScreen.push_back(gl::CollectCamera(*camera));
    }
  }
  const RenderQueue overlay = gl::CollectOverlay();
  // Pixels that do not hold the screen as last drawn, and a GL target that lacks what the
  // processor painted into pixels no longer at hand, are drawn whole.
  const bool heldWhole = pixels && held.whole && held.pixels == *pixels;
  if (!heldWhole && !held.aheadOfGl.empty()) device.screenKey.reset();
  if (pixels && !heldWhole) device.screenKey.reset();
  if (!device.screenKey) held.aheadOfGl.clear();
  // Software GL pays for every pixel that it paints, the same as before or not: so only where
  // something changed is painted again.
  std::vector<PixelRect> smoothed;
  std::vector<gl::Piece> pieces = gl::ScreenPieces(onScreen, overlay, smoothed);
  std::vector<PixelRect> areas{screenArea};
  bool onlyOnGl = false;
  bool layered = false;
  std::vector<PixelRect> layeredAreas;
  PixelRect layeredOnGl;
  const bool partly = device.screenKey.has_value();
  if (partly) {
    // GL draws in each pass all that meets its area, every call and every triangle: where a
    // command's shapes change apart, as a board's cards do, passes about each cost GL more than the
    // pixels between them, so it paints the command's whole area, as one.
    const auto changesBy = [&](bool byShape) {
      std::vector<PixelRect> changes = ChangedAreas(shownPieces, pieces, byShape);
      WidenToBloom(screenCameras, changes);
      for (const PixelRect whole : smoothed)
        WidenToWhole(whole, changes);
      return changes;
    };
    const auto joined = [&](std::vector<PixelRect> apart, bool onProcessor) {
      // A pass of GL costs some pixels' worth of its own, the processor hardly any.
      std::vector<PixelRect> joined =
          JoinedAreas(std::move(apart), onProcessor ? kMostAreasOnProcessor : kMostAreas,
                      onProcessor ? 16 : kGlPassCost);
      for (PixelRect& area : joined)
        area = area.Intersection(screenArea);
      std::erase_if(joined, [](PixelRect area) { return area.IsEmpty(); });
      return joined;
    };
    const std::vector<PixelRect> changedShapes = changesBy(true);
    // Where the backdrop changed all over, as a camera's new picture does, all of the screen is
    // painted again: on the processor with the overlay's layer, wherever it paints all that shows.
    layered = heldWhole &&
              std::ranges::any_of(
                  changedShapes,
                  [&](PixelRect area) { return area.Intersection(screenArea) == screenArea; }) &&
              gl::BackdropChangesAllOver(device, onScreen) &&
              LayeredAreas(pieces, screenArea, layeredAreas, layeredOnGl);
    if (layered) {
      areas = layeredAreas;
      if (!layeredOnGl.IsEmpty()) areas.push_back(layeredOnGl);
    } else {
      areas = joined(changedShapes, true);
      // Those that the processor cannot paint, GL paints in as few passes as it can; and all of
      // them where the processor would paint too much.
      std::vector<PixelRect> onGl;
      if (heldWhole) {
        std::erase_if(areas, [&](PixelRect area) {
          const bool processor = AllOnProcessor(pieces, area);
          if (!processor) onGl.push_back(area);
          return !processor;
        });
      }
      const int64_t onProcessor = PaintedOnProcessor(pieces, areas);
      // Where GL paints more than one area, as a new page's bar and buttons at both ends of the
      // screen, its passes draw every call anyway, and the processor's areas beside them cost more
      // than the pixels that they spare GL: all go to GL.
      onGl = joined(std::move(onGl), false);
      // Where all that changed is one area of GL's, it is one pass already, and paints only the
      // shapes that changed in it.
      const bool oneGlPass = areas.empty() && onGl.size() == 1;
      if (!heldWhole || onProcessor > kMostPaintedOnProcessor ||
          (!onGl.empty() && !oneGlPass &&
           (areas.empty() || onGl.size() > 1 ||
            onProcessor > AreaOf(screenArea) / kMostBesideGl))) {
        // Where only the pixels that it works out on its own make too many for the processor, its
        // areas beside GL's would still be the dearest of the frame: GL paints them all.
        const bool dear = heldWhole && onProcessor > kMostPaintedOnProcessor &&
                          PaintedOnProcessor(pieces, areas, 1) <= kMostPaintedOnProcessor;
        areas = joined(changesBy(false), false);
        // Where the shapes that changed cost GL less to paint than their commands' whole areas,
        // their passes' calls and the layers that the processor would paint of them counted, GL
        // paints only them, the processor none beside.
        std::vector<PixelRect> byShape = joined(changedShapes, false);
        if (PaintingCost(pieces, byShape, false) <
            PaintingCost(pieces, areas, heldWhole && !dear)) {
          areas = std::move(byShape);
          onlyOnGl = true;
        }
        onlyOnGl = onlyOnGl || dear;
      } else {
        std::ranges::copy(onGl, std::back_inserter(areas));
      }
      int64_t changed = 0;
      for (const PixelRect area : areas)
        changed += AreaOf(area);
      if (changed > kMostOfTheScreen * AreaOf(screenArea)) areas = {screenArea};
    }
  }
  device.screenKey = 1;
  std::erase_if(areas, [](PixelRect area) { return area.IsEmpty(); });
  device.viewsAfresh = false;
  ++held.framesOffGl;
  if (areas.empty()) {
    shownPieces = std::move(pieces);
    device.stats.unchanged = true;
    device.EndFrame(false);
    return false;
  }
  std::vector<PixelRect> onGl;
  int64_t leftToProcessor = kMostPaintedOnProcessor;
  // Placed on the screen once for all the areas that the processor paints.
  std::optional<gl::OverlayOnProcessor> overlayOnProcessor;
  if (heldWhole && partly) overlayOnProcessor.emplace(gl::PlaceOverlayOnScreen(device, overlay));
  if (layered) {
    const gl::HeldPixels& layer =
        overlayLayer.Painted(pieces, *overlayOnProcessor, screenArea, layeredAreas, layeredOnGl);
    for (const PixelRect area : layeredAreas) {
      if (!gl::PaintOnProcessor(device, onScreen, *overlayOnProcessor, area, *pixels, &layer)) {
        onGl.push_back(area);
        continue;
      }
      NoteAheadOfGl(area);
      device.stats.pixelsOnProcessor += static_cast<int>(AreaOf(area));
    }
    if (!layeredOnGl.IsEmpty()) onGl.push_back(layeredOnGl);
  } else if (!heldWhole || !gl::BackdropChangesAllOver(device, onScreen)) {
    // Kept between the frames of a camera's pictures, which paint only what changed of the rest.
    overlayLayer = {};
  }
  for (const PixelRect area : layered ? std::span<const PixelRect>() : std::span(areas)) {
    const int64_t painted = PaintedOnProcessor(pieces, std::span(&area, 1));
    const bool processor =
        heldWhole && partly && !onlyOnGl && painted <= leftToProcessor &&
        AllOnProcessor(pieces, area) &&
        gl::PaintOnProcessor(device, onScreen, *overlayOnProcessor, area, *pixels);
    if (processor) leftToProcessor -= painted;
    if (!processor) {
      onGl.push_back(area);
      continue;
    }
    NoteAheadOfGl(area);
    device.stats.pixelsOnProcessor += static_cast<int>(AreaOf(area));
  }
  shownPieces = std::move(pieces);
  const gl::Target& screen = onGl.empty() ? gl::ScreenPlace() : ScreenOnGl(device);
  const Camera* covering = CoveringCamera(cameras, screenArea);
  for (const PixelRect area : onGl) {
    gl::KeepDrawingWithin(&screen, area);
    screen.Bind(screen.Area());
    if (!covering) gl::ClearColor(kBlack);
    if (!covering || covering->clear == Camera::Clear::Nothing) gl::ClearDepth();
    for (size_t index = 0; index < onScreen.size(); ++index)
      gl::DrawCamera(device, *screenCameras[index], onScreen[index], index == 0);
    gl::DrawOverlay(device, overlay);
  }
  gl::KeepDrawingWithin(nullptr, {});
  if (pixels) {
    screen.ReadRows(onGl, pixels->bottom, pixels->step);
    held.pixels = *pixels;
  }
  held.whole = pixels != nullptr;
  device.EndFrame(true);
  device.stats.areasDrawn = static_cast<int>(areas.size());
  for (const PixelRect area : areas)
    device.stats.pixelsDrawn += static_cast<int>(AreaOf(area));
  areasDrawn = std::move(areas);
  return true;
}

}  // namespace

void LeaveCoresToTheGame() {
  constexpr unsigned kLeft = 1 + WorkQueue::kAheadThreads;
  const unsigned cores = std::thread::hardware_concurrency();
  if (cores > 2 * kLeft) setenv("LP_NUM_THREADS", std::to_string(cores - kLeft).c_str(), 0);
}

void AskedPictures::EndFrame() {
  if (waiting.empty()) return;
  DrawAll();
  GivePictures();
}

/// Whether the frames are painted by GL alone, which leaves no pixels held on the processor.
bool ByGlAlone() {
  return Painting().painter == Painter::GlAlone;
}

void Draw() {
  DrawAll(ByGlAlone() ? nullptr : &OwnPixels());
  glFinish();
  GivePictures();
}

bool DrawToWindow(PixelRect area, bool windowKeepsPicture) {
  const bool changed = DrawAll();
  GivePictures();
  if (!changed) return false;
  const gl::Target& screen = ScreenOnGl(gl::Device::Get());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, screen.Framebuffer());
  glDisable(GL_SCISSOR_TEST);
  const bool sameSize = area.width == screen.Area().width && area.height == screen.Area().height;
  if (windowKeepsPicture && sameSize) {
    // Only what changed, which software GL pays for pixel by pixel.
    for (const PixelRect part : areasDrawn) {
      glBlitFramebuffer(part.x, part.y, part.x + part.width, part.y + part.height, area.x + part.x,
                        area.y + part.y, area.x + part.x + part.width,
                        area.y + part.y + part.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
  } else {
    gl::ClearColor(kBlack);
    glBlitFramebuffer(0, 0, screen.Area().width, screen.Area().height, area.x, area.y,
                      area.x + area.width, area.y + area.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glEnable(GL_SCISSOR_TEST);
  return true;
}

bool MakeContextOfOwn() {
  try {
    gl::Device::Get();
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

void LetGoOfContextOfOwn() {
  held = {};
  overlayLayer = {};
  gl::Device::LetGoOfOwnContext();
}

const std::vector<PixelRect>& DrawAndFindChanges() {
  static std::vector<PixelRect> changes;
  const bool changed = DrawAll();
  GivePictures();
  changes.clear();
  if (changed) changes = areasDrawn;
  return changes;
}

const std::vector<PixelRect>& DrawIntoWindow(const WindowPixels& window) {
  static std::vector<PixelRect> written;
  written.clear();
  const PixelRect into{0, 0, window.width, window.height};
  const PixelRect screenArea = gl::ScreenPlace().Area();
  if (window.screen.Intersection(into) != window.screen ||
      window.screen.width != screenArea.width || window.screen.height != screenArea.height) {
    // Drawn all the same, for a window whose size is still to be measured.
    DrawAll();
    GivePictures();
    return written;
  }
  // The screen's rows count from the bottom, the window's from the top.
  const gl::HeldPixels pixels{
      window.rows +
          static_cast<ptrdiff_t>(window.screen.y + window.screen.height - 1) * window.pitch +
          static_cast<ptrdiff_t>(window.screen.x) * 4,
      -static_cast<ptrdiff_t>(window.pitch), window.screen.width, window.screen.height};
  const bool glAlone = ByGlAlone();
  const bool changed = DrawAll(glAlone ? nullptr : &pixels);
  GivePictures();
  if (!changed) return written;
  if (glAlone) {
    const gl::Target& screen = ScreenOnGl(gl::Device::Get());
    screen.ReadRows(areasDrawn, pixels.bottom, pixels.step);
  }
  if (areasDrawn.size() == 1 && areasDrawn.front() == screenArea) {
    // With black around it.
    for (int row = 0; row < window.height; ++row) {
      uint8_t* const first = window.rows + static_cast<ptrdiff_t>(row) * window.pitch;
      const bool beside = row >= window.screen.y && row < window.screen.y + window.screen.height;
      if (!beside) {
        std::fill_n(first, static_cast<size_t>(window.width) * 4, 0);
        continue;
      }
      std::fill_n(first, static_cast<size_t>(window.screen.x) * 4, 0);
      const int right = window.screen.x + window.screen.width;
      std::fill_n(first + static_cast<ptrdiff_t>(right) * 4,
                  static_cast<size_t>(window.width - right) * 4, 0);
    }
    written.push_back(into);
    return written;
  }
  for (const PixelRect part : areasDrawn) {
    written.push_back({window.screen.x + part.x,
                       window.screen.y + window.screen.height - part.y - part.height, part.width,
                       part.height});
  }
  return written;
}

void ReadDrawn(PixelRect part, std::vector<Pixel>& pixels) {
  ScreenOnGl(gl::Device::Get()).ReadPremultiplied(part, pixels);
}

Asset<Texture> Grab() {
  if (ByGlAlone()) {
    DrawAll();
    return ScreenOnGl(gl::Device::Get()).Read();
  }
  const gl::HeldPixels& pixels = OwnPixels();
  DrawAll(&pixels);
  // What the processor holds is the picture as drawn.
  auto picture = MakeAsset<Texture>(pixels.width, pixels.height);
  const auto into = picture->EditPixels();
  for (int y = 0; y < pixels.height; ++y) {
    const uint8_t* from = pixels.At(0, y);
    for (Pixel& pixel : into.subspan(static_cast<size_t>(y) * pixels.width, pixels.width)) {
      pixel = {from[2], from[1], from[0], from[3]};
      from += 4;
    }
  }
  StraightenAlpha(into);
  return picture;
}

std::future<Snapshot> GrabWhenDrawn() {
  return World::Get<AskedPictures>().waiting.emplace_back().get_future();
}

void ExpectChange() {
  held.changeExpected = true;
}

KeepingGl::KeepingGl() {
  ++held.keeping;
}

KeepingGl::~KeepingGl() {
  --held.keeping;
}

uint64_t DrawnCount() {
  return drawnCount;
}

void DrawAfresh() {
  gl::Device* device = gl::Device::IfMade();
  if (!device) return;
  device->screenKey.reset();
  device->viewsAfresh = true;
}

Asset<Texture> ReadBack(const Texture& target) {
  gl::Device::Get();
  return gl::TextureStore::WrittenTargetOf(target).Read();
}

Stats LastStats() {
  Stats stats = gl::Device::Get().stats;
  if (!World::Exists()) return stats;
  const GameThread::Costs now = GameThread::Total();
  const GameThread::Costs& atStart = World::Get<Costs>().atStart;
  stats.decodes = now.decodes - atStart.decodes;
  stats.firstUploads = now.firstUploads - atStart.firstUploads;
  stats.programBuilds = now.programBuilds - atStart.programBuilds;
  stats.voices = now.voices - atStart.voices;
  return stats;
}

void ForgetPicture(const Texture& target) {
  gl::TextureStore::ForgetContent(target);
}

void LetGoOfScene() {
  gl::Device::LetGoOfScene();
  // Kept of the pictures and shapes of the scene that has gone.
  gl::LetGoOfKeptOnProcessor();
}

void ReleaseContext() {
  held = {};
  overlayLayer = {};
  gl::Device::Release();
}

}  // namespace brinko::Frame
