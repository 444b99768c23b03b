/*
 * Runs a rhyming game with a picture, its written word and cards to choose from. Deal takes an
 * entry for the level and marks only its listed answer as right; Ask reads the instruction and the
 * cards before unlocking. Wrong touches add up across turns, and every third one brings help: the
 * first level starts over, while later levels show an arrow on the answer. That arrow is made once
 * on the dealer's model card and found by name on the dealt ones.
 */
#include "games/syllables/same_final/same_final_2.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/dealer.h"
#include "challenges/kit/game.h"
#include "challenges/kit/phrases.h"
#include "challenges/widgets/answers/challenge_card.h"
#include "content/word_objects.h"
#include "core/texts.h"
#include "platform/scene/easing.h"
#include "platform/scene/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "theme/art.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko::same_final_2 {
namespace {

using Game = Challenge_LIN_VIS_Same_Final_Syllable_2;

constexpr char kSlug[] = "LIN_VIS_Same_Final_Syllable_2";
constexpr char kInstruction[] = "lvsfs2_instruction";
constexpr CardCode kCard{"SFS2"};
constexpr int kMistakesBeforeHelp = 3;

// Each entry needs at least one distractor fewer than its level's card count: 1, 2 and 3 for the
// three levels. With less, the board comes out smaller. Nothing compares the endings here, so a
// distractor that rhymes would still be judged wrong.
const SameFSWord kPairs[] = {
    {1, "dice", "nest", {"rocket"}},
    {1, "cube", "balloon", {"trumpet"}},
    {1, "bee", "sheep", {"lettuce"}},
    {1, "eraser", "bed", {"chair"}},
    {1, "jellyfish", "house", {"shoe"}},
    {1, "worm", "monkey", {"fly"}},
    {2, "ball_cl", "basket", {"bear", "bull", "butterfly"}},
    {2, "needle", "bee", {"bottle", "microphone", "broccoli"}},
    {2, "duck", "shoe", {"dog", "ring", "bottle"}},
    {2, "sheep", "bee", {"lion", "dog", "cat"}},
    {2, "trumpet", "flute", {"violin", "tambourine", "maracas"}},
    {2, "elephant", "chocolate", {"cookie", "bell", "shoe"}},
    {3, "melon", "trouser", {"volcano", "quixote", "raccoon", "butterfly", "robot"}},
    {3, "flute", "trumpet", {"magnet", "lion", "pineapple", "rabbit", "bull"}},
    {3, "chicken", "bell", {"cat", "elephant", "worm", "battery", "bed"}},
    {3, "horse", "camel", {"orange", "elephant", "duck", "apple", "lion"}},
    {3, "snake", "rocket", {"book", "pencil", "car", "ball_cl", "house", "plum", "banana"}},
    {3, "table", "butterfly", {"juice", "apple", "train", "eagle", "horse"}},
};

// Returns the tween instead of keeping it, so each caller decides how it goes back and forth.
Tween Swell(Object& object) {
  return Tween::Scale(object, Vec3(1.2f), 0.5f).Easing(Ease::InOutSine);
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Party);
  Game& game = board.Add<Game>();
  Object& header = theme::AddBox(board.area, "Shown", {.y = 0.79f, .h = 102});
  game.picture = theme::AddCard(header, "Word", {.w = 76, .h = 76, .dy = 13}).object;
  theme::AddBorder(*game.picture, theme::kYellow, 10, 3);
  game.wordBox =
      theme::AddPill(header, "WordBox", {}, {.w = 104, .h = 28, .dy = -37}, {.size = 18}).object;
  game.wordBox->Add<Button>().onClick.Bind(game, &Game::OnPressWord);

  game.cards =
      kit::AddAnswerCards(board.area, {.y = 0.285f, .w = -12, .spanY = 0.55f}, *game.object);
  // Added to the model, so that each card dealt from it carries its own arrow. The name is what
  // the other methods look it up by.
  Image& arrow = theme::AddPicture(*game.cards->dealer->model, "Arrow", {},
                                   {.x = 0, .y = 1, .w = 32, .h = 32, .dx = 8, .dy = -8});
  // Hidden on the model, so cards start without it and PointAtAnswer can tell whether it is
  // already showing.
  arrow.object->SetActive(false);
}

}  // namespace

