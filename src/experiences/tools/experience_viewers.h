#pragma once

namespace brinko {

/// Two scenes for those who make words: "ExperienceAssetBundles" loads the slug that is typed in,
/// and "ExperienceTesterFX" shows the loading effects around the elephant.
void RegisterExperienceViewers();

}  // namespace brinko
