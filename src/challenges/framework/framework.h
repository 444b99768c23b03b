#pragma once

namespace brinko {

/// The scenes that all activities share.
void RegisterChallengeFramework();

/// For a board that was just dealt hidden: asks that what the scene holds, shown or not, and the
/// GPU does not yet, be sent in the frames to come. The board shows once that is done, and the
/// lines begun as it was dealt are made, when `BoardIsReady` holds.
void SendTheDealtBoard();
bool BoardIsReady();

}  // namespace brinko
