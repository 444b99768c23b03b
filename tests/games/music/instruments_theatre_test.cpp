#include "games/music/theatre/instruments_theatre.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

#include "challenges/framework/challenge_controller.h"
#include "core/texts.h"
#include "games/music/stage/music_player.h"
#include "games/music/theatre/simple_button.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/time.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::theatre {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;

TEST(InstrumentsTheatre, EachFamilyHasItsCardAndAtLeastTwoInstruments) {
  const std::vector<MusicalInstrument> instruments = Instruments();
  ASSERT_EQ(instruments.size(), 13u);
  std::map<MusicalInstrumentType, std::set<std::string_view>> cards;
  for (const MusicalInstrument& instrument : instruments)
    cards[instrument.instrumentType].insert(instrument.acchievementId);
  for (const auto& [type, ids] : cards) {
    EXPECT_EQ(ids.size(), 1u);
    EXPECT_GE(MusicalInstrument::GetAllByType(instruments, type).size(), 2u);
  }
  EXPECT_EQ(cards.size(), 4u);
  EXPECT_EQ(
      MusicalInstrument::GetAllByType(instruments, MusicalInstrumentType::KEYS).front().nameId,
      "xylophone");
  EXPECT_TRUE(MusicalInstrument::GetAllByType({}, MusicalInstrumentType::WIND).empty());
}

TEST(InstrumentsTheatre, TwoButtonsPitAnInstrumentAgainstItsOwnFamilyAndFourAgainstAny) {
  const std::vector<MusicalInstrument> instruments = Instruments();
  for (int draw = 0; draw < 20; ++draw) {
    for (const MusicalInstrument& asked : instruments) {
      for (int difficult = 0; difficult <= 5; ++difficult) {
        const std::vector<MusicalInstrument> slots = SlotsFor(instruments, asked, difficult);
        std::set<std::string> names;
        for (const MusicalInstrument& slot : slots) {
          names.insert(slot.nameId);
          if (difficult <= 2) EXPECT_EQ(slot.instrumentType, asked.instrumentType);
        }
        EXPECT_EQ(names.size(), difficult <= 2 ? 2u : 4u);
        EXPECT_EQ(names.count(asked.nameId), 1u);
        EXPECT_EQ(ButtonsAt(difficult).size(), names.size());
      }
    }
  }
}

// The pan flute is the word "panflute" and the fiddle shows and says the violin's name.
TEST(InstrumentsTheatre, EveryInstrumentIsNamedByItsWordInEachLanguage) {
  EXPECT_EQ(WordOf("pan_flute"), "panflute");
  EXPECT_EQ(WordOf("acoustic_guitar"), "guitar");
  for (const std::string language : {"ES", "EN", "PT"}) {
    const drive::AppDriver driver({.language = language});
    for (const MusicalInstrument& instrument : Instruments()) {
      EXPECT_TRUE(Texts::Find(TextTable::NamesCharacters, WordOf(instrument.nameId)))
          << instrument.nameId << " in " << language;
    }
    EXPECT_EQ(Texts::GetTextNameCharacter("fiddle"), Texts::GetTextNameCharacter("violin"));
  }
}

// A wrong name counts against the instrument asked, on its family's card.
TEST(InstrumentsTheatre, AWrongNameCountsAgainstTheInstrumentAsked) {
  drive::AppDriver driver;
  drive::Play play(driver, "MUS_VIS_Musical_Instruments_1", true);
  const std::vector<LoggedAnswer> answers = drive::AnswerOnce(play);
  const MusicalInstrument& asked = play.Find<Challenge_MUS_VIS_Musical_Instruments_1>().Current();
  EXPECT_THAT(answers,
              ElementsAre(LoggedAnswer{std::string(asked.acchievementId), asked.nameId, 2, 1}));
}

}  // namespace
}  // namespace brinko::theatre

