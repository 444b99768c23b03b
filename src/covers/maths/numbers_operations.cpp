/*
 * Runs a full-screen sum in which number targets found by the camera fill the cards. Build notes
 * the sign and adds the component; its Start lays out the cards and then listens for targets,
 * which ProcessTracking turns into operands. For "=" one number goes to EqualObjects, which shows
 * that many animals under a camera of its own; for the other signs two numbers lead to
 * ShowResultOperation, which computes, lays out and speaks the result. The first target after a
 * full round clears that round. CloseThis ends the mode, and RegisterNumbersOperations must have
 * run before the templates and controllers here are looked up.
 */
#include "covers/maths/numbers_operations.h"

#include <cmath>

#include "ar/brinko_data_trackable.h"
#include "ar/brinko_trackable_event_handler.h"
#include "ar/content_choices.h"
#include "ar/tracking_signals.h"
#include "challenges/kit/session.h"
#include "content/clips.h"
#include "content/word_assets.h"
#include "core/brinko_info.h"
#include "core/language.h"
#include "core/palette.h"
#include "core/setting_keys.h"
#include "covers/maths/equal_objects.h"
#include "experiences/effects/water_background_display.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/render/camera.h"
#include "platform/scene/find.h"
#include "platform/scene/rect_transform.h"
#include "platform/storage/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/brinko_reminder_play_tracking.h"
#include "shell/scene_flow.h"
#include "theme/controls.h"
#include "theme/surfaces.h"