std::span<const SameFSWord> Pairs() {
  return kPairs;
}

// Shuffles a copy, cuts it and only then adds the answer, which therefore cannot be cut away. With
// an amount of 3 and three distractors, two stay and the answer makes three. The amount must be at
// least 1.
syllable_games::Ids SameFSWord::GetOptions(int amount) const {
  syllable_games::Ids options = swdistractors;
  Random::Shuffle(options);
  options.resize(std::min(Count(options), amount - 1));
  options.push_back(swb);
  return options;
}

void Game::Prepare() {
  levels = {2, 2, 2};
  data = kit::Deck(Pairs(), kit::WhenSpent::KeepLast);
  // Set on the model before the first deal, so that the dealt cards have the picture too.
  cards->dealer->model->Find("Arrow")->Get<Image>()->sprite = Picture("textures/arrow");
}

void Game::Deal() {
  current = data.Take(currentLevel + 1);
  const Text word = kit::WordText(current.swa);
  kit::SetPicture(*picture, Picture(current.swa + "_1"));
  kit::SetText(*wordBox, word);
  // Compared by id, so exactly the listed answer is right.
  cards->Deal(current.GetOptions(kOptionsPerLevel[currentLevel]), vfs,
              [this](const std::string& id) { return id == current.swb; });
}

// The board stays locked until the instruction, the word and all the card names have been spoken.
Task Game::Ask() {
  const Text word = kit::WordText(current.swa);
  ShowBoard(1);

  Banner().SetLinesByLeght(fmt::format("{} {}.", Texts::GetTextActivities(kInstruction), word));
  Banner().ShowMessage();
  co_await Seconds(Say({Sound(kInstruction), Sound(current.swa)}) + 0.3f);
  co_await cards->NameEach(soundsVfs, sounds[0]);
  Unlock();
}

void Game::OnPressWord() {
  // A press during the swelling is ignored, so two tweens never pull at the same box and the word
  // is not started again.
  if (pulse.IsRunning()) return;
  pulse = Swell(*wordBox).PingPong(1);
  PlaySound(current.swa);
}

void Game::OnTouchCorrectCard(ChallengeCard& card) {
  Lock();
  Record(card.i18id, true, kCard.Unique());
  // The arrow may be showing after earlier mistakes; switching it off does no harm if it is not.
  card.object->Find("Arrow")->SetActive(false);
  Win(PlayRight({Sound(card.i18id)}) + 1);
}

void Game::OnTouchIncorrectCard(ChallengeCard& card) {
  Record(WordObjects::NormalizeId(card.i18id), false, kCard.Unique());
  const float seconds = PlayWrong({Sound(card.i18id)});
  // The count is not reset by a new turn: one mistake in this turn and two in the next also bring
  // help.
  if (++wrongCount < kMistakesBeforeHelp) return;
  // Reset before either kind of help, so the next help again takes three mistakes.
  wrongCount = 0;
  if (currentLevel > 0) return PointAtAnswer();
  // Locked so that no card can be touched during the wait, which lasts one second beyond the sound
  // of the mistake.
  Lock();
  StartGame(seconds + 1);
}

void Game::PointAtAnswer() {
  Object& arrow = *cards->dealer->Find(current.swb)->Find("Arrow");
  // Three more mistakes in the same turn lead here again; the arrow is then already swelling and
  // must not get a second tween.
  if (arrow.IsActiveSelf()) return;
  arrow.SetActive(true);
  Swell(arrow).PingPong();
}

void Register() {
  Activities::Register({.slug = kSlug,
                        .languages = {LANGUAGE::ES},
                        .build = BuildScene,
                        .cards = OneCard(kCard, 6),
                        .hubs = {{CatalogueList::hubsDXQ3S, kSlug}},
                        .books = {TQMODE::DXQ3S}});
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::same_final_2
