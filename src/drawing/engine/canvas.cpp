/*
 * Draws pen and brush strokes into a pixel buffer in memory, measures how much of a template the
 * pen has covered, and keeps copies for undo and redo. Strokes go on from the last point, held in
 * `sX` and `sY`, and add the box they reach to `changed`, which CopyTo sends to a texture and then
 * empties. createTester makes the mask that DrawLine obeys and getEval scores. History buffers
 * circulate through `hpool`, and SaveState has to be called before the change that Undo should
 * take back.
 */
#include "drawing/engine/canvas.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/base/errors.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/work_queue.h"

namespace brinko {
namespace {

// `c` must lie within 0 and 1, or the cast may leave the range of a byte. The result is cut, not
// rounded: halfway from 0 to 255 is 127.
uint8_t Blend(uint8_t old, uint8_t pen, float c) {
  return static_cast<uint8_t>((1 - c) * static_cast<float>(old) + c * static_cast<float>(pen));
}

// Keeps the sign, so -1.25 gives -0.25; DCanvas::rand counts on this range of -1 to 1.
float Fract(float x) {
  return x - std::trunc(x);
}

/// One step through the history: the picture goes onto `to` and the newest of `from` comes back,
/// its buffer returning to the pool.
template <class From, class To>
void StepHistory(DCanvas::Pixels& pixels, From& from, To& to, DCanvas::Pixels spare,
                 std::vector<DCanvas::Pixels>& pool) {
  // Both copies need equal sizes and `from` must not be empty. Undo and Redo check this first, and
  // TakeBuffer gives `spare` the picture's size.
  std::ranges::copy(pixels, spare.begin());
  to.push_back(std::move(spare));
  std::ranges::copy(from.back(), pixels.begin());
  pool.push_back(std::move(from.back()));
  from.pop_back();
}

/// Where a bilinear sample reads, along one side: two neighbouring pixels and the share of the far
/// one.
struct Tap {
  int near = 0;
  int far = 0;
  float t = 0;
};

/// Runs `rows(first, end)` over the rows [0, count), in bands taken one at a time by this thread
/// and by the work queue's threads together, and returns once every band is done. This thread
/// takes what the others have not, so it never waits for the queue's other work, only for a band
/// that another thread is already on.
void InBands(int count, const std::function<void(int, int)>& rows) {
  constexpr int kBands = 16;
  constexpr int kHelpers = 3;
  struct Shared {
    std::function<void(int, int)> rows;
    int count = 0;
    int bands = 0;
    // The atomic counter hands each band to one thread only, while `done` is guarded by the mutex
    // because the waiting thread tests it.
    std::atomic<int> next{0};
    int done = 0;
    std::mutex mutex;
    std::condition_variable finished;
  };
  // Shared ownership, because a helper's job may not start until after this function has returned.
  const auto shared = std::make_shared<Shared>();
  shared->rows = rows;
  shared->count = count;
  shared->bands = std::min(count, kBands);
  // A band taken once all are done finds none left, and touches nothing of the caller's.
  const auto take = [](Shared& work) {
    for (int band = work.next++; band < work.bands; band = work.next++) {
      // Neighbouring bands meet exactly, as both bounds come from the same division: 100 rows in
      // 16 bands give 0 to 6, 6 to 12, and at last 93 to 100, each end excluded.
      work.rows(band * work.count / work.bands, (band + 1) * work.count / work.bands);
      const std::scoped_lock lock(work.mutex);
      if (++work.done == work.bands) work.finished.notify_all();
    }
  };
  if (shared->bands <= 0) return;
  // One helper fewer than there are bands, since this thread takes bands too.
  for (int helper = 0; helper < std::min(kHelpers, shared->bands - 1); ++helper)
    WorkQueue::Ahead().Post([shared, take] { take(*shared); });
  take(*shared);
  std::unique_lock lock(shared->mutex);
  // Testing the count also covers the case where the last band ended, and notified, before this
  // wait began.
  shared->finished.wait(lock, [&] { return shared->done == shared->bands; });
}

bool AllEqual(std::span<const Pixel> source, int width, const Tap& column, const Tap& row) {
  const auto at = [&](int x, int y) { return source[static_cast<size_t>(x + y * width)]; };
  const Pixel first = at(column.near, row.near);
  return at(column.far, row.near) == first && at(column.near, row.far) == first &&
         at(column.far, row.far) == first;
}

}  // namespace

DCanvas::~DCanvas() {
  // A screen's canvas holds a dozen buffers of a megabyte, each a block of its own that the system
  // takes back page by page when it is freed: more than a millisecond of the frame.
  struct Held {
    Pixels pixels;
    Pixels mask;
    std::vector<bool> inMask;
    std::vector<Pixels> pool;
    std::deque<Pixels> undo;
    std::vector<Pixels> redo;
    std::shared_ptr<std::future<std::vector<Pixels>>> prepared;
  };
  if (pixels.empty() && vali_color.empty() && !preparedHistory) return;
  // The values go to the fields of Held by position, so the two orders have to agree.
  LetGoBeside(Held{std::move(pixels), std::move(vali_color), std::move(vali), std::move(hpool),
                   std::move(hundo), std::move(hredo), std::move(preparedHistory)});
}

void DCanvas::Resize(int W, int H) {
  w = std::max(W, 0);
  h = std::max(H, 0);
  pixels.assign(static_cast<size_t>(w * h), Pixel{255, 255, 255, 0});
  TouchAll();
  blank = true;
  // A stroke's first copy of the picture would otherwise wait for the system to hand over new
  // memory page by page, in the frame where the finger comes down.
  preparedHistory = std::make_shared<std::future<std::vector<Pixels>>>(WorkQueue::Ahead().Submit(
      [size = pixels.size(), count = static_cast<size_t>(std::max(maxUndo, 1) + 2)] {
        // SaveState takes its new copy before it gives back the oldest, so with a `maxUndo` of 10
        // it needs 11 buffers for a moment; 12 are prepared.
        return std::vector<Pixels>(count, Pixels(size));
      }));
}

void DCanvas::Clear() {
  std::ranges::fill(pixels, Pixel{});
  TouchAll();
  blank = true;
}

void DCanvas::Fill(Pixel color) {
  std::ranges::fill(pixels, color);
  TouchAll();
}

float DCanvas::Radius() const {
  if (!pen) throw ScriptError("a canvas is drawn on before it has a pen");
  // The pen's `w` is used as a radius: 3 paints up to 3 pixels to each side of the line, plus the
  // soft edge.
  return static_cast<float>(pen->w);
}

DCanvas::Box DCanvas::Reach(float x0, float y0, float x1, float y1, float radius) const {
  const auto clampTo = [](float value, int size) {
    return static_cast<int>(std::clamp(value, 0.0f, static_cast<float>(size - 1)));
  };
  // An empty box has its end before its start, so the callers' loops do not run and Touch ignores
  // it.
  if (w <= 0 || h <= 0) return {0, 0, -1, -1};
  // Wide enough for the soft edge too. For x from 10 to 20 with radius 3, the box starts at column
  // 7; column 6 has its centre at 6.5, 3.5 away, where the coverage is already 0.
  const float left = std::floor(std::min(x0, x1) - radius);
  const float right = std::ceil(std::max(x0, x1) + radius);
  const float bottom = std::floor(std::min(y0, y1) - radius);
  const float top = std::ceil(std::max(y0, y1) + radius);
  // Wholly off the picture: nothing is within reach.
  if (right < 0 || top < 0 || left > static_cast<float>(w - 1) ||
      bottom > static_cast<float>(h - 1))
    return {0, 0, -1, -1};
  return {clampTo(left, w), clampTo(bottom, h), clampTo(right, w), clampTo(top, h)};
}

void DCanvas::Touch(const Box& box) {
  if (box.x0 > box.x1 || box.y0 > box.y1) return;
  // The box includes its last column and row, hence the added 1.
  const PixelRect area{box.x0, box.y0, box.x1 - box.x0 + 1, box.y1 - box.y0 + 1};
  changed = changed.IsEmpty() ? area : changed.Union(area);
  blank = false;
}

void DCanvas::DrawLine(float x0, float y0, float x1, float y1) {
  // Cleared only when the line meets a visible pixel of the mask, so without a mask it stays true.
  err = true;
  const float radius = Radius();
  const Box box = Reach(x0, y0, x1, y1, radius);
  const Vec2 a(x0, y0);
  const Vec2 ab = Vec2(x1, y1) - a;
  // A dot has no length; dividing by 1 instead of 0 makes `t` 0, and the distance is measured from
  // the point itself.
  const float length2 = a == Vec2(x1, y1) ? 1 : glm::dot(ab, ab);
  const bool masked = HasMask();
  for (int j = box.y0; j <= box.y1; ++j) {
    for (int i = box.x0; i <= box.x1; ++i) {
      const Vec2 p(static_cast<float>(i) + 0.5f, static_cast<float>(j) + 0.5f);
      const float t = std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f);
      const float d = glm::distance(p, a + t * ab);
      // Coverage falls from 1 to 0 over the last pixel: with radius 3, a distance of 2.5 gives 1,
      // 3 gives 0.5 and 3.5 gives 0.
      float c = radius + 0.5f - d;
      if (c <= 0) continue;
      c = std::min(c, 1.0f);
      const size_t index = static_cast<size_t>(i + j * w);
      if (masked) {
        // The same limit by which createTester counts visible pixels, so the covered count cannot
        // exceed the total.
        if (vali_color[index].a < 3) continue;
        // Each pixel counts once, however often the strokes pass over it.
        if (!vali[index]) {
          vali[index] = true;
          ++valid_pixels;
        }
        err = false;
      }
      Pixel& pixel = pixels[index];
      pixel.a = Blend(pixel.a, pen_color.a, c);
      pixel.r = Blend(pixel.r, pen_color.r, c);
      pixel.g = Blend(pixel.g, pen_color.g, c);
      pixel.b = Blend(pixel.b, pen_color.b, c);
    }
  }
  Touch(box);
}

