#include <utility>

#include "app/app.h"
#include "ar/ar_view.h"
#include "challenges/framework/framework.h"
#include "content/sounds_handler.h"
#include "drawing/drawing.h"
#include "experiences/catalogue/catalogue.h"
#include "experiences/experiences.h"
#include "games/banks/lessons.h"
#include "games/capture/capture.h"
#include "games/cursive/cursive.h"
#include "games/grammar/grammar.h"
#include "games/relation/relation.h"
#include "games/shapes/shapes.h"
#include "games/syllables/syllables.h"
#include "games/tracing/tracing.h"
#include "games/writing/writing.h"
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
  if (std::exchange(registered, true)) return;

  Model::EnableTemplates();
  SoundsHandler::AttachToModels();
  RegisterAr();
  RegisterExperiences();
  RegisterCatalogue();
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
  RegisterCaptureGames();
  RegisterCursiveGames();
  RegisterLessons();
  RegisterGrammarGames();
  RegisterRelationGames();
  RegisterSyllableGames();
  RegisterTracingGames();
  RegisterShapeGames();
  RegisterWritingGames();
  RegisterStories();
}

}  // namespace brinko
