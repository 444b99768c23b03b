/*
 * Builds two scenes for trying out content. In one, a button loads the slug typed into a field and
 * sets the result on a stage; the other plays a fixed sequence by itself, from the loading sign to
 * the animated word. Both do their work in tasks that wait for the load before they place
 * anything.
 */
#include "experiences/tools/experience_viewers.h"

#include "behaviours/scene_utils.h"
#include "content/async_asset_loader.h"
#include "content/async_experience_loader.h"
#include "content/vfs.h"
#include "content/word_objects.h"
#include "core/letter_experiences.h"
#include "experiences/visual_loader_handler.h"
#include "platform/audio/audio_source.h"
#include "theme/theme.h"

namespace brinko {
namespace {

using namespace theme;

class ExperienceAssetBundles final : public Component {
 public:
  Ref<InputField> experienceToLoad;
  Ref<Label> status;

  void Load() {
    // A press during a running load is dropped, since a second task would share this object's
    // loader, voice and children with the first.
    if (!loading.IsRunning()) loading = Run(LoadExp(experienceToLoad->GetText()));
  }

 private:
  // The slug is taken by value because the task outlives the call that starts it.
  Task LoadExp(std::string slug) {
    AudioSource& voice = object->GetOrAdd<AudioSource>();
    voice.clip = nullptr;
    // The last word goes before the wait, so after a failed load the stage stays empty.
    object->DestroyChildren();
    status->text = "Loading...";

    const std::string name = AsyncExperienceLoader::NameWithoutAR(slug);
    const std::string scenery = LetterExperiences::GetEnvironment(name);
    auto& loader = object->GetOrAdd<AsyncExperienceLoader>();
    // For "cow" the first bundle is "obj/prefabs/cow". The prefab goes by the full slug, but the
    // name and the scenery by what NameWithoutAR returns.
    co_await loader.BeginLoadExperienceAssets(
        slug, scenery,
        {"obj/prefabs/" + slug, "obj/names/*/" + name, "env/" + scenery + "_environment"});
    status->text = loader.Error() ? "There was an error, sorry" : "";
    if (loader.Error()) co_return;

    if (loader.prefab) SceneUtils::FixObjectIntoSphere(loader.prefab->Instantiate(object), 1);
    if (loader.environment) loader.environment->Instantiate(object);
    voice.clip = loader.clip;
    voice.Play();
  }

  TaskHandle loading;
};

class ExperienceTesterFX final : public Component {
 public:
  void Start() override { Run(Show()); }

 private:
  Task Show() {
    co_await Seconds(1);
    // The sign is created in its loading state and stands for five seconds before the load begins.
    VisualLoaderHandler& sign = VisualLoaderHandler::Create();
    co_await Seconds(5);
    auto& loader = object->Add<AsyncAssetLoader>();
    loader.assetBundlesToLoad = {"obj/prefabs/elephant"};
    co_await loader.LoadAssets();
    // It lives in the task's frame, so the pointer given to CreateExperience holds through the
    // last wait, until the task ends.
    VFS vfs({"AssetBundle/Objects/"});
    vfs.assetLoader = loader;
    Object& word = WordObjects::CreateExperience("elephant", {.vfs = &vfs, .container = object});
    sign.SetHide(true);
    co_await Seconds(0.1f);
    WordObjects::AnimateExperience(word);
  }
};

void BuildBundleViewer(Scene& scene) {
  AddBackdrop(scene, Backdrop::Paper);
  Object& stage = Object::Create("ModelParent");
  stage.SetLocalEuler({0, 180, 0});
  auto& viewer = stage.Add<ExperienceAssetBundles>();
  Object& canvas = *Canvas::CreateOverlay("Canvas").object;
  viewer.experienceToLoad = AddField(canvas, "Slug", "cow", {.y = 0.93f, .w = -20, .h = 24});
  viewer.experienceToLoad->characterLimit = 25;
  AddButton(canvas, "ButtonLoad", "Load", {.y = 0.85f, .w = 70, .h = 26})
      .button.onClick.Bind(viewer, &ExperienceAssetBundles::Load);
  viewer.status = AddLabel(canvas, "Status", "", {.y = 0.77f, .w = -20, .h = 20});
}

void BuildEffectViewer(Scene& scene) {
  AddBackdrop(scene, Backdrop::Night).object->SetLocalPosition({0, 0.6f, -3});
  Object& container = Object::Create("Container");
  container.SetLocalPosition({0, 0.6f, 0});
  container.SetLocalScale(4);
  container.Add<ExperienceTesterFX>();
}

}  // namespace

void RegisterExperienceViewers() {
  Scenes::Register("ExperienceAssetBundles", BuildBundleViewer);
  Scenes::Register("ExperienceTesterFX", BuildEffectViewer);
}

}  // namespace brinko
