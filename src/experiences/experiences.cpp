/*
 * Connects the experiences to the content system at startup. It registers the shared templates and
 * fills the registered ContentBuilders with functions that make a target's scene and start an
 * experience, a game or a broadcast on it. The experience and game builders hand their work to a
 * loader on the scene's BrinkoGeneration, which the scene builder adds.
 */
#include "experiences/experiences.h"

#include "challenges/kit/words/letters_3d.h"
#include "content/word_assets.h"
#include "experiences/button_experience_play.h"
#include "experiences/counting/number.h"
#include "experiences/effects/particles.h"
#include "experiences/effects/water_cube.h"
#include "experiences/experience_tv.h"
#include "experiences/sight_words/sight_word_controller.h"
#include "experiences/tools/experience_viewers.h"
#include "experiences/visual_loader_experience.h"
#include "platform/physics/collider.h"
#include "shell/main_scene_link.h"

namespace brinko {
namespace {

// The handler holds gen by reference, so it may run just while gen is alive.
TargetScene& AddWordScene(Object& target) {
  BrinkoGeneration& gen = target.Add<BrinkoGeneration>();
  MainSceneLink::Instance().wordOutdated.Connect(gen, [&gen] { gen.RewriteWord(); });
  return gen;
}

// The prefab is built into root itself, so the collider and the press component sit on the same
// object as the button's own parts.
void BuildPlayButton(Object& root) {
  WordAssets::GetPrefab("Loader/play_button")->BuildInto(root);
  root.Add<BoxCollider>(Vec3(1.2f));
  root.Add<ButtonExperiencePlay>().audioButton = Experience::AddAudioSources(root, 1).back();
}

}  // namespace

void RegisterExperiences() {
  Letters3D::RegisterAnimations();
  RegisterParticleTemplates();
  RegisterWaterCube();
  RegisterExperienceViewers();
  RegisterCounting();
  SightWordController::AttachToModels();
  Templates::Register(ButtonExperiencePlay::kTemplate, BuildPlayButton);

  // Taken by reference, so the assignments below change the registered set and not a copy.
  ContentBuilders& builders = ContentBuilders::Registered();
  builders.scene = AddWordScene;
  builders.experience = [](TargetScene& gen, const ExperienceRequest& request) {
    VisualLoaderExperience::AddTo(BrinkoGeneration::Of(gen)).PrepareExperience(request);
  };
  builders.game = [](TargetScene& gen, const std::string& slug) {
    VisualLoaderExperience::AddTo(BrinkoGeneration::Of(gen)).PrepareOther(slug);
  };
  // Skips the loader here: ExperienceTV picks a request at random and adds that experience to the
  // scene itself.
  builders.broadcast = [](TargetScene& gen) { gen.object->Add<ExperienceTV>().Create(gen); };
}

}  // namespace brinko
