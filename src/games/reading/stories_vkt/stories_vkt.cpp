/*
 * Asks multiple-choice questions about a story, with one set of questions for each slug in the
 * table. Prepare picks the variant by slug and shuffles its questions, Deal lays out the answers
 * of the current one, and Ask reads the question and brings the answers in one at a time before
 * unlocking. OnPress judges the press by the object's name: a right answer moves `asked` on and
 * wins, a wrong one is marked for a while and the same question stays open.
 */
#include "games/reading/stories_vkt/stories_vkt.h"

#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/variants.h"
#include "core/texts.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/random.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/linear_layout.h"
#include "platform/ui/tweens.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko::stories_vkt {
namespace {

using Game = Challenge_LIN_VIS_Stories_VKT_1;

// Indexed by an answer's position, so a question can have four options at most.
constexpr std::string_view kLetters[] = {"A", "B", "C", "D"};
// The same id is recorded for each question; the variant's card is what tells the stories apart in
// the record.
constexpr std::string_view kQuestionId = "UNIQUE_OPTION";

// The right option is written first in each question. That order never reaches the screen, because
// Deal shuffles the options.
const Variant kVariants[] = {
    {"LIN_VIS_Stories_VKT_1",
     "SVKT1",
     "vkt56p4",
     CatalogueList::hubsVKT56,
     TQMODE::VKT56,
     {{"vkt56p3_where", {{"forest", "forest", true}, {"sea", "sea"}, {"city", "city"}}},
      {"vkt56p3_kept", {{"nuts", "nuts", true}, {"carrots", "carrots"}, {"fish", "fish"}}},
      {"vkt56p3_found",
       {{"bird", "bird", true}, {"dog", "dog"}, {"cat", "cat"}, {"fish", "fish"}}}}},
    {"LIN_VIS_Stories_VKT_2",
     "SVKT2",
     "vkt45p3",
     CatalogueList::hubsVKT45,
     TQMODE::VKT45,
     {{"vkt45p3_name", {{"cloud", "cloud", true}, {"sun", "sun"}, {"moon", "moon"}}},
      {"vkt45p3_colour", {{"white", "white", true}, {"black", "black"}, {"brown", "brown"}}},
      {"vkt45p3_play", {{"ball", "ball", true}, {"kite", "kite"}, {"train", "train"}}}}},
    {"LIN_VIS_Stories_VKT_3",
     "SVKT3",
     "vkt45p9",
     CatalogueList::hubsVKT45,
     TQMODE::VKT45,
     {{"vkt45p9_planted", {{"seed", "seed", true}, {"rock", "rock"}, {"ball", "ball"}}},
      {"vkt45p9_where", {{"pot", "pot", true}, {"shoe", "shoe"}, {"cup", "cup"}}},
      {"vkt45p9_saw", {{"leaf", "leaf", true}, {"rose", "rose"}, {"bird", "bird"}}}}},
};

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Library);
  Game& game = board.Add<Game>();
  Object& column =
      *theme::AddColumn(board.area, "Answers", {.y = 0.5f, .w = -8, .spanY = 0.96f}, 6).object;
  Object& option = *theme::AddPanel(column, "Answer", {.w = 170, .h = 54}).object;
  option.Add<CanvasGroup>();
  option.Add<Button>().onClick.Bind(game, &Game::OnPress, Ref<Object>(option));
  theme::AddPill(option, "Letter", "A", {.x = 0, .w = 30, .h = 30, .dx = 22},
                 {.color = theme::kBlue, .size = 16});
  theme::AddPicture(option, "Picture", {}, {.x = 0, .w = 46, .h = 46, .dx = 64});
  theme::AddLabel(option, "Text", "", {.x = 1, .w = 70, .h = 48, .dx = -44},
                  {.size = 13, .font = Typeface::PrintBold, .align = TextAlign::Left});
  // Both marks lie hidden in each answer and are named after their icons, which is how Mark finds
  // them.
  for (const auto& [icon, color] : {std::pair{"check", theme::kGreen}, {"close", theme::kRed}}) {
    Image& mark = theme::AddIcon(option, icon, {.x = 1, .w = 22, .h = 22, .dx = -14}, color);
    mark.object->name = icon;
    mark.object->SetActive(false);
  }
  game.options = kit::AddDealer(option);
}

// Any state but "right" and "wrong", such as the empty one, hides both marks and turns the panel
// white again.
void Mark(Object& option, std::string_view state) {
  option.Find("check")->SetActive(state == "right");
  option.Find("close")->SetActive(state == "wrong");
  option.Get<Image>()->color = state == "right"   ? theme::Lighter(theme::kGreen, 0.7f)
                               : state == "wrong" ? theme::Lighter(theme::kRed, 0.7f)
                                                  : kWhite;
}

}  // namespace

