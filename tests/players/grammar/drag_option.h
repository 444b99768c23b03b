#pragma once

#include "challenges/kit/dealer.h"
#include "tools/drive/play/player.h"

/// What the players of the grammar games that drag a word onto its place share.
namespace brinko {

/// Drags the option that is right, or a wrong one when a mistake is wanted, onto `target`.
inline void DragOption(drive::Play& play, const kit::Dealer& options, std::string_view right,
                       Ref<Object> target) {
  play.driver.Drag(play.Choose(options.Dealt(), right), target);
  play.driver.Wait(0.6f);
}

}  // namespace brinko
