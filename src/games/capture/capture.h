#pragma once

#include <string>
#include <vector>

#include "challenges/kit/game.h"
#include "challenges/templates/capture/capture_game.h"
#include "core/modes.h"

/// The games in which bubbles are captured with a ray gun. Each registers itself with
/// `RegisterCapture`.
namespace brinko::capture {

/// An activity played by `Game` on the family's scene.
template <class Game>
void RegisterCapture(std::string slug, CardRows cards,
                     std::vector<LANGUAGE> languages = {LANGUAGE::ES},
                     std::vector<ActivityHub> hubs = {}) {
  Activities::Register({.slug = std::move(slug),
                        .languages = std::move(languages),
                        .build = BuildScene<Game>,
                        .cards = std::move(cards),
                        .hubs = std::move(hubs)});
}

/// A card for each suffix.
CardRows Cards(const std::string& code, const std::vector<std::string>& suffixes, int questions);

inline const std::vector<LANGUAGE> kAllLanguages{LANGUAGE::ES, LANGUAGE::EN, LANGUAGE::PT};

}  // namespace brinko::capture
