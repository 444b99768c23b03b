/*
 * Runs a writing exercise in which a child types the word for a picture, with spoken hints on
 * request. Init starts NewGame, which sets up a question and opens it for input; OnPressEval then
 * compares the text and hands over to WinCR or FailCR. `asking` is shut while any of these tasks
 * plays its sounds, so that they do not overlap, and each path opens it again unless the challenge
 * finishes.
 */
#include "challenges/templates/writing/nouns_write_dynamic.h"

#include "challenges/widgets/answers/challenge_card.h"
#include "platform/text/text_style.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "shell/hand_hint.h"
#include "theme/controls.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko {

namespace {

constexpr int kMistakesBeforeShowing = 3;

// The list holds lower-case vowels only, so both letters have to be lowered first, as Compare
// does.
bool IsMissingAccent(const Text& accented, const Text& plain) {
  return Text("áéíóú").Contains(accented) && accented.StripAccents() == plain;
}

}  // namespace

// Forgives case and a single accent slip. For "canción", "cancion" is MissingAccent, while
// "cáncion" is Wrong because it differs in two places. For "casa", "cása" is ExtraAccent. A plain
// n for "ñ" is Wrong, as "ñ" is not among the accented vowels.
NounsWriteDynamic::Spelling NounsWriteDynamic::Compare(const Text& typed, const Text& expected) {
  const std::vector<Text> given = typed.ToLower().Characters();
  const std::vector<Text> wanted = expected.ToLower().Characters();
  if (given.size() != wanted.size()) return Spelling::Wrong;
  Spelling spelling = Spelling::Exact;
  for (size_t at = 0; at < given.size(); ++at) {
    if (given[at] == wanted[at]) continue;
    if (spelling != Spelling::Exact) return Spelling::Wrong;
    const bool missing = IsMissingAccent(wanted[at], given[at]);
    if (!missing && !IsMissingAccent(given[at], wanted[at])) return Spelling::Wrong;
    spelling = missing ? Spelling::MissingAccent : Spelling::ExtraAccent;
  }
  return spelling;
}

void NounsWriteDynamic::Build() {
  using namespace theme;
  Object& page = *AddPanel(*object, "Page", {.y = 0.69f, .w = 166, .h = 144}).object;
  image = AddPicture(page, "Picture", {}, {.y = 0.68f, .w = 78, .h = 78});
  hintText = AddLabel(page, "Hint", {}, {.y = 0.27f, .w = -12, .h = 32}, {.size = 13});
  wordText = AddLabel(page, "Word", {}, {.y = 0.09f, .w = -12, .h = 20},
                      {.size = 15, .color = kMagenta, .font = Typeface::PrintBold});
  checkmark = AddCheckmark(page);
  inputField = AddField(*object, "Answer", Texts::GetTextActivities("write_here"),
                        {.y = 0.3f, .w = 166, .h = 32});
  inputField->label->fontSize = Units(16);
  inputField->characterLimit = 20;
  // Submitting from the field does not go through the button, so OnPressEval checks `asking`
  // itself and does not rely on the button being disabled.
  inputField->onSubmit.Bind(*this, &NounsWriteDynamic::OnPressEval);
  Button& listen =
      AddIconButton(*object, "ButtonListen", "speaker", {.y = 0.11f, .w = 40, .h = 40, .dx = -32});
  listen.onClick.Bind(*this, &NounsWriteDynamic::OnPressPlayHint);
  buttonPlayHint = listen.object;
  evalButton = AddIconButton(*object, "ButtonEvaluate", "check",
                             {.y = 0.11f, .w = 40, .h = 40, .dx = 32}, kGreen);
  evalButton->onClick.Bind(*this, &NounsWriteDynamic::OnPressEval);
}

void NounsWriteDynamic::Init() {
  optionsLeft = optionCount;
  Run(NewGame());
}

void NounsWriteDynamic::SetAsking(bool value) {
  asking = evalButton->interactable = value;
}

Task NounsWriteDynamic::NewGame() {
  SetAsking(false);
  currentOption = GetOption(optionsBanks);
  mistakes = 0;
  wordText->text = {};
  hintText->text = currentOption.options.empty() ? Text() : currentOption.options.front().text;
  image->sprite = GetSprite(currentOption.spriteId);
  inputField->SetText({});
  checkmark->SetActive(false);
  co_await Seconds(PlayInstruction());
  UIViewsController::ShowHandHint(buttonPlayHint, buttonPlayHint, 2, 25, true, HHMode::CLICK);
  SetAsking(true);
}

// Plays the hints one after another, then the word itself if playWord is set. Answers are shut out
// until the last clip ends.
Task NounsWriteDynamic::OnPressPlayHint() {
  if (!asking) co_return;
  SetAsking(false);
  UIViewsController::HideHandHint();
  for (const Choice& hint : currentOption.options) {
    co_await AudioCR(GetAudioClip(hint.audioId));
  }
  if (playWord) co_await AudioCR(GetAudioClip(currentOption.audioId));
  SetAsking(true);
}

void NounsWriteDynamic::OnPressEval() {
  if (!asking) return;
  SetAsking(false);
  UIViewsController::HideHandHint();
  const Spelling spelling = Compare(inputField->GetText(), currentOption.text);
  Run(spelling == Spelling::Wrong ? FailCR() : WinCR(spelling));
}

Task NounsWriteDynamic::WinCR(Spelling spelling) {
  // Indexed by Spelling, so the order must stay exact, missing accent, extra accent. Wrong has no
  // entry, as OnPressEval sends it to FailCR.
  constexpr std::string_view kMessages[] = {"write_exact", "write_missing_accent",
                                            "write_extra_accent"};
  checkmark->SetActive(true);
  wordText->text = currentOption.text;
  co_await AudioCR(GetAudioClip(currentOption.audioId));
  PlayVerdict(true);
  // An accent slip is also reported as right; only the message tells the child about it.
  Report(true, currentOption.optionData);
  co_await Seconds(1);
  co_await Seconds(PlayMessage(kMessages[static_cast<int>(spelling)]));
  if (--optionsLeft == 0) {
    Finish();
  } else {
    Run(NewGame());
  }
}

Task NounsWriteDynamic::FailCR() {
  PlayVerdict(false);
  co_await Seconds(1);
  Report(false, currentOption.optionData);
  // The first two mistakes only ask for another try; from the third on the word is shown, and it
  // stays until NewGame clears it. The question remains open, so the child still has to type it
  // correctly to move on, and each wrong try is reported.
  const bool showWord = ++mistakes >= kMistakesBeforeShowing;
  if (showWord) wordText->text = currentOption.text;
  co_await Seconds(PlayMessage(showWord ? "write_try_together" : "write_try_again"));
  SetAsking(true);
}

}  // namespace brinko
