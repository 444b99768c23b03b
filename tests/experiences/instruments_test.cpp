/*
 * Plays the trumpet, flute, gramophone, drum and piano with taps and checks the animation state
 * and the clip that follow. The tests share two helpers: one waits for an instrument to settle,
 * the other names the clip its first source is sounding. A test has to wait for rest before a tap
 * that should count, since a tap during play is expected to change nothing. Where the outcome
 * varies, results are gathered over several taps and judged at the end.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ar/brinko_data_trackable.h"
#include "book_page.h"
#include "content/sounds_handler.h"
#include "core/country.h"
#include "experiences/catalogue/drum.h"
#include "experiences/catalogue/piano.h"
#include "experiences/catalogue/played_piece.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"

namespace brinko {
namespace {

class Instruments : public BookPage {
 protected:
  // Being in the idle state is not enough: the animator must also have finished blending, or the
  // next tap could land while the instrument still moves.
  void UntilAtRest(WordBehaviour& instrument, const std::string& idle) {
    app.Until(
        [&] { return instrument.anim->IsInState(idle) && !instrument.anim->IsInTransition(); },
        idle, 12);
  }
  // An empty string stands for silence, whether the source is stopped or has no clip, so callers
  // can compare names without testing for null.
  static std::string Playing(const WordBehaviour& instrument) {
    const Ref<AudioSource>& source = instrument.sounds.at(0);
    return source->IsPlaying() && source->clip ? source->clip->Name() : "";
  }
};

TEST_F(Instruments, APieceTappedAtRestPlaysThroughUntappableAndItsEndStartsTheLastAnimation) {
  struct Row {
    const char* target;
    const char* word;
    const char* clip;
    int count;
  };
  for (const Row& row : {Row{"marker_wyj12_letter_tr", "trumpet", "trumpet_sound_", 6},
                         Row{"marker_wyj12_letter_fl", "flute", "flute_sound_", 4},
                         Row{"marker_wyj12_letter_gr", "gramophone", "gramophone_sound_", 3}}) {
    SCOPED_TRACE(row.word);
    // Clears the previous row's marker, so that the instrument found below belongs to this row.
    drive::ShowTargets(app, {});
    app.Wait(1);
    ASSERT_TRUE(Show(TQMODE::WYJ12, row.target));
    PlayedPiece& instrument = *Gen().character->GetInChildren<PlayedPiece>();
    const std::string state = fmt::format("{}_", row.word);
    UntilAtRest(instrument, state + "idle");
    app.Tap(instrument.object);
    app.Step(3);
    ASSERT_TRUE(instrument.anim->IsInState(state + "play"));
    const std::string piece = Playing(instrument);
    ASSERT_TRUE(piece.starts_with(row.clip)) << piece;
    // What follows the prefix is the number: "flute_sound_3" leaves "3", which must lie between 1
    // and the row's count of 4.
    const int number = std::stoi(piece.substr(std::string(row.clip).size()));
    EXPECT_GE(number, 1);
    EXPECT_LE(number, row.count);
    // A tap while it plays starts nothing.
    const float length = instrument.sounds[0]->clip->Length();
    // Half the clip puts the second tap in mid-piece. The other half, with the steps around it,
    // runs just past the end, where the end state is expected.
    app.Wait(length / 2);
    app.Tap(instrument.object);
    app.Step(3);
    EXPECT_EQ(Playing(instrument), piece);
    EXPECT_TRUE(instrument.anim->IsInState(state + "play"));
    app.Wait(length / 2);
    app.Step(3);
    EXPECT_TRUE(instrument.anim->IsInState(state + "end"));
    UntilAtRest(instrument, state + "idle");
  }
}

TEST_F(Instruments, TheDrumBeatsARollOneTapInThreeAndIsOtherwiseHitOnceAtOnce) {
  ASSERT_TRUE(Show(TQMODE::WYJ12, "marker_wyj12_letter_tr"));
  BrinkoDataTrackable::AddExpFromBundle(BrinkoDataTrackable::StartAfresh(*Gen().object),
                                        {.slug = "drum", .slugEnv = "xylophone"});
  // The finished flag does not say which word is there, so the drum itself must be found too.
  app.Until([] { return Gen().wordFinish && FindComponent<Drum>(); }, "the drum", 10);
  Drum& drum = *FindComponent<Drum>();
  int rolls = 0;
  std::set<std::string> hits;
  for (int tap = 0; tap < 24; ++tap) {
    UntilAtRest(drum, "drum_idle");
    app.Tap(drum.object);
    app.Wait(0.3f);
    if (drum.anim->IsInState("drum_play")) {
      ++rolls;
      EXPECT_EQ(Playing(drum), "drum_play_1");
    } else {
      // A silent hit would add an empty name here and so fail the comparison of the whole set
      // below.
      hits.insert(Playing(drum));
    }
  }
  // At one roll in three, 24 taps give 8 on average; 3 to 15 pass, which leaves room for chance.
  EXPECT_GT(rolls, 2);
  EXPECT_LT(rolls, 16);
  EXPECT_EQ(hits, (std::set<std::string>{"drum_single_play_1", "drum_single_play_2",
                                         "drum_single_play_3"}));
}

TEST_F(Instruments, ThePianoOfTheColombianBooksPlaysItsTuneOrKeysButNeverItsTuneAsAKey) {
  Country::Set("CO");
  ASSERT_TRUE(Show(TQMODE::DXQ1, "cube_04_letter_p"));
  EXPECT_EQ(Gen().letterScript->wordId, "piano");
  Piano& piano = *Gen().character->GetInChildren<Piano>();
  const std::string tune = piano.soundsHandler->GetSound(0)->Name();
  EXPECT_EQ(tune, "piano_playing");
  std::set<std::string> states;
  for (int tap = 0; tap < 10; ++tap) {
    UntilAtRest(piano, "piano_idle");
    app.Tap(piano.object);
    app.Wait(0.3f);
    const std::string state = piano.anim->CurrentState().FullName();
    states.insert(state);
    const std::string sounding = Playing(piano);
    if (state.ends_with("piano_sound")) {
      EXPECT_EQ(sounding, tune);
    } else {
      EXPECT_FALSE(sounding.empty()) << state;
      EXPECT_NE(sounding, tune) << state;
    }
    // A tap while it plays changes nothing.
    app.Tap(piano.object);
    // The state was read 0.3 after the first tap, so this compares the same move before and after
    // the second tap.
    app.Step(3);
    EXPECT_EQ(piano.anim->CurrentState().FullName(), state);
  }
  EXPECT_EQ(states.size(), 4u);
}

}  // namespace
}  // namespace brinko