namespace brinko {
namespace {

constexpr char kCardAnimation[] = "Animations/Challenges/NumberCard";
// These names join the layer and state names given in CardAnimations, and the card components
// compare them with the animator's current state. Renaming a state in one place alone would leave
// its bool set and its touches unanswered.
constexpr std::string_view kIdle = "Card State.card_idle";
constexpr std::string_view kCorrect = "Card State.card_correct";
constexpr std::string_view kIncorrect = "Card State.card_incorrect";
/// The overlay lies over the scene's own canvases and under the windows.
constexpr int kSortingOrder = 40;
// Kept free above the first row and below the last one of the five.
constexpr float kRowPadding = 20;

Asset<AnimatorController> CardAnimations(bool withStates) {
  const auto controller = MakeAsset<AnimatorController>();
  if (!withStates) {
    controller->AddLayer("Card State").State("card_idle");
    return controller;
  }
  const auto hop = MakeAsset<AnimationClip>("card_correct");
  hop->Scale("", {{0, Vec3(1)}, {0.15f, Vec3(1.15f)}, {0.32f, Vec3(0.96f)}, {0.45f, Vec3(1)}})
      .Relative();
  const auto shake = MakeAsset<AnimationClip>("card_incorrect");
  shake
      ->Rotation("", {{0, Vec3(0)},
                      {0.08f, {0, 0, 8}},
                      {0.2f, {0, 0, -8}},
                      {0.32f, {0, 0, 5}},
                      {0.45f, Vec3(0)}})
      .Relative();
  // The bools start a motion from idle only, and each motion falls back to idle by itself. A bool
  // that stays true therefore replays its motion again and again: the waiting cards use this, and
  // the card components clear the bool to get a single run.
  controller->AddLayer("Card State")
      .State("card_idle")
      .State("card_correct", hop)
      .State("card_incorrect", shake)
      .When("touch_correct == true", "card_idle", "card_correct")
      .When("touch_incorrect == true", "card_idle", "card_incorrect")
      .After("card_correct", "card_idle")
      .After("card_incorrect", "card_idle");
  return controller;
}

/// A card: a white frame, and in it the picture "ColorImageCard" whose first child is a text.
void BuildNumberCard(Object& root) {
  root.MakeRect().SetSize(Vec2(60));
  // The invisible root image takes the touches for the trigger below, while the picture over it
  // lets them through.
  root.Add<Image>(kClear).takesTouches = true;
  root.Add<Animator>(AnimatorControllers::Find(kCardAnimation));
  // Left without listeners: NumbersOperationsCard connects to it once the card has a number.
  root.Add<EventTrigger>();
  Image& picture = theme::AddPanel(root, "ColorImageCard", {}, {.radius = 12});
  picture.takesTouches = false;
  Label& label = theme::AddLabel(*picture.object, "Number", {}, {.w = -6, .h = -6},
                                 {.size = 40, .color = kWhite, .font = Typeface::PrintBold});
  label.bestFit = true;
  label.maxSize = 200;
  label.effects.shadowColor = kBlack.WithAlpha(0.25f);
}

// The label sits on the root itself, where SymbolText looks for it.
void BuildNumberSymbol(Object& root) {
  root.MakeRect().SetSize(Vec2(60));
  Label& label = root.Add<Label>(Text(), 40, kWhite);
  label.font = Typeface::PrintBold;
  label.effects.shadowColor = kBlack.WithAlpha(0.35f);
}

void BuildCamera(Object& root) {
  Camera& camera = root.Add<Camera>();
  // Clears depth alone, so what earlier cameras drew stays visible around the animals.
  camera.clear = Camera::Clear::Depth;
  camera.depth = 10;
  camera.fieldOfView = 50;
  camera.nearClip = 0.05f;
  camera.farClip = 50;
  // Far from anything that the camera of the scene shows.
  root.SetPosition({0, -500, 0});
}

/// The picture of the card that waits for a number in the equals mode: a cube's face.
void BuildPlaceholder(Object& root) {
  root.MakeRect();
  Image& image = root.Add<Image>();
  image.texture = WordAssets::GetNumberTexture("cube_face_waiting");
}

// May give an empty clip. Say answers that with a length of 0, and PlaySoundNameCard then stays
// silent.
Asset<AudioClip> TeacherNumber(std::string_view text) {
  return Clips::GetAudioClipTeacherNumber(text, Need::Optional);
}

}  // namespace

void NumbersOperationsInCanvas::Build(Object& root) {
  // Static, because the template builder runs before there is a component; Start reads the sign
  // from here.
  symbol = static_cast<char16_t>(BrinkoTrackableEventHandler::Shared().operationSymbol);
  root.MakeRect();
  Canvas::AddSorted(root, kSortingOrder);
  Object& container = theme::AddBox(root, "ContainerButton",
                                    {.x = 0, .y = 1, .w = 40, .h = 40, .dx = 24, .dy = -24});
  theme::AddIconButton(container, "ButtonClose", "close", {}, theme::kRed);
  // Added last: Start looks up the close button inside "ContainerButton".
  root.Add<NumbersOperationsInCanvas>();
}

// Gives the text that is kept and spoken. 7 / 2 gives "3.5" and 1 / 3 gives "0.3333333", while 5 /
// 0 and 0 / 0 give "x", the mark of an invalid result.
std::string NumbersOperationsInCanvas::ResultText(float value) {
  if (std::isnan(value) || std::isinf(value)) return "x";
  // Seven significant digits, as a single-precision number is written.
  std::string text = fmt::format("{:.7g}", value);
  if (text == "-0") text = "0";
  return text;
}

// Cuts a long result to two decimals without rounding; the two-decimal text lends only its length.
// 2 / 3 is "0.6666667" and "0.67" has four characters, so "0.66" is shown. Texts of up to three
// characters, such as "81", "-9" or "0.5", stay whole.
std::string NumbersOperationsInCanvas::ShownCharacters(float value) {
  const std::string text = ResultText(value);
  if (text.size() <= 3) return text;
  const std::string twoDecimals = fmt::format("{:.2f}", value);
  return text.substr(0, std::min(text.size(), twoDecimals.size()));
}

// Reads the last character alone: "number_7" gives 7, "number_12" gives 2, and a name that is
// empty or ends in a letter gives nothing.
std::optional<int> NumbersOperationsInCanvas::DigitOf(std::string_view targetName) {
  if (targetName.empty()) return std::nullopt;
  const char last = targetName.back();
  if (last < '0' || last > '9') return std::nullopt;
  return last - '0';
}

void NumbersOperationsInCanvas::Start() {
  BrinkoReminderPlayTracking::Shared().needStopReminder = true;
  // Kept so that CloseThis can put the earlier challenge name back.
  playedBefore = std::exchange(SceneFlow::Instance().challengePlayed, "NumbersOperations");
  canvas = object;
  // Its takesTouches is the switch that blocks all of the canvas's input while results are built
  // or spoken.
  canvasRaycaster = object->Get<Canvas>();
  voice = AddAudioSources(*object, 1).front();
  SetAudioMixer(*voice, "Challenges", "Voice");
  // The cards take the whole screen: the sign's scene and any other content go, and what is in
  // sight comes back when the canvas closes.
  BrinkoTrackableEventHandler::DropAll();
  // The sign has turned the camera's backdrop on, over the camera's picture.
  if (const Ref<Object> space = BrinkoInfo::Instance().spaceBackground;
      space && space->IsActiveSelf())
    ShowBackdropOverCamera(*space, theme::Backdrop::Space);
  // No sign label exists yet, so this call sets only symbolName; SetUpElementsUI calls it again
  // once the label is there.
  SetSymbolOperation();
  SetUpElementsUI();
  ResetCardToQuestion();
  trackingTimes = 0;
  PlayIndicationFindCube();
  if (ChallengeSession::Find()) ChallengeSession::EnableElements(false);
  // Connected last, since ProcessTracking uses the cards, the animators and the voice without
  // checking them.
  TrackingSignals::Instance().foundForOperations.Connect(*this, [this] { ProcessTracking(); });
}

// EqualObjects lives on the separate camera, which is not a child of the canvas and would outlive
// it if the canvas went without CloseThis.
void NumbersOperationsInCanvas::OnDestroy() {
  if (equalObjects) equalObjects->object->Destroy();
}

void NumbersOperationsInCanvas::SetSymbolOperation() {
  struct Sign {
    char16_t code;
    const char* shown;
    const char* name;
  };
  static constexpr Sign kSigns[] = {{'*', "×", "Times"},
                                    {'+', "+", "Plus"},
                                    {'-', "-", "Less"},
                                    {'/', "÷", "Divide_By"},
                                    {'=', "=", "Equal"}};
  for (const Sign& sign : kSigns) {
    if (sign.code != symbol) continue;
    symbolName = sign.name;
    if (textSymbolOperation) textSymbolOperation->text = Text(sign.shown);
    return;
  }
  symbolName = "Plus";
}

// In the equals mode gridCards must have its size before this runs. With a canvas 800 high, the
// equals grid is 400 high and its card 160; in the other modes a card is about 133. sPR, a fifth
// of the card, is the room given to a decimal separator.
void NumbersOperationsInCanvas::SetSizesCards() {
  const float height = symbol == '=' ? gridCards->Rect().Height() : object->Rect().Height();
  sC = symbol == '=' ? height / 2.5f : height / 6;
  sP = sC;
  sPR = sC * 20 / 100;
}

// Makes a row as wide as the screen and one card high; the caller places it.
Object& NumbersOperationsInCanvas::PrepareContainer(std::string name) {
  Object& container = gridCards->AddRectChild(std::move(name));
  container.Rect().SetSize({BrinkoInfo::Instance().screenWidth, sC});
  return container;
}

// Gives a centred card still at its template's size, so callers set the size themselves.
Object& NumbersOperationsInCanvas::NumberCard(Object& parent, std::string name) {
  Object& card = Templates::Find(kNumberCard)->Instantiate(parent);
  card.name = std::move(name);
  card.Rect().SetAnchor(Vec2(0.5f)).SetPivot(Vec2(0.5f)).SetAnchoredPosition(Vec2(0));
  return card;
}

// Best fit makes the sign fill whatever rectangle the caller gives it, up to maxSize.
Label& NumbersOperationsInCanvas::SymbolText(Object& parent, std::string name, std::string text) {
  Object& sign = Templates::Find(kNumberSymbol)->Instantiate(parent);
  sign.name = std::move(name);
  Label& label = *sign.Get<Label>();
  label.text = Text(text);
  label.color = kWhite;
  label.align = TextAlign::Center;
  label.bestFit = true;
  label.maxSize = 400;
  sign.Rect().SetAnchor(Vec2(0.5f)).SetPivot(Vec2(0.5f)).SetAnchoredPosition(Vec2(0));
  return label;
}

void NumbersOperationsInCanvas::SetUpElementsUI() {
  if (const Ref<Object> close = object->Find("ContainerButton")) {
    if (const Ref<Button> button = close->Child(0).Get<Button>())
      button->onClick.Bind(*this, &NumbersOperationsInCanvas::CloseThis);
  }
  const Vec2 size = object->Rect().Size();
  gridCards = object->AddRectChild("GridCards");
  RectTransform& grid = gridCards->Rect();
  grid.SetAnchor({0.5f, 0});
  grid.SetPivot({0.5f, 0});
  // Below the close button; the close button keeps its corner.
  gridCards->SetSiblingIndex(0);

  if (symbol == '=') {
    // The cards take the upper half of the canvas; the animals' camera draws into the lower half,
    // through the viewport set below.
    grid.SetSize({size.x, size.y * 0.5f}).SetAnchoredPosition({0, size.y * 0.5f});
    const float d = size.y * 0.5f;
    SetSizesCards();
    cardOne = NumberCard(*gridCards, "CardOne");
    imgNumberOne = cardOne->Find("ColorImageCard")->Get<Image>();
    animCardOne = cardOne->Get<Animator>();
    cardOne->Rect().SetSize(Vec2(sC)).SetAnchoredPosition({0, d * 15 / 100});
    imgNumberOne->object->Rect().SetAnchor(Vec2(0.5f)).SetSize(Vec2(sC));
    textSymbolOperation = SymbolText(*gridCards, "Symbol", "=");
    symbolOperation = textSymbolOperation->object;
    symbolOperation->Rect()
        .SetSize({BrinkoInfo::Instance().screenWidth, d * 50 / 100})
        .SetAnchoredPosition({0, d * -35 / 100});
    textSymbolOperation->maxSize = BrinkoInfo::Instance().screenWidth;
    SetCameraElements3D(0, 0, 1, 0.5f);
    // EqualObjects hangs its grid under its own object, so on the camera the animals stay right
    // before the lens and go when the camera goes.
    equalObjects = camera3D->Add<EqualObjects>();
    return;
  }

  grid.SetSize(size).SetAnchoredPosition(Vec2(0));
  SetSizesCards();
  // The rows from the top: the first operand, the sign, the second, "=" and the result.
  const auto row = [&](std::string name, int index) -> Object& {
    Object& container = PrepareContainer(std::move(name));
    const float top = size.y - kRowPadding;
    // With a height of 800, a step is 152 and the row centres run from 704 down to 96, measured
    // from the bottom edge, which leaves 20 free at both ends.
    const float step = (size.y - 2 * kRowPadding) / 5;
    container.Rect().SetAnchor({0.5f, 0}).SetAnchoredPosition({0, top - step * (index + 0.5f)});
    return container;
  };
  Object& one = row("ContOne", 0);
  cardOne = NumberCard(one, "CardOne");
  cardOne->Rect().SetSize(Vec2(sC));
  imgNumberOne = cardOne->Find("ColorImageCard")->Get<Image>();
  animCardOne = cardOne->Get<Animator>();

  textSymbolOperation = SymbolText(row("SymbolRow", 1), "Symbol", "");
  symbolOperation = textSymbolOperation->object;
  symbolOperation->Rect().SetSize(Vec2(sC));
  // Called again now that textSymbolOperation exists, to write the sign into it.
  SetSymbolOperation();

  Object& two = row("ContTwo", 2);
  cardTwo = NumberCard(two, "CardTwo");
  cardTwo->Rect().SetSize(Vec2(sC));
  imgNumberTwo = cardTwo->Find("ColorImageCard")->Get<Image>();
  animCardTwo = cardTwo->Get<Animator>();

  textEqual = SymbolText(row("EqualRow", 3), "Equal", "=");
  equal = textEqual->object;
  equal->Rect().SetSize(Vec2(sC));

  contCardResult = row("CardsResult", 4);
  AddCardAux();
}

// Puts a question card in the result row to hold the place of the answer. The row must be empty of
// older cards, and sC must be back at its full size.
void NumbersOperationsInCanvas::AddCardAux() {
  Object& card = NumberCard(*contCardResult, "CardAux");
  card.SetLocalScale(1);
  card.Rect().SetSize(Vec2(sC));
  Image& picture = *card.Find("ColorImageCard")->Get<Image>();
  picture.color = kWhite;
  picture.texture = WordAssets::GetSymbolSprite(kQuestionCard)->texture;
  picture.object->Child(0).Get<Label>()->text = {};
  cardAux = card;
}

void NumbersOperationsInCanvas::SetCameraElements3D(float x, float y, float w, float h) {
  Object& camera = Templates::Find(kCamera)->Instantiate();
  Camera& lens = *camera.Get<Camera>();
  lens.viewport = Rect{{x, y}, {w, h}};
  // The widest grid, three boxes, fits across a phone's half screen as across a tablet's.
  constexpr float kAcross = glm::radians(70.0f);
  // Turns the 70 degrees across into a vertical angle, and never goes below the template's 50. An
  // aspect of 0.9 needs about 76 degrees; an aspect of 1.6 needs only about 47, so 50 stays.
  lens.fieldOfView = std::max(lens.fieldOfView,
                              glm::degrees(2 * std::atan(std::tan(kAcross / 2) / lens.Aspect())));
  camera3D = camera;
}

// Shows the waiting picture, a fifth larger than a number, on the operand cards. SetInfoNumberCard
// brings the scale back to 1.
void NumbersOperationsInCanvas::ResetCardToQuestion() {
  const auto question = [](Image& image, Asset<Texture> texture) {
    image.texture = std::move(texture);
    image.color = kWhite;
    image.object->SetLocalScale({1.2f, 1.2f, 1});
    image.object->Child(0).Get<Label>()->text = {};
  };
  if (symbol == '=') {
    const Asset<ObjectTemplate> placeholder = Templates::Find(kPlaceholder);
    // This instance only lends its texture and is destroyed at once.
    Object& picture = placeholder->Instantiate();
    question(*imgNumberOne, picture.Get<Image>()->texture);
    picture.Destroy();
  } else {
    const Asset<Sprite> mark = WordAssets::GetSymbolSprite(kQuestionCard);
    question(*imgNumberOne, mark->texture);
    question(*imgNumberTwo, mark->texture);
  }
  // Left set, the bool keeps the first card hopping as an invitation. At a speed of 0.3 the hop of
  // 0.45 seconds takes 1.5.
  animCardOne->SetBool("touch_correct", true);
  animCardOne->speed = 0.3f;
}

void NumbersOperationsInCanvas::PlayIndicationFindCube() {
  const char* const prompt =
      Random::Range(0, 2) == 0 ? "Find_Cubes_Numbers" : "Find_Cubes_Numbers_Perform_Math";
  Say(Clips::GetAudioClip(std::string("Companion/Indications/") + prompt, ClipKind::ALL));
}

// Cuts off whatever this voice was saying and gives the clip's length for callers to wait on. The
// length leaves out the delay, and an empty clip gives 0 and interrupts nothing.
float NumbersOperationsInCanvas::Say(Asset<AudioClip> clip, float delay) {
  if (!clip) return 0;
  voice->Stop();
  voice->clip = clip;
  if (delay > 0) {
    voice->PlayDelayed(delay);
  } else {
    voice->Play();
  }
  return clip->Length();
}

// The object's name is what the card speaks, so it is set before the component whose Start reads
// it.
void NumbersOperationsInCanvas::SetDataNumberCard(const std::string& text, Object& card) {
  card.name = text;
  card.Add<NumbersOperationsCard>();
}

// The text must be empty or end in a digit, because its last character picks the colour: "7" asks
// the palette for 7. A palette index outside the texture list makes at() throw.
void NumbersOperationsInCanvas::SetInfoNumberCard(const std::string& text, Image& cardImage) {
  cardImage.object->SetLocalScale(1);
  cardImage.object->Child(0).Get<Label>()->text = Text(text);
  const int digit = text.empty() ? 0 : text.back() - '0';
  const std::vector<Asset<Texture>> colours = WordAssets::GetListColorTextureNumbers();
  cardImage.texture = colours.at(Palette::GetColorNumber(digit));
  cardImage.color = kWhite;
}

void NumbersOperationsInCanvas::ProcessTracking() {
  // The signal carries no data; the target's name is read from the shared trackable record.
  const std::string& found = BrinkoDataTrackable::Instance().trackableFound;
  LogInfo("<operation><number> - ProcessTracking() {}", static_cast<char>(symbol));
  const bool equalsMode = symbol == '=';
  // A full round is cleared before the new target is examined, so even a target without a digit
  // ends it and leaves the question cards.
  if (equalsMode && trackingTimes == 1) {
    trackingTimes = 0;
    if (equalObjects) equalObjects->Clear();
    ResetCardToQuestion();
  } else if (!equalsMode && trackingTimes == 2) {
    trackingTimes = 0;
    // A result still being built belongs to the operands that are now cleared.
    resultTask.Stop();
    speakingTask.Stop();
    // The stopped tasks may have been waiting with touches off, and would no longer turn them on.
    canvasRaycaster->takesTouches = true;
    ResetCardToQuestion();
    contCardResult->DestroyChildren();
    cardsResult.clear();
    // Undoes the shrinking that a long result did to sC and sPR, before the new question card
    // takes its size from them.
    SetSizesCards();
    AddCardAux();
  }
  // Both the word "number" and a closing digit are needed, so "letter_3" leads to the prompt as
  // well.
  const std::optional<int> digit =
      found.find("number") != std::string::npos ? DigitOf(found) : std::optional<int>();
  // A sign, a letter, a companion, or a page whose name ends in a word: only the prompt.
  if (!digit) {
    PlayIndicationFindCube();
    return;
  }
  const std::string text = std::to_string(*digit);
  LogInfo("<operation><number> - {} number: {}", found, text);
  // Counted only once a digit is certain, so other targets do not use up an operand's turn.
  ++trackingTimes;
  if (equalsMode) {
    SetDataNumberCard(text, *cardOne);
    SetInfoNumberCard(text, *imgNumberOne);
    n1 = *digit;
    // Ends the slow invitation, so that the card's answering hop runs at normal pace.
    animCardOne->speed = 1;
    Run(PutObjects());
  } else if (trackingTimes == 1) {
    SetDataNumberCard(text, *cardOne);
    SetInfoNumberCard(text, *imgNumberOne);
    n1 = *digit;
    animCardOne->speed = 1;
    // The second card now does the inviting, until its own number arrives.
    animCardTwo->SetBool("touch_correct", true);
    animCardTwo->speed = 0.3f;
    // The delay leaves time for the card, which speaks the number through its own source, before
    // the sign is named.
    Say(Clips::GetAudioClip(symbolName, ClipKind::ST), 1.25f);
  } else {
    SetDataNumberCard(text, *cardTwo);
    SetInfoNumberCard(text, *imgNumberTwo);
    n2 = *digit;
    animCardTwo->speed = 1;
    ShowResult();
  }
}

// The number must be written before GetBoxes, which reads it. For 0 the grid has no layout, and no
// animal comes.
Task NumbersOperationsInCanvas::PutObjects() {
  equalObjects->number = n1;
  equalObjects->GetBoxes();
  co_await NextFrame();
}

void NumbersOperationsInCanvas::ShowResult() {
  // The task is kept so that a new target can stop it halfway.
  resultTask = Run(ShowResultOperation());
}

// Dividing as floats lets a zero divisor give infinity or NaN, which ResultText turns into "x",
// and keeps fractions such as 3.5.
float NumbersOperationsInCanvas::CalculateResult() const {
  const float a = static_cast<float>(n1);
  const float b = static_cast<float>(n2);
  switch (symbol) {
    case '*':
      return a * b;
    case '+':
      return a + b;
    case '-':
      return a - b;
    default:
      return a / b;
  }
}

// Pauses, says "equals_to" and builds the result only after that clip has ended. Touches stay off
// meanwhile, so the row is not tapped half built.
Task NumbersOperationsInCanvas::ShowResultOperation() {
  invalidResult = false;
  canvasRaycaster->takesTouches = false;
  co_await Seconds(1);
  co_await Seconds(Say(Clips::GetAudioClip("equals_to", ClipKind::ST)));

  result = CalculateResult();
  resultText = ResultText(result);
  // An invalid result keeps the question card, as no digit will replace it.
  if (resultText == "x") {
    invalidResult = true;
  } else if (cardAux) {
    cardAux->Destroy();
  }
  const std::string shown = invalidResult ? resultText : ShownCharacters(result);
  // A row of several cards shrinks by tenths until it fits the width: on a tall phone a single
  // step still leaves it wider than the screen.
  const float width = object->Rect().Width();
  const auto rowWidth = [&] { return std::ssize(shown) * sC * 1.05f + sPR; };
  // Only long decimals come here. On a canvas 360 wide and 780 high, sC starts at 130 and "0.33"
  // has to fit under 330: six steps bring sC to about 69 and the row to about 304.
  if (resultText.size() > 3 && 3 * sC + sPR >= width - 30) {
    do {
      sC *= 0.9f;
      sPR = sC * 20 / 100;
    } while (rowWidth() >= width - 30);
  }
  const bool single = shown.size() == 1;
  cardsResult.clear();
  int digits = 0;
  bool separator = false;
  for (const char character : shown) {
    // An invalid result makes no card. Its empty entry leaves the count at one, so the row gets no
    // button below.
    if (character == 'x') {
      cardsResult.push_back({});
      continue;
    }
    if (character == '-' || character == '.') {
      // The sign also becomes the object's name, by which the layout and the speech below
      // recognise it.
      const std::string sign = character == '-' ? "-" : (Language::Code() == "EN" ? "." : ",");
      separator = separator || character == '.';
      cardsResult.push_back(SymbolText(*contCardResult, sign, sign).object);
      continue;
    }
    const std::string digit(1, character);
    Object& card = NumberCard(*contCardResult, digit);
    card.Rect().SetSize(Vec2(sC));
    Image& picture = *card.Find("ColorImageCard")->Get<Image>();
    picture.object->Rect().SetSize(Vec2(sC));
    SetInfoNumberCard(digit, picture);
    // A lone digit answers touches itself. In a longer result the digits lose their triggers, and
    // the row answers as a whole.
    if (single) {
      SetDataNumberCard(resultText, card);
    } else if (const Ref<EventTrigger> trigger = card.Get<EventTrigger>()) {
      trigger->DestroyComponent();
    }
    ++digits;
    cardsResult.push_back(card);
  }

  if (!invalidResult) {
    const float f = sC * 5 / 100;
    // x is the centre of the next digit, chosen to centre the row. With sC 100 and sPR 20, "0.5"
    // starts at -65, its separator lands at 0 and the last digit at 65.
    float x = sC / 2 - (digits * sC + (separator ? 1 : 0) * sPR) / 2 - f;
    for (const Ref<Object>& card : cardsResult) {
      if (!card) continue;
      if (card->name == "-") {
        // The minus hangs to the left of the first digit without moving x, so the digits of "-3"
        // stand where those of "3" would.
        card->Rect().SetSize(Vec2(sC * 0.6f)).SetAnchoredPosition({x - sC * 0.8f, 0});
      } else if (card->name == "." || card->name == ",") {
        card->Rect().SetSize(Vec2(sP)).SetAnchoredPosition({x - 2 * sPR, -sC * 0.2f});
        x += f + sPR;
      } else {
        card->Rect().SetAnchoredPosition({x, 0});
        x += f + sC;
      }
    }
  }
  if (cardsResult.size() > 1) {
    // An invisible image takes touches over the whole row, the gaps between cards included.
    contCardResult->Add<Image>(kClear).takesTouches = true;
    contCardResult->GetOrAdd<Button>().onClick.Connect(
        *this, [this] { speakingTask = Run(PlaySoundResult()); });
    contCardResult->GetOrAdd<Animator>().SetController(AnimatorControllers::Find(kResultAnimation));
    contCardResult->GetOrAdd<NumbersOperationsResultCards>();
  }
  speakingTask = Run(PlaySoundResult());
  co_await Seconds(1);
  canvasRaycaster->takesTouches = true;
}

// True for a fraction or a negative number, which are spoken card by card. "12" has two cards but
// is spoken as one number.
bool NumbersOperationsInCanvas::SeveralDigitsResult() const {
  return resultText.find_first_of(".-") != std::string::npos;
}

Task NumbersOperationsInCanvas::PlaySoundResult() {
  if (invalidResult) {
    co_await PlaySoundWrong();
  } else if (cardsResult.size() == 1 || !SeveralDigitsResult()) {
    co_await PlaySoundIntegerResult(resultText);
  } else {
    co_await PlaySoundDecimalResult();
  }
}

Task NumbersOperationsInCanvas::PlaySoundWrong() {
  canvasRaycaster->takesTouches = false;
  co_await Seconds(Say(Clips::GetAudioClip("Companion/Sorry", ClipKind::ALL)));
  canvasRaycaster->takesTouches = true;
  // Has to be the last step, since it destroys the object that this task belongs to.
  CloseThis();
}

// Takes the text by value, so the task holds its own copy while resultText may change.
Task NumbersOperationsInCanvas::PlaySoundIntegerResult(std::string text) {
  canvasRaycaster->takesTouches = false;
  co_await Seconds(Say(TeacherNumber(text)));
  canvasRaycaster->takesTouches = true;
}

Task NumbersOperationsInCanvas::PlaySoundDecimalResult() {
  canvasRaycaster->takesTouches = false;
  // Copied, because the loop waits between cards and cardsResult may be cleared or refilled in
  // that time.
  const std::vector<Ref<Object>> cards = cardsResult;
  for (const Ref<Object>& card : cards) {
    if (!card) continue;
    const std::string& name = card->name;
    Asset<AudioClip> clip;
    if (name == "-") {
      // Only a subtraction of two digits can fall below zero, so the name of the current sign fits
      // the minus here.
      clip = Clips::GetAudioClip(symbolName, ClipKind::ST, Need::Optional);
    } else if (name == ".") {
      clip = Clips::GetAudioClip("Dot", ClipKind::ST, Need::Optional);
    } else if (name == ",") {
      clip = Clips::GetAudioClip("Comma", ClipKind::ST, Need::Optional);
    } else {
      clip = TeacherNumber(name);
    }
    if (clip) {
      co_await Seconds(Say(clip));
    } else {
      LogInfo("<operation><number> -  PlaySoundDecimalResult() NULL: {}", name);
      // A missing clip leaves a short gap, so the cards around it are still heard apart.
      co_await Seconds(0.5f);
    }
  }
  canvasRaycaster->takesTouches = true;
}

// Hands the screen back: the session's elements, the main canvas, the camera's picture and the
// earlier challenge name return, and targets in sight are searched for again. The camera is
// destroyed separately because it is not a child of the canvas.
void NumbersOperationsInCanvas::CloseThis() {
  LogInfo("<operation><number> - CloseThis()");
  if (ChallengeSession::Find()) ChallengeSession::EnableElements(true);
  if (Settings::GetInt(SettingKeys::SIGHT_WORD) == 1)
    ContentChoices::Instance().SWBoolChecker = true;
  if (const Ref<Object> space = BrinkoInfo::Instance().spaceBackground) space->SetActive(false);
  if (const Ref<Object> ui = FindObject("CanvasUI")) ui->Get<Canvas>()->SetEnabled(true);
  BrinkoReminderPlayTracking::ResetCounterReminderPlay();
  BrinkoTrackableEventHandler::Shared().canvasOperationsActived = false;
  BrinkoTrackableEventHandler::FindAllInSight();
  SceneFlow::Instance().challengePlayed = playedBefore;
  if (camera3D) camera3D->Destroy();
  object->Destroy();
}

void NumbersOperationsCard::Start() {
  animator = object->Get<Animator>();
  voice = AddAudioSources(*object, 1).front();
  SetAudioMixer(*voice, "Challenges", "Voice");
  // A card says its number as soon as it gets it, without waiting for a tap.
  PlaySoundNameCard();
  if (animator) animator->SetBool("touch_correct", true);
  firstCardTouch = true;
  if (const Ref<EventTrigger> trigger = object->Get<EventTrigger>())
    trigger->On(PointerEventType::Down).Connect(*this, [this](const PointerEvent&) {
      CardTouch();
    });
}

// Clears the bool once its motion has begun, so that it runs once and not in a loop.
// firstCardTouch marks a request whose motion has not been seen yet.
void NumbersOperationsCard::Update() {
  if (!animator) return;
  const StateInfo state = animator->CurrentState();
  if (state.IsName(kCorrect) && firstCardTouch) {
    animator->SetBool("touch_correct", false);
    firstCardTouch = false;
  } else if (state.IsName(kIncorrect) && firstCardTouch) {
    animator->SetBool("touch_incorrect", false);
    firstCardTouch = false;
  }
  stateInfoCardState = state.FullName();
}

// A motion starts only if the last Update saw the card idle, so quick taps do not queue motions.
// The number is spoken again at each tap.
void NumbersOperationsCard::CardTouch() {
  if (animator && stateInfoCardState == kIdle) {
    animator->SetBool(isCorrect ? "touch_correct" : "touch_incorrect", true);
    firstCardTouch = true;
  }
  PlaySoundNameCard();
}

void NumbersOperationsCard::PlaySoundNameCard() {
  voice->Stop();
  voice->clip = TeacherNumber(object->name);
  if (voice->clip) voice->Play();
}

// Moves the whole result row as one card. It has no voice, because the row's button starts the
// speech in the canvas.
void NumbersOperationsResultCards::Start() {
  animator = object->Get<Animator>();
  if (animator) animator->SetBool("touch_correct", true);
  firstCardTouch = true;
  object->GetOrAdd<EventTrigger>()
      .On(PointerEventType::Down)
      .Connect(*this, [this](const PointerEvent&) { CardTouch(); });
}

void NumbersOperationsResultCards::Update() {
  if (!animator) return;
  const StateInfo state = animator->CurrentState();
  if (state.IsName(kCorrect) && firstCardTouch) {
    animator->SetBool("touch_correct", false);
    firstCardTouch = false;
  }
  stateInfoCardState = state.FullName();
}

void NumbersOperationsResultCards::CardTouch() {
  if (animator && stateInfoCardState == kIdle) {
    animator->SetBool("touch_correct", true);
    firstCardTouch = true;
  }
}

// The controllers are registered along with the templates because BuildNumberCard and
// ShowResultOperation look them up by name.
void RegisterNumbersOperations() {
  AnimatorControllers::Register(
      kCardAnimation, [](AnimatorController& controller) { controller = *CardAnimations(true); });
  AnimatorControllers::Register(
      NumbersOperationsInCanvas::kResultAnimation,
      [](AnimatorController& controller) { controller = *CardAnimations(true); });
  Templates::Register(NumbersOperationsInCanvas::kTemplate, NumbersOperationsInCanvas::Build);
  Templates::Register(NumbersOperationsInCanvas::kNumberCard, BuildNumberCard);
  Templates::Register(NumbersOperationsInCanvas::kNumberSymbol, BuildNumberSymbol);
  Templates::Register(NumbersOperationsInCanvas::kCamera, BuildCamera);
  Templates::Register(NumbersOperationsInCanvas::kPlaceholder, BuildPlaceholder);
}

}  // namespace brinko
