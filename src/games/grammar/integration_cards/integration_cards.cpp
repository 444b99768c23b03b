/*
 * Runs a turn game in which a phrase is shown and spoken, and the child drags number cards first
 * onto a box for its words and then onto a box for its syllables. BuildScene wires taps and drops
 * to the game, Prepare picks the phrases by slug, and Deal sets up one phrase. Ask leads into
 * AskCount, which sets `mode`; a right drop goes through OptionRight either to NextPhase and the
 * second count or to Win. `mode` decides which box, number, color and tap help apply, so it has to
 * change before cards are dealt.
 */
#include "games/grammar/integration_cards/integration_cards.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "content/clips.h"
#include "core/app_modes.h"
#include "core/language.h"
#include "core/texts.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/easing.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/linear_layout.h"
#include "platform/ui/tweens.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/place.h"
#include "theme/surfaces.h"

namespace brinko::integration_cards {
namespace {

constexpr CardCode kCard{"IICF1"};
constexpr CardCode kSeaCard{"IICF2"};

using Game = Challenge_LIN_VIS_Information_Integration_Cards_1;

constexpr char kEverydaySlug[] = "LIN_VIS_Information_Integration_Cards_1";
constexpr char kSeaSlug[] = "LIN_VIS_Information_Integration_Cards_VKT_MX";
constexpr Color kWordColor = theme::kRed;
constexpr Color kSyllableColor = theme::kBlue;
constexpr std::string_view kWordHex = "D1432B";
constexpr std::string_view kSyllableHex = "1F6FD6";

// Builds one column: a sign, the drop zone under it, and inside the zone a hidden glow and the
// pill for the result. The zone is a button as well as a drop target, since a tap on it starts the
// counting help. It gets the plain `name`, which OnDrop compares, while the outer box has `Drop`
// added.
CountBox AddCountBox(Object& row, const std::string& name, std::string_view sign, Color color) {
  Object& part = theme::AddBox(row, name + "Drop", {.w = 66, .h = 66});
  theme::AddPill(part, "Sign", Texts::GetTextActivities(sign), {.y = 1, .w = 62, .h = 17, .dy = -8},
                 {.color = color, .size = 11});
  Image& zone = theme::AddDropZone(part, name, {.y = 0, .w = 54, .h = 46, .dy = 23}, color);
  zone.color = theme::Lighter(color, 0.85f);
  zone.takesTouches = true;
  zone.object->Add<Button>();
  Image& glow = theme::AddPanel(*zone.object, "Glow", {.w = 40, .h = 40},
                                {.color = color, .radius = theme::kRound, .shadow = false});
  glow.object->Add<CanvasGroup>().SetShown(false);
  return {*zone.object,
          theme::AddPill(*zone.object, "Result", {}, {.w = 29, .h = 38},
                         {.color = color, .size = 22, .radius = 6})
              .object,
          glow.object->Get<CanvasGroup>()};
}

void BuildScene(Scene& scene) {
  const kit::Board board(
      scene, kit::BaseGame::Slug() == kSeaSlug ? theme::Backdrop::Ocean : theme::Backdrop::Town);
  Game& game = board.Add<Game>();

  Object& phrase = theme::AddBox(board.area, "Phrase");
  game.canvasGroupPhrase = phrase.Add<CanvasGroup>();
  game.phraseIcon = theme::AddCard(phrase, "Icon", {.y = 0.82f, .w = 88, .h = 88}).object;
  Object& plate = *theme::AddPanel(phrase, "Plate", {.y = 0.555f, .w = -12, .h = 34}).object;
  plate.Add<Button>().onClick.Bind(game, &Game::PlayPhrase);
  game.uiTextPhrase = theme::AddLabel(plate, "Text", {}, {.w = -10, .h = -4}, theme::kTitle);

  Object& boxes = *theme::AddRow(board.area, "Boxes", {.y = 0.335f, .h = 66}, 10).object;
  game.canvasGroupDropZone = boxes.Add<CanvasGroup>();
  game.wordBox = AddCountBox(boxes, "Words", "count_sign_words", kWordColor);
  game.sylBox = AddCountBox(boxes, "Syl", "count_sign_syllables", kSyllableColor);
  game.wordsDrop = game.wordBox.zone->Parent();
  game.wordBox.zone->Get<Button>()->onClick.Bind(game, &Game::ShowWords);
  game.sylBox.zone->Get<Button>()->onClick.Bind(game, &Game::ShowSyls);

  game.cards = board.Pills({.y = 0.095f, .h = 40}, {.cell = {29, 38}, .columns = 5, .spacing = 5},
                           {.size = 22, .radius = 6});
  game.canvasGroupOptions = game.cards->object->Add<CanvasGroup>();
  kit::Piece& card = kit::MakePiece(*game.cards->model);
  card.onPress.Bind(game, &Game::PlayNumberSound);
  card.onDrop.Bind(game, &Game::OnDrop);
  // A miss ends in the same handler as a wrong drop, so it is recorded as a wrong answer too.
  card.onMiss.Bind(game, &Game::OptionWrong);
}

}  // namespace

void Game::Prepare() {
  const bool sea = Slug() == kSeaSlug;
  // Two wins in each of three levels make six phrases, the 6 that Register gives to OneCard. Both
  // phrase lists hold three per level, so there is one to spare.
  levels = {2, 2, 2};
  firstDelay = 1;
  words = kit::Deck<SylWordGroup>(sea ? SeaPhrases() : EverydayPhrases());
  card = (sea ? kSeaCard : kCard).Unique();
  numbers = VFS({fmt::format("AssetBundle/Sounds Teacher/Numbers/{}/", Language::Code())});
  syllables = SyllableLookup();
  aEnv = object->Add<AudioSource>();
  syllableController = object->Add<SyllableController>();
  syllableController->aEnv = aEnv;
  // The app mode decides this, not the slug. Ask tests the same flag and then starts with the
  // syllables.
  wordsDrop->SetActive(!AppModes::IsVKT());
}

void Game::ClearGame() {
  TurnGame::ClearGame();
  syllableController->StopReveal();
  wordBox.result->SetActive(false);
  sylBox.result->SetActive(false);
  // Ask and AskCount fade the phrase, the boxes and the cards in one after another, so they have
  // to start from 0.
  canvasGroupPhrase->alpha = canvasGroupDropZone->alpha = canvasGroupOptions->alpha = 0;
}

void Game::Deal() {
  currentGroup = words.Take(currentLevel + 1);
  uiTextPhrase->text = currentGroup.CreatePhrase();
  kit::SetPicture(*phraseIcon, Picture("textures/" + currentGroup.audio));
  // The number cards of both counts are dealt as they are asked for: the lines that say them are
  // begun with the board.
  for (const int count : {currentGroup.GetWordsTotal(), currentGroup.GetSyllablesTotal()}) {
    // The whole pool is used because AskCount draws its five cards at random later. For 3 words
    // and 11 syllables this covers 1 to 9 and 11.
    for (const int number : PoolOf(count))
      Clips::BeginLinesOf(Text(std::to_string(number)));
  }
}

// Announce and Speak return the length of their clip, and the waits built on it keep the
// instruction, the phrase and the boxes in sequence. The fades are not awaited, so the phrase
// appears while its clip plays. Unlock comes at the end of AskCount.
Task Game::Ask() {
  ShowBoard();
  const bool onlySyllables = AppModes::IsVKT();
  const std::string instruction = "companion_read_phrase_and_count";
  co_await Seconds(Announce(onlySyllables ? instruction + "_vkt" : instruction, "...") + 0.1f);
  Ui::FadeGroup(canvasGroupPhrase, 1, 1);
  co_await Seconds(Speak(Sound(currentGroup.audio)) + 1);
  Ui::FadeGroup(canvasGroupDropZone, 1, 0.5f);
  co_await AskCount(onlySyllables ? Mode::Syl : Mode::Words);
}

Task Game::NextPhase(float delay) {
  co_await Seconds(delay);
  // The tap help may still be coloring the label, so it is stopped before the plain phrase is
  // written back.
  syllableController->StopReveal();
  uiTextPhrase->text = currentGroup.CreatePhrase();
  co_await AskCount(Mode::Syl);
}

Task Game::AskCount(Mode next) {
  mode = next;
  const bool ofWords = mode == Mode::Words;
  canvasGroupOptions->alpha = 0;
  cards->Clear();
  for (const int number : DrawPool(CurrentCount())) {
    Object& dealt = cards->Deal(std::to_string(number));
    kit::SetText(dealt, dealt.name);
    kit::SetColor(dealt, ofWords ? kWordColor : kSyllableColor);
  }
  cards->Freeze();
  // Syllable cards fade in while the instruction is spoken. Word cards wait until it is over, and
  // their fade is awaited before the unlock.
  if (!ofWords) Ui::FadeGroup(canvasGroupOptions, 1, 0.3f);
  co_await Seconds(Announce(ofWords ? "companion_drag_red_box" : "companion_drag_blue_box") + 0.5f);
  if (ofWords) co_await Ui::FadeGroup(canvasGroupOptions, 1, 0.3f);
  Unlock();
}

int Game::CurrentCount() const {
  return mode == Mode::Words ? currentGroup.GetWordsTotal() : currentGroup.GetSyllablesTotal();
}

float Game::Announce(const std::string& id, const Text& ending) {
  Banner().SetLinesByLeght(Texts::GetTextActivities(id) + ending);
  Banner().ShowMessage(0);
  return Speak(Sound(id));
}

float Game::Speak(const kit::Clip& clip) {
  aEnv->Stop();
  aEnv->PlayOneShot(clip);
  return LengthOf(clip);
}

void Game::PlayPhrase() {
  // A tap is ignored while speech plays or the label still bounces, so it cannot cut off an
  // instruction.
  if (aEnv->IsPlaying() || Tween::IsTweening(uiTextPhrase->object)) return;
  Tween::Scale(uiTextPhrase->object, Vec3(1.1f), 0.5f).PingPong(1);
  Speak(Sound(currentGroup.audio));
}

void Game::ShowWords() {
  if (mode != Mode::Words) return;
  aEnv->Stop();
  syllableController->AnimateTextWords(currentGroup.CreatePhrase(), *uiTextPhrase, 0.5f, kWordHex);
}

void Game::ShowSyls() {
  if (mode != Mode::Syl) return;
  aEnv->Stop();
  syllableController->AnimateTextSyllables(currentGroup.words, *uiTextPhrase, 0.2f, kSyllableHex,
                                           &syllables, true);
}

void Game::PlayNumberSound(const std::string& number) {
  const Ref<Object> pressed = cards->Find(number);
  if (sounds[1]->IsPlaying() || Tween::IsTweening(pressed)) return;
  sounds[1]->PlayOneShot(numbers.Require<AudioClip>(number));
  Tween::Scale(pressed, Vec3(1.1f), 0.3f).PingPong(1);
}

void Game::OnDrop(kit::Piece& dropped, Object& zone) {
  // Box and number must both fit. With 3 words and 5 syllables, while the words are asked, `3` on
  // `Words` is right, but `3` on `Syl` and `5` on `Words` are wrong.
  if (zone.name != CurrentBox().zone->name ||
      dropped.object->name != std::to_string(CurrentCount())) {
    OptionWrong();
    return;
  }
  dropped.object->Destroy();
  OptionRight();
}

void Game::OptionRight() {
  // Locked at once, so that no second card is dropped during the wait before the next phase;
  // AskCount unlocks again.
  Lock();
  const CountBox& box = CurrentBox();
  kit::SetText(*box.result, std::to_string(CurrentCount()));
  box.result->SetActive(true);
  // The scale tween below leaves the glow at 1.8, so a later run has to start again from 1.
  box.glow->object->SetLocalScale(1);
  Ui::FadeGroup(box.glow, 0.7f, 0.5f).PingPong(1);
  Tween::Scale(box.glow->object, Vec3(1.8f), 1).Easing(Ease::InOutSine);
  PlayRight();
  // A right word count is neither recorded nor a win: the phrase is one question, settled by its
  // syllables. Wrong drops are recorded in both phases.
  if (mode == Mode::Words) {
    Run(NextPhase(2));
    return;
  }
  Record(currentGroup.CreatePhrase(), true, card);
  Win(3);
}

void Game::OptionWrong() {
  Record(currentGroup.CreatePhrase(), false, card);
  Say({kit::Effect("Touch/card_wrong")});
}

void Register() {
  Activities::Register({.slug = kEverydaySlug,
                        .languages = {LANGUAGE::ES},
                        .build = BuildScene,
                        .cards = OneCard(kCard, 6),
                        .hubs = {{CatalogueList::hubsTQ, "ZUQ3_IIC1"}}});
  Activities::Register({.slug = kSeaSlug,
                        .languages = {LANGUAGE::ES},
                        .build = BuildScene,
                        .cards = OneCard(kSeaCard, 6),
                        .hubs = {{CatalogueList::hubsVKT56, kSeaSlug}}});
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::integration_cards
