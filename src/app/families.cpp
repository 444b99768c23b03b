/*
 * Runs the registration functions of the app's features once per process, so that templates,
 * scenes and activities are known before a scene is loaded. `Run` calls it on a worker while the
 * window opens, and `StartApp` calls it again, which by then returns at once.
 */
#include <utility>

#include "app/app.h"
#include "ar/ar_view.h"
#include "challenges/framework/activities.h"
#include "challenges/framework/framework.h"
#include "content/sounds_handler.h"
#include "covers/covers.h"
#include "drawing/drawing.h"
#include "experiences/catalogue/catalogue.h"
#include "experiences/experiences.h"
#include "hubs/hubs.h"
#include "hubs/pets/pets.h"
#include "menus/parents/parents.h"
#include "platform/model/model.h"
#include "screens/downloads/downloads.h"
#include "screens/intro/intro.h"
#include "screens/loader/loader.h"
#include "screens/login/login.h"
#include "screens/main/main_scene.h"
#include "screens/sampler/sampler.h"
#include "screens/tutorial/tutorial.h"
#include "stories/story_scene.h"

namespace brinko {

void RegisterFamilies() {
  static bool registered = false;
  // `exchange` raises the flag and returns its old value in one step, so the flag is already up
  // while the registrations run. It is a plain bool, so two calls must not overlap: `Run` waits
  // for its worker's call before `StartApp` makes the next.
  if (std::exchange(registered, true)) return;

  Model::EnableTemplates();
  SoundsHandler::AttachToModels();
  RegisterAr();
  RegisterExperiences();
  RegisterCatalogue();
  RegisterCovers();
  RegisterIntro();
  RegisterLoader();
  RegisterTutorial();
  RegisterLogin();
  RegisterMainScene();
  RegisterHubs();
  RegisterPets();
  RegisterParents();
  RegisterDownloads();
  RegisterSampler();
  RegisterChallengeFramework();
  RegisterDrawing();
  // Every game registers itself, from its own folder. The families come on the shelf in this order.
  static constexpr std::string_view kShelfOrder[] = {
      "games/capture/",          "games/cursive/",  "games/banks/",     "games/grammar/",
      "games/letters/",          "games/relation/", "games/syllables/", "games/tracing/",
      "games/shapes/",           "games/writing/",  "games/art/",       "games/reading/",
      "games/syllable_building/"};
  Activities::RegisterQueued(kShelfOrder);
  RegisterStories();
}

}  // namespace brinko
