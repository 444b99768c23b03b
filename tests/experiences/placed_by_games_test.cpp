#include <gtest/gtest.h>

#include <set>

#include "book_page.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "tools/drive/play/roads.h"

namespace brinko {
namespace {

using PlacedByGames = BookPage;

// The modelling clay places the word that the child chose, the ladybug, over its product's marker:
// there, as on a cube, a touch on the screen makes it jump or open its wings, with its sound.
TEST_F(PlacedByGames, TheLadybugOfTheModellingClayAnswersATap) {
  drive::EnterActivity(app, "KIN_VIS_Modeling_Clay_1");
  app.Wait(0.5f);
  app.Tap("Template_1");
  app.Wait(1.5f);
  app.Tap("ButtonAR");
  app.Wait(1);
  drive::ShowTargets(app, {"marker_morvi_mkor1"});
  Ref<WordBehaviour> ladybug;
  app.Until(
      [&] {
        const Ref<Object> figure = FindObject("ladybug(Clone)");
        return figure && (ladybug = figure->GetInChildren<WordBehaviour>());
      },
      "the ladybug", 10);

  std::set<std::string> moves;
  std::set<std::string> heard;
  for (int tap = 0; tap < 12 && moves.size() < 2; ++tap) {
    app.Until(
        [&] {
          return !ladybug->anim->IsInTransition() && !ladybug->anim->IsInState("ladybug_jump") &&
                 !ladybug->anim->IsInState("ladybug_open");
        },
        "rest", 8);
    app.Tap(*ladybug->object);
    // Its move and its sound, as they come in the next moments.
    for (int moment = 0; moment < 10; ++moment) {
      app.Wait(0.05f);
      for (const char* move : {"ladybug_jump", "ladybug_open"}) {
        if (ladybug->anim->IsInState(move)) moves.insert(move);
      }
      for (const Ref<AudioSource>& sound : ladybug->sounds) {
        if (sound && sound->IsPlaying() && sound->clip && !sound->loop)
          heard.insert(sound->clip->Name());
      }
    }
  }
  EXPECT_EQ(moves, (std::set<std::string>{"ladybug_jump", "ladybug_open"}));
  EXPECT_EQ(heard, (std::set<std::string>{"ladybug_jump", "ladybug_open"}));
  drive::ShowTargets(app, {});
}

}  // namespace
}  // namespace brinko
