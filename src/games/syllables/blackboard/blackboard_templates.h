#pragma once

namespace brinko::blackboard {

/// The templates "Prefabs/TQ/Blackboards/blackboard_sound_1" to "_5".
void Register();

}  // namespace brinko::blackboard
