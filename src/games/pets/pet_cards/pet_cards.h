#pragma once

#include "challenges/cards/card_rows.h"
#include "challenges/kit/variants.h"
#include "platform/scene/scene_builder.h"

namespace brinko::pets {

/// Registers each variant of a pet game, with the scene that they share and a card of one
/// question of its own: the variant's `card`, read without its "CAC_" or "UAC_" prefix.
template <class Game>
void RegisterWithOneCard(Scenes::Builder build) {
  kit::RegisterVariants(Game::Variants(), &Game::Variant::slug, {.build = std::move(build)},
                        [](const typename Game::Variant& variant, Activity& entry) {
                          entry.cards = OneCard(variant.card.substr(4), 1);
                        });
}

}  // namespace brinko::pets
