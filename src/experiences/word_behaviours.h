#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/object.h"

namespace brinko {

/// The tap behaviours of the word objects, by slug, for scenes that place a word's model
/// themselves. The catalogue registers them; registrations outlive the world.
namespace WordBehaviours {

/// Gives a copy of the word's model its behaviour, and the object that answers taps.
using Add = std::function<Object&(Object& character)>;

void Register(std::string slug, Add add);
/// The object that answers taps, or absent (logged) when no word has that slug.
Ref<Object> AddTo(std::string_view slug, Object& character);

}  // namespace WordBehaviours
}  // namespace brinko