namespace brinko::theatre {
namespace {

// Ten right answers end the game, each on another instrument, the first three of three families
// on two buttons and the rest on four.
TEST(InstrumentsTheatre, TenInstrumentsAreAskedTheFirstThreeOfThreeFamilies) {
  drive::AppDriver driver;
  drive::Play play(driver, "MUS_VIS_Musical_Instruments_1", false);
  drive::EnterActivity(driver, play.slug);
  const auto& game = play.Find<Challenge_MUS_VIS_Musical_Instruments_1>();
  const drive::Move& move = drive::Player::For(play.slug);
  ASSERT_FALSE(ChallengeController::Instance().finishChallenge);
  std::vector<std::string> asked;
  std::vector<MusicalInstrumentType> families;
  std::vector<size_t> buttons;
  const ChallengeController& controller = ChallengeController::Instance();
  driver.Until(
      [&] {
        if (game.IsAsking() && (asked.empty() || asked.back() != game.Current().nameId)) {
          asked.push_back(game.Current().nameId);
          families.push_back(game.Current().instrumentType);
          buttons.push_back(game.inGameButtons->size());
        }
        move(play);
        return controller.finishChallenge;
      },
      "the end of the game", 900);
  ASSERT_EQ(asked.size(), 10u);
  EXPECT_EQ(std::set(asked.begin(), asked.end()).size(), 10u);
  EXPECT_EQ(std::set(families.begin(), families.begin() + 3).size(), 3u);
  EXPECT_EQ(std::vector(buttons.begin(), buttons.begin() + 3), std::vector<size_t>(3, 2));
  EXPECT_EQ(std::vector(buttons.begin() + 3, buttons.end()), std::vector<size_t>(7, 4));
}

}  // namespace
}  // namespace brinko::theatre

