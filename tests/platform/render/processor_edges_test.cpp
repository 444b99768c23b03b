// The processor paints a shape's rows in stretches, and works out its edges and its colours in
// shortcuts: each pixel must still take the very bytes that working it out on its own, the plain
// way below, gives it.

#include <gtest/gtest.h>

#include <random>

#include "platform/render/gl/device.h"
#include "platform/render/gl/plane.h"
#include "platform/render/gl/processor_painter.h"
#include "platform/render/gl/target.h"
#include "platform/scene/world.h"

namespace brinko {
namespace {

// The size of the target and of each pixel buffer, which are stored row after row: pixel (3, 2) is
// at 2 * 160 + 3 = 323.
constexpr int kWidth = 160;
constexpr int kHeight = 120;

// The plain way: every pixel that a triangle covers, on its own.

using gl::Corner;
using gl::Plane;

/// Of a value that is nought at every corner, nought, even over a triangle with no area.
Plane Through(const std::array<Corner, 3>& corners, const std::array<double, 3>& values) {
  if (values == std::array<double, 3>{}) return {};
  return gl::PlaneThrough(corners, values);
}

// Blue is in the lowest byte and alpha in the highest, so opaque red is 0xffff0000. Nothing is
// masked here: a value outside 0 to 255 would spill into the neighbouring channels.
uint32_t Word(int b, int g, int r, int a) {
  return static_cast<uint32_t>(b) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(r) << 16 |
         static_cast<uint32_t>(a) << 24;
}

// Index 0 is blue, 1 green, 2 red and 3 alpha, the order in which Word packs them.
int Channel(uint32_t word, int index) {
  return static_cast<int>(word >> (8 * index) & 0xff);
}

/// Channel by channel, rounded as GL blends bytes.
uint32_t Over(uint32_t source, uint32_t under) {
  // The source is premultiplied, so it is added whole and only what is under it is scaled. The two
  // shifts divide by 255 with rounding: 200 under an alpha of 128 gives 200 * 127 + 128 = 25528,
  // then (25528 + 99) >> 8 = 100. The cap at 255 matters for additive sources, whose alpha of 0
  // keeps all that is under them.
  const int keep = 255 - Channel(source, 3);
  int channels[4];
  for (int index = 0; index < 4; ++index) {
    const int product = Channel(under, index) * keep + 128;
    channels[index] = std::min(Channel(source, index) + ((product + (product >> 8)) >> 8), 255);
  }
  return Word(channels[0], channels[1], channels[2], channels[3]);
}

// The weight counts in 256ths, from 0 to 255. At 0 the first word comes back unchanged, since the
// added 128 is shifted away; at 64, a channel going from 0 to 200 gives (12800 + 128) >> 8 = 50.
uint32_t Mixed(uint32_t one, uint32_t other, int weight) {
  int channels[4];
  for (int index = 0; index < 4; ++index)
    channels[index] =
        (Channel(one, index) * (256 - weight) + Channel(other, index) * weight + 128) >> 8;
  return Word(channels[0], channels[1], channels[2], channels[3]);
}

// A cast to an integer cuts towards zero, so the offset first lifts the value above zero, where
// cutting rounds down. For -2.7 the sum is 2.2 below the offset and gives -3; without the offset
// it would give -2. This holds for values above about -2^30.
int Nearest(double value) {
  constexpr double kOffset = 1 << 30;
  return static_cast<int>(static_cast<int64_t>(value + 0.5 + kOffset) -
                          static_cast<int64_t>(kOffset));
}

int ToByte(double value) {
  return static_cast<int>(std::clamp(static_cast<float>(value), 0.0f, 1.0f) * 255.0f + 0.5f);
}

/// Premultiplied, as it is sampled.
uint32_t Texel(const Texture& texture, int x, int y) {
  // In C++ the remainder of a negative number is negative, hence the added size and the second
  // remainder: at -1 of 24 texels, repeating gives 23, where clamping gives 0.
  const auto wrapped = [&](int at, int size) {
    return texture.wrap == Texture::Wrap::Repeat ? ((at % size) + size) % size
                                                 : std::clamp(at, 0, size - 1);
  };
  const Pixel pixel =
      texture
          .Pixels()[wrapped(y, texture.Height()) * texture.Width() + wrapped(x, texture.Width())];
  // Adding 255 before the shift leaves opaque colours exactly as they are, (100 * 255 + 255) >> 8
  // = 100, and makes clear ones 0. At alpha 128, a value of 200 becomes 25855 >> 8 = 100.
  const auto scaled = [&](uint8_t value) { return (value * pixel.a + 255) >> 8; };
  return Word(scaled(pixel.b), scaled(pixel.g), scaled(pixel.r), pixel.a);
}

uint32_t Sample(const Texture& texture, double s, double t) {
  // Casting an infinity or a NaN to an integer is undefined, so such a place counts as clear.
  if (!std::isfinite(s) || !std::isfinite(t)) return 0;
  const int width = texture.Width();
  const int height = texture.Height();
  if (texture.filter == Texture::Filter::Nearest)
    return Texel(texture, static_cast<int>(std::floor(s * width)),
                 static_cast<int>(std::floor(t * height)));
  // Places are in 256ths of a texel, less half a texel because a texel's centre lies at its half.
  // At 3.75 texels u is 960 - 128 = 832: texel 3, with a weight of 64 towards texel 4.
  const int u = Nearest(s * width * 256) - 128;
  const int v = Nearest(t * height * 256) - 128;
  // The shift rounds down for negative numbers as well, and the low byte stays a weight from 0 to
  // 255: a u of -64 is texel -1 with a weight of 192 towards texel 0. Texel then wraps or clamps
  // the -1.
  const int x = u >> 8;
  const int y = v >> 8;
  // Mixed across first and then upwards, with a rounding at each step; the other order could give
  // other bytes.
  return Mixed(Mixed(Texel(texture, x, y), Texel(texture, x + 1, y), u & 0xff),
               Mixed(Texel(texture, x, y + 1), Texel(texture, x + 1, y + 1), u & 0xff), v & 0xff);
}

// How much of a pixel a rounded box covers, from 0 to 1, found from the distance to its edge. The
// offsets run from the box's centre; shape holds half its width, half its height, the border's
// width and the softness. The planes tell how the offsets change from pixel to pixel, which turns
// a distance in the box's own units into one in pixels.
float Coverage(double offsetX, double offsetY, const Vec4& radii, const Vec4& shape,
               const Plane& offsetXPlane, const Plane& offsetYPlane, float widest) {
  const float ox = static_cast<float>(offsetX);
  const float oy = static_cast<float>(offsetY);
  // Each quarter of the box has its own radius: x is for the upper left, y the upper right, z the
  // lower right and w the lower left, with y pointing up. An offset of exactly 0 counts as left or
  // as lower.
  const float radius = ox > 0 ? (oy > 0 ? radii.y : radii.z) : (oy > 0 ? radii.x : radii.w);
  const float beyondX = std::abs(ox) - shape.x + radius;
  const float beyondY = std::abs(oy) - shape.y + radius;
  // A shortcut for the inside of a box without a border. It agrees with the long way because
  // widest is at least as large as the fade worked out below, so at this depth the clamp would
  // give 1 too; the small margin allows for rounding in float.
  if (shape.z <= 0 && beyondX <= 0 && beyondY <= 0 &&
      std::max(beyondX, beyondY) - radius <= -0.5f * widest - 1e-3f)
    return 1;
  const float outsideX = std::max(beyondX, 0.0f);
  const float outsideY = std::max(beyondY, 0.0f);
  // The distance to the rounded outline, negative inside. With half sizes of 10 and a radius of 4,
  // the point (9, 9) lies 3 beyond the corner's centre both ways: sqrt(18) - 4 is about 0.24
  // outside. Along a straight side only one of the two is above zero, and the radius cancels out.
  const float outside = std::sqrt(outsideX * outsideX + outsideY * outsideY) +
                        std::min(std::max(beyondX, beyondY), 0.0f) - radius;
  float acrossX = 0;
  float acrossY = 0;
  // The direction in which the distance grows fastest: away from the corner's centre within a
  // corner, otherwise straight towards the nearer side. Both being above zero also keeps the
  // length from being 0.
  if (std::min(beyondX, beyondY) > 0) {
    const float length = std::sqrt(beyondX * beyondX + beyondY * beyondY);
    acrossX = beyondX / length;
    acrossY = beyondY / length;
  } else if (beyondX > beyondY) {
    acrossX = 1;
  } else {
    acrossY = 1;
  }
  // The direction was found as if in the upper right quarter; the signs turn it back to the
  // quarter where the pixel is.
  acrossX *= ox >= 0 ? 1 : -1;
  acrossY *= oy >= 0 ? 1 : -1;
  const float alongX =
      acrossX * static_cast<float>(offsetXPlane.dx) + acrossY * static_cast<float>(offsetYPlane.dx);
  const float alongY =
      acrossX * static_cast<float>(offsetXPlane.dy) + acrossY * static_cast<float>(offsetYPlane.dy);
  // How far the distance changes over one pixel of the screen. For a box drawn at twice its size
  // the offsets grow by 0.5 a pixel, so the fade is 0.5 units wide, still one pixel on the screen.
  const float pixel = std::sqrt(alongX * alongX + alongY * alongY);
  // The tiny least value keeps the divisions below from dividing by zero when the planes are flat
  // and there is no softness.
  const float fade = std::max(std::max(shape.w, pixel), 1e-9f);
  float inner = std::clamp(0.5f - outside / fade, 0.0f, 1.0f);
  // The same fade, moved inwards by the border's width: it is the hole that is taken out of a
  // bordered shape. With a border of 3 and a fade of 1, a place 1 inside gives 1 - 0 and is
  // painted, and a place 4 inside gives 1 - 1 and stays empty.
  float outer = std::clamp(0.5f - (outside + shape.z) / fade, 0.0f, 1.0f);
  // Only a softness wider than a pixel is eased at both ends, so that 0.25 becomes 0.25 * 0.25 *
  // 2.5, about 0.16. A fade one pixel wide stays linear.
  if (shape.w > pixel) {
    inner *= inner * (3 - 2 * inner);
    outer *= outer * (3 - 2 * outer);
  }
  return shape.z > 0 ? inner - outer : inner;
}

/// The pixels of `area`, rows from the bottom up, with the list painted over them the plain way.
void PaintPlainly(const DrawList& list, const Mat4& pixelsToClip, PixelRect area,
                  std::vector<uint32_t>& pixels) {
  const auto& vertices = list.Vertices();
  const auto& indices = list.Indices();
  for (const DrawList::Command& command : list.Commands()) {
    if (command.kind != DrawList::Command::Kind::Plain &&
        command.kind != DrawList::Command::Kind::Rounded)
      continue;
    const bool rounded = command.kind == DrawList::Command::Kind::Rounded;
    const Texture* picture = command.paint.texture.Get();
    for (int at = command.firstIndex; at + 2 < command.firstIndex + command.indexCount; at += 3) {
      std::array<const DrawList::Vertex*, 3> corners;
      std::array<Corner, 3> points;
      std::array<int64_t, 3> fixedX, fixedY;
      for (int index = 0; index < 3; ++index) {
        corners[index] = &vertices[indices[at + index]];
        const Vec4 clip = pixelsToClip * Vec4(corners[index]->position, 1);
        const Vec2 flat = Vec2(clip) / clip.w;
        // From clip space, -1 to 1, back to pixels. Going through the matrix instead of using the
        // position directly brings in the roundings that the matrix causes.
        points[index] = {(flat.x * 0.5f + 0.5f) * kWidth, (flat.y * 0.5f + 0.5f) * kHeight};
        // Corners snap to 256ths of a pixel, so what is covered is decided in whole numbers,
        // without rounding. The planes below still use the corners as they were before snapping.
        fixedX[index] = std::llround(points[index].x * 256);
        fixedY[index] = std::llround(points[index].y * 256);
      }
      // Twice the triangle's area, positive when its corners run counter-clockwise. A triangle
      // that snapping has flattened covers nothing and is left out.
      const int64_t doubled = (fixedX[1] - fixedX[0]) * (fixedY[2] - fixedY[0]) -
                              (fixedX[2] - fixedX[0]) * (fixedY[1] - fixedY[0]);
      if (doubled == 0) continue;
      std::array<int, 3> order{0, 1, 2};
      // Makes the edges run counter-clockwise, so that the inside is where side is positive. Only
      // the order for covers changes: corners stays as listed, because the shape is read from its
      // last one.
      if (doubled < 0) std::swap(order[1], order[2]);
      const auto covers = [&](int x, int y) {
        for (int index = 0; index < 3; ++index) {
          const int from = order[index];
          const int to = order[(index + 1) % 3];
          const int64_t dx = fixedX[to] - fixedX[from];
          const int64_t dy = fixedY[to] - fixedY[from];
          // Measured at the pixel's centre, hence the 128, half a pixel. The result is positive to
          // the left of the edge and 0 exactly on it.
          const int64_t side = dx * (int64_t{y} * 256 + 128 - fixedY[from]) -
                               dy * (int64_t{x} * 256 + 128 - fixedX[from]);
          // A centre exactly on an edge counts only for left edges, which run down, and for bottom
          // edges, which run right. Two triangles on either side of a shared edge run along it in
          // opposite directions, so exactly one of them takes the pixel: none is painted twice or
          // left bare.
          if (side < (dy < 0 || (dy == 0 && dx > 0) ? 0 : 1)) return false;
        }
        return true;
      };
      const auto plane = [&](auto value) {
        return Through(points, {value(*corners[0]), value(*corners[1]), value(*corners[2])});
      };
      using V = const DrawList::Vertex&;
      const Plane s = plane([](V v) { return double(v.uv.x); });
      const Plane t = plane([](V v) { return double(v.uv.y); });
      // Colours are multiplied by alpha at the corners and only then spread over the triangle.
      // Spreading both first and multiplying at each pixel would give other values between corners
      // whose alphas differ.
      const Plane tintB = plane([](V v) { return double(v.color.b * v.color.a); });
      const Plane tintG = plane([](V v) { return double(v.color.g * v.color.a); });
      const Plane tintR = plane([](V v) { return double(v.color.r * v.color.a); });
      const Plane tintA = plane([](V v) { return double(v.color.a); });
      const Plane offsetX = rounded ? plane([](V v) { return double(v.box.x); }) : Plane{};
      const Plane offsetY = rounded ? plane([](V v) { return double(v.box.y); }) : Plane{};
      // Size, radii, border and softness are not spread over the triangle: its last corner gives
      // them for every pixel.
      const DrawList::Vertex& last = *corners[2];
      const Vec4 shape(last.box.z, last.box.w, last.edge.x, last.edge.y);
      // The softness, or the root of the summed squares of the offsets' slopes, whichever is
      // larger. No direction across the edge can give a wider pixel than that root, which the
      // shortcut in Coverage relies on.
      const float widest = std::max(
          shape.w,
          static_cast<float>(std::sqrt(offsetX.dx * offsetX.dx + offsetY.dx * offsetY.dx +
                                       offsetX.dy * offsetX.dy + offsetY.dy * offsetY.dy)));
      for (int y = area.y; y < area.y + area.height; ++y) {
        const double centreY = y + 0.5;
        std::optional<double> atS, atT;
        for (int x = area.x; x < area.x + area.width; ++x) {
          if (!covers(x, y)) continue;
          // The place in the picture is worked out once, at the row's first covered pixel within
          // the area, and then stepped. Adding up rounds otherwise than working out each place,
          // enough to pick another texel at a border. The step comes before the tests that skip a
          // pixel, so a clear texel still moves the place along.
          if (!atS) {
            atS = s.At(x + 0.5, centreY);
            atT = t.At(x + 0.5, centreY);
          } else {
            *atS += s.dx;
            *atT += t.dx;
          }
          const double centreX = x + 0.5;
          double b = 1, g = 1, r = 1, a = 1;
          if (picture) {
            const uint32_t texel = Sample(*picture, *atS, *atT);
            if (texel == 0 && !command.paint.additive) continue;
            b = Channel(texel, 0) / 255.0;
            g = Channel(texel, 1) / 255.0;
            r = Channel(texel, 2) / 255.0;
            a = Channel(texel, 3) / 255.0;
          }
          // Both modes work on premultiplied values: grey is weighed from colours already
          // multiplied by alpha, and a silhouette is white at the picture's alpha, which the tint
          // then colours.
          if (command.paint.mode == PaintMode::Grey) {
            r = g = b = r * 0.299 + g * 0.587 + b * 0.114;
          } else if (command.paint.mode == PaintMode::Silhouette) {
            r = g = b = a;
          }
          b *= tintB.At(centreX, centreY);
          g *= tintG.At(centreX, centreY);
          r *= tintR.At(centreX, centreY);
          a *= tintA.At(centreX, centreY);
          if (rounded) {
            const double coverage =
                Coverage(offsetX.At(centreX, centreY), offsetY.At(centreX, centreY), last.radii,
                         shape, offsetX, offsetY, widest);
            if (coverage <= 0) continue;
            b *= coverage;
            g *= coverage;
            r *= coverage;
            a *= coverage;
          }
          // With an alpha of 0, Over keeps all that is underneath and adds the source to it: a red
          // of 100 over 200 stops at 255.
          const uint32_t source =
              Word(ToByte(b), ToByte(g), ToByte(r), command.paint.additive ? 0 : ToByte(a));
          uint32_t& pixel = pixels[static_cast<size_t>(y) * kWidth + x];
          // A source of 0 would leave the pixel as it is in Over too, so skipping it changes no
          // byte.
          if (source != 0) pixel = Over(source, pixel);
        }
      }
    }
  }
}

/// Of 24 by 20 texels: colours across, alpha up, clear in a band and in a corner.
Asset<Texture> Picture(Texture::Filter filter, Texture::Wrap wrap) {
  auto picture = MakeAsset<Texture>(24, 20);
  const auto pixels = picture->EditPixels();
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 24; ++x) {
      // Clear texels keep their colours, so one that is sampled without being premultiplied would
      // show. The factors below stay within a byte: 23 * 11 is 253 and 255 - 19 * 12 is 27, while
      // alpha climbs from 40 and is held at 255 from row 17 up.
      const bool clear = (x >= 9 && x < 12) || (x + y < 6);
      pixels[y * 24 + x] = {static_cast<uint8_t>(x * 11), static_cast<uint8_t>(255 - y * 12),
                            static_cast<uint8_t>((x * y * 7) % 256),
                            static_cast<uint8_t>(clear ? 0 : std::min(255, 40 + y * 13))};
    }
  }
  picture->filter = filter;
  picture->wrap = wrap;
  return picture;
}

