/*
 * Dresses a model by switching the head and body nodes of named costume sets on and off. A change
 * of costume hides every set in the table, shows the base look if the costume is worn over it, and
 * then shows the costume itself. Hiding the sets also marks the companion as dressed, after which
 * `Start` leaves it alone.
 */
#include "challenges/framework/companion/companion_accesories_switcher.h"

#include <algorithm>

namespace brinko {
namespace {

struct Costume {
  std::string_view set;
  /// Whether it is worn over the base look.
  bool withNormal = false;
};

/// The first twelve are in the order of `CompanionType`.
constexpr Costume kCostumes[] = {
    {"Normal", true},
    {"Naturalistic", true},
    {"Linguistic", true},
    {"Kinesthetic", true},
    {"Musical"},
    {"Visual"},
    {"Logical", true},
    {"Oldman"},
    {"Beach", true},
    {"Sleepy"},
    {"Skate"},
    {"Girl", true},
    {"Guaso"},
    {"Gardener"},
    {"Sister"},
    {"Dad"},
    {"Mom"},
};

}  // namespace

void CompanionAccesoriesSwitcher::Start() {
  if (dressed || companionInitialType == CompanionType::None) return;
  if (passFirst) {
    HideAllElements();
  } else {
    // The enum value is the index into the table, so both must keep the same order: `Beach` is 8
    // and finds the ninth row, "Beach".
    SetCompanionType(kCostumes[static_cast<int>(companionInitialType)].set);
  }
}

void CompanionAccesoriesSwitcher::SetCompanionType(std::string_view type) {
  if (type == "Interpersonal") type = "Oldman";
  const Costume* costume = std::ranges::find(kCostumes, type, &Costume::set);
  // An unknown name falls back to the first row, which therefore has to stay the base look.
  if (costume == std::end(kCostumes)) costume = kCostumes;
  SetNormal(costume->withNormal);
  Show(costume->set, true);
}

void CompanionAccesoriesSwitcher::SetNormal(bool shown) {
  HideAllElements();
  Show("Normal", shown);
}

void CompanionAccesoriesSwitcher::HideAllElements() {
  dressed = true;
  for (const Costume& costume : kCostumes) {
    Show(costume.set, false);
  }
}

void CompanionAccesoriesSwitcher::Show(std::string_view set, bool shown) {
  for (const char* part : {"_head", "_body"}) {
    // A model that lacks a node of the set is simply left without that part.
    if (const Ref<Object> node = object->FindDeep(std::string(set) + part)) node->SetActive(shown);
  }
}

}  // namespace brinko
