#pragma once

namespace brinko {

void RegisterGrammarGames();

}  // namespace brinko
