#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ar/brinko_data_trackable.h"
#include "ar/content_choices.h"
#include "ar/relationship.h"
#include "book_page.h"
#include "challenges/widgets/motion/movers.h"
#include "content/async_experience_loader.h"
#include "core/language.h"
#include "experiences/catalogue/guitar.h"
#include "experiences/catalogue/magic_crayons.h"
#include "experiences/catalogue/magic_hat.h"
#include "experiences/catalogue/organ.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/object_template.h"

namespace brinko {
namespace {

/// The real app on the standard cubes.
class Magic : public BookPage {
 protected:
  /// Shows the face, and puts the word on it where the face draws another of its words.
  void ShowWord(const char* face, const char* slug) {
    drive::ShowTargets(app, {face});
    app.Wait(3);
    if (Gen().wordFinish && Gen().letterScript && Gen().letterScript->wordId == slug) return;
    BrinkoDataTrackable::AddExpFromBundle(BrinkoDataTrackable::StartAfresh(*Gen().object),
                                          {.slug = slug, .addLetter = true});
    app.Until([&] { return Gen().wordFinish && Gen().letterScript->wordId == slug; }, slug, 10);
  }
};

TEST_F(Magic, TheHatThrowsOutThreeThingsATapOrAWandTouchAndLeavesItsTemplatesAsTheyAre) {
  drive::ShowTargets(app, {"cube_03_letter_m"});
  app.Until([] { return Gen().wordFinish && FindComponent<MagicHat>(); }, "the hat", 10);
  MagicHat& hat = *FindComponent<MagicHat>();
  ASSERT_EQ(hat.objects.size(), 7u);
  for (const Asset<ObjectTemplate>& thing : hat.objects)
    EXPECT_TRUE(thing);
  const Vec3 flower = hat.objects[1]->Instantiate().LocalScale();
  const auto flying = [] { return FindComponents<MagicObject>().size(); };

  app.Tap(hat.object);
  app.Step();
  EXPECT_TRUE(hat.expl->IsEmitting());
  EXPECT_TRUE(hat.sounds.at(hat.effectToPlay)->IsPlaying());
  // About one a third of a second: a second tap in between makes three due again.
  app.Wait(0.4f);
  const size_t first = flying();
  EXPECT_GE(first, 1u);
  EXPECT_LE(first, 2u);
  app.Tap(hat.object);
  app.Wait(1.1f);
  EXPECT_EQ(flying(), first + 3);
  for (const Ref<MagicObject>& thing : FindComponents<MagicObject>())
    EXPECT_EQ(thing->object->Parent(), hat.object);
  app.Wait(2.5f);
  EXPECT_EQ(flying(), 0u);
  EXPECT_EQ(hat.objects[1]->Instantiate().LocalScale(), flower);

  // The wand, dragged from where the child touches, brings its tip into the hat.
  const Ref<Wand> wand = FindComponent<Wand>();
  const Ref<WandTail> tip = FindComponent<WandTail>();
  ASSERT_TRUE(wand && tip);
  const Vec3 rest = wand->object->LocalPosition();
  const Vec2 from = drive::AppDriver::PointOn(tip->object);
  const Vec2 to = drive::AppDriver::PointOn(hat.object);
  app.DragAt(from, to, 0.6f);
  app.Step(5);
  EXPECT_NE(wand->object->LocalPosition(), rest);
  EXPECT_LE(glm::length(wand->object->LocalPosition()), wand->max_distance + 1e-3f);
  app.Wait(0.5f);
  EXPECT_GE(flying(), 1u);
}

TEST_F(Magic, TheCrayonsOfEachModeShowAndSayTheirColoursRiseAndGoBackDown) {
  ShowWord("cube_01_letter_c", "colour");
  const auto shown = [] {
    std::set<std::string> names;
    for (const Ref<MagicCrayon>& crayon : FindComponents<MagicCrayon>())
      names.insert(crayon->object->name);
    return names;
  };
  EXPECT_EQ(shown(), (std::set<std::string>{"red", "green", "yellow", "blue", "orange", "purple"}));
  struct Page {
    TQMODE book;
    const char* target;
    std::set<std::string> shown;
    const char* word = "colour";
  };
  for (const Page& page :
       {Page{TQMODE::WYJ12,
             "marker_wyj12_letter_cr",
             {"red", "green", "yellow", "blue", "orange", "purple"},
             "crayon_s"},
        Page{TQMODE::DXQ1, "marker_colors", {"red", "green", "yellow", "pink"}},
        Page{TQMODE::KVY1,
             "marker_colors_book_numbers_1",
             {"red", "green", "yellow", "blue", "purple"}},
        Page{TQMODE::YWP3, "marker_colors_book_tambolo_3_colors", {"red", "yellow", "blue"}}}) {
    SCOPED_TRACE(page.target);
    drive::ShowTargets(app, {});
    app.Wait(3);
    Show(page.book, page.target);
    EXPECT_EQ(Gen().letterScript->wordId, page.word);
    EXPECT_EQ(shown(), page.shown);
  }
  // The three crayons of the last page.
  MagicCrayon& red = *FindObject("red")->Get<MagicCrayon>();
  MagicCrayon& blue = *FindObject("blue")->Get<MagicCrayon>();
  const float rest = red.object->LocalPosition().y;
  app.Tap(red.object);
  app.Step();
  EXPECT_EQ(red.sounds.at(0)->clip->Name(), "red");
  EXPECT_TRUE(red.sounds[0]->IsPlaying());
  EXPECT_TRUE(red.explosion->IsEmitting());
  app.Wait(1);
  EXPECT_NEAR(red.object->LocalPosition().y, rest + red.maxElevation, 1e-4f);
  // Another crayon sends the first one back at once, and it comes to rest where it was.
  app.Tap(blue.object);
  app.Wait(1);
  EXPECT_FLOAT_EQ(red.object->LocalPosition().y, rest);
  EXPECT_FALSE(red.goDown);
  EXPECT_TRUE(blue.goDown);
  // A tap while it moves only says its name again.
  blue.sounds[0]->Stop();
  app.Tap(blue.object);
  app.Step();
  EXPECT_TRUE(blue.sounds[0]->IsPlaying());
  EXPECT_EQ(FindComponent<MagicCrayons>()->lastCrayonSelected, Ref<MagicCrayon>(blue));
  app.Until([&] { return !blue.goDown; }, "blue back at rest", 12);
  EXPECT_FLOAT_EQ(blue.object->LocalPosition().y, rest);
  EXPECT_TRUE(MagicCrayons::soundAux->IsPlaying());
  // It says its name in English and in Portuguese too.
  for (const auto& [language, clip] : {std::pair{LANGUAGE::EN, 0}, {LANGUAGE::PT, 3}}) {
    Language::SetInfo(language);
    app.Tap(blue.object);
    app.Step();
    ASSERT_TRUE(blue.clipsNamesColors[clip]);
    EXPECT_EQ(blue.sounds[0]->clip, blue.clipsNamesColors[clip]);
    EXPECT_NE(blue.clipsNamesColors[clip], blue.clipsNamesColors[1]);
  }
}

/// The paint that the crayons change on what the face shows: the wood of the organ's case, and the
/// first paint of the guitar's body.
Asset<Material> TintedPaint() {
  if (const Ref<Guitar> guitar = FindComponent<Guitar>())
    return guitar->object->Get<Renderer>()->GetMaterial(0);
  const Ref<Organ> organ = FindComponent<Organ>();
  if (!organ) return nullptr;
  for (const Ref<Renderer>& drawn : organ->object->GetAllInChildren<Renderer>()) {
    for (const Asset<Material>& material : drawn->GetMaterials()) {
      if (material->name == "organ_wood") return material;
    }
  }
  return nullptr;
}

TEST_F(Magic, ACrayonColoursTheOrganOrTheGuitarOfALinkedCubeOnlyWhileTheLinkLasts) {
  for (const char* face : {"cube_03_letter_o", "cube_02_letter_g"}) {
    SCOPED_TRACE(face);
    // The face of the C draws one of its words at random.
    for (int attempt = 0; attempt == 0 || (attempt < 20 && !FindComponent<MagicCrayons>());
         ++attempt) {
      drive::ShowTargets(app, {});
      app.Wait(3);
      drive::ShowTargets(app, {face, "cube_01_letter_c"});
      app.Wait(4);
    }
    app.Until([] { return CubeLinks::ExistRelationships() && TintedPaint(); }, "the link", 5);
    const Asset<Material> wood = TintedPaint();
    const Color bare = wood->color;
    const auto paint = [&] { return Vec3(wood->color.r, wood->color.g, wood->color.b); };
    const auto tap = [&](const char* name) {
      MagicCrayon& crayon = *FindObject(name)->Get<MagicCrayon>();
      app.Until([&] { return !crayon.goUp && !crayon.goDown; }, "the crayon at rest", 12);
      app.Tap(crayon.object);
      app.Step(2);
      return Vec3(crayon.color.r, crayon.color.g, crayon.color.b);
    };
    const Vec3 red = tap("red");
    EXPECT_EQ(paint(), red);
    const Vec3 blue = tap("blue");
    EXPECT_EQ(paint(), blue);
    EXPECT_EQ(wood->color.a, bare.a);
    // The other face leaves: what it shows waits a moment, but the link is gone.
    drive::ShowTargets(app, {"cube_01_letter_c"});
    app.Step(2);
    ASSERT_FALSE(CubeLinks::ExistRelationships());
    const Vec3 green = tap("green");
    EXPECT_NE(paint(), green);
    EXPECT_EQ(paint(), blue);
  }
}

}  // namespace
}  // namespace brinko
