#pragma once

namespace brinko {

/// The scene "Login".
void RegisterLogin();

}  // namespace brinko