namespace brinko::theatre {
namespace {

TEST(InstrumentsTheatre, OnlyTheGuitarsAndTheDrumHangOnAStrapAndOnlyTheDrumHasSticks) {
  for (const MusicalInstrument& instrument : Instruments()) {
    const std::string_view id = instrument.nameId;
    const HeldWith with = HoldersOf(id);
    EXPECT_EQ(with.strap, id == "electric_guitar" || id == "acoustic_guitar" || id == "drum") << id;
    EXPECT_EQ(with.sticks, id == "drum") << id;
  }
}

// Each instrument has a place of its own: the winds at the mouth above the others the companion
// holds, and every held one before its body.
TEST(InstrumentsTheatre, EachInstrumentIsHeldInAPlaceOfItsOwn) {
  std::set<std::tuple<float, float, float>> places;
  for (const MusicalInstrument& instrument : Instruments()) {
    const HeldPlace* held = HeldPlaceOf(instrument.nameId);
    ASSERT_NE(held, nullptr) << instrument.nameId;
    EXPECT_GT(held->size, 0.4f) << instrument.nameId;
    if (instrument.specialAnimation) continue;
    EXPECT_GT(held->place.z, 0.2f) << instrument.nameId;
    places.emplace(held->place.x, held->place.y, held->turn.z);
    if (instrument.instrumentType == MusicalInstrumentType::WIND)
      EXPECT_GT(held->place.y, HeldPlaceOf("drum")->place.y) << instrument.nameId;
  }
  EXPECT_EQ(places.size(), 7u) << "only the two guitars are held alike";
  EXPECT_EQ(HeldPlaceOf("kazoo"), nullptr);
}

// A child who skips a long piece early still hears its first ten seconds: the piece goes on to
// ten seconds of music, fades, and only then does the companion give thanks.
TEST(InstrumentsTheatre, ASkipBeforeTenSecondsLetsThePiecePlayOnToTenSeconds) {
  drive::AppDriver driver;
  drive::Play play(driver, "MUS_VIS_Musical_Instruments_1", false);
  drive::EnterActivity(driver, play.slug);
  const auto& game = play.Find<Challenge_MUS_VIS_Musical_Instruments_1>();
  const drive::Move& move = drive::Player::For(play.slug);
  const AudioSource& music = *game.musicPlayer->audioSource;
  // The player taps the skip button as soon as it shows, three seconds into a long piece.
  std::optional<float> skippedAt;
  float playedWhenSkipped = 0;
  driver.Until(
      [&] {
        const bool offered = game.IsPerforming() && game.buttonNextVisible;
        move(play);
        if (offered && !game.buttonNextVisible && game.IsPerforming()) {
          skippedAt = Time::Now();
          playedWhenSkipped = music.Position();
        }
        return skippedAt.has_value();
      },
      "a long piece skipped", 600);
  ASSERT_LT(playedWhenSkipped, Challenge_MUS_VIS_Musical_Instruments_1::MIN_PLAYBACK_TIME);
  float lastHeard = playedWhenSkipped;
  driver.Until(
      [&] {
        if (music.IsPlaying()) lastHeard = music.Position();
        return !game.IsPerforming();
      },
      "the end of the piece", 30);
  const float toTen =
      Challenge_MUS_VIS_Musical_Instruments_1::MIN_PLAYBACK_TIME - playedWhenSkipped;
  EXPECT_NEAR(Time::Now() - *skippedAt, toTen, 0.1f);
  EXPECT_GE(lastHeard, Challenge_MUS_VIS_Musical_Instruments_1::MIN_PLAYBACK_TIME - 0.1f);
}

// Over a whole game: the companion holds what its instrument needs while it plays, and nothing
// of the instrument before, and the seated audience claps or cheers after every piece.
TEST(InstrumentsTheatre, TheAudienceReactsToEveryPieceAndTheCompanionHoldsItsInstrument) {
  drive::AppDriver driver;
  drive::Play play(driver, "MUS_VIS_Musical_Instruments_1", false);
  drive::EnterActivity(driver, play.slug);
  const auto& game = play.Find<Challenge_MUS_VIS_Musical_Instruments_1>();
  const drive::Move& move = drive::Player::For(play.slug);
  const ChallengeController& controller = ChallengeController::Instance();
  driver.Until([&] { return game.IsAsking(); }, "the first question");
  ASSERT_EQ(game.audience.size(), 9u);
  const auto reacting = [&] {
    return std::ranges::count_if(game.audience, [](const Ref<Object>& figure) {
      const StateInfo state = figure->GetInChildren<Animator>()->CurrentState();
      return state.IsName("audience_clap") || state.IsName("audience_cheer");
    });
  };
  EXPECT_EQ(reacting(), 0);
  std::string shown;
  int shows = 0;
  int strapped = 0;
  bool allReacted = false;
  driver.Until(
      [&] {
        if (game.IsPerforming() && !game.Current().specialAnimation &&
            shown != game.Current().nameId) {
          shown = game.Current().nameId;
          const HeldWith with = HoldersOf(shown);
          const Ref<Object> body = game.companion->FindDeep("Companion_Body");
          EXPECT_EQ(static_cast<bool>(body->FindDeep("beltSuit")), with.strap) << shown;
          EXPECT_EQ(
              static_cast<bool>(game.companion->FindDeep("hand_left")->FindDeep("drum_stick_1")),
              with.sticks)
              << shown;
          EXPECT_EQ(
              static_cast<bool>(game.companion->FindDeep("hand_right")->FindDeep("drum_stick_2")),
              with.sticks)
              << shown;
          strapped += with.strap ? 1 : 0;
        }
        if (reacting() == static_cast<long>(game.audience.size()) && !allReacted) {
          allReacted = true;
          ++shows;
        }
        if (game.IsAsking()) allReacted = false;
        move(play);
        return controller.finishChallenge;
      },
      "the end of the game", 900);
  EXPECT_EQ(shows, 10);
  EXPECT_GT(strapped, 0);
  EXPECT_LT(reacting(), static_cast<long>(game.audience.size()));
}

/// The theatre opened from the main scene, with its player at hand.
class InstrumentsTheatreOpen : public testing::Test {
 protected:
  InstrumentsTheatreOpen() { drive::EnterActivity(driver, play.slug); }
  const Challenge_MUS_VIS_Musical_Instruments_1& Game() {
    return play.Find<Challenge_MUS_VIS_Musical_Instruments_1>();
  }

