/*
 * Keeps two maps keyed by slug, one of functions that build a scene and one of extra templates,
 * and runs the right function when a loader is ready. Register joins a component to its wiring row
 * and stores a function that attaches the component, has Wire build and place its parts, and then
 * reports that the scene stands. Place looks the function up, so registration has to come before
 * it.
 */
#include "experiences/experience_table.h"

#include <map>

#include "ar/brinko_ar_controller.h"
#include "content/async_experience_loader.h"
#include "core/app_modes.h"
#include "experiences/visual_loader_experience.h"
#include "experiences/wiring.h"
#include "platform/base/log.h"
#include "platform/render/ahead.h"

namespace brinko::ExperienceTable {
namespace {

using Stand = Wiring::Stand;
using Variant = Wiring::Variant;

// Being local to the function, the map is built on the first call, so a registration made during
// static initialization also finds it ready.
std::map<std::string, Placement>& Placements() {
  static std::map<std::string, Placement> placements;
  return placements;
}

// The transparent comparison lets ExtrasOf search with a string_view without making a string.
std::map<std::string, std::vector<std::string>, std::less<>>& Extras() {
  static std::map<std::string, std::vector<std::string>, std::less<>> extras;
  return extras;
}

// In a challenge the reduced rows name just the character, so text, environment and variant fall
// back to the defaults of Wiring. The result is a copy, and the registered row stays as it is.
Wiring ForThisView(const Wiring& row) {
  using enum Wiring::InChallenge;
  if (!BrinkoARController::Shared().arInChallenge) return row;
  if (row.inChallenge == CharacterOnCube) return {.character = Stand::OnCube};
  return row.inChallenge == CharacterAlone ? Wiring{.character = row.character} : row;
}

void Wire(VisualLoaderExperience& loader, Letter& experience, const Wiring& wiring) {
  BrinkoGeneration& gen = *loader.gen;
  const ExperienceRequest& request = loader.request;
  const AsyncExperienceLoader& assets = *gen.asynExpLoader;
  // AsAsked follows the request, OnCube holds whatever the request says, and any other stand gives
  // false.
  const auto onCube = [&](Stand stand) {
    return stand == Stand::AsAsked ? request.withCube : stand == Stand::OnCube;
  };
  const auto addText = [&] {
    if (wiring.text == Stand::Absent) return;
    // The word is left out just when the row makes it optional and the request does not ask for
    // it; the highlight needs the row's consent.
    gen.AddText3D(experience, {.withCube = onCube(wiring.text),
                               .firstLetter = request.addLetter,
                               .onlySound = request.onlySound,
                               .highlight = wiring.highlight ? request.itl : std::nullopt,
                               .forceTwoLines = wiring.twoLines,
                               .addWord = !wiring.optionalWord || request.addWord});
  };
  // For SceneAsCharacter the model is built by the environment hook but is still placed as a
  // character. An empty result is passed on and skipped when placing.
  const auto buildCharacter = [&]() -> Ref<Object> {
    if (wiring.character == Stand::Absent) return {};
    return wiring.variant == Variant::SceneAsCharacter ? experience.GetEnvironment(assets.prefab)
                                                       : experience.GetCharacter(assets.prefab);
  };
  const auto buildEnvironment = [&]() -> Ref<Object> {
    if (wiring.environment == Stand::Absent) return {};
    return experience.GetEnvironment(
        wiring.variant == Variant::SceneAsEnvironment ? assets.prefab : assets.environment);
  };
  const auto addCharacter = [&](Ref<Object> character) {
    if (character) gen.AddCharacterExp(*character, onCube(wiring.character));
  };
  const auto addEnvironment = [&](Ref<Object> environment) {
    if (environment) gen.AddEnvironment(*environment, onCube(wiring.environment));
  };

  switch (wiring.variant) {
    case Variant::Plain:
      addText();
      addCharacter(buildCharacter());
      return addEnvironment(buildEnvironment());
    case Variant::EnvironmentFirst:
      addEnvironment(buildEnvironment());
      return addCharacter(buildCharacter());
    case Variant::TwoEnvironments:
      // Both parts are placed as environments here, so the one from buildCharacter also takes its
      // cube setting from wiring.environment.
      addEnvironment(buildEnvironment());
      return addEnvironment(buildCharacter());
    // Both parts are built before anything is placed, unlike in the Plain case, where the text and
    // character already stand when the environment is built.
    default:
      const Ref<Object> character = buildCharacter();
      const Ref<Object> environment = buildEnvironment();
      addText();
      addCharacter(character);
      addEnvironment(environment);
  }
}

}  // namespace

void Register(std::string slug, Attach attach) {
  const Wiring* row = Wiring::Of(slug);
  if (!row) return LogError("The experience {} has no wiring", slug);
  // The row is captured as a pointer, so the wiring table has to stay in place as long as the
  // registration.
  RegisterPlacement(std::move(slug), [row, attach](VisualLoaderExperience& loader) {
    // Leaves before attach, so outside a challenge the target does not even get the component.
    if (row->inChallenge == Wiring::InChallenge::Only &&
        !BrinkoARController::Shared().arInChallenge) {
      return;
    }
    Letter& experience = attach(*loader.object);
    Wire(loader, experience, ForThisView(*row));
    experience.OnPlaced();
  });
}

void RegisterExtras(std::string slug, std::vector<std::string> prefabs) {
  Extras()[std::move(slug)] = std::move(prefabs);
}

std::vector<std::string> ExtrasOf(std::string_view slug) {
  const auto found = Extras().find(slug);
  return found == Extras().end() ? std::vector<std::string>() : found->second;
}

// A second registration for the same slug replaces the first.
void RegisterPlacement(std::string slug, Placement place) {
  Placements()[std::move(slug)] = std::move(place);
}

void Place(VisualLoaderExperience& loader) {
  const std::string& slug = loader.request.slug;
  auto found = Placements().find(slug);
  const bool scanningPet = AppModes::IsMorviMode() && ExperienceWishes::Instance().needScanPet;
  if (found == Placements().end() && scanningPet && !Wiring::Of(slug)) {
    LogInfo("<morvi> - ENTER SEE PET MODE");
    found = Placements().find(kScannedPet);
  }
  if (found == Placements().end()) return LogWarning("No experience is registered for {}", slug);
  found->second(loader);
  // The frame that builds the scene sends all that it holds, so that the frames after it only draw.
  Ahead::MakeReadyNow();
}

}  // namespace brinko::ExperienceTable
