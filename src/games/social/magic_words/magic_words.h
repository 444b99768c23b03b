#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "challenges/kit/scene_chain.h"
#include "challenges/kit/turn_game.h"
#include "content/vfs.h"
#include "games/social/courtesy/phrases.h"
#include "platform/base/text.h"
#include "platform/scene/object.h"
#include "platform/scene/ready_ahead.h"

namespace brinko {
class Camera;
class Canvas;
}  // namespace brinko

namespace brinko::INTER_LIN_1_Magic_Words {

inline constexpr std::string_view kSlug = "INTER_LIN_1_Magic_Words";

/// The courtesy phrases told over sixteen small scenes. The scenes' own components do the rest.
class Challenge_INTER_LIN_1_Magic_Words final : public kit::BaseGame {
 public:
  void Start() override;
};

/// The contents of the sixteen scenes, which are also the names of their templates.
enum class ActivityLevel : int32_t {
  Level_1_A,
  Level_1_B,
  Level_1_C,
  Level_1_D,
  Level_2_A,
  Level_2_B,
  Level_2_C,
  Level_2_D,
  Level_3_A,
  Level_3_B,
  Level_3_C,
  Level_3_D,
  Level_4_A,
  Level_4_B,
  Level_4_C,
  Level_4_D,
};
inline constexpr int kScenes = 16;

/// As in "INTER_LIN_1_Magic_Words_Level_1_B".
std::string ContentName(ActivityLevel level);
/// The scene that shows it: "Challenge_" and its content's name.
std::string SceneName(ActivityLevel level);

/// What follows the scene, in the cube mode and in the others.
kit::SceneLink LinkOf(ActivityLevel level);

/// What a scene gives the content it loads: its camera, its canvas and the area of it that is free
/// to play in, its hand-over to the next scene, and the activity's lookups.
class Stage final : public Component {
 public:
  ActivityLevel level = ActivityLevel::Level_1_A;
  Ref<Camera> cam;
  Ref<Canvas> canvas;
  Ref<Object> area;
  VFS models;
  VFS sounds;

  /// The scene's stage, while one is loaded.
  static Stage& Current();
  /// A line of the activity's texts, and its voice.
  Text Line(std::string_view key) const;
  Asset<AudioClip> Voice(std::string_view key) const;
  /// A phrase in the language played.
  Text Phrase(courtesy::Phrases phrase) const;

  void Start() override;
};

/// Loads a scene's content behind the loader, so that its first frames only draw.
class INTER_LIN_1_Magic_Word_VFS final : public Component, public ReadyAhead {
 public:
  ActivityLevel level = ActivityLevel::Level_1_A;
  VFS vfs;
  VFS soundsVfs;

  void MakeReady() override;
};

/// Where the content templates are registered, one to a scene.
inline constexpr std::string_view kContentFolder =
    "AssetBundle/Challenges/INTER_LIN_1_Magic_Words/prefabs/";

}  // namespace brinko::INTER_LIN_1_Magic_Words