void DCanvas::DrawLineF(Vec2 a, Vec2 b) {
  // The points are shares of the canvas and land on whole pixels: 0.5 across a width of 101
  // becomes 50.
  DrawLine(std::trunc(a.x * w), std::trunc(a.y * h), std::trunc(b.x * w), std::trunc(b.y * h));
}

void DCanvas::BeginStroke(float x, float y) {
  sX = x;
  sY = y;
  // A line of no length leaves a dot, so a touch that does not move is drawn too.
  DrawLine(x, y, x, y);
}

void DCanvas::NextStroke(float x, float y) {
  DrawLine(sX, sY, x, y);
  sX = x;
  sY = y;
}

void DCanvas::createTester(const Texture& image) {
  const size_t count = static_cast<size_t>(w * h);
  vali.assign(count, false);
  vali_color.assign(count, Pixel{});
  valid_pixels = 0;
  valid_c = 0;
  // Each pixel takes the template's bilinear sample at its corner, as `Texture::Sample` gives it.
  // The taps of each column and of each row are found once, and the template is read row by row:
  // a whole screen's template is made in the frame a board starts.
  const bool repeat = image.wrap == Texture::Wrap::Repeat;
  const auto fit = [repeat](int at, int size) {
    // The second remainder is needed because in C++ -1 % 8 is -1: when repeating it becomes 7,
    // otherwise the clamp makes it 0.
    return repeat ? (at % size + size) % size : std::clamp(at, 0, size - 1);
  };
  const auto taps = [&](int cells, int size) {
    std::vector<Tap> list(static_cast<size_t>(cells));
    for (int k = 0; k < cells; ++k) {
      const float at =
          static_cast<float>(k) / static_cast<float>(cells) * static_cast<float>(size) - 0.5f;
      // Rounds down, not towards zero. For 4 cells over 8 pixels, cell 0 reads at -0.5, giving
      // pixels -1 and 0 with share 0.5, and cell 1 reads at 1.5, between pixels 1 and 2.
      const int whole = FloorToInt(at);
      list[static_cast<size_t>(k)] = {fit(whole, size), fit(whole + 1, size),
                                      at - static_cast<float>(whole)};
    }
    return list;
  };
  const int width = image.Width();
  const std::vector<Tap> columns = taps(w, width);
  const std::vector<Tap> rows = taps(h, image.Height());
  // A texture in this format is read through its coverage alone, as white with that alpha, and
  // `source` stays empty.
  const bool alpha = image.GetFormat() == Texture::Format::Alpha;
  const std::span<const Pixel> source = alpha ? std::span<const Pixel>{} : image.Pixels();
  const std::span<const uint8_t> coverage = image.Coverage();
  const auto colorAt = [&](int x, int y) {
    const size_t index = static_cast<size_t>(x + y * width);
    return alpha ? kWhite.WithAlpha(coverage[index] / 255.0f) : source[index].ToColor();
  };
  // Each band of rows counts its own visible pixels.
  std::vector<int> visible(static_cast<size_t>(h), 0);
  // Every row belongs to one band, so the writes to the mask and to `visible` need no lock. The
  // captured locals outlive the work because InBands returns only when all bands are done.
  InBands(h, [&](int first, int end) {
    for (int j = first; j < end; ++j) {
      const Tap& row = rows[static_cast<size_t>(j)];
      for (int i = 0; i < w; ++i) {
        const Tap& column = columns[static_cast<size_t>(i)];
        Pixel sample;
        if (!alpha && AllEqual(source, width, column, row)) {
          // Within a plain area the blend gives the colour itself, byte for byte.
          sample = source[static_cast<size_t>(column.near + row.near * width)];
        } else {
          const auto along = [&](int y) {
            return Lerp(colorAt(column.near, y), colorAt(column.far, y), column.t);
          };
          sample = Pixel::From(Lerp(along(row.near), along(row.far), row.t));
        }
        vali_color[static_cast<size_t>(i + j * w)] = sample;
        if (sample.a >= 3) ++visible[static_cast<size_t>(j)];
      }
    }
  });
  for (const int count : visible)
    valid_c += count;
  LogInfo("valid c:{}", valid_c);
}

