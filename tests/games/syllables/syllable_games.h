#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "challenges/framework/challenge_controller.h"
#include "challenges/kit/answer_cards.h"
#include "challenges/kit/syllables/syllable_bucket.h"
#include "challenges/kit/turn_game.h"
#include "challenges/widgets/answers/challenge_card.h"
#include "challenges/widgets/feedback/ui_particle_system_fx.h"
#include "platform/scene/screen.h"
#include "theme/view_3d.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko {

/// Lets the player play the open activity to its end, and calls `check` on each turn as it is
/// asked, before the player answers it.
inline void OnEachTurn(drive::Play& play, const kit::TurnGame& game,
                       const std::function<void()>& check) {
  for (;;) {
    drive::PlayUntil(
        play, [&] { return game.IsAsking() || ChallengeController::Instance().finishChallenge; },
        "a turn");
    if (ChallengeController::Instance().finishChallenge) return;
    check();
    drive::PlayUntil(play, [&] { return !game.IsAsking(); }, "the answer");
  }
}

/// Whether the burst's stars are flying.
inline bool IsBursting(const UIParticleSystemFX& burst) {
  for (int i = 0; i < burst.object->ChildCount(); ++i) {
    if (burst.object->Child(i).IsActiveSelf()) return true;
  }
  return false;
}

/// What the tests of the syllable games share: one app, and the activity that a test plays.
class SyllableGames : public testing::Test {
 protected:
  /// Opens the activity, and answers wrongly and then rightly.
  template <class Game>
  const Game& AnswerOnce(std::string slug) {
    answers = drive::AnswerOnce(play.emplace(driver, std::move(slug), true));
    return play->Find<Game>();
  }

  /// For each activity and its card: a wrong answer and then a right one, both under the word
  /// asked, as its id reads without a country's ending, on that card.
  template <class Game>
  void ExpectAWrongAndARightAnswerOnEachCard(
      std::initializer_list<std::pair<const char*, const char*>> cards) {
    for (const auto& [slug, card] : cards) {
      const Game& game = AnswerOnce<Game>(slug);
      EXPECT_THAT(answers, testing::ElementsAre(
                               drive::LoggedAnswer{card, game.CurrentWord().idNormalized, 2, 1}))
          << slug;
      drive::ReturnToMain(driver);
    }
  }

  void UntilNextTurn(const kit::TurnGame& game) {
    driver.Until([&] { return game.IsAsking(); }, "the next turn");
  }

  static Ref<ChallengeCard> OpenCard(bool right) {
    for (const Ref<ChallengeCard>& card : FindComponent<kit::AnswerCards>()->Cards()) {
      if (card->correct == right && !card->IsDone()) return card;
    }
    return {};
  }

  drive::AppDriver driver;
  std::optional<drive::Play> play;
  std::vector<drive::LoggedAnswer> answers;
};

/// What a word's 3D view shows stands clear above the word, as tiles or written: its lowest mesh
/// is drawn over the top of what shows the word.
inline void ExpectThePictureAboveTheWord(theme::View3D& view, Object& word,
                                         const std::string& where) {
  const std::optional<Rect> shown = drive::SeenRect(word);
  ASSERT_TRUE(shown) << where << ": the word is shown";
  const std::vector<Rect> meshes = drive::MeshBoxes(view.Stage());
  ASSERT_FALSE(meshes.empty()) << where << ": the picture is shown";
  float lowest = meshes.front().min.y;
  for (const Rect& mesh : meshes)
    lowest = std::min(lowest, mesh.min.y);
  EXPECT_GT(lowest, shown->Max().y) << where << ": the picture stands on the word";
}

/// Three buckets fill the phone's width, each of them whole on the screen.
inline void ExpectBucketsFillThePhone(const std::vector<Ref<Object>>& buckets) {
  ASSERT_EQ(buckets.size(), 3u);
  for (const Ref<Object>& bucket : buckets) {
    const std::optional<Rect> rect = drive::SeenRect(*bucket);
    ASSERT_TRUE(rect);
    const float units = rect->size.x * kPhoneScreen.units / kPhoneScreen.pixels.x;
    EXPECT_GE(units, 56) << "a bucket of " << bucket->Get<SyllableBucket>()->value;
    EXPECT_GE(rect->min.x, 0);
    EXPECT_LE(rect->Max().x, kPhoneScreen.pixels.x);
  }
}

}  // namespace brinko
