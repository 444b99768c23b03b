/*
 * Gathers number, geometry and text helpers. The random orders come from `RandomPermut`, which
 * shuffles what `Range` counts out, and `RandomSequenceGenerator` deals such an order one number
 * at a time. Other functions turn, measure or move objects of the scene, and `AnimateTo` does so
 * as a task across frames.
 */
#include "challenges/widgets/helpers/math_utils.h"

#include "platform/input/input.h"
#include "platform/render/renderer.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"
#include "platform/ui/queries.h"

namespace brinko::MathUtils {

std::vector<int> Range(int count) {
  std::vector<int> numbers(std::max(count, 0));
  std::iota(numbers.begin(), numbers.end(), 0);
  return numbers;
}

std::vector<int> RandomPermut(int count) {
  return Mess(Range(count));
}

std::vector<int> RandomPermut(int count, int taken) {
  if (taken < 0 || taken > count) ThrowOutOfRange(taken, count);
  std::vector<int> numbers = RandomPermut(count);
  numbers.resize(taken);
  return numbers;
}

void RandomSequenceGenerator::SetLimits(int start, int end) {
  first = start;
  last = end;
  cycle.clear();
  position = 0;
}

int RandomSequenceGenerator::GetNext() {
  // True when the cycle is used up, and also after `SetLimits`, which empties it. With limits 3
  // and 5, a cycle of 2, 0, 1 deals 5, 3, 4. The next cycle may begin with the number that ended
  // this one.
  if (position >= Count(cycle)) {
    cycle = RandomPermut(last - first + 1);
    position = 0;
  }
  return first + At(cycle, position++);
}

float FixAngle(float degrees) {
  // 190 becomes -170, but 725 becomes 365 and is still out of range.
  if (degrees > 180) return degrees - 360;
  return degrees < -180 ? degrees + 360 : degrees;
}

Vec3 CatmullRom3D(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4, float s) {
  const float s2 = s * s;
  const float s3 = s2 * s;
  // At 0 the weights leave only `p2`, and at 1 only `p3`. The outer points bend the curve: it
  // leaves `p2` along half of `p3 - p1`.
  return 0.5f * ((2 * s2 - s3 - s) * p1 + (3 * s3 - 5 * s2 + 2) * p2 + (4 * s2 - 3 * s3 + s) * p3 +
                 (s3 - s2) * p4);
}

bool SphereRayIntersect(Vec3 origin, Vec3 direction, Vec3 center, float radius) {
  const Vec3 offset = origin - center;
  const float a = glm::dot(direction, direction);
  const float b = 2 * glm::dot(direction, offset);
  const float c = glm::dot(offset, offset) - radius * radius;
  // The discriminant of the quadratic for the points where line and sphere meet; 0 is a line that
  // just touches.
  return b * b - 4 * a * c >= 0;
}

Vec3 RandomVector3() {
  return {Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
}

bool MouseOverRT(const Object& element) {
  return Ui::ContainsPixel(element, Input::PointerPosition());
}

void AlignAxis(Object& object, Vec3 source, Vec3 target, float maxDegrees) {
  const Vec3 current = Normalized(object.Rotation() * source);
  const Vec3 axis = glm::cross(current, target);
  // Parallel directions give no axis to turn about, so the object stays as it is, also when they
  // are opposite.
  if (glm::dot(axis, axis) <= 1e-11f) return;
  const float degrees = std::min(maxDegrees, Angle(current, target));
  object.SetRotation(AngleAxis(degrees, glm::normalize(axis)) * object.Rotation());
}

Bounds ComputeBounds(Object& object) {
  const auto renderers = object.GetAllInChildren<Renderer>(Search::All);
  Bounds bounds = renderers.empty() ? Bounds() : renderers.front()->WorldBounds();
  for (const Ref<Renderer>& renderer : renderers) {
    bounds.Include(renderer->WorldBounds());
  }
  return bounds;
}

Task AnimateTo(Ref<Object> moved, Ref<Object> target) {
  const Vec3 position = moved->Position();
  const Vec2 size = moved->Rect().SizeDelta();
  const Vec2 anchorMin = moved->Rect().AnchorMin();
  const Vec2 anchorMax = moved->Rect().AnchorMax();
  for (float t = 0; t < 1;) {
    co_await NextFrame();
    // Either object may be gone after the wait.
    if (!moved || !target) co_return;
    t += Time::Delta();
    // The goal is read anew in each frame, so a moving target is followed, and the end takes its
    // exact values.
    const auto blend = [t](auto from, auto to) { return t < 1 ? Lerp(from, to, t) : to; };
    const RectTransform& goal = target->Rect();
    moved->Rect()
        .SetAnchors(blend(anchorMin, goal.AnchorMin()), blend(anchorMax, goal.AnchorMax()))
        .SetSizeDelta(blend(size, goal.SizeDelta()));
    moved->SetPosition(blend(position, target->Position()));
  }
}

std::vector<int> FindAllWords(const Text& text, const Text& word) {
  std::vector<int> starts;
  if (word.IsEmpty()) return starts;
  const auto isBoundary = [&](int index) {
    return index < 0 || index >= text.Length() ||
           !(text[index].IsLetter() || text[index].IsDigit());
  };
  for (int at = text.IndexOf(word); at >= 0; at = text.IndexOf(word, at + word.Length())) {
    // "cat" in "cat concat cat" gives 0 and 11; the one at 7 follows a letter.
    if (isBoundary(at - 1) && isBoundary(at + word.Length())) starts.push_back(at);
  }
  return starts;
}

}  // namespace brinko::MathUtils