float DCanvas::getEval() const {
  // A template with no visible pixel leaves nothing to cover; a share of it would divide by zero.
  if (valid_c == 0) return 0;
  return static_cast<float>(valid_pixels) / static_cast<float>(valid_c);
}

float DCanvas::dis32(Pixel a, Pixel b) {
  const auto square = [](uint8_t x, uint8_t y) {
    const float d = static_cast<float>(x) - static_cast<float>(y);
    return d * d;
  };
  // Alpha weighs as much as a colour channel, so the result runs from 0 for equal pixels to 510
  // between transparent black and opaque white.
  return std::sqrt(square(a.r, b.r) + square(a.g, b.g) + square(a.b, b.b) + square(a.a, b.a));
}

DCanvas::Pixels DCanvas::TakeBuffer() {
  // Looks without waiting: if the prepared buffers are not ready, a new one is made below. They
  // are collected once, since `get` leaves the future invalid.
  if (hpool.empty() && preparedHistory && preparedHistory->valid() &&
      preparedHistory->wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    for (Pixels& prepared : preparedHistory->get()) {
      if (prepared.size() == pixels.size()) hpool.push_back(std::move(prepared));
    }
  }
  Pixels buffer;
  if (!hpool.empty()) {
    buffer = std::move(hpool.back());
    hpool.pop_back();
  }
  // A pooled buffer may date from another canvas size, and its old contents may remain, so callers
  // overwrite the whole of it.
  buffer.resize(pixels.size());
  return buffer;
}

