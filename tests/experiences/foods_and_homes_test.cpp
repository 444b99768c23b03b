/*
 * Shows word models through the tracker, on book pages, on cubes and inside the modelling clay
 * activity, and checks how they answer taps. A typical test shows a target, waits for the animator
 * to rest, taps, and then reads the animator's state and the clip that plays. The mode, the
 * language and the chosen clay model live in shared singletons that have to be set before the
 * target is shown. Tests that show several things in turn take the target away and wait before the
 * next, so that the old model is gone. Which move a tap brings can vary, so some checks repeat
 * taps and collect what came.
 */
#include <gtest/gtest.h>

#include <set>

#include "ar/ar_view.h"
#include "ar/brinko_ar_controller.h"
#include "ar/content_choices.h"
#include "book_page.h"
#include "core/language.h"
#include "experiences/catalogue/fruit_bowl.h"
#include "experiences/catalogue/house.h"
#include "experiences/catalogue/nail_clavo.h"
#include "experiences/catalogue/submarine.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/tracking/image_target.h"
#include "shell/scene_flow.h"
#include "tools/drive/play/roads.h"

namespace brinko {
namespace {

class FoodsAndHomes : public BookPage {
 protected:
  /// The modelling clay's camera over its product, which shows the model of that slug.
  void ShowInTheClay(const char* slug) {
    // The modes, the challenge and the slug are all in place before the signal goes out, and the
    // three seconds give the app time to act on it before the marker is shown.
    AppModes::Instance().appType = APPTYPE::MORVI;
    AppModes::Instance().morviMode = MORVIMODE::MKOR3;
    AppModes::Instance().ARDisplay = ARDISPLAY::MORVI;
    SceneFlow::Instance().challengePlayed = "KIN_VIS_Modeling_Clay_1";
    // Stays set after this helper returns. A test that goes on outside the activity has to clear
    // it, as the cupcake test does.
    BrinkoARController::Shared().arInChallenge = true;
    ContentChoices::Instance().clayObjectSelected = slug;
    MainSceneLink::Instance().trackablesNeeded.Emit();
    app.Wait(3);
    drive::ShowTargets(app, {"marker_morvi_mkor3"});
    // The wait is for the WordBehaviour and not just for the character, since callers take it from
    // the character's children without a further check.
    app.Until([] { return Gen().character && Gen().character->GetInChildren<WordBehaviour>(); },
              slug, 10);
  }
  /// Taps it at rest until each of its moves has come, and gives the clips heard.
  std::set<std::string> TapEachMove(WordBehaviour& thing, const std::string& idle,
                                    const std::set<std::string>& moves, int source = 0) {
    std::set<std::string> seen;
    std::set<std::string> heard;
    // Stops as soon as every move has been seen. Sixteen taps is the limit, after which the
    // comparison at the end fails and shows which moves did not come.
    for (int tap = 0; tap < 16 && seen != moves; ++tap) {
      // In a transition the animator may still be blending out of the last move, so being in the
      // idle state is not enough.
      app.Until([&] { return thing.anim->IsInState(idle) && !thing.anim->IsInTransition(); },
                "rest", 8);
      app.Tap(thing.object);
      app.Wait(0.3f);
      for (const std::string& move : moves) {
        if (thing.anim->IsInState(move)) seen.insert(move);
      }
      const AudioSource& sound = *thing.sounds.at(source);
      // A clip counts only if it still plays 0.3 seconds after the tap, so the result may lack
      // some and callers should treat it as a subset.
      if (sound.IsPlaying() && sound.clip) heard.insert(sound.clip->Name());
    }
    EXPECT_EQ(seen, moves);
    return heard;
  }
};

TEST_F(FoodsAndHomes, EachNailSinksAtFourBlowsAndThenStaysWhileTheLyingOneNeverMoves) {
  Show(TQMODE::WYJ12, "marker_wyj12_letter_cl");
  const Ref<Object> container = FindObject("Container");
  ASSERT_TRUE(container);
  ASSERT_EQ(container->ChildCount(), 6);
  std::vector<Ref<Nail_Clavo_Move>> nails;
  for (Object* nail : container->Children()) {
    // Only the nails that can be driven in have this component. Four of the container's six
    // children do, and the lying nail is not among them.
    if (const Ref<Nail_Clavo_Move> mover = nail->GetInChildren<Nail_Clavo_Move>())
      nails.push_back(mover);
  }
  ASSERT_EQ(nails.size(), 4u);
  for (const Ref<Nail_Clavo_Move>& nail : nails) {
    const float top = nail->object->LocalPosition().y;
    for (int blow = 1; blow <= 6; ++blow) {
      app.Tap(nail->object);
      app.Step();
      // The depth is measured from the first height, so an error in one blow would carry on to the
      // next checks. After three blows the nail is 3 * kBlow down, and past kBlows the minimum
      // holds it where it is.
      EXPECT_NEAR(nail->object->LocalPosition().y,
                  top - Nail_Clavo_Move::kBlow * std::min(blow, Nail_Clavo_Move::kBlows), 1e-4f)
          << blow;
      if (blow == 1) EXPECT_TRUE(nail->nailMain->sounds.at(0)->IsPlaying());
    }
  }
  const Ref<Object> lying = container->Child(4).FindDeep("nail");
  ASSERT_TRUE(lying);
  // It is at rest because it has nothing to move it, not because its blows are used up.
  EXPECT_FALSE(lying->Get<Nail_Clavo_Move>());
}

TEST_F(FoodsAndHomes, TheHouseOpensItsDoorAndTheGirlSaysHelloInTheAppLanguage) {
  for (const LANGUAGE language : {LANGUAGE::ES, LANGUAGE::EN, LANGUAGE::PT}) {
    // Set before the page is shown, so the house is built with this language from the start.
    Language::SetInfo(language);
    SCOPED_TRACE(Language::Code());
    WordBehaviour& house = *Show(TQMODE::DXQ3S, "cube_01_letter_c");
    // The word's id stays the same in all three languages; just the greeting and the part of the
    // roof checked below differ.
    EXPECT_EQ(Gen().letterScript->wordId, "house");
    ASSERT_TRUE(Gen().letterScript->aEnv && Gen().letterScript->aEnv->IsPlaying());
    EXPECT_EQ(Gen().letterScript->aEnv->clip->Name(), "home_environment");
    ASSERT_TRUE(house.object->Find("Companion Old"));
    EXPECT_EQ(house.object->FindDeep("SightWord roof left")->IsActiveSelf(),
              language != LANGUAGE::EN);
    const Ref<Object> girl = house.object->FindDeep("Companion Girl");
    ASSERT_TRUE(girl);
    // Taken before the tap, while she is still in the house, to measure that she really comes out.
    const Vec3 inside = girl->Position();

    app.Until([&] { return house.anim->IsInState("home_idle"); }, "the house at rest", 4);
    app.Tap(house.object);
    app.Wait(1.5f);
    EXPECT_TRUE(house.anim->IsInState("home_companion_out"));
    EXPECT_GT(glm::distance(girl->Position(), inside), 0.01f);
    AudioSource& hello = *house.sounds.at(0);
    ASSERT_TRUE(hello.IsPlaying() && hello.clip);
    EXPECT_EQ(hello.clip->Name(), "home_companion_out_" + Language::LowerCode());
    // Out of its rest, a tap neither starts it over nor says it again.
    const float heard = hello.Position();
    app.Tap(house.object);
    app.Step();
    EXPECT_GE(hello.Position(), heard);
    app.Until([&] { return house.anim->IsInState("home_idle"); }, "the house at rest", 6);

    house.SetColor(Color::Hex(0x3E8EF0));
    const Ref<Renderer> walls = house.object->FindDeep("walls")->GetInChildren<Renderer>();
    EXPECT_EQ(walls->GetMaterial()->color, Color::Hex(0x3E8EF0));
    // Removes the house before the loop shows it again, so that the next language does not meet
    // the old one.
    drive::ShowTargets(app, {});
    app.Wait(2.5f);
  }
}

TEST_F(FoodsAndHomes, EachFruitOfTheBowlSoundsItsOwnClipAndHops) {
  Show(TQMODE::WYJ12, "marker_wyj12_letter_fr");
  std::set<std::string> heard;
  for (const char* name :
       {"fruit_apple", "fruit_grapes", "fruit_banana", "fruit_orange", "fruit_pear"}) {
    const Ref<FruitsTouch> fruit = Gen().character->FindDeep(name)->Get<FruitsTouch>();
    ASSERT_TRUE(fruit) << name;
    // The hop starts from here, is above it after 0.1 seconds, and has to end exactly on it, or
    // repeated taps would make the fruit drift.
    const float rest = fruit->object->LocalPosition().y;
    app.Tap(fruit->object);
    app.Wait(0.1f);
    ASSERT_TRUE(fruit->audioSource->IsPlaying()) << name;
    heard.insert(fruit->audioSource->clip->Name());
    EXPECT_GT(fruit->object->LocalPosition().y, rest);
    app.Wait(0.5f);
    EXPECT_FLOAT_EQ(fruit->object->LocalPosition().y, rest);
  }
  // Being a set, it would come out short if two fruits shared a clip.
  EXPECT_EQ(heard, (std::set<std::string>{"fruit_s_apple", "fruit_s_grapes", "fruit_s_banana",
                                          "fruit_s_orange", "fruit_s_pear"}));
}

/// Pages whose word, tapped at rest, plays one of its moves with a clip of its own.
struct PageThing {
  TQMODE book;
  const char* target;
  const char* idle;
  std::set<std::string> moves;
  // May hold more names than there are moves: the racquet has two moves and five clips.
  std::set<std::string> clips;
};

TEST_F(FoodsAndHomes, TappedAtRestEachPlaysEveryMoveOfItsOwnWithItsClip) {
  for (const PageThing& thing :
       {PageThing{TQMODE::WYJ20,
                  "marker_wyj20_letter_que",
                  "racquet_idle",
                  {"racquet_move_1", "racquet_move_2"},
                  {"racquet_effect_1", "racquet_effect_2", "racquet_effect_3", "racquet_effect_4",
                   "racquet_effect_5"}},
        // Even the same move twice running sounds again.
        PageThing{TQMODE::WYJ20,
                  "marker_wyj20_letter_gi",
                  "flower_idle",
                  {"flower_sneeze", "flower_grow_up_decrease"},
                  {"sunflower_sneeze", "sunflower_growp_up_decrease"}},
        PageThing{TQMODE::DXQ3S,
                  "cube_03_letter_n",
                  "spaceship_idle",
                  {"spaceship_fly_1", "spaceship_down", "spaceship_abduction"},
                  {"spaceship_fly_1", "spaceship_down", "spaceship_ufo_1"}}}) {
    SCOPED_TRACE(thing.target);
    WordBehaviour& word = *Show(thing.book, thing.target);
    const std::set<std::string> heard = TapEachMove(word, thing.idle, thing.moves);
    // Asks only that nothing foreign was heard, because a few taps need not bring out all five of
    // the racquet's clips.
    EXPECT_TRUE(std::ranges::includes(thing.clips, heard));
    // With two moves a repeat within twelve taps is very likely. The spaceship has three and skips
    // this part.
    if (thing.moves.size() == 2) {
      // Twelve taps draw the same move twice running and still sound each time.
      int sounded = 0;
      for (int tap = 0; tap < 12; ++tap) {
        app.Until([&] { return word.anim->IsInState(thing.idle) && !word.anim->IsInTransition(); },
                  "rest", 8);
        // Not in the very frame that it comes to rest, which re-arms its moves.
        app.Step(2);
        app.Tap(word.object);
        bool sounds = false;
        // The sound may take some frames to start, so up to thirty are allowed, and the first one
        // that sounds ends the search.
        for (int frame = 0; frame < 30 && !sounds; ++frame) {
          app.Step();
          sounds = word.sounds.at(0)->IsPlaying();
        }
        sounded += sounds ? 1 : 0;
      }
      EXPECT_EQ(sounded, 12);
    }
    drive::ShowTargets(app, {});
    app.Wait(2.5f);
  }
}

TEST_F(FoodsAndHomes, TheSpaceshipHoversInSpaceOverItsFaceAndIsLargerInsideAnActivity) {
  WordBehaviour& page = *Show(TQMODE::DXQ3S, "cube_03_letter_n");
  EXPECT_TRUE(BackdropShown());
  // On its cube the ship has scale 0.6, and in the activity below 0.9, which is half as large
  // again.
  EXPECT_FLOAT_EQ(page.object->LocalScale().x, 0.6f);
  EXPECT_TRUE(page.sounds.at(1)->IsPlaying() && page.sounds.at(1)->loop);
  drive::ShowTargets(app, {});
  app.Wait(2.5f);
  // Confirmed gone before the clay is shown, so the backdrop seen next must come from the ship in
  // the activity.
  EXPECT_FALSE(BackdropShown());
  ShowInTheClay("spaceship");
  EXPECT_FLOAT_EQ(Gen().character->GetInChildren<WordBehaviour>()->object->LocalScale().x, 0.9f);
  EXPECT_TRUE(BackdropShown());
}

/// Words that come only inside an activity, on the cube that the child holds.
struct ClayThing {
  const char* slug;
  const char* idle;
  std::set<std::string> moves;
  /// The loop of its second source, if any.
  const char* loop;
};

TEST_F(FoodsAndHomes, TheSweetsAndTheSubmarineComeInsideTheActivityAndAnswerTaps) {
  for (const ClayThing& thing :
       {ClayThing{"cupcake", "cupcake_idle", {"cupcake_push", "cupcake_turn"}, nullptr},
        ClayThing{"donut",
                  "donut_idle",
                  {"donut_popup", "donut_rotate_vertical", "donut_rotate_vertical_2"},
                  nullptr},
        ClayThing{"ice_cream",
                  "ice_cream_idle",
                  {"ice_cream_touch_1", "ice_cream_touch_2", "ice_cream_show", "ice_cream_rotate"},
                  "ice_cream_environment"},
        ClayThing{"submarine",
                  "submarine_idle",
                  {"submarine_periscope", "submarine_move_1", "submarine_move_2"},
                  "submarine_background"}}) {
    SCOPED_TRACE(thing.slug);
    ShowInTheClay(thing.slug);
    WordBehaviour& word = *Gen().character->GetInChildren<WordBehaviour>();
    // No word is finished inside the activity, so this flag cannot serve as the sign that the
    // model has come.
    EXPECT_FALSE(Gen().wordFinish);
    if (thing.loop) {
      AudioSource& loop = *word.sounds.at(1);
      ASSERT_TRUE(loop.clip);
      EXPECT_EQ(loop.clip->Name(), thing.loop);
      EXPECT_TRUE(loop.IsPlaying() && loop.loop);
    }
    TapEachMove(word, thing.idle, thing.moves);
    // Of these four only the submarine brings a backdrop, and the others must not keep one from an
    // earlier model.
    EXPECT_EQ(BackdropShown(), std::string(thing.slug) == "submarine");
    drive::ShowTargets(app, {});
    app.Wait(2.5f);
  }
}

TEST_F(FoodsAndHomes, OnceTheSubmarineGlidesAwayInSilenceItsMovesAreQuietAndEachTapPings) {
  ShowInTheClay("submarine");
  Submarine& submarine = *Gen().character->GetInChildren<Submarine>();
  const auto atRest = [&] {
    return submarine.anim->IsInState("submarine_idle") && !submarine.anim->IsInTransition();
  };
  app.Until(atRest, "rest", 8);
  // Called directly, so the silent glide is certain to come and need not be waited for through
  // repeated taps.
  submarine.SetMove1();
  app.Wait(0.5f);
  ASSERT_TRUE(submarine.anim->IsInState("submarine_silent_move"));
  EXPECT_FALSE(submarine.sounds.at(0)->IsPlaying());
  // The background hums on.
  EXPECT_TRUE(submarine.sounds.at(1)->IsPlaying());
  // A move's own ping would be the sonar, and the periscope's its slide: each tap now plays either.
  int unlikeItsMove = 0;
  for (int tap = 0; tap < 12; ++tap) {
    app.Until(atRest, "rest", 8);
    app.Tap(submarine.object);
    app.Wait(0.3f);
    const AudioSource& ping = *submarine.sounds.at(0);
    ASSERT_TRUE(ping.IsPlaying() && ping.clip);
    const std::string heard = ping.clip->Name();
    EXPECT_TRUE(heard == "submarine_sonar_1" || heard == "submarine_periscope") << heard;
    const bool periscope = submarine.anim->IsInState("submarine_periscope");
    // Counts a mismatch in either direction: the periscope's state with the sonar's clip, or
    // another move with the periscope's clip. One in twelve is enough to show that the clip no
    // longer follows the move.
    if (periscope != (heard == "submarine_periscope")) ++unlikeItsMove;
  }
  EXPECT_GT(unlikeItsMove, 0);
  EXPECT_TRUE(submarine.sm);
}

/// How far the character stands above the printed target, in widths of the target.
float HeightOverThePaper(const Object& target, const Object& character) {
  // Only the part of the offset along the target's own up direction counts, so neither a tilted
  // target nor a shift sideways on the paper changes the result. A limit of 0.05 then means a
  // twentieth of the target's width.
  const Vec3 up = target.Up();
  return glm::dot(character.Position() - target.Position(), up) / kTargetWorldWidth;
}

TEST_F(FoodsAndHomes, TheCupcakeStandsOnTheMarkerWhereverTheModellingClayShowsIt) {
  // Over the product's own display.
  ShowInTheClay("cupcake");
  const Ref<ImageTarget> product = Tracker::Instance().FindTarget("marker_morvi_mkor3");
  EXPECT_NEAR(HeightOverThePaper(*product->object, *FindObject("cupcake(Clone)")), 0, 0.05f);
  drive::ShowTargets(app, {});
  app.Wait(2.5f);
  // Undoes what ShowInTheClay had set, once its marker is gone, so that the activity is entered
  // from the ordinary cube mode.
  BrinkoARController::Shared().arInChallenge = false;
  AppModes::Instance().appType = APPTYPE::BRINKO;
  AppModes::Instance().ARDisplay = ARDISPLAY::CUBES;

  // Chosen in the activity's own window, over a cube's display.
  drive::EnterActivity(app, "KIN_VIS_Modeling_Clay_1");
  app.Wait(0.5f);
  app.Tap("Template_1");
  app.Wait(1.5f);
  app.Tap("ButtonAR");
  app.Wait(1);
  // Sets the model directly once the activity's camera is open, and before the marker appears,
  // since the marker brings whichever model is selected.
  ContentChoices::Instance().clayObjectSelected = "cupcake";
  drive::ShowTargets(app, {"marker_morvi_mkor1"});
  app.Until([] { return bool(FindObject("cupcake(Clone)")); }, "the cupcake", 10);
  const Ref<ImageTarget> marker = Tracker::Instance().FindTarget("marker_morvi_mkor1");
  EXPECT_NEAR(HeightOverThePaper(*marker->object, *FindObject("cupcake(Clone)")), 0, 0.05f);
}

}  // namespace
}  // namespace brinko
