/*
 * Builds two covers, each a group with the companion, a second figure and, when a model is given,
 * a copy of it. Each GetCharacter stores the companion in cic, which the delayed call of Start
 * then reads. For Cover_WYJ the book number and the edition letter of ContentChoices choose the
 * scenery's child, the character and the places.
 */
#include "covers/family/cover_wyj.h"

#include "ar/content_choices.h"
#include "content/need.h"
#include "covers/family/cover_scene.h"
#include "hubs/companions/book_character_hub.h"
#include "hubs/companions/companion_in_cube.h"
#include "hubs/pets/pet_realistic.h"
#include "platform/base/random.h"

namespace brinko {

using namespace cover_scene;
using Mode = Companion_In_Cube::Cover;

namespace {

constexpr Vec3 kCompanionAt{-0.223f, -0.975f, -0.24f};
constexpr Vec3 kFriendAt{0.247f, -0.975f, -0.108f};
constexpr Vec3 kFriendTurn{0, 191, 0};

// Book 11 draws the child at random whatever the edition; for the others 'V' gives 1, 'H' gives 2
// and any other letter, such as 'C', gives 0.
int SceneryChild(int book) {
  if (book == 11) return Random::Range(0, 2);
  switch (ContentChoices::Instance().typeCover) {
    case 'V':
      return 1;
    case 'H':
      return 2;
    default:
      return 0;
  }
}

// The static typeCover11 counts only when the book is neither 12 nor 20, and a value other than 2
// or 3 falls back to Dobo.
std::string_view CharacterOf(int book) {
  if (book == 12) return "tq_wyj12_lirra";
  if (book == 20) return "tq_wyj20_grum";
  switch (Cover_WYJ::typeCover11) {
    case 2:
      return "tq_wyj12_lirra";
    case 3:
      return "tq_wyj20_grum";
    default:
      return "tq_wyj11_dobo";
  }
}

}  // namespace

void CompanionCover::Start() {
  After(2, [this] {
    if (cic) cic->TouchPlayCover();
  });
}

Ref<Object> Cover_MDUP1::GetCharacter(const Asset<ObjectTemplate>& model) {
  Object& group = Group();
  // The companion finds the cover's phrases by the copy's own name.
  if (model) Phrases(model->Instantiate(group), "MDUP1", 3);
  Companion_In_Cube& companion = Companion(group, "Companion", 0.25f, kCompanionAt, Mode::Mdup1);
  cic = companion;
  const Ref<Object> dog = FromBank(*this, "/Realistic/dog_dalmatian", Need::Optional);
  if (!dog) return group;
  // The same numbers as kFriendAt and kFriendTurn, written out: changing those constants does not
  // move the dog.
  Put(*dog, group, {0.8f, {0.247f, -0.975f, -0.108f}, {0, 191, 0}});
  if (const Ref<PetRealistic> pet = dog->GetInChildren<PetRealistic>()) {
    pet->Animate_Random();
    pet->PlayVoiceRandomTime(1);
  }
  return group;
}

Ref<Object> Cover_WYJ::GetCharacter(const Asset<ObjectTemplate>& model) {
  Object& group = Group();
  const char edition = ContentChoices::Instance().typeCover;
  Ref<Object> scenery;
  if (model) {
    scenery = model->Instantiate(group);
    scenery->SetLocalScale(0.3f);
    scenery->SetLocalPosition(book == 11 ? Vec3(0, -0.6f, 0) : Vec3(0, -1, 0.3f));
    scenery->SetLocalEuler({0, 180, 0});
    const int shown = SceneryChild(book);
    // Only switches the chosen child on; its siblings keep the state the template gave them. An
    // index past the last child shows nothing more.
    if (shown < scenery->ChildCount()) scenery->Child(shown).SetActive(true);
    Phrases(*scenery, fmt::format("WYJ{}", book), 3);
  }
  Companion_In_Cube& companion = Companion(group, "Companion", 0.25f, kCompanionAt, Mode::Wyj);
  cic = companion;
  const Ref<BookCharacterHub> friendHub =
      BookCompanion(*this, CharacterOf(book), group, 0.26f, kFriendAt, kFriendTurn);

  // Pairs of book and edition not listed below, book 11 among them, keep the places given above.
  Object& standing = *companion.object;
  if (book == 12 && edition == 'C') {
    standing.SetLocalPosition({-0.28f, -0.97f, -0.33f});
    if (friendHub) friendHub->object->SetLocalPosition({0.24f, -0.97f, -0.33f});
  } else if (book == 12 && edition == 'H') {
    standing.SetLocalPosition({-0.37f, -0.83f, -0.09f});
  } else if (book == 12 && edition == 'V') {
    standing.SetLocalPosition({-0.22f, -0.97f, 0.09f});
  } else if (book == 20 && edition == 'C') {
    standing.SetLocalPosition({-0.26f, -0.75f, -0.24f});
    if (scenery) scenery->SetLocalPosition({0, -1, 0.16f});
  }
  return group;
}

}  // namespace brinko