void DCanvas::InitHistory() {
  canUndo = false;
  canRedo = false;
  hundo.clear();
  hredo.clear();
}

void DCanvas::SaveState() {
  canUndo = true;
  canRedo = false;
  Pixels copy = TakeBuffer();
  std::ranges::copy(pixels, copy.begin());
  // A new state ends the way forward, so the redo copies go back to the pool.
  for (Pixels& buffer : hredo)
    hpool.push_back(std::move(buffer));
  hredo.clear();
  hundo.push_back(std::move(copy));
  // The oldest copy leaves first. At least one is kept, even with a `maxUndo` of 0.
  while (static_cast<int>(hundo.size()) > std::max(maxUndo, 1)) {
    hpool.push_back(std::move(hundo.front()));
    hundo.pop_front();
  }
}

void DCanvas::Undo() {
  if (!canUndo || hundo.empty()) return;
  // Copies from before a resize do not fit the picture, so the whole history is dropped instead of
  // being copied.
  if (hundo.back().size() != pixels.size()) return InitHistory();
  StepHistory(pixels, hundo, hredo, TakeBuffer(), hpool);
  canRedo = true;
  canUndo = !hundo.empty();
  TouchAll();
}

void DCanvas::Redo() {
  if (!canRedo || hredo.empty()) return;
  if (hredo.back().size() != pixels.size()) return InitHistory();
  StepHistory(pixels, hredo, hundo, TakeBuffer(), hpool);
  canUndo = true;
  canRedo = !hredo.empty();
  TouchAll();
}

