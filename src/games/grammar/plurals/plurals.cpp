/*
 * Runs a turn game about singular and plural in two forms: two levels of face-down cards to be
 * matched in pairs, and a third level where the child types the plural missing from a phrase. Deal
 * and Ask branch on `currentLevel` to the pair half or the phrase half. In the pair half a tap
 * runs APW_Card::Show, whose flip reports to OnCardPicked; in the phrase half typing reaches
 * OnInput. Both halves end in Lock and Win.
 */
#include "games/grammar/plurals/plurals.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/phrases.h"
#include "challenges/widgets/sound/audio_player.h"
#include "core/texts.h"
#include "platform/scene/easing.h"
#include "platform/scene/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "shell/hand_hint.h"
#include "theme/art.h"
#include "theme/controls.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/place.h"
#include "theme/surfaces.h"

namespace brinko::plurals {
namespace {

using Game = Challenge_LIN_VIS_Apply_Plural_Words_3;

constexpr int kPairsPerBoard = 3;
// Counted from 0, so this is the third level.
constexpr int kPhraseLevel = 2;
constexpr float kHalfFlipSeconds = 0.1f;

const PairWord kPairs[] = {
    {1, "dice", "dices"},    {1, "bill", "bills"}, {1, "coin", "coins"},       {1, "bear", "bears"},
    {1, "clock", "clocks"},  {1, "tree", "trees"}, {1, "train", "trains"},     {1, "car", "cars"},
    {2, "fish", "fishes"},   {2, "worm", "worms"}, {2, "costume", "costumes"}, {2, "nut", "nuts"},
    {2, "cross", "crosses"}, {2, "nose", "noses"},
};

const SPPhraseCompletion kPhrases[] = {
    {"house", "houses", "the-house-is-small", "the-houses-are-small"},
    {"apple", "apples", "the-apple-is-sweet", "the-apples-are-sweet"},
    {"lemon", "lemons", "the-lemon-is-sour", "the-lemons-are-sour"},
    {"tree", "trees", "the-tree-gives-me-shade", "the-trees-gives-me-shade"},
    {"ball", "balls", "a-skyblue-ball", "a-skyblue-balls"},
    {"dolphin", "dolphins", "a-dolphin-in-the-sea", "a-dolphins-in-the-sea"},
};

// The ball's phrases speak of a sky-blue one, so its pictures have their own name: `ball` gives
// `ball_skyblue_1`, `tree` gives `tree_1`.
std::string PictureOf(const std::string& id) {
  return id + (id == "ball" || id == "balls" ? "_skyblue_1" : "_1");
}

Object& AddPhraseCard(Object& panel, std::string name, float y) {
  const theme::Card card =
      theme::AddCaptionedCard(panel, std::move(name), {.y = y, .w = -16, .h = 74});
  theme::PlaceAt(*card.picture.object, {.x = 0, .w = 60, .h = 60, .dx = 36});
  theme::PlaceAt(*card.caption->object, {.w = -80, .h = -12, .dx = 33});
  return card.object;
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Party);
  Game& game = board.Add<Game>();

  Object& grid =
      *theme::AddGrid(board.area, "Cards", {}, {.cell = {74, 76}, .columns = 2, .spacing = 7})
           .object;
  Object& model = theme::AddCaptionedCard(grid, "Card").object;
  APW_Card& card = model.Add<APW_Card>();
  // Covers the face of the card until Flip switches it off.
  card.back = theme::AddPanel(model, "Back", {}, {.color = theme::kPurple, .shadow = false}).object;
  theme::AddIcon(*card.back, "question", {.w = 34, .h = 34});
  card.onShow.Bind(game, &Game::PlayCardDraw);
  card.onOpened.Bind(game, &Game::OnCardPicked);
  model.Add<Button>().onClick.Bind(card, &APW_Card::Show);
  game.cards = kit::AddDealer(model);

  game.phrasePanel = theme::AddBox(board.area, "Phrases");
  game.singularCard = AddPhraseCard(*game.phrasePanel, "Singular", 0.82f);
  game.pluralCard = AddPhraseCard(*game.phrasePanel, "Plural", 0.5f);
  game.uiInput =
      theme::AddField(*game.phrasePanel, "Input", Texts::GetTextActivities("apw_type_here"),
                      {.y = 0.24f, .w = 120, .h = 28});
  game.uiInput->onValueChanged.Bind(game, &Game::OnInput);
  game.pluralCard->Add<Button>().onClick.Bind(*game.uiInput, &InputField::Focus);
}

}  // namespace

Text SPPhraseCompletion::GetPluralWord() const {
  return kit::WordText(plural);
}

Text SPPhraseCompletion::GetTextToComplete(const Text& typed) const {
  // The typed letters push the gap to the right, and the cut to the word's length drops what
  // sticks out. With two letters typed of five, those two are followed by the first three
  // characters of the gap.
  const Text word = GetPluralWord();
  return kit::WithGap(Texts::GetTextNameCharacter(pluralPhrase), word,
                      (typed + kit::Gap(word)).Substring(0, word.Length()));
}

void APW_Card::Show() {
  // An open card ignores taps, so it cannot be picked as its own partner. A matched card is not
  // hidden again and so stays open.
  if (open) return;
  open = true;
  onShow.Emit();
  // Stops a hide that is still waiting out its delay, which would otherwise turn the reopened card
  // face down.
  flip.Stop();
  flip = Run(Flip(true, 0));
}

void APW_Card::Hide(float delay) {
  // Cleared before the delay, so the card can be tapped again while it waits.
  open = false;
  flip = Run(Flip(false, delay));
}

