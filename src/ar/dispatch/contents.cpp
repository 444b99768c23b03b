/*
 * Builds the contents that rules can bring, as values that do nothing until `place` is called with
 * a target's scene. Some place words, scenes, hubs or games, mostly by handing a request to
 * BrinkoDataTrackable. Others only prepare: they write a choice into shared state, or onto the
 * scene, for the content placed next. The operator + chains the two kinds, so a preparing content
 * must stand to the left of what reads its choice.
 */
#include "ar/dispatch/contents.h"

#include "ar/brinko_trackable_event_handler.h"
#include "ar/content_choices.h"
#include "content/async_experience_loader.h"
#include "platform/assets/resources.h"
#include "platform/scene/object_template.h"
#include "shell/main_scene_link.h"

namespace brinko::dispatch {
namespace {

using Data = BrinkoDataTrackable;

// Adapts an action that has no use for the scene, so that it can be chained like any other
// content.
template <class Action>
Content Prepare(Action action) {
  return {[=](TargetScene&) { action(); }};
}

Content Upright() {
  return Prepare([] { BrinkoTrackableEventHandler::Shared().rotate90 = true; });
}

}  // namespace

// The sum holds copies of both and runs them strictly left to right. Crayons("RYB") +
// Word("colour") therefore stores the crayon set before the word is placed.
Content operator+(Content first, Content second) {
  return {[=](TargetScene& gen) {
    first.place(gen);
    second.place(gen);
  }};
}

Content Nothing() {
  return Prepare([] {});
}

Content Place(ExperienceRequest request) {
  // Done once, when the content is built: "nest_chicken_01" becomes "obj/prefabs/nest_chicken_01",
  // while "env/nest_environment" has a slash and stays as it is. An empty list stays empty, which
  // leaves the bundles to the word.
  for (std::string& key : request.dependencies) {
    if (key.find('/') == std::string::npos) key = "obj/prefabs/" + key;
  }
  return {[=](TargetScene& gen) { Data::AddExpFromBundle(gen, request); }};
}

Content Word(const char* slug, const char* env) {
  return Place({.slug = slug, .slugEnv = env});
}

Content Lettered(const char* slug, const char* env) {
  return Place({.slug = slug, .slugEnv = env, .addLetter = true});
}

Content Syllable(const char* letters, const char* slug, const char* env) {
  return Place({.slug = slug,
                .slugEnv = env,
                .addLetter = true,
                .itl = InfoTypeLetters{.letters = letters}});
}

// The word is asked for at each placement, not when the content is built, so the same rule can
// bring different words.
Content WordOfLetter(const char* letter) {
  return {[=](TargetScene& gen) {
    Data::AddExpFromBundle(gen, {.slug = Data::GetExperience(letter), .addLetter = true});
  }};
}

Content Scene(const char* slug, std::vector<std::string> dependencies) {
  return Place({.slug = slug, .dependencies = std::move(dependencies)});
}

Content LetteredScene(const char* slug, std::vector<std::string> dependencies) {
  return Place({.slug = slug, .addLetter = true, .dependencies = std::move(dependencies)});
}

Content Nest() {
  return LetteredScene("nest", {"env/nest_environment", "obj/names/*/nest", "nest_nest_body",
                                "nest_chicken_01", "nest_chicken_02", "nest_chicken_03"});
}

// The braces fill CompanionRequest by position, so this relies on the order of its first three
// fields.
Content Hub(INTELLIGENCE intelligence, const char* type, const char* audio) {
  return {[=](TargetScene& gen) { Data::AddCompanion(gen, {intelligence, type, audio}); }};
}

Content BareHub(INTELLIGENCE intelligence) {
  return {[=](TargetScene& gen) { Data::AddCompanionNotContent(gen, intelligence); }};
}

// The hub's details are stored before the character is placed, and the character stands without a
// cube.
Content BookHub(const char* character, const char* type, INTELLIGENCE intelligence) {
  return Prepare([=] { Data::AddInfoHubWYJ(intelligence, type); }) +
         Place({.slug = character, .withCube = false});
}

Content NumberHub(int number) {
  return Prepare([=] { Data::Instance().numberInHub = number; }) +
         Hub(INTELLIGENCE::MAT, Data::HND, "ACTN");
}

// Flips the shared flag after each placement, so the two hubs take turns: if it is true now, INTER
// comes, and INTRA the next time.
Content InterOrIntraHub() {
  return {[](TargetScene& gen) {
    Data& data = Data::Instance();
    const bool inter = data.displayExpInter;
    Data::AddCompanion(gen, {.intelligence = inter ? INTELLIGENCE::INTER : INTELLIGENCE::INTRA});
    data.displayExpInter = !inter;
  }};
}

Content Number(int number) {
  return {[=](TargetScene& gen) { Data::DisplayNumber(gen, number); }};
}

Content Game(const char* slug) {
  return {[=](TargetScene& gen) { Data::AddBlackboard(gen, slug); }};
}

// The quarter turn is requested first, so it is already set when the experience launches.
Content Energy() {
  return Upright() + Content{Data::LaunchEnergyExperience};
}

Content Broadcast() {
  return Upright() + Content{Data::AddBroadcast};
}

Content Clay() {
  return {Data::DisplayARModelingClay};
}

// The pet is read at placement, so it is the one chosen last. A missing panel template or view
// only skips that step; the pet is still placed.
Content ChosenPet() {
  return {[](TargetScene& gen) {
    const auto panel = Templates::Find("Prefabs/UI/CanvasMorviPetControllerAR");
    if (panel) Data::Instance().canvasMorviPetAR = panel->Instantiate();
    if (const auto view = MainSceneLink::Instance().view) view->ShowButtonsBottomInARView(false);
    Data::AddExpFromBundle(gen, {.slug = ContentChoices::Instance().slugPet, .withCube = false});
  }};
}

// Setting the flag makes TeacherIsDue fail from now on, until a rule places TeacherRests; together
// they give the teacher every other turn.
Content TeacherScene() {
  return Scene("quillan_oska_scene_1", {"quillan_oska_scene_1", "quillan_oska_small", "chair",
                                        "quillan_oska_blackboard", "quillan_oska_companion"}) +
         Prepare([] { ContentChoices::Instance().readyScene1 = true; });
}

Content ChallengeButton(const char* slug, float height) {
  return {[=](TargetScene& gen) { Data::AddButtonChallenge(gen, {0, height, 0}, slug); }};
}

Content Crayons(const char* colors) {
  return Prepare([=] { ContentChoices::Instance().modeCrayons = colors; });
}

// Replaces the indices held for this colour. Unlike the other preparing contents, it writes to the
// target's own scene and not to shared state.
Content Letters(LetterColor color, std::vector<int> indices) {
  return {[=](TargetScene& gen) { gen.coloredLetters[color] = indices; }};
}

Content SpokenAs(const char* word) {
  return Prepare([=] { ExperienceWishes::Instance().wordIdSpecialNameAudio = word; });
}

Content Pet(const char* pet) {
  return Prepare([=] { ContentChoices::Instance().petSelected = pet; });
}

Content CoverEdition(char edition) {
  return Prepare([=] { ContentChoices::Instance().typeCover = edition; });
}

// Sets the flag that Done reads, so a rule can test whether its content has already been shown.
Content Mark(bool BrinkoDataTrackable::OneShots::* flag) {
  return Prepare([=] { Data::Instance().oneShots.*flag = true; });
}

Content TeacherRests() {
  return Prepare([] { ContentChoices::Instance().readyScene1 = false; });
}

}  // namespace brinko::dispatch