void DCanvas::BeginBrushStroke(float x, float y) {
  constexpr size_t kBristles = 25;
  brushStart = false;
  brushL = 0;
  brushPattern.resize(kBristles);
  // Drawn once for each stroke, so that a bristle keeps its strength, and its streak, from one
  // segment to the next.
  for (float& bristle : brushPattern)
    bristle = Random::Value();
  sX = x;
  sY = y;
}

void DCanvas::NextBrushStroke(float x, float y) {
  DrawBrushLine(sX, sY, x, y);
  sX = x;
  sY = y;
}

void DCanvas::DrawBrushLine(float x0, float y0, float x1, float y1) {
  // The brush does not consult the mask: it leaves `err` true and the covered count as it was.
  err = true;
  const float radius = Radius();
  if (brushPattern.empty()) BeginBrushStroke(x0, y0);
  const int bristles = static_cast<int>(brushPattern.size());
  const Box box = Reach(x0, y0, x1, y1, radius);
  const Vec2 a(x0, y0);
  const Vec2 ab = Vec2(x1, y1) - a;
  const float length2 = glm::dot(ab, ab);
  const float length = std::sqrt(length2);
  // Avoids dividing by zero for a dot, whose direction then stays zero.
  const float divisor2 = length2 == 0 ? 1 : length2;
  const Vec2 direction = ab / std::sqrt(divisor2);
  const Vec2 normal(direction.y, -direction.x);
  for (int j = box.y0; j <= box.y1; ++j) {
    for (int i = box.x0; i <= box.x1; ++i) {
      const Vec2 p(static_cast<float>(i) + 0.5f, static_cast<float>(j) + 0.5f);
      const float s = glm::dot(p - a, ab) / divisor2;
      const float t = std::clamp(s, 0.0f, 1.0f);
      const float d = glm::distance(p, a + t * ab);
      float c = radius + 0.5f - d;
      if (c <= 0) continue;
      c = std::min(c, 1.0f);
      // From the second segment on, leaves out the disc round the joint that the previous segment
      // has painted. With radius 5, a distance of 4 from the start gives 0, 4.5 gives half and 5
      // gives all.
      if (brushStart) c *= std::clamp(glm::distance(p, a) - radius + 1, 0.0f, 1.0f);
      // Spreads the bristles from the middle line to the edge, alike on both sides: with radius 10
      // and 25 bristles, 4 pixels off the line is bristle 10. The soft edge goes past the last
      // one, 10.4 pixels giving 26, so the index wraps round.
      const float k = std::abs(glm::dot(p - a, normal) / radius) * static_cast<float>(bristles);
      const int bristle = static_cast<int>(k);
      const float v = std::lerp(brushPattern[static_cast<size_t>(bristle % bristles)],
                                brushPattern[static_cast<size_t>((bristle + 1) % bristles)],
                                k - static_cast<float>(bristle));
      // Bristles run dry with the distance drawn, the weak ones first: at strength 0.5 and a fade
      // of 0.01, one still paints fully at 50 pixels and by half at 100.
      c *= std::clamp(v / ((brushL + s * length) * brushFade), 0.0f, 1.0f);
      if (brushNoise > 0) {
        // The grain depends on the place alone, so going over a spot again meets the same pattern.
        const float g =
            rand(Vec2(p.x / static_cast<float>(w), p.y / static_cast<float>(h)) * brushNoiseDetail);
        c = std::clamp(std::lerp(c, c * g, brushNoise), 0.0f, 1.0f);
      }
      Pixel& pixel = pixels[static_cast<size_t>(i + j * w)];
      if (eraserMode) {
        // Erasing is all or nothing: within the brush's reach the alpha goes to 0, whatever the
        // bristles and the noise made of `c`.
        pixel.a = 0;
        continue;
      }
      const float alpha = std::min(255.0f, c * 255 + static_cast<float>(pixel.a));
      pixel.a = static_cast<uint8_t>(alpha);
      // Uses the alpha just stored, so thin paint takes mostly the pen's colour. With `c` at 0.2,
      // a transparent pixel reaches alpha 51 and a share of 0.84, while an opaque one takes only
      // 0.2.
      const float f = c + (1 - c) * (1 - static_cast<float>(pixel.a) / 255);
      pixel.r = Blend(pixel.r, pen_color.r, f);
      pixel.g = Blend(pixel.g, pen_color.g, f);
      pixel.b = Blend(pixel.b, pen_color.b, f);
    }
  }
  Touch(box);
  brushStart = true;
  brushL += std::sqrt(divisor2);
}