std::span<const Variant> Variants() {
  return kVariants;
}

// For the question vkt56p3_where and the option forest this gives "vkt56p3_where_forest". The one
// key names the answer's object, its text and its sound, so the three must stay in step.
std::string OptionKey(const StoryQuestion& question, const StoryOption& option) {
  return fmt::format("{}_{}", question.id, option.name);
}

std::string OptionPicture(const Variant& variant, const StoryOption& option) {
  return fmt::format("textures/{}/{}", variant.path, option.picture);
}

void Game::Prepare() {
  variant = &kit::VariantOf(Variants(), Slug(), &Variant::slug);
  // Holds pointers into the variant table, which is static, so they stay valid for the whole game;
  // only the pointers are shuffled.
  questions.clear();
  for (const StoryQuestion& question : variant->questions)
    questions.push_back(&question);
  Random::Shuffle(questions);
  levels = {Count(questions)};
  asked = 0;
}

void Game::Deal() {
  // `asked` grows with right answers alone. The remainder keeps it in range: with three questions,
  // 3 leads back to the first.
  current = questions[asked % Count(questions)];
  std::vector<const StoryOption*> shuffled;
  for (const StoryOption& option : current->options)
    shuffled.push_back(&option);
  Random::Shuffle(shuffled);
  for (int i = 0; i < Count(shuffled); ++i) {
    const StoryOption& option = *shuffled[i];
    options->Deal(OptionKey(*current, option), [&](Object& answer) {
      // The letter follows the place after shuffling, so the answers read A, B, C downwards
      // whichever option is where.
      kit::SetText(*answer.Find("Letter"), Text(kLetters[i]));
      answer.Find("Picture")->Get<Image>()->sprite = Picture(OptionPicture(*variant, option));
      answer.Find("Text")->Get<Label>()->text =
          Texts::GetTextActivities(OptionKey(*current, option));
      Mark(answer, "");
      // Kept out of sight until Ask comes to it.
      answer.Get<CanvasGroup>()->SetShown(false);
    });
  }
}

Task Game::Ask() {
  co_await Seconds(0.1f);
  options->Freeze();
  ShowBoard();
  // The question's id is also the key of the spoken instruction, and the answers wait for it to
  // end.
  co_await Seconds(Instruct(current->id) + 0.5f);
  // Each answer comes in as it is said.
  for (const Ref<Object>& answer : options->Dealt()) {
    CanvasGroup& group = *answer->Get<CanvasGroup>();
    group.SetShown(true);
    // Starts from transparent once the group is shown, so that the fade has something to do.
    group.alpha = 0;
    Ui::FadeGroup(group, 1, 0.3f);
    const kit::Clip clip = Sound(answer->name);
    if (clip) PlaySound(answer->name);
    // An answer without a clip adds no length and is followed by the half-second pause alone.
    co_await Seconds((clip ? clip->Length() : 0) + 0.5f);
  }
  Unlock();
}

void Game::OnPress(Ref<Object> option) {
  // Rebuilds each option's key and compares it with the object's name. Deal named the answers from
  // this same list, so a match is there as long as `current` hasn't changed.
  const auto found = std::ranges::find_if(current->options, [&](const StoryOption& each) {
    return OptionKey(*current, each) == option->name;
  });
  const bool right = found->correct;
  Record(kQuestionId, right, kit::CardNamed(fmt::format("UAC_{}", variant->card)));
  Lock();
  Mark(*option, right ? "right" : "wrong");
  if (right) {
    // Moved on before the win, so that the next deal takes the following question.
    ++asked;
    Win(Say({kit::Effect("Touch/card_success"), Sound(option->name)}) + 1);
    return;
  }
  const float seconds = PlayWrong({Sound(option->name)});
  // The board stays locked while the wrong answer is said and for half a second after; SetBack
  // then clears the mark and lets the child try again.
  After(seconds + 0.5f, [this, option] { SetBack(option); });
}

void Game::SetBack(Ref<Object> option) {
  // The delayed call may find the answer gone; the board is unlocked in either case.
  if (option) Mark(*option, "");
  Unlock();
}

namespace {

void Register() {
  // Registers one activity per variant with the same scene builder; the function below fills in
  // what differs between them.
  kit::RegisterVariants(Variants(), &Variant::slug, {.build = BuildScene},
                        [](const Variant& each, Activity& entry) {
                          entry.cards = OneCard(each.card, 1);
                          entry.hubs = {{each.hubs, std::string(each.slug)}};
                          entry.books = {each.book};
                        });
}

const Activities::Registration kRegistration(Register);

}  // namespace
}  // namespace brinko::stories_vkt
