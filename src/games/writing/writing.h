#pragma once

namespace brinko {

/// The letter, number and shape writing games.
void RegisterWritingGames();

}  // namespace brinko
