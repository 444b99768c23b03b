#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "experiences/letter.h"

namespace brinko {

class VisualLoaderExperience;

/// What each slug puts on a target once its bundles are in. The table knows how every slug is
/// wired; the catalogue, covers and hubs register the components. Registrations outlive the world.
namespace ExperienceTable {

/// Stands for any slug that the table lacks, while a pet is being scanned.
inline constexpr char kScannedPet[] = "*pet";

using Attach = std::function<Letter&(Object& target)>;
using Placement = std::function<void(VisualLoaderExperience& loader)>;

void Register(std::string slug, Attach attach);
template <class T>
void Register(std::string slug) {
  Register(std::move(slug), [](Object& target) -> Letter& { return target.Add<T>(); });
}
/// For a slug that wires its scene itself, as "number" does.
void RegisterPlacement(std::string slug, Placement place);

/// The built-in templates, under "Prefabs/", that the placement of that slug stands beside what its
/// bundles bring, as the snow of a snowy setting: what makes the slug ready ahead makes them too.
void RegisterExtras(std::string slug, std::vector<std::string> prefabs);
/// Empty for a slug that registered none.
std::vector<std::string> ExtrasOf(std::string_view slug);

/// Places nothing for a slug that has no row or no component.
void Place(VisualLoaderExperience& loader);

}  // namespace ExperienceTable
}  // namespace brinko
