/*
 * Connects the hubs to the rest of the app by filling shared registries: object templates by path,
 * experiences by slug, and the builders for companions and challenge buttons. RegisterHubs stores
 * factories and places nothing itself, so it has to run before a target asks for one of these
 * names.
 */
#include "hubs/hubs.h"

#include "ar/content_builders.h"
#include "experiences/brinko_generation.h"
#include "experiences/experience_table.h"
#include "experiences/visual_loader_experience.h"
#include "hubs/companions/book_character_hub.h"
#include "hubs/companions/companion_cube.h"
#include "hubs/companions/pronouns_scene.h"
#include "hubs/ring/hub_buttons.h"
#include "hubs/ring/hub_generation.h"
#include "hubs/ring/hub_outline.h"

namespace brinko {
namespace {

// The Companion_Cube is added to the scene's own object and makes the companion, which is then
// handed to the generation. The hub scale goes on the companion's parent, apart from whatever
// scale the companion itself has.
void PlaceCompanion(TargetScene& gen, const CompanionRequest& request) {
  Companion_Cube& face = gen.object->Add<Companion_Cube>();
  Object& companion = face.GetCompanionPreprocessed(request.intelligence, request.type);
  BrinkoGeneration::Of(gen).AddCharacterExp(companion, request.withCube);
  companion.Parent()->SetLocalScale(kHubSceneScale);
}

}  // namespace

void RegisterHubs() {
  Templates::Register(HubGeneration::kTemplate, [](Object& root) { root.Add<HubGeneration>(); });
  Templates::Register(HubButtonInfo::kTemplate, HubButtonInfo::Build);
  Templates::Register(HubButtonBack::kTemplate, HubButtonBack::Build);
  Templates::Register("Prefabs/Mirror/Mirror", BuildMirror);
  using enum INTELLIGENCE;
  for (const INTELLIGENCE each : {LIN, MAT, KIN, NAT, MUS, VIS, INTER, INTRA}) {
    Templates::Register("Prefabs/HubOutline" + NameOf(each),
                        [each](Object& root) { BuildHubOutline(root, each); });
  }

  // Each factory keeps a reference to its character, so the list behind BookCharacters must
  // outlive the registrations.
  for (const BookCharacter& character : BookCharacters()) {
    ExperienceTable::Register(std::string(character.slug), [&character](Object& target) -> Letter& {
      return target.Add<BookCharacterExperience>(character);
    });
  }
  ExperienceTable::Register<PronounsSceneExperience>("pronouns_wyj20");
  ExperienceTable::RegisterPlacement("cover_yuvo", [](VisualLoaderExperience& loader) {
    if (const auto face = loader.object->Get<Companion_Cube>()) face->CreateOutline();
  });

  ContentBuilders& builders = ContentBuilders::Registered();
  builders.companion = PlaceCompanion;
  builders.challengeButton = [](TargetScene& gen, Vec3 position, const std::string& slug) {
    HubButtonInfo::AddButtonChallenge(*gen.object, position, slug);
  };
}

}  // namespace brinko
