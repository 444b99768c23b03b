#pragma once

#include "experiences/catalogue/word_row.h"

/// The environments that words share. Each stance undoes the size and pivot of its model.
namespace brinko::word_settings {

inline const Setting kMeadow{{0.39f, {0, -0.89f, 0.13f}}, "nnandu_environment"};
inline const Setting kSavanna{{1.32f, {-0.03f, 0, 0.07f}}, "elephant_environment"};
inline const Setting kSeabed{{0.798f, {0, -0.62f, -0.01f}}, "turtle_environment"};
inline const Setting kPond{{1.5f, {0, -0.5f, 0}, {0, 0, -90}},
                           "hippopotamus_environment",
                           "Cube 2/water_cube_hippopotamus",
                           {0.43f, Vec3(0), Vec3(0)}};
inline const Setting kJungle{{1.399f, {0, -0.57f, 0.058f}}, "jaguar_environment"};
inline const Setting kJungleOfSightWords{
    .stance = kJungle.stance, .ambience = kJungle.ambience, .sightWordsOutOfEnglish = true};
inline const Setting kWeb{kJungle.stance, "spider_environment"};
/// Where it stands is the template's own.
inline const Setting kMusicRoom{{0.234f, {-0.011f, -0.659f, 0.024f}, Vec3(0)}};
/// A little island of clouds under a rainbow, with no sound of its own.
inline const Setting kClouds{{0.5f, {0, -0.06f, 0}}};
/// The water cube, whose waves answer the character and the child's taps.
inline const Setting kSea{.waterCube = true};
inline const Setting kSnow{{0.0863f, {-0.02f, -0.698f, 0}},
                           "mammoth_environment",
                           "Elements/Snow",
                           {1, {1, 25.1f, 3.2f}, Vec3(0)}};

}  // namespace brinko::word_settings
