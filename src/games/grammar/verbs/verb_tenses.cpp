/*
 * Practises verb tenses on two kinds of board. At the first three levels DealVerb shows a sentence
 * with a gap and a tense, and the child drags in the fitting verb form. After that DealTense shows
 * a whole sentence and asks for its tense on a button. OnRelease and the button handler both end
 * in Judge, which records the answer and either wins or leaves the board open. currentPhrase is
 * the state they share, set by the deal and read when the child answers.
 */
#include "games/grammar/verbs/verb_tenses.h"

#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/phrases.h"
#include "challenges/widgets/feedback/ui_particle_system_fx.h"
#include "core/texts.h"
#include "platform/base/strings.h"
#include "platform/scene/easing.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/press_effect.h"
#include "theme/surfaces.h"

namespace brinko::verbs {
namespace {

using Game = Challenge_LIN_VIS_Identify_Verb_Tenses_1;

// Compared with currentLevel, which counts from 0, so levels 0 to 2 ask for verbs. Phrase levels
// count from 1, which makes them 1 to 3 there.
constexpr int kTenseLevel = 3;

// At levels 1 to 3 an entry has the words before and after the gap, two verb forms and the right
// one. At levels 4 and 5 it has one whole sentence and no options, so ShowPhrase, which reads two
// words, must not be used with them.
const PhraseTenses kPhrases[] = {
    {1, "present", {"now", "a_letter"}, {"write", "will_write"}, "write"},
    {1, "present", {"ruvena", "a_caramel"}, {"bought", "buys"}, "buys"},
    {1, "present", {"she", "to_the_radio"}, {"listen", "listened"}, "listen"},
    {2, "past", {"dolen", "a_kitten_on_the_street"}, {"found", "will_find"}, "found"},
    {2, "past", {"they", "maths"}, {"study", "studied"}, "studied"},
    {2, "past", {"the_gardener", "the_flowers"}, {"to_water", "watered"}, "watered"},
    {3,
     "future",
     {"kesto_and_pilune", "the_next_year"},
     {"is_travel", "will_travel"},
     "will_travel"},
    {3, "future", {"tomorrow", "a_delicious_recipe"}, {"will_cook", "cooked"}, "will_cook"},
    {3, "future", {"i", "theater"}, {"i_study", "will_study"}, "will_study"},
    {4, "past", {"nadro_jumped_over_the_trampouline"}},
    {4, "present", {"nadro_jumps_over_the_trampouline"}},
    {4, "future", {"nadro_will_jump_over_the_trampouline"}},
    {5, "past", {"saturday_we_go_with_grandpa_to_stadium"}},
    {5, "present", {"i_read_my_favorite_book"}},
    {5, "future", {"next_month_i_will_celebrate_my_birthday"}},
};

Text NameOf(const std::string& id) {
  return Texts::GetTextNameCharacter(id);
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Town);
  Game& game = board.Add<Game>();
  game.timeIndicatorText = theme::AddPill(board.area, "Time", {}, {.y = 0.86f, .w = 100, .h = 30},
                                          {.color = theme::kPurple, .size = 16})
                               .label;
  game.phraseText = board.DropText({.y = 0.6f, .w = -20, .h = 70});
  game.uFX = AddStarBurst(*game.phraseText->object);
  game.options = board.Pills({.y = 0.28f, .h = 32}, {.cell = {78, 30}, .columns = 2, .spacing = 8});
  kit::Piece& option = kit::MakePiece(*game.options->model);
  option.onPress.Bind(game, &Game::PlaySound);
  option.onDrop.Bind(game, &Game::OnRelease);
  // These buttons overlap the place of the draggable options. That works because a board deals
  // either verbs or tenses, not both.
  game.buttons = board.Pills({.y = 0.23f, .h = 96}, {.cell = {100, 27}, .columns = 1});
  game.buttons->model->Add<Button>();
}

}  // namespace

std::span<const PhraseTenses> TensePhrases() {
  return kPhrases;
}

void Game::Prepare() {
  levels = {1, 1, 1, 2};
  phraseTenses = kit::Deck<PhraseTenses>(kPhrases);
}

