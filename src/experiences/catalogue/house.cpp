/*
 * Puts life into a house model: it adds the behaviour and two companions, paints the walls, and
 * fits a row's greeting to the language. AddHome builds both companions through AddCompanion,
 * scaled to the house, before it moves the girl under the doorway.
 */
#include "experiences/catalogue/house.h"

#include "core/language.h"
#include "experiences/catalogue/word_row.h"
#include "hubs/companions/companion_in_cube.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace brinko {
namespace {

/// The state whose entry says the girl's hello.
constexpr char kCompanionOut[] = "home_companion_out";

Companion_In_Cube& AddCompanion(Object& house, const char* name, const char* type,
                                const Stance& stance, float size) {
  Companion_In_Cube& companion = Companion_In_Cube::Create(type, house);
  companion.object->name = name;
  companion.showTransformation = false;
  // Stances are written for a house of size 1.3. At 0.7 the share is about 0.54, so a scale of
  // 0.23 becomes 0.124 and an x of -0.395 becomes -0.213.
  const float share = size / 1.3f;
  companion.object->SetLocalScale(stance.scale * share);
  companion.object->SetLocalPosition(stance.position * share);
  companion.object->SetLocalEuler(stance.rotation);
  return companion;
}

}  // namespace

void Home::SetColor(Color color) {
  const Ref<Object> body = object->FindDeep("Body_2");
  const Ref<Object> walls = body ? body->Find("walls") : nullptr;
  if (!walls) return;
  if (const Ref<Renderer> drawn = walls->GetInChildren<Renderer>())
    drawn->GetMaterial()->color = color;
}

Object& AddHome(Object& character, const BehaviourRules& rules, float size) {
  character.Add<Home>(rules);
  AddCompanion(character, "Companion Old", "Oldman", {0.23f, {-0.395f, 0.03f, 0.85f}, Vec3(0)},
               size);
  // She waits behind the door, and the door's clip carries her out and back.
  Companion_In_Cube& girl =
      AddCompanion(character, "Companion Girl", "Girl", {0.23f, Vec3(0), Vec3(0)}, size);
  // Keep::World holds her where she was placed while her parent changes. Without a doorway she
  // stays a child of the house.
  if (const Ref<Object> doorway = character.FindDeep("doorway"))
    girl.object->SetParent(doorway, Keep::World);
  // Its sight words are not shown in English.
  if (Language::Is(LANGUAGE::EN)) {
    for (Object* part : character.Subtree(Search::All)) {
      if (part->name.starts_with("SightWord ")) part->SetActive(false);
    }
  }
  return character;
}

// Replaces the whole cue list of the matching state and leaves the others alone. With a code of
// "es" the clip is "home_companion_out_es".
void SayHelloInTheAppLanguage(WordRow& row) {
  for (StateRule& state : row.behaviour.states) {
    if (state.name == kCompanionOut)
      state.cues = {{.clip = std::string(kCompanionOut) + "_" + Language::LowerCode()}};
  }
}

}  // namespace brinko
