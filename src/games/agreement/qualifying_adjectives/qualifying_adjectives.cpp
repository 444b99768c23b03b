/*
 * Runs a shop game in which the child picks one of two options for a product, over three levels.
 * The first and last levels show the product and offer words; the middle one describes it and
 * offers pictures, and most methods branch on that. Deal sets up the round, Ask speaks and then
 * unlocks, and a press on an option reaches OnButtonPress, which compares the option's name with
 * the right id. A right answer leads to the next round, directly on the first two levels and
 * through FinalPhase on the last.
 */
#include "games/agreement/qualifying_adjectives/qualifying_adjectives.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/praise.h"
#include "core/texts.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/model/model.h"
#include "platform/scene/easing.h"
#include "platform/scene/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/linear_layout.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/surfaces.h"
#include "theme/view_3d.h"

namespace brinko::qualifying_adjectives {
namespace {

using Game = Challenge_LIN_VIS_Use_Qualifying_Adjectives_Correctly;

constexpr std::string_view kGreeting = "uqac_know_adjectives";
// One for each level, indexed by currentLevel, which counts from 0, or by a word's level less one.
constexpr std::string_view kInstructions[] = {"uqac_see_store_product", "uqac_listen_adjectives",
                                              "uqac_select_attractive_feature"};
constexpr std::string_view kPromote = "uqac_promote_store_products";
constexpr std::string_view kCongrats = "uqac_congrats_context";
constexpr std::string_view kCharacter = "tq_wyj30_quelu";

// Each row needs exactly one correct option, as RightOption relies on it. In level 2 the right
// option is the product itself, so its id must equal the row's id. "bread" and "ice_cream" stand
// in two levels with different options.
const QAdjWord kWords[] = {
    {1, "water", {{{"thick", false}, {"clear", true}}}},
    {1, "bananas", {{{"yellow_s", true}, {"salty", false}}}},
    {1, "caramel_cookie", {{{"sweet", true}, {"acid", false}}}},
    {1, "popcorn", {{{"crusty", true}, {"filled", false}}}},
    {1, "peanut_candied", {{{"candied", true}, {"tender", false}}}},
    {1, "peach", {{{"ripe", true}, {"acid", false}}}},
    {2, "apple", {{{"apple", true}, {"lettuce", false}}}},
    {2, "bread", {{{"peanut", false}, {"bread", true}}}},
    {2, "lemon", {{{"lemon", true}, {"bananas", false}}}},
    {2, "ice_cream", {{{"ice_cream", true}, {"caramel", false}}}},
    {2, "chili", {{{"chili", true}, {"tomato", false}}}},
    {2, "juice", {{{"juice", true}, {"coffee", false}}}},
    {3, "milk_box", {{{"nutritious", true}, {"liquid", false}}}},
    {3, "yogurt", {{{"creamy", true}, {"sweet", false}}}},
    {3, "ice_cream", {{{"delicious", true}, {"cold", false}}}},
    {3, "biscuit", {{{"tasty", true}, {"round", false}}}},
    {3, "fruits", {{{"healthy", true}, {"small", false}}}},
    {3, "bread", {{{"hot", true}, {"white", false}}}},
    {3, "cereals", {{{"crispy", true}, {"sugary", false}}}},
};

/// The product's name; the candied peanuts say only "maní".
std::string ClipOfProduct(const std::string& id) {
  return id == "peanut_candied" ? "peanut" : id;
}

// The press goes through the component on the button itself, so the game receives the very object
// whose name is the option's id.
void AddOption(Game& game, Object& button) {
  button.Add<QAdjOption>().game = game;
  button.Add<Button>().onClick.Bind(*button.Get<QAdjOption>(), &QAdjOption::OnPress);
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Town);
  Game& game = board.Add<Game>();
  // The pictures of the shop start out empty; Prepare fills the background and the frame, and Deal
  // the product.
  Object& shop = *theme::AddPicture(board.area, "Shop", {}, {.y = 0.72f, .w = -6, .h = 140}).object;
  theme::AddPicture(shop, "ShopBg", {}, {.y = 0.44f, .w = -10, .h = -34});
  theme::AddPicture(shop, "ShopFrame", {}, {});
  Image& product =
      theme::AddPicture(shop, "Product", {}, {.x = 0.36f, .y = 0.42f, .w = 74, .h = 74});
  product.object->Add<Button>().onClick.Bind(game, &Game::OnImageProductPress);
  game.product = product.object;
  // Takes the same spot as the product's picture. Deal shows one and hides the other, and does the
  // same with the two rows of options below.
  const theme::Pill player =
      theme::AddPill(shop, "Player", {}, {.x = 0.36f, .y = 0.42f, .w = 118, .h = 70},
                     {.color = kWhite, .size = 12, .radius = 14});
  theme::AddIcon(player.object, "speaker", {.x = 0, .w = 20, .h = 20, .dx = 14});
  theme::PlaceAt(*player.label.object, {.w = -34, .h = -6, .dx = 10});
  player.object.Add<Button>().onClick.Bind(game, &Game::OnPlayerAudioPress);
  game.player = player.object;
  game.characterView =
      theme::AddView3D(shop, "Character", {.x = 0.82f, .y = 0.4f, .w = 56, .h = 84}).object;

