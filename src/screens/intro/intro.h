#pragma once

namespace brinko {

/// The scene "Intro".
void RegisterIntro();

}  // namespace brinko
