#pragma once

#include <string_view>

#include "experiences/letter.h"

namespace brinko {

/// What the cover scenes share: they build copies of templates round the printed page and hand one
/// root to the scene. A cover uses none of the word features of `Letter`.
namespace cover_scene {

struct Place {
  float scale = 1;
  Vec3 position{};
  /// Degrees about the copy's own x, y and z, as the covers give them.
  Vec3 rotation{};
};

/// A new empty object named "Group" under nothing.
Object& Group(Vec3 position = {}, float scale = 1);
/// A copy of a template of the experience's bank, or nothing (logged) when the bank lacks it.
Ref<Object> FromBank(const Component& cover, std::string_view name);
/// A copy of a built-in template, or nothing (logged) when there is none.
Ref<Object> Builtin(std::string_view path);
/// Parents `copy` to `parent` keeping local values, then places it.
void Put(Object& copy, Object& parent, const Place& place);
/// The clouds of the covers, turned as they all are.
Ref<Object> Clouds(Object& parent, std::string_view name, float scale, Vec3 position);
/// The floating specks of light.
Ref<Object> Lights(Object& parent, Vec3 position, Vec3 rotation);

}  // namespace cover_scene

}  // namespace brinko