  Object& row = *theme::AddRow(board.area, "Words", {.y = 0.24f, .h = 44}, 14).object;
  const theme::Pill word = theme::AddPill(row, "Word", {}, {.w = 82, .h = 40}, {.size = 15});
  AddOption(game, word.object);
  game.words = kit::AddDealer(word.object);
  Object& cards = *theme::AddRow(board.area, "Pictures", {.y = 0.22f, .h = 86}, 16).object;
  const theme::Card card = theme::AddCard(cards, "Picture", {.w = 80, .h = 80});
  AddOption(game, card.object);
  game.pictures = kit::AddDealer(card.object);
}

}  // namespace

std::span<const QAdjWord> Words() {
  return kWords;
}

// The second option is returned without a look at its flag, so a row with no correct option would
// yield its second one. For "water" the first is false and the result is "clear".
std::string QAdjWord::RightOption() const {
  return options[0].correct ? options[0].id : options[1].id;
}

void QAdjOption::OnPress() {
  game->OnButtonPress(*object);
}

// Only one dealer is in use at a time, the pictures on the middle level and the words on the
// others, as Deal chooses.
std::vector<Ref<Object>> Game::Options() const {
  return currentLevel == 1 ? pictures->Dealt() : words->Dealt();
}

// Three rounds a level; the last 3 must agree with the count that FinalPhase tests for. Clearing
// the greeting flag lets Ask greet again after each Prepare.
void Game::Prepare() {
  Banner().SetQueluBanner();
  levels = {3, 3, 3};
  deck = kit::Deck(Words(), kit::WhenSpent::KeepLast);
  correctCount = 0;
  greeted = false;
  object->FindDeep("ShopBg")->Get<Image>()->sprite = Picture("shop_bg");
  object->FindDeep("ShopFrame")->Get<Image>()->sprite = Picture("shop_frame");
  ShowCharacter();
}

void Game::ShowCharacter() {
  theme::View3D& view = *characterView->Get<theme::View3D>();
  // A character already on the stage is kept, so preparing again does not add a second one.
  if (view.Stage().ChildCount() > 0) return;
  const Asset<Model> model = vfs.Require<Model>(kCharacter);
  // Without the model the view stays empty and the game goes on.
  if (!model) return;
  Object& character = model->Instantiate(&view.Stage());
  character.SetLocalEuler({0, 180, 0});
  view.FrameThing(0.9f);
}

void Game::Deal() {
  current = deck.Take(LevelNumber());
  // The order is shuffled in a copy, and each flag moves with its id. Without the shuffle the
  // right option would nearly always come first, as it does in most rows.
  std::array<WOpt, 2> options = current.options;
  Random::Shuffle(options);
  const bool byPicture = currentLevel == 1;
  product->SetActive(!byPicture);
  player->SetActive(byPicture);
  words->object->SetActive(!byPicture);
  pictures->object->SetActive(byPicture);
  if (byPicture) {
    kit::SetText(*player, Texts::GetTextActivities("uqac_p_" + current.id).Capitalized());
  } else {
    product->Get<Image>()->sprite = Picture("sticker_" + current.id + "_1");
  }
  for (const WOpt& option : options) {
    if (byPicture) {
      kit::SetPicture(pictures->Deal(option.id), Picture("sticker_" + option.id + "_1"));
    } else {
      Object& button = words->Deal(option.id);
      kit::SetColor(button, theme::kYellow);
      kit::SetText(button, Texts::GetTextNameCharacter(option.id).Capitalized());
    }
  }
}

// The exchange returns the old flag and sets it, so only the first round waits for the greeting.
// The instruction is heard in full each round before Unlock, and until then OnButtonPress ignores
// presses.
Task Game::Ask() {
  ShowBoard(0.5f);
  if (!std::exchange(greeted, true)) co_await Seconds(Instruct(kGreeting));
  co_await Seconds(Instruct(kInstructions[currentLevel]));
  // Skipped on the middle level, where the product's name is the answer and saying it would give
  // it away.
  if (currentLevel != 1) OnImageProductPress();
  Unlock();
}

