#pragma once

namespace brinko {

/// The games in which pairs are joined by a line.
void RegisterRelationGames();

}  // namespace brinko
