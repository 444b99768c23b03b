/*
 * Builds the questions that decide which content a target gets. Each function returns a Condition
 * wrapping a test, and the operators combine them into larger ones. Nothing is asked while they
 * are built: settings, modes and flags are read when `holds` is called, so a stored condition
 * follows later changes.
 */
#include "ar/dispatch/conditions.h"

#include <algorithm>

#include "ar/brinko_ar_controller.h"
#include "ar/content_choices.h"
#include "content/async_experience_loader.h"
#include "core/app_modes.h"
#include "core/country.h"
#include "core/language.h"
#include "core/setting_keys.h"
#include "platform/base/random.h"
#include "platform/storage/settings.h"
#include "shell/main_scene_link.h"

namespace brinko::dispatch {

// Both operands are copied in, and the second is not tested when the first fails.
Condition operator&&(Condition first, Condition second) {
  return {[=] { return first.holds() && second.holds(); }};
}

Condition operator||(Condition first, Condition second) {
  return {[=] { return first.holds() || second.holds(); }};
}

Condition operator!(Condition condition) {
  return {[=] { return !condition.holds(); }};
}

// Takes a plain function, so only lambdas without captures fit; tests that capture something fill
// in a Condition themselves.
Condition Is(bool (*test)()) {
  return {test};
}

Condition In(std::vector<TQMODE> books) {
  return {[=] { return std::ranges::any_of(books, BrinkoDataTrackable::IsBook); }};
}

// Only a view of the name is kept, so its text must outlive the condition.
Condition Edition(std::string_view name) {
  return {[=] { return Settings::GetString(SettingKeys::MODE_TQ_SECONDARY) == name; }};
}

Condition Done(bool OneShots::* flag) {
  return {[=] { return BrinkoDataTrackable::Instance().oneShots.*flag; }};
}

Condition WithCubes() {
  return Is(AppModes::IsNormalMode);
}

Condition WithBooks() {
  return Is(AppModes::IsTqMode);
}

Condition WithColombianBooks() {
  return Is(AppModes::IsCOTQ);
}

Condition InChile() {
  return Is(Country::FromChile);
}

Condition InEnglish() {
  return Is([] { return Language::Is(LANGUAGE::EN); });
}

Condition InPortuguese() {
  return Is([] { return Language::Is(LANGUAGE::PT); });
}

Condition Regional() {
  return Is(AppModes::IsEnabledForMirandelMode);
}

// Draws again at each test, so this and its negation in two separate rules can both hold or both
// fail.
Condition RandomHalf() {
  return Is([] { return Random::Range(0, 2) == 1; });
}

Condition ShowsNN() {
  return Is([] { return MainSceneLink::Instance().displayExpNN; });
}

// TeacherScene sets the flag that makes this false, and TeacherRests clears it again.
Condition TeacherIsDue() {
  return Regional() && Is([] { return !ContentChoices::Instance().readyScene1; });
}

Condition ModelingClay() {
  return Is(BrinkoARController::IsModelingClay);
}

Condition PlacingPet() {
  return Is([] { return ExperienceWishes::Instance().needScanPet; });
}

}  // namespace brinko::dispatch