void Game::Deal() {
  // The pill is set only by DealVerb. On a tense board it would still show the last verb board's
  // tense, next to a question about tenses.
  timeIndicatorText->object->Parent()->SetActive(currentLevel < kTenseLevel);
  currentLevel < kTenseLevel ? DealVerb() : DealTense();
}

Task Game::Ask() {
  ShowBoard();
  co_await (currentLevel < kTenseLevel ? AskVerb() : AskTense());
  co_await Seconds(0.1f);
  options->Freeze();
  Unlock();
}

void Game::DealVerb() {
  currentPhrase = phraseTenses.Take(currentLevel + 1);
  timeIndicatorText->text = NameOf(currentPhrase.ttime).Capitalized();
  ShowPhrase(kit::Gap(NameOf(currentPhrase.correctAnswer)));
  for (const std::string& id : currentPhrase.options) {
    kit::SetText(options->Deal(id), NameOf(id));
  }
}

Task Game::AskVerb() {
  co_await Seconds(Instruct("companion_put_verb_as_indicated"));
  Tween::Scale(timeIndicatorText->object, Vec3(1.1f), 0.5f).Easing(Ease::InOutSine).PingPong(1);
  PlaySound(currentPhrase.ttime);
}

void Game::DealTense() {
  // The counter moves on with each tense board, so the boards draw from successive phrase levels:
  // at 1 it takes level 3 + 1 = 4, and the next board takes 5.
  currentPhrase = phraseTenses.Take(kTenseLevel + level4phase++);
  phraseText->text = NameOf(currentPhrase.words[0]);
  std::array<std::string, 3> tenses{"past", "present", "future"};
  Random::Shuffle(tenses);
  for (int index = 0; const std::string& tense : tenses) {
    Object& button = buttons->Deal(tense);
    kit::SetText(button, NameOf(tense).Capitalized());
    // Colours go by position after the shuffle, so a colour gives no clue to the tense.
    kit::SetColor(button, theme::kLightColors[index++]);
    // The tense is captured by copy because the array ends with this method, long before a tap.
    button.Get<Button>()->onClick.Connect(*this, [this, tense, pressed = Ref<Object>(button)] {
      const bool correct = tense == currentPhrase.ttime;
      if (!correct) theme::Wobble(*pressed);
      Judge(correct, tense, tense);
    });
  }
}

Task Game::AskTense() {
  co_await Seconds(Instruct("companion_select_verb_in_phrase"));
  PlaySound(currentPhrase.words[0]);
}

void Game::ShowPhrase(const Text& verb) {
  phraseText->text =
      kit::Sentence({NameOf(currentPhrase.words[0]), verb, NameOf(currentPhrase.words[1])});
}

// The zone is ignored, as the phrase is the one drop target on the board.
void Game::OnRelease(kit::Piece& option, Object&) {
  // A copy, since the name is still needed for Judge after the option has been destroyed.
  const std::string id = option.object->name;
  if (id == currentPhrase.correctAnswer) {
    ShowPhrase(NameOf(id));
    option.object->Destroy();
  } else {
    theme::Wobble(*option.object);
  }
  // The result is filed under the tense of the phrase, not that of the dragged form. A tense board
  // files it under the tense tapped.
  Judge(id == currentPhrase.correctAnswer, currentPhrase.ttime, "p_" + id);
}

void Game::Judge(bool correct, const std::string& tense, const std::string& praise) {
  // The card ends in the first two letters of the tense in capitals: "past" gives PA, "present" PR
  // and "future" FU. Those names must match the list in RegisterVerbTenses.
  Record("UNIQUE_OPTION", correct, kit::CardNamed("UAC_IVT1" + AsciiUpper(tense.substr(0, 2))));
  if (!correct) {
    PlayWrong();
    return;
  }
  // Only a right answer locks the board. After a miss the same options stay in play.
  Lock();
  uFX->Play();
  Win(PlayRight({Sound(praise)}) + 1);
}

void RegisterVerbTenses() {
  Activities::Register({.slug = "LIN_VIS_Identify_Verb_Tenses_1",
                        .build = BuildScene,
                        .cards = {.general = "CAC_IVT1",
                                  .unique = {{"UAC_IVT1PA"}, {"UAC_IVT1PR"}, {"UAC_IVT1FU"}}}});
}

const Activities::Registration kRegistration(RegisterVerbTenses);

}  // namespace brinko::verbs