  drive::AppDriver driver;
  drive::Play play{driver, "MUS_VIS_Musical_Instruments_1", false};
};

// The fiddle rests under the companion's chin with its neck out to the side, clear of the face, and
// the keyboards that stand on the platform show the audience their keys.
TEST_F(InstrumentsTheatreOpen, TheFiddleKeepsOutOfTheFaceAndAKeyboardFacesTheAudience) {
  const auto& game = Game();
  const drive::Move& move = drive::Player::For(play.slug);
  std::map<std::string, float> deepest;
  std::map<std::string, float> facing;
  std::map<std::string, float> across;
  const auto WidthOf = [](Object& object) {
    std::optional<Bounds> whole;
    for (const Ref<MeshRenderer>& renderer : object.GetAllInChildren<MeshRenderer>()) {
      if (!renderer->mesh) continue;
      const Bounds bounds = renderer->WorldBounds();
      if (whole) {
        whole->Include(bounds);
      } else {
        whole = bounds;
      }
    }
    return whole ? whole->Size().x : 0.0f;
  };
  driver.Until(
      [&] {
        if (game.IsPerforming() && game.performer) {
          const std::string& shown = game.Current().nameId;
          Object& performer = *game.performer;
          if (game.Current().specialAnimation) {
            const Object& model = performer.Child(0);
            const Vec3 audience = Camera::Main()->object->Position() - model.Position();
            facing.emplace(shown,
                           glm::dot(model.Forward(), Normalized(Vec3(audience.x, 0, audience.z))));
          } else if (!deepest.contains(shown)) {
            Object& skull = *game.companion->FindDeep("skull");
            const Mat4 toSkull = glm::inverse(skull.WorldMatrix());
            float depth = 2;
            for (const Ref<MeshRenderer>& renderer : performer.GetAllInChildren<MeshRenderer>()) {
              if (!renderer->mesh) continue;
              const Mat4 into = toSkull * renderer->object->WorldMatrix();
              for (const Vec3& vertex : renderer->mesh->Data().vertices) {
                const Vec3 at = Vec3(into * Vec4(vertex, 1)) / Vec3(0.6f, 0.5f, 0.5f);
                depth = std::min(depth, glm::length(at));
              }
            }
            deepest.emplace(shown, depth);
            across.emplace(shown, WidthOf(performer) / WidthOf(skull));
          }
        }
        move(play);
        return ChallengeController::Instance().finishChallenge;
      },
      "the end of the game", 900);
  // The head is an egg 1.2 across and 1 high and deep: 1 is its skin, where a chin rests.
  ASSERT_TRUE(deepest.contains("fiddle"));
  EXPECT_GT(deepest["fiddle"], 1);
  // The tambourine raised beside the head, clear of it, reads as large as the fiddle and the drum.
  ASSERT_TRUE(deepest.contains("tambourine"));
  EXPECT_GT(deepest["tambourine"], 1);
  EXPECT_GT(across["tambourine"], 0.3f);
  int keyboards = 0;
  for (const char* keyboard : {"piano", "organ"}) {
    if (!facing.contains(keyboard)) continue;
    ++keyboards;
    EXPECT_GT(facing[keyboard], 0.9f) << keyboard;
  }
  EXPECT_GT(keyboards, 0);
}

// A child who cannot read hears every name offered, each as its button shows, before the names
// can be touched.
TEST_F(InstrumentsTheatreOpen, EachNameIsSaidAsItsButtonShows) {
  const auto& game = Game();
  std::set<std::string> said;
  driver.Until(
      [&] {
        if (game.inGameButtons) {
          for (const Ref<SimpleButton>& button : *game.inGameButtons) {
            if (button->audioSource->IsPlaying()) said.insert(button->object->name);
          }
        }
        return game.IsAsking();
      },
      "the names to touch");
  std::set<std::string> offered;
  for (const Ref<SimpleButton>& button : *game.inGameButtons)
    offered.insert(button->object->name);
  EXPECT_EQ(said, offered);
}

}  // namespace
}  // namespace brinko::theatre