// One kind of shape to try. Its name goes into the failure messages, and draw is called ten times
// for each list with a generator that all the paintings share, so the shapes of one depend on how
// many numbers were drawn before it.
struct Painting {
  std::string_view what;
  /// Adds its shapes, at random, many to a list.
  std::function<void(DrawList&, std::mt19937&)> draw;
};

// Shapes at random: fractional places and sizes, from slivers to most of the screen, corners of
// their own, borders, fades, colours with alpha, upright, turned and stretched.
TEST(EdgesOnProcessor, TakeTheBytesOfEachPixelWorkedOutOnItsOwn) {
  const World world;
  gl::Device& device = gl::Device::Get();
  const gl::Target screen(PixelRect{0, 0, kWidth, kHeight});
  // Pixel 0 goes to -1 and pixel 160 to 1 across, and likewise for the height. The view and
  // PaintPlainly get the same matrix, so both start from the same corners.
  const Mat4 pixelsToClip =
      ComposeMatrix({-1, -1, 0}, kNoRotation, Vec3(2.0f / Vec2(kWidth, kHeight), 0));
  const gl::View view{device, screen, screen.Area(), pixelsToClip, false};

  const auto real = [](std::mt19937& random, float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
  };
  const auto chance = [](std::mt19937& random, double odds) {
    return std::bernoulli_distribution(odds)(random);
  };
  const auto colour = [&](std::mt19937& random) {
    return Color(real(random, 0, 1), real(random, 0, 1), real(random, 0, 1),
                 chance(random, 0.3) ? 1.0f : real(random, 0.05f, 1));
  };
  // Its place, and whether to turn and stretch it about its centre.
  const auto placed = [&](DrawList& list, std::mt19937& random, Vec2& size) {
    // Centres may lie up to ten pixels off the screen, so that its edges cut through some shapes.
    Vec2 centre(real(random, -10, kWidth + 10), real(random, -10, kHeight + 10));
    if (chance(random, 0.2)) {
      // On halves of pixels, where edges pass through the centres of pixels.
      centre = glm::round(centre * 2.0f) * 0.5f;
      // The size is changed for the caller too, which must therefore choose the rounding after
      // placing. With a centre on halves and a whole size, the edges fall on halves: a centre of
      // 20.5 and a size of 6 give edges at 17.5 and 23.5, both centres of pixels.
      size = glm::max(glm::round(size), Vec2(1));
      list.SetTransform(ComposeMatrix(Vec3(centre, 0), kNoRotation, Vec3(1)));
      return Rect{-size * 0.5f, size};
    }
    const float degrees = chance(random, 0.4) ? 0 : real(random, -180, 180);
    const Vec3 scale =
        chance(random, 0.6) ? Vec3(1) : Vec3(real(random, 0.4f, 2.5f), real(random, 0.4f, 2.5f), 1);
    list.SetTransform(
        ComposeMatrix(Vec3(centre, 0), Quat(glm::radians(Vec3(0, 0, degrees))), scale));
    return Rect{-size * 0.5f, size};
  };
  const auto sized = [&](std::mt19937& random) {
    // Slivers and specks as well as large shapes.
    if (chance(random, 0.2)) return Vec2(real(random, 0.3f, 4), real(random, 2, 90));
    if (chance(random, 0.2)) return Vec2(real(random, 0.5f, 6), real(random, 0.5f, 6));
    return Vec2(real(random, 4, 150), real(random, 4, 110));
  };
  const auto rounding = [&](std::mt19937& random, Vec2 size) {
    // More than the half at which two corners meet: a side of 20 allows radii up to 12, so radii
    // too large for their shape are tried as well.
    const float most = std::min(size.x, size.y) * 0.6f;
    RoundedShape shape;
    const auto radius = [&] { return chance(random, 0.25) ? 0.0f : real(random, 0, most); };
    if (chance(random, 0.5)) {
      shape.radii = CornerRadii::All(radius());
    } else {
      shape.radii = {radius(), radius(), radius(), radius()};
    }
    if (chance(random, 0.4)) shape.border = real(random, 0.3f, 8);
    if (chance(random, 0.4))
      shape.softness = chance(random, 0.5) ? real(random, 0.1f, 2) : real(random, 2, 14);
    return shape;
  };
  const Asset<Texture> nearest = Picture(Texture::Filter::Nearest, Texture::Wrap::Clamp);
  const Asset<Texture> repeated = Picture(Texture::Filter::Nearest, Texture::Wrap::Repeat);
  const Asset<Texture> smooth = Picture(Texture::Filter::Smooth, Texture::Wrap::Clamp);
  const Asset<Texture> smoothRepeated = Picture(Texture::Filter::Smooth, Texture::Wrap::Repeat);
  const auto uvs = [&](std::mt19937& random) {
    if (chance(random, 0.5)) return kWholeTexture;
    // Starting up to half a picture outside and spanning up to 2.5 pictures, so that both
    // repeating and clamping come into play.
    return Rect{{real(random, -0.5f, 0.5f), real(random, -0.5f, 0.5f)},
                {real(random, 0.2f, 2.5f), real(random, 0.2f, 2.5f)}};
  };

  const Painting paintings[] = {
      {"rounded shapes in a colour",
       [&](DrawList& list, std::mt19937& random) {
         Vec2 size = sized(random);
         const Rect rect = placed(list, random, size);
         const RoundedShape shape = rounding(random, size);
         list.AddRounded(rect, shape, colour(random));
       }},
      {"white and opaque black ones",
       [&](DrawList& list, std::mt19937& random) {
         Vec2 size = sized(random);
         const Rect rect = placed(list, random, size);
         const RoundedShape shape = rounding(random, size);
         list.AddRounded(rect, shape, chance(random, 0.5) ? kWhite : Color(0, 0, 0, 1));
       }},
      {"rounded pictures, each pixel sampled",
       [&](DrawList& list, std::mt19937& random) {
         Vec2 size = sized(random);
         const Rect rect = placed(list, random, size);
         Paint paint;
         paint.texture = chance(random, 0.5) ? nearest : repeated;
         paint.mode = chance(random, 0.7)   ? PaintMode::Normal
                      : chance(random, 0.5) ? PaintMode::Grey
                                            : PaintMode::Silhouette;
         paint.additive = chance(random, 0.15);
         const RoundedShape shape = rounding(random, size);
         const Color tint = chance(random, 0.4) ? kWhite : colour(random);
         list.AddRounded(rect, shape, tint, paint, uvs(random));
       }},
      {"rounded pictures filtered, tinted",
       [&](DrawList& list, std::mt19937& random) {
         Vec2 size = sized(random);
         const Rect rect = placed(list, random, size);
         Paint paint;
         paint.texture = chance(random, 0.5) ? smooth : smoothRepeated;
         paint.mode = chance(random, 0.8) ? PaintMode::Normal : PaintMode::Grey;
         Color tint = colour(random);
         // An opaque tint, which colour gives about three times in ten, is lowered to 0.95, so
         // that each of these pictures is blended with what is under it.
         tint.a = std::min(tint.a, 0.95f);
         const RoundedShape shape = rounding(random, size);
         list.AddRounded(rect, shape, tint, paint, uvs(random));
       }},
      {"narrow pictures filtered, as they are, turned",
       [&](DrawList& list, std::mt19937& random) {
         // Each row of their triangles holds a few pixels, all at the edge.
         const Vec2 size(real(random, 0.5f, 4), real(random, 3, 60));
         Paint paint;
         paint.texture = smooth;
         list.SetTransform(ComposeMatrix(Vec3(real(random, 0, kWidth), real(random, 0, kHeight), 0),
                                         Quat(glm::radians(Vec3(0, 0, real(random, -25, 25)))),
                                         Vec3(1)));
         list.AddRounded({-size * 0.5f, size}, {}, kWhite, paint);
       }},
      {"quads whose edges pass through the centres of pixels, side by side",
       [&](DrawList& list, std::mt19937& random) {
         const Vec2 from =
             glm::round(Vec2(real(random, -4, kWidth), real(random, -4, kHeight)) * 2.0f) * 0.5f;
         const Vec2 size = glm::round(Vec2(real(random, 1, 40), real(random, 1, 30)));
         list.SetTransform(Mat4(1));
         Color tint = colour(random);
         // At half alpha, a pixel on a shared edge that was painted twice or not at all would
         // differ from its neighbours. From 10.5 with a width of 10, the first quad takes pixels
         // 10 to 19 and the one beside it starts at 20.
         tint.a = 0.5f;
         list.AddQuad({from, size}, tint);
         list.AddQuad({from + Vec2(size.x, 0), size}, tint);
         list.AddQuad({from + Vec2(0, size.y), size}, tint);
       }},
      {"triangles whose colours vary, over pictures and without",
       [&](DrawList& list, std::mt19937& random) {
         std::array<DrawVertex, 3> points;
         for (DrawVertex& point : points) {
           point.position = {real(random, -20, kWidth + 20), real(random, -20, kHeight + 20), 0};
           // Some corners land on halves of pixels, so that slanting edges too can pass exactly
           // through centres, where the rule for shared edges decides.
           if (chance(random, 0.3)) point.position = glm::round(point.position * 2.0f) * 0.5f;
           point.uv = {real(random, -0.5f, 1.5f), real(random, -0.5f, 1.5f)};
           point.color = colour(random);
         }
         Paint paint;
         if (chance(random, 0.5)) paint.texture = chance(random, 0.5) ? nearest : smooth;
         paint.additive = chance(random, 0.15);
         const uint32_t triangle[] = {0, 1, 2};
         list.SetTransform(Mat4(1));
         list.AddTriangles(points, triangle, paint);
       }},
  };
  // The whole screen, a band and a box within it: a triangle's rows begin where they are cut.
  const PixelRect areas[] = {{0, 0, kWidth, kHeight}, {0, 37, kWidth, 23}, {41, 13, 57, 71}};

  // The fixed seed repeats the same shapes from run to run with one build. Another standard
  // library may draw others, as it is free to choose how its distributions turn the generator's
  // numbers into values.
  std::mt19937 random(16);
  std::vector<uint32_t> under(kWidth * kHeight);
  for (uint32_t& pixel : under) {
    // Opaque, as a screen is, with some see-through pixels too.
    const uint32_t word = static_cast<uint32_t>(random());
    pixel = chance(random, 0.1) ? 0 : (word | 0xff000000u);
  }
  for (const Painting& painting : paintings) {
    // Of the pixels, how many the shapes change, lest they fall where nothing shows.
    int changed = 0;
    for (int round = 0; round < 12; ++round) {
      RenderQueue overlay(nullptr);
      DrawList& list = overlay.AddList({});
      // Ten shapes share a list and may overlap, so the order in which they are blended is
      // compared as well.
      for (int shape = 0; shape < 10; ++shape)
        painting.draw(list, random);
      for (const PixelRect& area : areas) {
        // Each area starts again from the same pixels, so that neither the plain way nor the
        // processor paints over an earlier result.
        std::vector<uint32_t> expected = under;
        PaintPlainly(list, pixelsToClip, area, expected);
        for (int index = 0; index < kWidth * kHeight; ++index)
          changed += expected[index] != under[index];
        // Three frames, as at rest: still shapes come from what was kept of the frame before.
        for (int frame = 0; frame < 3; ++frame) {
          std::vector<uint32_t> painted = under;
          // Rows are 160 * 4 = 640 bytes apart. Seen as bytes on a little-endian processor, each
          // word is blue, green, red, alpha.
          gl::PaintOverlayOnProcessor(
              view, overlay, area,
              {reinterpret_cast<uint8_t*>(painted.data()), kWidth * 4, kWidth, kHeight});
          int differing = 0;
          std::string first;
          // Compares the whole screen and not just the area: outside it, expected still holds the
          // pixels from under, so a painter that strays past the area is caught.
          for (int index = 0; index < kWidth * kHeight; ++index) {
            if (painted[index] == expected[index]) continue;
            // Only the first differing pixel is written out, with its place and both words; the
            // others are just counted.
            if (differing++ == 0)
              first = fmt::format(" from ({}, {}): {:08x} against {:08x}", index % kWidth,
                                  index / kWidth, painted[index], expected[index]);
          }
          EXPECT_EQ(differing, 0) << painting.what << ", round " << round << ", area " << area.x
                                  << "," << area.y << ", frame " << frame << ":" << first;
        }
      }
    }
    // Guards against a pass in which both ways paint next to nothing. The changes are summed over
    // twelve rounds and three areas, and must come to more than 1600 pixels for each painting.
    EXPECT_GT(changed, 10 * kWidth) << painting.what;
  }
}

}  // namespace
}  // namespace brinko
