#pragma once

namespace brinko {

/// The cursive letters in both cases, and the eight games of capital and small letter pairs in
/// cursive and in script writing.
void RegisterCursiveGames();

}  // namespace brinko
