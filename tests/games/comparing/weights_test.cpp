#include <gmock/gmock.h>

#include <set>

#include "challenges/framework/challenge_controller.h"
#include "challenges/framework/ui_companion_message.h"
#include "challenges/kit/phrases.h"
#include "challenges/widgets/feedback/ui_particle_system_fx.h"
#include "content/vfs.h"
#include "content/word_objects.h"
#include "core/country.h"
#include "core/texts.h"
#include "games/comparing/classify_weight/classify_weight.h"
#include "games/comparing/comparing_weights/comparing_weights.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/random.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/ui/selectable.h"
#include "theme/theme.h"
#include "theme/view_3d.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/recorded.h"
#include "tools/drive/play/roads.h"

namespace brinko::scale {
namespace {

using classify_weight::Challenge_MAT_VIS_Classify_By_Attributes_Weight;
using comparing_weights::Challenge_MAT_VIS_Comparing_Weights_1;
using drive::LoggedAnswer;
using testing::ElementsAre;

/// The pairs that a game builds, over a few draws.
template <class Game>
std::vector<std::vector<ScaleObjectPair>> DrawnPairs(const char* slug) {
  std::vector<std::vector<ScaleObjectPair>> draws;
  for (int seed = 1; seed <= 8; ++seed) {
    drive::AppDriver driver{{.driver = {.seed = static_cast<uint64_t>(seed)}}};
    drive::EnterActivity(driver, slug);
    draws.push_back(drive::Play(driver, slug, false).Find<Game>().pairs);
  }
  return draws;
}

TEST(Weights, EveryPairWeighsAHeavierThingAgainstALighterOneAndALevelNeverRepeatsOne) {
  for (const auto& pairs :
       DrawnPairs<Challenge_MAT_VIS_Comparing_Weights_1>("MAT_VIS_Comparing_Weights_1")) {
    ASSERT_EQ(pairs.size(), 7u);
    std::map<int, std::set<std::string>> shown;
    for (const ScaleObjectPair& pair : pairs) {
      ASSERT_GE(pair.objectA, 0);
      ASSERT_GE(pair.objectB, 0);
      EXPECT_EQ(pair.GetHeavier(), &pair.A()) << pair.A().i18 << " " << pair.B().i18;
      EXPECT_EQ(pair.GetLightest(), &pair.B());
      EXPECT_TRUE(shown[pair.level].insert(pair.A().i18).second);
      EXPECT_TRUE(shown[pair.level].insert(pair.B().i18).second);
    }
  }
  for (const auto& pairs : DrawnPairs<Challenge_MAT_VIS_Classify_By_Attributes_Weight>(
           "MAT_VIS_Classify_By_Attributes_Weight")) {
    ASSERT_EQ(pairs.size(), 3u);
    for (const ScaleObjectPair& pair : pairs) {
      EXPECT_GT(pair.A().value, pair.B().value) << pair.A().i18 << " " << pair.B().i18;
    }
    // The last pair takes fruits that neither earlier one took.
    for (const int earlier : {0, 1}) {
      for (const int side : {pairs[earlier].objectA, pairs[earlier].objectB}) {
        EXPECT_NE(pairs[2].objectA, side);
        EXPECT_NE(pairs[2].objectB, side);
      }
    }
  }
}

TEST(Weights, TheRobotSinksAndItsDialTurnsAsFarAsTheWeightSays) {
  WeightRobot robot;
  float last = robot.TubeHeightFor(0);
  EXPECT_EQ(last, robot.positionMin);
  for (int weight = 1; weight <= 12; ++weight) {
    EXPECT_LT(robot.TubeHeightFor(weight), last) << weight;
    last = robot.TubeHeightFor(weight);
  }
  EXPECT_EQ(robot.TubeHeightFor(12), robot.positionMax);
  EXPECT_EQ(robot.TubeHeightFor(15), robot.positionMax);
}

TEST(Weights, EachThingDraggedOntoTheRobotIsWeighedThereAndOnItsCard) {
  drive::AppDriver driver;
  drive::Play play(driver, "MAT_VIS_Comparing_Weights_1", false);
  drive::EnterActivity(driver, "MAT_VIS_Comparing_Weights_1");
  const auto& game = play.Find<Challenge_MAT_VIS_Comparing_Weights_1>();
  std::vector<int> weights;
  for (const Ref<WeightBubble>& bubble : {game.bubbleLeft, game.bubbleRight}) {
    ASSERT_TRUE(driver.WaitFor([&] { return game.enableInteraction && !game.scaling; }, 30));
    const ScaleObject thing = bubble->scaleObject;
    weights.push_back(thing.value);
    // The thing's own model floats in its bubble, at its place and sizes.
    const Ref<Object> holder = bubble->transformParent;
    const Ref<Object> model = holder->Find(thing.i18);
    ASSERT_TRUE(model) << thing.i18;
    EXPECT_FALSE(model->GetAllInChildren<MeshRenderer>().empty()) << thing.i18;
    EXPECT_EQ(model->LocalPosition(), thing.pos);
    EXPECT_FLOAT_EQ(model->LocalScale().x, thing.value / 10.0f);
    EXPECT_FLOAT_EQ(holder->LocalScale().x, thing.value / 12.0f * thing.scaleThreshold);
    driver.Drag(bubble->object, game.robot->object);
    // Then it stands on the plate, at its place there.
    EXPECT_EQ(holder->Parent().Get(), game.robot->plate.Get());
    EXPECT_EQ(model->LocalPosition(), thing.posOnScale);
    ASSERT_TRUE(driver.WaitFor([&] { return game.robot->t >= 1 && !game.scaling; }, 10));
    EXPECT_FLOAT_EQ(game.robot->tube->LocalPosition().y / theme::Units(1),
                    game.robot->TubeHeightFor(thing.value));
    // Turned clockwise by its share of a whole turn; angles read back from 0 to 360.
    EXPECT_NEAR(game.robot->dial->LocalEuler().z, 360 - 360.0f * thing.value / 12, 0.01f);
    driver.Wait(3.5f);
    const Ref<WeightCard> card = game.cardA->obj.i18 == thing.i18 ? game.cardA : game.cardB;
    EXPECT_EQ(card->value, thing.value);
  }
  EXPECT_NE(weights[0], weights[1]);
  EXPECT_GT(game.cardA->value, game.cardB->value);
  // The result picture shows the heavier thing's model first, each at its place in the bubble.
  ASSERT_TRUE(
      driver.WaitFor([&] { return game.cardA->object->Get<Selectable>()->interactable; }, 20));
  driver.Tap(game.cardA->object);
  ASSERT_TRUE(driver.WaitFor([&] { return game.greaterThanImage->IsActive(); }, 5));
  for (const auto& [view, thing] : {std::pair{game.resultLeft, game.cardA->obj},
                                    std::pair{game.resultRight, game.cardB->obj}}) {
    const Ref<Object> model = view->Stage().Find(thing.i18);
    ASSERT_TRUE(model) << thing.i18;
    EXPECT_EQ(model->LocalPosition(), thing.pos);
  }
}

/// How a thing's model shows in the view that films it, its shadow on the ground left out: the
/// share of the view that it takes up, across or up, whichever is larger, and where its middle and
/// its foot lie, as shares of the view from its bottom left corner. It must not be cut by the
/// view's sides or top, nor by its foot where it does not stand on it.
struct InView {
  float size = 0;
  Vec2 middle{0};
  float foot = 0;
  /// The side of the square of the view's pixels that it paints over what lies behind it, as a
  /// share of the view's side: how large it looks, whatever its shape.
  float looks = 0;
};

InView Measure(Object& model, bool standsOnTheFoot) {
  std::vector<Ref<Renderer>> shadows;
  for (const Ref<Renderer>& renderer : model.GetAllInChildren<Renderer>()) {
    const Vec3 size = renderer->WorldBounds().Size();
    if (renderer->IsEnabled() && size.y < 0.01f * std::max(size.x, size.z)) {
      renderer->SetEnabled(false);
      shadows.push_back(renderer);
    }
  }
  const std::optional<drive::Projected> seen = drive::ProjectedRect(model);
  const size_t painted = seen ? drive::PaintedIn(model, seen->picture) : 0;
  for (const Ref<Renderer>& shadow : shadows)
    shadow->SetEnabled(true);
  if (!seen) {
    ADD_FAILURE() << model.name << " is not seen";
    return {};
  }
  const Rect& view = seen->picture;
  const Rect& whole = seen->whole;
  const drive::EdgePixels cut = drive::PaintedAtTheEdges(model, view);
  EXPECT_EQ(cut.left + cut.right + cut.top, 0u) << model.name;
  if (!standsOnTheFoot) EXPECT_EQ(cut.bottom, 0u) << model.name;
  return {.size = std::max(whole.size.x / view.size.x, whole.size.y / view.size.y),
          .middle = (whole.Center() - view.min) / view.size,
          .foot = (whole.min.y - view.min.y) / view.size.y,
          .looks = std::sqrt(painted / (view.size.x * view.size.y))};
}

TEST(Weights, OnThePlateAThingLooksLargerThanEveryLighterOneOfItsTable) {
  const struct {
    const char* slug;
    const Pool& pool;
  } kGames[] = {
      {"MAT_VIS_Comparing_Weights_1", comparing_weights::Things()},
      {"MAT_VIS_Classify_By_Attributes_Weight", classify_weight::Fruits()},
  };
  drive::AppDriver driver;
  for (const auto& [slug, pool] : kGames) {
    SCOPED_TRACE(slug);
    drive::Play play(driver, slug, false);
    drive::EnterActivity(driver, slug);
    const auto& game = play.Find<WeightGame>();
    ASSERT_TRUE(driver.WaitFor([&] { return game.enableInteraction; }, 30));
    const VFS vfs = kit::PictureLookup();
    // Each thing alone on the empty plate, as the game stands it there, and measured as a child
    // sees it: the pixels that it paints, its shadow left out.
    std::map<std::string, float> looks;
    std::set<std::string> fillsTheView;
    for (const ScaleObject& thing : pool) {
      Object& plate = game.plateView->Stage();
      Object& model = WordObjects::CreateExperience(thing.i18, {.vfs = &vfs, .container = plate});
      model.SetLocalScale(Vec3(ModelScale(thing)));
      model.SetLocalPosition(thing.posOnScale);
      FrameAtItsSize(*game.plateView, plate, SizeShare(thing), true);
      driver.Step();
      SCOPED_TRACE(thing.i18);
      const InView seen = Measure(model, true);
      looks[thing.i18] = seen.looks;
      if (seen.size > 0.9f) fillsTheView.insert(thing.i18);
      model.Destroy();
      driver.Step();
    }
    // An aeroplane, which its wings hold to the view's width, may look no larger than lighter
    // things: it is as large as the view lets it be.
    EXPECT_LE(fillsTheView.size(), 1u);
    for (const ScaleObject& heavier : pool) {
      for (const ScaleObject& lighter : pool) {
        if (heavier.value > lighter.value && !fillsTheView.contains(heavier.i18))
          EXPECT_GT(looks[heavier.i18], looks[lighter.i18]) << heavier.i18 << " " << lighter.i18;
      }
    }
    drive::ReturnToMain(driver);
  }
}

/// The comparison that the game's question asks for.
std::string Asked(const Challenge_MAT_VIS_Comparing_Weights_1&) {
  return "heavier_than";
}
std::string Asked(const Challenge_MAT_VIS_Classify_By_Attributes_Weight& game) {
  return game.wTarget + "_than";
}

/// Whether the stars of a bubble's burst still fly from the plate.
bool Bursting(const WeightRobot& robot) {
  const std::vector<Object*> stars = robot.bubbleExplosion->object->Children();
  return std::ranges::any_of(stars, [](const Object* star) { return star->IsActiveSelf(); });
}

/// Plays a weight game to its end, looking at each thing as it stands on the plate and at each
/// result picture: a child compares by sight the two things that the scale weighs.
template <class Game>
void LookAtEveryWeighing(const char* slug, int seed, int questions) {
  SCOPED_TRACE(testing::Message() << slug << " seed " << seed);
  drive::AppDriver driver({.driver = {.seed = static_cast<uint64_t>(seed)}});
  drive::Play play(driver, slug, false);
  drive::EnterActivity(driver, slug);
  const Game& game = play.Find<Game>();
  const drive::Move& move = drive::Player::For(slug);
  std::map<int, float> onPlate;
  std::map<std::string, float> plateLooks;
  std::string weighed;
  std::string compared;
  int results = 0;
  // Where the tube stands with nothing on the plate, before the first weighing.
  const float rest = game.robot->tube->LocalPosition().y;
  int idle = 0;
  const auto look = [&] {
    // Each question starts with the plate back where it stood.
    if (game.IsAsking() && game.enableInteraction && game.placedObjects == 0 && !game.scaling) {
      ++idle;
      EXPECT_NEAR(game.robot->tube->LocalPosition().y, rest, 0.01f * std::abs(rest) + 0.001f);
    }
    const ScaleObject& thing = game.currentObjectInScale;
    const Ref<Object> standing =
        thing.i18.empty() ? nullptr : game.robot->plate->FindDeep(thing.i18);
    // Measured as the scale weighs it, once the stars of its bubble's burst have flown off it: over
    // it they would count the pixels of their soft edges that take a shade of it.
    if (standing && game.scaling && !Bursting(*game.robot) && weighed != thing.i18) {
      weighed = thing.i18;
      SCOPED_TRACE(thing.i18);
      const InView seen = Measure(*standing, true);
      // It stands on the plate, at the foot of the view.
      EXPECT_NEAR(seen.foot, 0, 0.06f);
      EXPECT_NEAR(seen.middle.x, 0.5f, 0.06f);
      onPlate[thing.value] = seen.looks;
      plateLooks[thing.i18] = seen.looks;
    }
    const std::string pair = game.cardA->obj.i18 + " " + game.cardB->obj.i18;
    if (!game.greaterThanImage->IsActive() || compared == pair) return;
    compared = pair;
    ++results;
    SCOPED_TRACE(pair);
    // The panel is smaller than the robot behind it, which must not peek out round it.
    EXPECT_FALSE(drive::SeenRect(*game.robot->object));
    // What the banner shows is the sentence that compares the two, the one asked for first.
    const bool lighterFirst = Asked(game) == "lightest_than";
    const ComparisonSentence sentence =
        CompareThings(lighterFirst ? game.cardB->obj : game.cardA->obj, Asked(game),
                      lighterFirst ? game.cardA->obj : game.cardB->obj);
    EXPECT_EQ(UICompanionMessage::Instance().textMessage->PlainText().Replace("\n", " ").Utf8(),
              sentence.shown.Utf8());
    std::vector<float> sizes;
    for (const auto& [view, thing] : {std::pair{game.resultLeft, game.cardA->obj},
                                      std::pair{game.resultRight, game.cardB->obj}}) {
      const Ref<Object> model = view->Stage().Find(thing.i18);
      ASSERT_TRUE(model) << thing.i18 << " is not in the result";
      const InView seen = Measure(*model, false);
      // In the middle of its half.
      EXPECT_NEAR(seen.middle.x, 0.5f, 0.06f) << thing.i18;
      EXPECT_NEAR(seen.middle.y, 0.5f, 0.06f) << thing.i18;
      sizes.push_back(seen.looks);
    }
    // The heavier thing shows the larger, where they differ enough for a child to see it.
    if (game.cardA->obj.value - game.cardB->obj.value >= 3) EXPECT_GT(sizes[0], sizes[1] * 1.1f);
    // On the plate, where the child weighs them one after the other, the heavier looks the larger
    // however little they differ: bananas against an orange.
    EXPECT_GT(plateLooks.at(game.cardA->obj.i18), plateLooks.at(game.cardB->obj.i18));
  };
  driver.Until(
      [&] {
        if (ChallengeController::Instance().finishChallenge) return true;
        look();
        move(play);
        return false;
      },
      "the end of the game", 900);
  EXPECT_EQ(results, questions);
  EXPECT_GE(idle, questions);
  // A heavier thing stands larger on the plate than a lighter one, and the heaviest several times
  // as large as the lightest.
  ASSERT_GE(onPlate.size(), 3u);
  for (const auto& [lighter, lighterSize] : onPlate) {
    for (const auto& [heavier, heavierSize] : onPlate) {
      if (heavier - lighter >= 2)
        EXPECT_GT(heavierSize, lighterSize) << heavier << " against " << lighter;
    }
  }
  EXPECT_GT(onPlate.rbegin()->second, onPlate.begin()->second * 2.5f);
}

TEST(Weights, OnThePlateAndInTheResultThingsShowTheirSizesAndStandWithinTheirViews) {
  for (int seed = 1; seed <= 3; ++seed) {
    LookAtEveryWeighing<Challenge_MAT_VIS_Comparing_Weights_1>("MAT_VIS_Comparing_Weights_1", seed,
                                                               6);
    LookAtEveryWeighing<Challenge_MAT_VIS_Classify_By_Attributes_Weight>(
        "MAT_VIS_Classify_By_Attributes_Weight", seed, 3);
  }
}

/// How a native speaker names each thing in a sentence, in Spanish and in Portuguese: 'm' or 'f',
/// and whether its word names several things.
struct Grammar {
  char es;
  char pt;
  bool several = false;
};
const std::map<std::string, Grammar, std::less<>> kGrammar{
    {"airplane", {'m', 'm'}},   {"ant", {'f', 'f'}},       {"apple", {'f', 'f'}},
    {"bear", {'m', 'm'}},       {"bee", {'f', 'f'}},       {"bull", {'m', 'm'}},
    {"cow", {'f', 'f'}},        {"dinosaur", {'m', 'm'}},  {"dog", {'m', 'm'}},
    {"dove", {'f', 'f'}},       {"elephant", {'m', 'm'}},  {"house", {'f', 'f'}},
    {"leaf", {'f', 'f'}},       {"monkey", {'m', 'm'}},    {"bananas", {'m', 'f', true}},
    {"grapefruit", {'m', 'f'}}, {"kiwi", {'m', 'm'}},      {"lemon", {'m', 'm'}},
    {"melon", {'m', 'm'}},      {"one_grape", {'f', 'f'}}, {"orange", {'f', 'f'}},
    {"pineapple", {'f', 'm'}},  {"raspberry", {'f', 'f'}}, {"watermelon", {'f', 'f'}},
};

/// The thing's name, from the word book, after the article that agrees with it.
std::string Named(std::string_view language, const ScaleObject& thing) {
  const Grammar& grammar = kGrammar.at(thing.i18);
  std::string article = "the";
  if (language == "ES") {
    article =
        grammar.es == 'm' ? (grammar.several ? "los" : "el") : (grammar.several ? "las" : "la");
  } else if (language == "PT") {
    article = grammar.pt == 'm' ? (grammar.several ? "os" : "o") : (grammar.several ? "as" : "a");
  }
  return article + " " + kit::WordText(thing.i18).Utf8();
}

/// The comparison, its verb agreeing with a subject of one thing or of several.
std::string Compared(std::string_view language, std::string_view comparison, bool several) {
  const bool heavier = comparison == "heavier_than";
  if (language == "EN")
    return fmt::format("{} {} than", several ? "are" : "is", heavier ? "heavier" : "lighter");
  const std::string_view more = heavier ? (language == "ES" ? "más" : "mais") : "menos";
  if (language == "ES") return fmt::format("{} {} que", several ? "pesan" : "pesa", more);
  return fmt::format("{} {} que", several ? "pesam" : "pesa", more);
}

TEST(Weights, TheResultSaysAndShowsEachThingWithItsArticleAndTheVerbAgreeingWithTheFirst) {
  const ScaleObject bananas = classify_weight::Fruits()[5];
  const ScaleObject orange = classify_weight::Fruits()[4];
  ASSERT_EQ(bananas.i18, "bananas");
  ASSERT_EQ(orange.i18, "orange");
  const struct {
    const char* language;
    const char* heavier;
    const char* lighter;
  } kSaid[] = {
      {"ES", "Los plátanos pesan más que la naranja.", "La naranja pesa menos que los plátanos."},
      {"EN", "The bananas are heavier than the orange.", "The orange is lighter than the bananas."},
      {"PT", "As bananas pesam mais que a laranja.", "A laranja pesa menos que as bananas."},
  };
  const struct {
    const char* slug;
    const Pool& pool;
    std::vector<std::string> comparisons;
  } kGames[] = {
      {"MAT_VIS_Comparing_Weights_1", comparing_weights::Things(), {"heavier_than"}},
      {"MAT_VIS_Classify_By_Attributes_Weight",
       classify_weight::Fruits(),
       {"heavier_than", "lightest_than"}},
  };
  for (const auto& said : kSaid) {
    SCOPED_TRACE(said.language);
    drive::AppDriver driver{{.language = said.language}};
    for (const auto& game : kGames) {
      drive::EnterActivity(driver, game.slug);
      const VFS sounds = kit::SoundLookup();
      for (const char* country : {"", "CL", "MX", "CO", "AR", "BR"}) {
        Country::Set(country);
        if (game.comparisons.size() == 2) {
          EXPECT_EQ(CompareThings(bananas, "heavier_than", orange).shown.Utf8(), said.heavier);
          EXPECT_EQ(CompareThings(orange, "lightest_than", bananas).shown.Utf8(), said.lighter);
        }
        // Every heavier thing of a game's table against every lighter one, in each question that
        // the game asks of them: the lighter one first when it asks for the lighter.
        for (const ScaleObject& heavier : game.pool) {
          for (const ScaleObject& lighter : game.pool) {
            if (heavier.value <= lighter.value) continue;
            for (const std::string& comparison : game.comparisons) {
              const bool lighterFirst = comparison == "lightest_than";
              const ScaleObject& first = lighterFirst ? lighter : heavier;
              const ScaleObject& second = lighterFirst ? heavier : lighter;
              SCOPED_TRACE(fmt::format("{} {} {} {}", country, first.i18, comparison, second.i18));
              ASSERT_TRUE(kGrammar.contains(first.i18) && kGrammar.contains(second.i18));
              const ComparisonSentence sentence = CompareThings(first, comparison, second);
              const std::string parts[] = {
                  Named(said.language, first),
                  Compared(said.language, comparison, kGrammar.at(first.i18).several),
                  Named(said.language, second)};
              EXPECT_EQ(sentence.shown.Utf8(),
                        kit::Sentence({parts[0], parts[1], parts[2]}).Utf8());
              // Each part is said by the clip of the text that shows it.
              ASSERT_EQ(sentence.clips.size(), 3u);
              for (int i = 0; i < 3; ++i) {
                const std::string& clip = sentence.clips[i];
                ASSERT_TRUE(clip.starts_with("Instructions/")) << clip;
                EXPECT_EQ(Texts::GetTextActivities(clip.substr(13)).ToLower().Utf8(), parts[i]);
                EXPECT_TRUE(sounds.Get<AudioClip>(clip)) << clip;
              }
            }
          }
        }
      }
      Country::Set("");
      drive::ReturnToMain(driver);
    }
  }
}

TEST(Weights, ATapIsRecordedOnBothCardsWithItsTrueResult) {
  drive::AppDriver driver;
  drive::Play play(driver, "MAT_VIS_Comparing_Weights_1", true);
  drive::EnterActivity(driver, "MAT_VIS_Comparing_Weights_1");
  EXPECT_THAT(drive::AnswerOnce(play), ElementsAre(LoggedAnswer{"UAC_CEPMA", "value", 2, 1},
                                                   LoggedAnswer{"UAC_CEPME", "value", 2, 1}));
}

TEST(Weights, AFruitTapIsRecordedUnderThePairOnTheCardOfWhatIsAsked) {
  drive::AppDriver driver;
  drive::EnterActivityFromPage(driver, TQMODE::KVY3, "marker_kvy3_32_blue_weight",
                               "MAT_VIS_Classify_By_Attributes_Weight");
  drive::Play play(driver, "MAT_VIS_Classify_By_Attributes_Weight", true);
  const auto& game = play.Find<Challenge_MAT_VIS_Classify_By_Attributes_Weight>();
  const std::vector<LoggedAnswer> answers = drive::AnswerOnce(play);
  EXPECT_EQ(game.wTarget, "heavier");
  EXPECT_THAT(answers, ElementsAre(LoggedAnswer{"UAC_CLLP_PES", game.QuestionId(), 2, 1}));
  EXPECT_EQ(game.QuestionId(), game.Pair().A().i18 + "_" + game.Pair().B().i18);
}

TEST(Weights, AFruitTapAskedForTheLighterIsRecordedOnTheLighterCard) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, "MAT_VIS_Classify_By_Attributes_Weight");
  drive::Play play(driver, "MAT_VIS_Classify_By_Attributes_Weight", true);
  const auto& game = play.Find<Challenge_MAT_VIS_Classify_By_Attributes_Weight>();
  drive::PlayUntil(play, [&] { return game.wTarget == "lightest"; }, "a lighter fruit to find");
  const std::string asked = game.QuestionId();
  drive::PlayUntil(
      play, [&] { return drive::RecordedWrongAndRight("UAC_CLLP_LIV", asked); },
      "a wrong and a right tap on the lighter card");
}

}  // namespace
}  // namespace brinko::scale
