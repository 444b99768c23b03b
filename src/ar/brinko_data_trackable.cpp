/*
 * Decides what a found target shows and leaves the building to the functions registered in
 * `ContentBuilders`. `LaunchExperience` dispatches on the target's name; the Add and Display
 * functions turn a slug, a number or a companion into a request, with the asset keys it depends
 * on, and pass it to a builder. The Put functions first clear an object and start a new scene on
 * it. Choices that must outlast a call, such as the hub's audio and the slug on show, are kept in
 * shared instances.
 */
#include "ar/brinko_data_trackable.h"

#include <algorithm>

#include "ar/brinko_trackable_event_handler.h"
#include "ar/content_choices.h"
#include "ar/dispatch/table.h"
#include "ar/target_tables.h"
#include "content/async_experience_loader.h"
#include "core/app_modes.h"
#include "core/letter_experiences.h"
#include "platform/base/log.h"
#include "platform/base/random.h"

namespace brinko {
namespace {

using Keys = std::vector<std::string>;

std::string PrefabKey(std::string_view slug) {
  return fmt::format("obj/prefabs/{}", slug);
}

std::string NameKey(std::string_view name) {
  return fmt::format("obj/names/*/{}", name);
}

void AddOnce(Keys& keys, std::string key) {
  if (std::ranges::count(keys, key) == 0) keys.push_back(std::move(key));
}

void ListWordDependencies(ExperienceRequest& request) {
  const std::string name = AsyncExperienceLoader::NameWithoutAR(request.slug);
  Keys& keys = request.dependencies;
  keys.push_back(ExperienceWishes::Instance().needScanPet ? "obj/realistic/" + request.slug
                                                          : PrefabKey(request.slug));
  if (request.addEnv) {
    // The chosen environment is written back into the request, so the builder gets the same one
    // whose key is listed: "farm" would list `env/farm_environment`.
    if (request.slugEnv.empty()) request.slugEnv = LetterExperiences::GetEnvironment(name);
    keys.push_back(fmt::format("env/{}_environment", request.slugEnv));
  }
  keys.push_back(NameKey(name));
}

/// A few objects are spoken of by another name than their slug's.
void ChooseSpecialName(ExperienceRequest& request) {
  // A reference to the shared wish, so the assignments below change it for later readers too. The
  // guitar and the lizard set it whatever it held. The octopus and the whale act only when a name
  // is already waiting: the octopus replaces it, the whale keeps it. Any other case returns
  // without adding a key.
  std::string& pending = ExperienceWishes::Instance().wordIdSpecialNameAudio;
  if (request.slug == "guitar_ar") {
    pending = "guitar";
  } else if (request.slug == "lizard_ar" && AppModes::IsMXTQ() &&
             !BrinkoDataTrackable::IsBook(TQMODE::DXQ3S)) {
    pending = "chameleon";
  } else if (request.slug == "octopus" && !pending.empty()) {
    pending = "one_octopus";
  } else if (request.slug != "whale" || pending.empty()) {
    return;
  }
  AddOnce(request.dependencies, NameKey(pending));
}

// The bands are 1, 2 to 3, 4 to 6, 7 to 9, and 10 or more; zero and below give nothing. So 9 gets
// seven objects, the flower among them, and 10 gets six.
Keys CountingObjects(int number) {
  if (number <= 0) return {};
  if (number == 1)
    return {"elephant", "home", "flower", "guitar_ar", "dolphin", "turtle_ar", "yeti"};
  if (number <= 3) return {"elephant", "home", "flower", "guitar_ar", "dolphin"};
  if (number <= 6) {
    return {"airplane",      "jaguar", "ball_basketball", "ball_football",
            "ball_american", "flower", "guitar_ar",       "dolphin"};
  }
  Keys objects = {"jaguar",          "airplane",      "dolphin",
                  "ball_basketball", "ball_football", "ball_american"};
  if (number <= 9) objects.emplace_back("flower");
  return objects;
}

template <class Builder, class... Args>
void Build(const Builder& builder, TargetScene& gen, const Args&... args) {
  // An absent builder is logged and passed over, so the target stays without that content and the
  // caller carries on.
  if (!builder) return LogWarning("Nothing builds the content of {}", gen.object->name);
  builder(gen, args...);
}

void PlaceExperience(TargetScene& gen, const ExperienceRequest& request) {
  // Recorded before the builder runs, so that whatever it calls already sees the new slug.
  BrinkoDataTrackable::Instance().slugObjectTracking = request.slug;
  Build(ContentBuilders::Registered().experience, gen, request);
}

void PlaceCompanion(TargetScene& gen, const CompanionRequest& request) {
  Build(ContentBuilders::Registered().companion, gen, request);
}

// Leaves exactly one of the two flags up. An empty slug does not clear `tqSlugAudioHub`, which
// then still holds an older value, so it has meaning only while `tqPlayAudioHub` is true.
void ChooseHubAudio(const std::string& slug) {
  BrinkoDataTrackable& data = BrinkoDataTrackable::Instance();
  data.tqPlayAudioHub = !slug.empty();
  data.playIntelligenceHubAudio = slug.empty();
  if (!slug.empty()) data.tqSlugAudioHub = slug;
}

bool HasRegionalTeacher() {
  using enum TQMODE;
  return AppModes::IsEnabledForMirandelMode() &&
         std::ranges::any_of(std::array{YWP3, KVY1, KVY2, DXQ1, DXQ2}, BrinkoDataTrackable::IsBook);
}

/// Such a page speaks for itself, so its companion keeps quiet.
bool IsReadAloud(std::string_view target) {
  return target.ends_with("_vocalized_reading") && !AppModes::IsEnabledForMirandelMode() &&
         (AppModes::IsVKT45() || AppModes::IsVKT56());
}

void MarkLaunched(TargetScene& gen) {
  BrinkoDataTrackable::Instance().displayingExp = true;
  gen.generated = true;
  ++gen.iteration;
}

}  // namespace

// The slug is cleared before the dispatch because `PlaceExperience` sets it anew; clearing it
// afterwards would wipe what was just placed. Content that does not pass through there leaves it
// empty.
void BrinkoDataTrackable::LaunchExperience(TargetScene& gen) {
  MarkLaunched(gen);
  BrinkoTrackableEventHandler::Shared().rotate90 = false;
  Instance().slugObjectTracking.clear();
  dispatch::Launch(Instance().trackableFound, gen);
}

TargetScene& BrinkoDataTrackable::AddGeneration(Object& target) {
  const auto& builder = ContentBuilders::Registered().scene;
  return builder ? builder(target) : target.Add<TargetScene>();
}

// The target must already carry a `BrinkoTrackableEventHandler`, which is used here without a
// test. The old experience goes first, and the new scene is made the shared `generation` before
// the caller places anything in it.
TargetScene& BrinkoDataTrackable::StartAfresh(Object& target) {
  target.Get<BrinkoTrackableEventHandler>()->DestroyExperience();
  TargetScene& gen = AddGeneration(target);
  BrinkoTrackableEventHandler::Shared().generation = gen;
  MarkLaunched(gen);
  return gen;
}

// An empty slug, which `GetExperience` returns when no word fits, places nothing. Dependencies
// that the caller gave are kept as they are. The special name must come after the word's own keys:
// added first, it would make the list non-empty, and those keys would be left out.
void BrinkoDataTrackable::AddExpFromBundle(TargetScene& gen, ExperienceRequest request) {
  if (request.slug.empty()) return;
  if (request.dependencies.empty()) ListWordDependencies(request);
  ChooseSpecialName(request);
  PlaceExperience(gen, request);
}

void BrinkoDataTrackable::AddCompanion(TargetScene& gen, const CompanionRequest& request) {
  // The teacher takes the companion's place altogether: the hub's details are stored for it, and
  // the return comes before any of the audio flags is touched.
  if (HasRegionalTeacher()) {
    AddInfoHubMirandel(request.intelligence, request.type);
    return AddExpFromBundle(gen, {.slug = "quillan_oska", .withCube = false});
  }
  BrinkoDataTrackable& data = Instance();
  if (AppModes::IsMorviMode()) {
    data.morviHubNeedAudio = true;
    data.playIntelligenceHubAudio = false;
  } else {
    ChooseHubAudio(request.slugAudioCompanion);
    // Must follow `ChooseHubAudio`, which raises this flag whenever the request has no slug of its
    // own.
    if (IsReadAloud(gen.object->name)) data.playIntelligenceHubAudio = false;
  }
  PlaceCompanion(gen, request);
}

// Goes straight to the builder, past the teacher and the Morvi cases of `AddCompanion`. The slug
// is not empty, so `ChooseHubAudio` picks it over the intelligence's audio.
void BrinkoDataTrackable::AddCompanionNotContent(TargetScene& gen, INTELLIGENCE intelligence) {
  const CompanionRequest request{.intelligence = intelligence,
                                 .slugAudioCompanion = "NOT_CONTENT_ACT"};
  ChooseHubAudio(request.slugAudioCompanion);
  PlaceCompanion(gen, request);
}

void BrinkoDataTrackable::AddBlackboard(TargetScene& gen, const std::string& slug) {
  Build(ContentBuilders::Registered().game, gen, slug);
}

void BrinkoDataTrackable::AddBroadcast(TargetScene& gen) {
  Build(ContentBuilders::Registered().broadcast, gen);
}

void BrinkoDataTrackable::AddButtonChallenge(TargetScene& gen, Vec3 position,
                                             const std::string& slug) {
  Build(ContentBuilders::Registered().challengeButton, gen, position, slug);
}

void BrinkoDataTrackable::DisplayNumber(TargetScene& gen, int number) {
  Instance().needBackButtonHub = false;
  ExperienceRequest request{.slug = "number", .addLetter = true, .number = number};
  // Each object brings its model, its name and its name with "_s". For 10, the three balls give
  // three model keys but share one "ball" and one "ball_s".
  for (const std::string& slug : CountingObjects(number)) {
    const std::string name =
        slug.starts_with("ball_") ? "ball" : AsyncExperienceLoader::NameWithoutAR(slug);
    AddOnce(request.dependencies, PrefabKey(slug));
    AddOnce(request.dependencies, NameKey(name));
    AddOnce(request.dependencies, NameKey(name + "_s"));
  }
  // Placed directly, not through `AddExpFromBundle`: for zero or less the list is empty, and that
  // function would fill it with keys for a word called "number".
  PlaceExperience(gen, request);
}

void BrinkoDataTrackable::LaunchEnergyExperience(TargetScene& gen) {
  static constexpr std::string_view kObjects[] = {"energy_sources", "power_dam",    "power_nuclear",
                                                  "power_gas",      "power_petrol", "power_tilda",
                                                  "power_coal",     "power_solar",  "power_wind"};
  // The nine objects give eighteen keys, all the models before all the names. The list is
  // complete, so it skips `AddExpFromBundle`.
  ExperienceRequest request{.slug = "energy_sources"};
  for (const std::string_view slug : kObjects)
    request.dependencies.push_back(PrefabKey(slug));
  for (const std::string_view slug : kObjects)
    request.dependencies.push_back(NameKey(slug));
  PlaceExperience(gen, request);
}

std::optional<ExperienceRequest> BrinkoDataTrackable::ModelingClayRequest(std::string_view model) {
  static constexpr std::string_view kModels[] = {
      "cat",    "sheep",    "unicorn",   "cupcake",   "spaceship", "bee",         "donut",
      "alien",  "airplane", "spider",    "submarine", "dinosaur",  "caterpillar", "rabbit",
      "rocket", "ladybug",  "ice_cream", "shark",     "snowman"};
  // A model outside the list gives no request, and `DisplayARModelingClay` then leaves the scene
  // without an object. The shark is the only listed one that comes without an environment.
  if (std::ranges::count(kModels, model) == 0) return std::nullopt;
  return ExperienceRequest{
      .slug = std::string(model), .withCube = false, .addEnv = model != "shark"};
}

void BrinkoDataTrackable::DisplayARModelingClay(TargetScene& gen) {
  if (const auto request = ModelingClayRequest(ContentChoices::Instance().clayObjectSelected))
    AddExpFromBundle(gen, *request);
}

// Gives the keys of a word without placing it. The request is a copy, so the caller's own is
// unchanged. The key of a special name, which `AddExpFromBundle` adds, is not included.
ExperienceRequest BrinkoDataTrackable::Listed(ExperienceRequest request) {
  if (request.dependencies.empty()) ListWordDependencies(request);
  return request;
}

void BrinkoDataTrackable::AddInfoHubWYJ(INTELLIGENCE intelligence, std::string type) {
  ContentChoices::Instance().bookCharacterFromHub = true;
  Instance().tqPlayAudioHub = true;
  Instance().hubIntelligence = intelligence;
  Instance().hubType = std::move(type);
}

void BrinkoDataTrackable::AddInfoHubMirandel(INTELLIGENCE intelligence, std::string type) {
  ContentChoices::Instance().teacherFromHub = true;
  ContentChoices::Instance().teacherFromDino = false;
  Instance().hubIntelligence = intelligence;
  Instance().hubType = std::move(type);
}

void BrinkoDataTrackable::PutEnergyExperience(Object& target) {
  LaunchEnergyExperience(StartAfresh(target));
}

// Returns false, with the target untouched, for a name that is not in the table. A new experience
// needs a row here with a function that takes the target.
bool BrinkoDataTrackable::PutActivityExperience(Object& target, std::string_view experience) {
  static constexpr std::pair<std::string_view, void (*)(Object&)> kExperiences[] = {
      {"energy_sources", &BrinkoDataTrackable::PutEnergyExperience}};
  const auto found = std::ranges::find(kExperiences, experience,
                                       &std::pair<std::string_view, void (*)(Object&)>::first);
  if (found == std::end(kExperiences)) return false;
  found->second(target);
  return true;
}

void BrinkoDataTrackable::PutNumberExperience(Object& target) {
  DisplayNumber(StartAfresh(target), Instance().numberInHub);
  // Set after `DisplayNumber`, which clears it.
  Instance().needBackButtonHub = true;
}

void BrinkoDataTrackable::PutHubNumberDouble(Object& target) {
  AddCompanion(StartAfresh(target), {.intelligence = INTELLIGENCE::MAT, .type = HND});
}

// Avoids giving the same word twice running: with "bee" and "bear" to choose from and "bee" given
// last, only "bear" is left, and the next call gives "bee". A letter with a single word returns it
// every time and does not record it as the last.
std::string BrinkoDataTrackable::GetExperience(std::string_view letter) {
  LetterExperiences::Slugs words = LetterExperiences::GetExperiencesEnabledForLetter(letter);
  if (words.size() == 1) return words.front();
  std::string& last = Instance().lastWordId;
  std::erase(words, last);
  if (words.empty()) {
    LogWarning("No word stands for the letter {} in this language", letter);
    return {};
  }
  return last = Random::Pick(words);
}

// A current book other than the one asked about still matches when that one is its base edition,
// whatever the mode. When the two are the same, normal mode accepts only the four books named
// below, and any other mode accepts them all.
bool BrinkoDataTrackable::IsBook(TQMODE book) {
  using enum TQMODE;
  const TQMODE current = AppModes::Instance().tqMode;
  if (current != book) return TargetTables::BaseEdition(current) == book;
  return !AppModes::IsNormalMode() || book == QFWYJ || book == QFMX || book == QFCO ||
         book == QZTMX;
}

}  // namespace brinko