void APW_Card::SetCompleted() {
  completed = true;
  object->Get<Image>()->color = theme::kSky;
}

Task APW_Card::Flip(bool show, float delay) {
  co_await Seconds(delay);
  Tween::Cancel(object);
  // The card is squeezed to zero width, so the back is switched while nothing of it can be seen. A
  // shown card reports itself right after that, as it starts to widen.
  co_await Tween::Scale(object, {0, 1, 1}, kHalfFlipSeconds);
  back->SetActive(!show);
  Tween::Scale(object, Vec3(1), kHalfFlipSeconds);
  if (show) onOpened.Emit(*this);
}

std::span<const PairWord> Pairs() {
  return kPairs;
}

std::span<const SPPhraseCompletion> Phrases() {
  return kPhrases;
}

void Game::Prepare() {
  Banner().SetQueluBanner();
  levels = {1, 1, 3};
  words = kit::Deck<PairWord>(kPairs);
  phrases.assign(std::begin(kPhrases), std::end(kPhrases));
  Random::Shuffle(phrases);
}

void Game::Deal() {
  phrasePanel->SetActive(currentLevel == kPhraseLevel);
  currentLevel == kPhraseLevel ? DealPhrase() : DealPairs();
}

Task Game::Ask() {
  return currentLevel == kPhraseLevel ? AskPhrase() : AskPairs();
}

void Game::DealPairs() {
  std::vector<std::pair<int, std::string>> faces;
  // Both words of a pair share an id, which is what OnCardPicked compares: three pairs give six
  // cards with the ids 0, 0, 1, 1, 2, 2 before the shuffle.
  for (int id = 0; id < kPairsPerBoard; ++id) {
    const PairWord pair = words.Take(currentLevel + 1);
    faces.emplace_back(id, pair.plural);
    faces.emplace_back(id, pair.singular);
  }
  Random::Shuffle(faces);
  cardsInGame.clear();
  for (const auto& [id, word] : faces) {
    Object& card = cards->Deal(word);
    kit::SetText(card, kit::WordText(word));
    kit::SetPicture(card, Picture(PictureOf(word)));
    card.SetLocalScale(0);
    cardsInGame.push_back(card.Get<APW_Card>());
    cardsInGame.back()->id = id;
  }
}

Task Game::AskPairs() {
  ShowBoard();
  co_await Seconds(Instruct("companion_play_with_sing_plur_words"));
  // Waiting for 0.8 of the clip's length lets the first card appear before the speech ends.
  co_await Seconds(0.8f * Instruct("companion_help_find_pairs_sing_plur"));
  for (const Ref<APW_Card>& card : cardsInGame) {
    PlayCardDraw();
    Tween::Scale(card->object, Vec3(1), 1.5f).Easing(Ease::OutElastic);
    // Shorter than the growth of 1.5 seconds, so the cards overlap; six of them take 1.8 seconds
    // until the unlock.
    co_await Seconds(0.3f);
  }
  Unlock();
}

void Game::DealPhrase() {
  current = At(phrases, phraseIndex++);
  kit::SetPicture(*singularCard, Picture(PictureOf(current.singular)));
  kit::SetText(*singularCard, Texts::GetTextNameCharacter(current.singularPhrase));
  kit::SetPicture(*pluralCard, Picture(PictureOf(current.plural)));
  kit::SetText(*pluralCard, current.GetTextToComplete());
  // Cleared silently, so that OnInput does not take the new phrase for typing.
  uiInput->SetTextSilently({});
  uiInput->characterLimit = current.GetPluralWord().Length();
}

Task Game::AskPhrase() {
  co_await Seconds(0.22f);
  typingHand = UIViewsController::ShowHandHint(pluralCard, pluralCard, 2, 25, true, HHMode::CLICK);
  ShowBoard();
  Unlock();
  co_await Seconds(Instruct("companion_read_complete_phrase_sing_plur"));
  PlaySound("s_" + current.singular);
}

void Game::PlayCardDraw() {
  object->GetOrAdd<AudioPlayer>().Play(Sound("card_draw"), *sounds[1], Random::Range(0.9f, 1.1f));
}

void Game::OnCardPicked(APW_Card& card) {
  // Taken and cleared in one step, so after a second card the next pick starts a new pair, whether
  // or not the two matched. Nothing locks the board while a wrong pair waits to turn back.
  const Ref<APW_Card> first = std::exchange(firstPicked, nullptr);
  if (!first) {
    firstPicked = card;
    return;
  }
  if (first->id != card.id) {
    first->Hide(1);
    card.Hide(1);
    PlayWrong();
    return;
  }
  first->SetCompleted();
  card.SetCompleted();
  const float seconds = PlayRight();
  if (!std::ranges::all_of(cardsInGame, [](const auto& other) { return other->completed; })) return;
  Lock();
  Win(seconds + 1);
}

void Game::OnInput(Text typed) {
  if (typingHand) UIViewsController::HideHandHint(typingHand);
  kit::SetText(*pluralCard, current.GetTextToComplete(typed));
  // The field is limited to the length of the answer, so the word is judged once that length is
  // reached, and a wrong one is cleared for a new try.
  if (typed.Length() < current.GetPluralWord().Length()) return;
  if (typed != current.GetPluralWord()) {
    uiInput->SetText({});
    PlayWrong();
    return;
  }
  uiInput->Unfocus();
  Lock();
  Win(PlayRight({Sound("p_" + current.singular)}) + 1);
}

void Register() {
  Activities::Register({.slug = "LIN_VIS_Apply_Plural_Words_3",
                        .languages = {LANGUAGE::ES},
                        .build = BuildScene,
                        .recordsNoAnswers = true});
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::plurals