// Called by Ask while the board is still locked as well as by a press, so it does not depend on
// IsAsking. Without a clip, or while the picture is still pulsing, nothing happens, which keeps
// one pulse from starting on top of another.
void Game::OnImageProductPress() {
  const Asset<AudioClip> clip = soundsVfs.Get<AudioClip>(ClipOfProduct(current.id));
  if (!clip || Tween::IsTweening(product)) return;
  Tween::Scale(product, Vec3(1.1f), 0.5f).Easing(Ease::InOutSine).PingPong(1);
  sounds[1]->Stop();
  sounds[1]->PlayOneShot(clip);
}

void Game::OnPlayerAudioPress() {
  const Asset<AudioClip> clip = soundsVfs.Get<AudioClip>("uqac_p_" + current.id);
  if (!clip) return;
  // Stopped first, so that pressing again restarts the description and does not lay one over the
  // other.
  sounds[1]->Stop();
  sounds[1]->PlayOneShot(clip);
}

// A wrong press plays the chosen option's own clip and leaves the board unlocked, so the child can
// try again. A right one locks it before anything else is started, so that a second press cannot
// count the same round twice.
void Game::OnButtonPress(Object& button) {
  if (!IsAsking()) return;
  const std::string id = button.name;
  // This activity keeps no cards.
  Record(id, id == current.RightOption(), kNoCard);
  if (id != current.RightOption()) {
    Say({kit::Effect("Touch/card_wrong"), Sound(id), Congratulations::GetAudioClipTryAgain()});
    return;
  }
  // Only the word buttons change colour; the picture cards are left as they are.
  if (currentLevel != 1) kit::SetColor(button, theme::kGreen);
  Lock();
  Banner().HideMessageNow();
  CountWin();
  if (currentLevel < 2) {
    const float success = Say({kit::Effect("Touch/card_success")});
    const float description = Instruct("uqac_" + current.id + "_desc");
    // The pause covers both sounds and one second more.
    StartGame(success + description + 1);
    return;
  }
  Run(FinalPhase(id, ++correctCount));
}

// The id is taken by value because the coroutine outlives the call that starts it: a reference to
// the caller's local string would dangle after the first wait. Counts 1 and 2 play the promotion,
// and 3, the last round of the level, the congratulations.
Task Game::FinalPhase(std::string id, int count) {
  co_await Seconds(Say({kit::Effect("Touch/card_success"), Sound(id)}));
  co_await Seconds(Instruct(count == 3 ? kCongrats : kPromote));
  StartGame(1);
}

// Mirrors what a round shows and plays. "water" gives the options "thick" and "clear", the picture
// "sticker_water_1", and clips for both options, the product, its description and the instruction.
// "lemon", in level 2, has a picture for each option instead and the clip "uqac_p_lemon".
std::vector<kit::WordRound> Rounds() {
  std::vector<kit::WordRound> rounds;
  for (const QAdjWord& word : kWords) {
    kit::WordRound& round = rounds.emplace_back(
        kit::WordRound{.label = fmt::format("level {} {}", word.level, word.id)});
    for (const WOpt& option : word.options) {
      round.options.push_back(option.id);
      if (option.correct) round.right.push_back(option.id);
      round.clips.push_back(option.id);
      if (word.level == 2) round.pictures.push_back("sticker_" + option.id + "_1");
    }
    if (word.level == 2) {
      round.clips.push_back("uqac_p_" + word.id);
    } else {
      round.pictures.push_back("sticker_" + word.id + "_1");
      round.clips.push_back(ClipOfProduct(word.id));
    }
    // Level 3 has no such clip, since its right answers go to FinalPhase.
    if (word.level < 3) round.clips.push_back("uqac_" + word.id + "_desc");
    round.clips.emplace_back(kInstructions[word.level - 1]);
  }
  return rounds;
}

// No card is given, in keeping with the answers, which are recorded under kNoCard.
void Register() {
  kit::WordRounds::Register("LIN_VIS_Use_Qualifying_Adjectives_Correctly", Rounds);
  Activities::Register({.slug = "LIN_VIS_Use_Qualifying_Adjectives_Correctly",
                        .build = BuildScene,
                        .prepare = Game::PlayInSpanish,
                        .recordsNoAnswers = true});
}

// Defined after kWords, which is therefore built before this constructor runs.
const Activities::Registration kRegistration(Register);

}  // namespace brinko::qualifying_adjectives
