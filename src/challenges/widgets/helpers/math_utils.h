#pragma once

#include "platform/base/random.h"
#include "platform/base/text.h"
#include "platform/scene/object.h"

namespace brinko::SceneUtils {
void FixObjectIntoSphere(Object& object, float radius);
}  // namespace brinko::SceneUtils

namespace brinko::MathUtils {

/// As many swaps of two random places as there are elements.
template <class Container>
void Shuffle(Container& items) {
  const int count = Count(items);
  for (int swap = 0; swap < count; ++swap) {
    const int first = Random::Range(0, count);
    const int second = Random::Range(0, count);
    std::iter_swap(std::begin(items) + first, std::begin(items) + second);
  }
}

/// A shuffled copy.
template <class Container>
[[nodiscard]] Container Mess(Container items) {
  Shuffle(items);
  return items;
}

/// Throws when there is none.
template <class Container>
auto PeekRandom(const Container& items) {
  return Random::Pick(items);
}

/// `map` takes an element and its index.
template <class Container, class Map>
auto MapArray(const Container& items, Map map) {
  std::vector<std::decay_t<decltype(map(*std::begin(items), 0))>> results;
  for (const auto& item : items) {
    results.push_back(map(item, Count(results)));
  }
  return results;
}

/// 0 to `count` - 1, in order or shuffled.
std::vector<int> Range(int count);
std::vector<int> RandomPermut(int count);
/// The first `taken` of those. Throws when there are fewer.
std::vector<int> RandomPermut(int count, int taken);

/// Deals every number between its limits once, in random order, and then starts over.
class RandomSequenceGenerator final {
 public:
  /// Both are included.
  void SetLimits(int start, int end);
  int GetNext();

 private:
  int first = 0;
  int last = 0;
  std::vector<int> cycle;
  int position = 0;
};

/// Corrects by one turn at most, towards -180..180.
float FixAngle(float degrees);
inline float AngleDiff(float from, float to) {
  return FixAngle(to - from);
}
inline float LerpAngle(float from, float to, float t) {
  return from + AngleDiff(from, to) * t;
}

/// The point at share `s` of the way from `p2` to `p3`.
Vec3 CatmullRom3D(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4, float s);
/// The whole line counts, also behind the origin.
bool SphereRayIntersect(Vec3 origin, Vec3 direction, Vec3 center, float radius);
/// Each part is in -1..1.
Vec3 RandomVector3();

bool MouseOverRT(const Object& element);
/// Turns one of the object's own axes towards a unit direction of the world.
void AlignAxis(Object& object, Vec3 source, Vec3 target, float maxDegrees);
/// Around the renderers on and below the object, inactive ones too; zero when there are none.
Bounds ComputeBounds(Object& object);
using SceneUtils::FixObjectIntoSphere;
/// Takes a rectangle to another's place, size and anchors in one second.
Task AnimateTo(Ref<Object> moved, Ref<Object> target);

inline Text Or(const Text& text, const Text& fallback) {
  return text.IsEmpty() ? fallback : text;
}
/// Where `word` stands as a whole word, by character. An empty word stands nowhere.
std::vector<int> FindAllWords(const Text& text, const Text& word);

}  // namespace brinko::MathUtils
