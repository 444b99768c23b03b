#pragma once

namespace brinko {

void RegisterSyllableGames();

}  // namespace brinko
