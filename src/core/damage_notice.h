#pragma once

/// Tells the parent, once and in a sentence, that a damaged file had to be set aside or that
/// something was reset: whatever the app could not keep as it was.
namespace brinko::DamageNotice {

/// The sentence's text.
inline constexpr char kText[] = "ui_msg_data_set_aside";

/// Notes the files set aside since the last call, to be told even after a restart. Main thread.
void Collect();
/// Notes something else that had to be reset.
void Note();
/// Whether there is something to tell; after that, there is nothing until the next damage.
bool Take();

}  // namespace brinko::DamageNotice