float DCanvas::rand(Vec2 p) {
  const float q = glm::dot(p, Vec2(12.9898f * 3, 78.233f * 3));
  // The signed fraction lies between -1 and 1, and halving and shifting it brings the result
  // between 0 and 1.
  return Fract(std::sin(q) * 43758.547f) * 0.5f + 0.5f;
}

void ComposeOver(std::span<Pixel> base, std::span<const Pixel> drawing) {
  const size_t count = std::min(base.size(), drawing.size());
  for (size_t index = 0; index < count; ++index) {
    const Pixel over = drawing[index];
    // Alpha 0 leaves the base as it is, and 255 replaces it whole.
    if (over.a == 0) continue;
    const float share = static_cast<float>(over.a) / 255;
    Pixel& under = base[index];
    under = {Blend(under.r, over.r, share), Blend(under.g, over.g, share),
             Blend(under.b, over.b, share), Blend(under.a, over.a, share)};
  }
}

void DCanvas::CopyTo(Texture& texture) {
  // Cut to both sizes, so a texture larger or smaller than the canvas gets only the part they
  // share.
  const PixelRect area = changed.Intersection(texture.Area()).Intersection({0, 0, w, h});
  // Forgotten as soon as it is read, so a second texture copied to afterwards would not receive
  // these changes.
  changed = {};
  if (area.IsEmpty()) return;
  const std::span<Pixel> target = texture.EditPixels(area);
  const int width = texture.Width();
  for (int y = area.y; y < area.y + area.height; ++y) {
    const auto from = pixels.begin() + (area.x + y * w);
    // Each side steps by its own width, and the target is indexed from the texture's corner, not
    // from the corner of the area.
    std::copy(from, from + area.width, target.begin() + (area.x + y * width));
  }
}

}  // namespace brinko
