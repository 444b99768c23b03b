/*
 * Lays out a row of picture cards that ends in a question mark and asks for the object that
 * completes it. Build prepares the card that the dealer deals, AddObjects mixes the level's
 * sequences and makes bubbles for all their words, and NewGame deals one sequence without its last
 * word. OptionCompleted then puts the answer's picture on the question card. These methods all
 * read the sequence at optionIndex.
 */
#include "games/capture/patterns/patterns.h"

#include "challenges/kit/game.h"
#include "challenges/kit/held_ready.h"
#include "challenges/templates/parts/interactive_element.h"
#include "challenges/widgets/helpers/math_utils.h"
#include "challenges/widgets/sound/sound_effects.h"
#include "games/capture/capture.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "theme/layouts.h"
#include "theme/place.h"

namespace brinko::capture {
namespace {

constexpr CardCode kPatternsCard{"CPELE1"};

constexpr float kPatternRowClearance = 100;

}  // namespace

void PatternsGame::Build(const kit::Board& scene) {
  CaptureGame::Build(scene);
  // Six columns take five pictures and the question mark, so a longer sequence would not fit in
  // one row.
  cards = scene.Cards({.y = 1, .h = 30, .dy = -17}, {.cell = {27, 27}, .columns = 6, .spacing = 2});
  theme::PlaceAt(*cards->model->Find("Picture"), {.w = -4, .h = -4});
  auto& spring = cards->model->Add<InteractiveElement>();
  spring.stiffness = 0.5f;
  // The touch effect uses the card's own audio source, whose clip NewGame sets to the word.
  spring.audioSource = SourceOf(*cards->model);
  cards->model->Add<Button>().onClick.Bind(spring, &InteractiveElement::OnTouch);
}

void PatternsGame::Prepare() {
  acSlug = kPatternsCard.Unique();
  levels = {3, 3, 3};
  neverHideIndicator = true;
  // The pattern's row lies across the top of the screen, over the two upper bubbles of a tablet's
  // first view when that sees only as much as a phone does across.
  leastHeight = kPatternRowClearance;
}

void PatternsGame::AddObjects() {
  // The levels go from two alternating words, through groups of three with a repeated word, to
  // three different words. Within a level the sequences share no word, so an answer fits only one
  // of them.
  static const std::vector<Sequence> kLevels[] = {
      {{"sun", "moon", "sun", "moon", "sun", "moon"},
       {"apple", "pear", "apple", "pear", "apple", "pear"},
       {"cat", "dog", "cat", "dog", "cat", "dog"}},
      {{"bee", "bee", "flower", "bee", "bee", "flower"},
       {"car", "train", "train", "car", "train", "train"},
       {"star", "cloud", "star", "star", "cloud", "star"}},
      {{"grape", "lemon", "apple", "grape", "lemon", "apple"},
       {"cow", "pig", "duck", "cow", "pig", "duck"},
       {"drum", "bell", "guitar", "drum", "bell", "guitar"}},
  };
  questions = MathUtils::Mess(kLevels[currentLevel]);
  // Each occurrence gets its own bubble: three sequences of six words and three distractors make
  // 21.
  for (const Sequence& sequence : questions) {
    for (const std::string& word : sequence)
      AddModel(word);
  }
  for (const char* distractor : {"book", "key", "hat"})
    AddModel(distractor);
  // The cards of each sequence are dealt in turn: their pictures are held with the level.
  std::vector<Asset<Sprite>> cardPictures = {Picture("question_mark")};
  for (const Sequence& sequence : questions) {
    for (const std::string& word : sequence)
      cardPictures.push_back(Picture(word + "_1"));
  }
  kit::HoldPictures(*object, cardPictures);
}

Task PatternsGame::NewGame() {
  // Clears the last row before the instruction, so that the solved pattern is gone while the new
  // one is introduced.
  cards->Clear();
  co_await PlayInstruction(Slug() + "_intro_1");
  const Sequence& sequence = questions[optionIndex];
  // Leaves out the answer; the sequence must not be empty, or the size minus one would wrap round.
  for (const std::string& word : std::span(sequence).first(sequence.size() - 1)) {
    Object& card = cards->Deal(word);
    kit::SetPicture(card, Picture(word + "_1"));
    SourceOf(card).clip = Sound(word);
  }
  // Dealt last so that it closes the row, under the name by which OptionCompleted finds it.
  kit::SetPicture(cards->Deal("Question"), Picture("question_mark"));
  SetTarget(sequence.back());
  canShoot = true;
}

void PatternsGame::OptionCompleted() {
  CaptureGame::OptionCompleted();
  // Relies on optionIndex still pointing at the question just answered.
  kit::SetPicture(*cards->Find("Question"), Picture(questions[optionIndex].back() + "_1"));
}

std::string PatternsGame::OptionOf(const ObjectBubble&) const {
  // Names the question and not the bubble shot: sun, moon, sun, moon, sun, moon gives sun_moon.
  const Sequence& sequence = questions[optionIndex];
  return sequence.front() + "_" + sequence.back();
}

namespace {

void Register() {
  RegisterCapture<PatternsGame>("MAT_VIS_Create_Patterns_Elements_1", OneCard(kPatternsCard, 9),
                                kAllLanguages);
}

}  // namespace

const Activities::Registration kRegistration(Register);

}  // namespace brinko::capture
