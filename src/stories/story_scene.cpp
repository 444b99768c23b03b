/*
 * Builds the whole story scene in code and registers the stories that can be played.
 * RegisterStories ties the scene name to BuildStoryScene, which creates the Story component first
 * and then hands it to one builder for the reading screen and to others for the question windows.
 * Each builder creates objects, fills the fields of the components that drive them and binds
 * buttons to their methods, so that the story reaches each part through its own fields. The
 * question windows start inactive and hold templates or fixed slots that the question classes fill
 * later.
 */
#include "stories/story_scene.h"

#include "behaviours/animate_scale_pop_up.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/templates/parts/static_grid_layout.h"
#include "core/records/activity_info.h"
#include "platform/assets/resources.h"
#include "platform/assets/text_asset.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "stories/story.h"
#include "stories/story_audio_test.h"
#include "stories/story_options.h"
#include "stories/story_questions.h"
#include "stories/ui_hand_move.h"
#include "stories/ui_story.h"
#include "theme/theme.h"

namespace brinko {
namespace {

using theme::Place;

/// The story's achievement card, by its id.
struct StoryEntry {
  // Serves as both the story's folder name and the activity's slug, so changing it means renaming
  // the folder too.
  std::string_view id;
  std::string_view card;
};
constexpr StoryEntry kStories[] = {
    {"PK_LIN_First_Day_School", "PKLFDS"},   {"PK_KIN_First_Olympics", "PKKFO"},
    {"K_VIS_Trembling_Girl", "KVTG"},        {"K_MUS_First_Instrument", "KMFI"},
    {"K_NAT_Extinction_Dinosaurs", "KNED"},  {"PK_MAT_Numbers_Cookies", "PKMNC"},
    {"K_INTRA_A_Day_Of_Bad_Mood", "KIADBM"}, {"K_INTER_My_Pink_Skateboard", "KIMPS"}};
/// Questions of one play: two after the first chapter, three after the second.
constexpr int kQuestions = 5;

// Puts the source on a child object of its own, so that one parent can carry several. It never
// plays by itself on wake, and without an effect its clip stays unset for the caller to fill at
// run time.
Ref<AudioSource> AddSource(Object& parent, std::string name, std::string_view effect = {}) {
  AudioSource& source = parent.AddChild(std::move(name)).Add<AudioSource>();
  source.playOnWake = false;
  if (!effect.empty()) source.clip = kit::Effect(effect);
  return source;
}

// Anchor and pivot both sit at the top centre, so a position of 0 touches the parent's top edge
// and negative values go down. UIStoryQuestion relies on this when it places its options.
Object& AddTopBox(Object& parent, std::string name) {
  Object& box = theme::AddBox(parent, std::move(name));
  box.Rect().SetAnchors({0.5f, 1}, {0.5f, 1}).SetPivot({0.5f, 1});
  return box;
}

UIButtonNextStory& AddNextButton(Object& panel, Color color,
                                 const Place& place = {
                                     .x = 1, .y = 0, .w = 40, .h = 40, .dx = -28, .dy = 28}) {
  Button& button = theme::AddIconButton(panel, "ButtonNext", "next", place, color);
  UIButtonNextStory& next = button.object->Add<UIButtonNextStory>();
  // The field takes whatever colour the caller passes, despite its name.
  next.blue = color;
  next.grey = theme::kMist;
  next.background = button.object->Get<Image>();
  // Relies on the icon being the button's first child, so nothing may be inserted before it.
  next.arrow = button.object->Child(0).Get<Image>();
  next.anim = button.object->Add<AnimateScalePopUp>();
  next.anim->scale = 1.12f;
  next.canvas = button.object->Add<CanvasGroup>();
  return next;
}

/// A window that covers the board: a pale panel under the banner.
Object& AddQuestionWindow(Object& area, std::string name) {
  Object& window = theme::AddBox(area, std::move(name));
  theme::AddPanel(window, "Panel", {.w = -8, .h = -4}, {.color = theme::kPaper, .radius = 14});
  window.SetActive(false);
  return window;
}

// The three references have the same type, so passing right and wrong in the other order would
// still compile. The voice gets no clip here because the questions replace it line by line.
void GiveSounds(Object& window, Ref<AudioSource>& voice, Ref<AudioSource>& right,
                Ref<AudioSource>& wrong) {
  voice = AddSource(window, "Voice");
  right = AddSource(window, "Right", "Touch/card_success");
  wrong = AddSource(window, "Wrong", "Touch/card_wrong");
}

void BuildSingleAnswer(Story& story, Object& area) {
  Object& window = AddQuestionWindow(area, "QuestionSimple");
  UIStoryQuestion& question = window.Add<UIStoryQuestion>();
  GiveSounds(window, question.audioSource, question.audioRight, question.audioWrong);
  // Above the options, the picture of the page the chapter ended on.
  Image& picture =
      theme::AddPicture(window, "QuestionPicture", {}, {.y = 0.76f, .w = -40, .spanY = 0.3f});
  // No field receives this picture, so its object name is what is left to find it by.
  picture.preserveAspect = true;
  picture.SetRadius(theme::Units(8));
  // Gets no size here; UIStoryQuestion::ResizeUI sets it from the window's size.
  Object& container = AddTopBox(window, "Options");
  question.optionsContainer = container;

  // The row that each option copies.
  Image& bar = theme::AddPanel(container, "OptionRow", {.w = 150, .h = 28}, {.radius = 10});
  // The template's size is provisional, since AddOption resizes each copy from the window's width.
  // It can live among the options because NewQuestion destroys the listed rows and not the
  // container's children.
  Object& row = *bar.object;
  Image& circle =
      theme::AddPanel(row, "Circle", {.x = 0, .w = 22, .h = 22, .dx = 15},
                      {.color = theme::kYellow, .radius = theme::kRound, .shadow = false});
  Label& letter =
      theme::AddLabel(*circle.object, "Letter", "A", {}, {.size = 12, .font = Typeface::PrintBold});
  Label& sentence = theme::AddLabel(row, "Text", "", {.w = -40, .dx = 14},
                                    {.size = 11, .align = TextAlign::Left});
  Image& tick = theme::AddIcon(row, "check", {.x = 1, .w = 16, .h = 16, .dx = -12}, kWhite);
  OptionTextual& option = row.Add<OptionTextual>();
  option.text = sentence;
  option.letterOption = letter;
  option.imageBar = bar;
  option.imageCircle = circle;
  option.checkmark = tick.object->Add<CanvasGroup>();
  // The tick starts transparent rather than inactive, so the row can reveal it through its
  // CanvasGroup.
  option.checkmark->alpha = 0;
  option.colorTextNormal = theme::kInk;
  option.colorCorrect = theme::kGreen;
  option.colorWrong = theme::kRed;
  // A source of the row's own keeps its effects from replacing the clip on the question's voice
  // source.
  option.audioSource = AddSource(row, "Effect");
  // AddOption binds nothing on its copies, so they depend on Copy carrying this binding over to
  // their own component.
  row.Add<Button>().onClick.Bind(option, &OptionTextual::Touch);
  row.SetActive(false);
  question.optionPrefab = option;
  story.uiQuestion = question;
}

// Called once for sentences and once for pictures. Each window gets just one of the two templates,
// so it can load only the matching kind of question through SetQuestion.
void BuildMultiple(Story& story, Object& area, bool pictures) {
  Object& window = AddQuestionWindow(area, pictures ? "QuestionPictures" : "QuestionMulti");
  UIStoryQuestionMulti& question = window.Add<UIStoryQuestionMulti>();
  GiveSounds(window, question.audioSource, question.rightAudio, question.wrongAudio);
  StaticGridLayout& grid = AddStaticGrid(
      window, "Options",
      pictures ? Place{.y = 0.55f, .w = -24, .h = -110} : Place{.y = 0.56f, .w = -20, .h = -100}, 4,
      pictures ? 2 : 1, 6);
  question.optionsContainer = grid;
  // The templates need a box outside the grid, because ClearOptions destroys each child of the
  // grid and Arrange works on that grid.
  Object& templates = theme::AddBox(window, "Templates", {.w = 10, .h = 10});
  // Hiding the box hides the template and the fresh copies made beside it, until Place moves a
  // copy into the grid.
  templates.SetActive(false);

  if (pictures) {
    Image& face = theme::AddPanel(templates, "PictureOption", {.w = 80, .h = 80});
    auto& option = face.object->Add<UIOptionMultipleSelectionImage>();
    option.background = face;
    option.image = theme::AddPicture(*face.object, "Picture", {}, {.w = -16, .h = -16});
    option.circleSelected = theme::AddPanel(
        *face.object, "Circle", {.x = 1, .y = 1, .w = 18, .h = 18, .dx = -10, .dy = -10},
        {.color = theme::kMist, .radius = theme::kRound, .shadow = false});
    // Check and cross fill the same spot, so the option has to show at most one of them.
    option.symbol_checkmark =
        theme::AddIcon(*option.circleSelected->object, "check", {.w = -4, .h = -4});
    option.symbol_equis =
        theme::AddIcon(*option.circleSelected->object, "close", {.w = -4, .h = -4});
    option.green = theme::kGreen;
    option.red = theme::kRed;
    option.grey = theme::kMist;
    option.button = face.object->Add<Button>();
    option.button->onClick.Bind(option, &UIOptionMultipleSelection::Touch);
    question.optionPrefabImage = option;
  } else {
    Image& face = theme::AddPanel(templates, "TextOption", {.w = 150, .h = 30});
    auto& option = face.object->Add<UIOptionMultipleSelectionText>();
    option.background = face;
    // Ring, fill and point are nested panels, each inset from the one around it, so that they can
    // be coloured separately to draw a radio button.
    option.ring_border =
        theme::AddPanel(*face.object, "Ring", {.x = 0, .w = 18, .h = 18, .dx = 14},
                        {.color = theme::kMist, .radius = theme::kRound, .shadow = false});
    option.ring_fill = theme::AddPanel(*option.ring_border->object, "Fill", {.w = -4, .h = -4},
                                       {.radius = theme::kRound, .shadow = false});
    option.ring_point = theme::AddPanel(*option.ring_fill->object, "Point", {.w = -5, .h = -5},
                                        {.radius = theme::kRound, .shadow = false});
    option.textOption = theme::AddLabel(*face.object, "Text", "", {.w = -44, .dx = 12},
                                        {.size = 11, .align = TextAlign::Left});
    option.symbol_checkmark =
        theme::AddIcon(*face.object, "check", {.x = 1, .w = 16, .h = 16, .dx = -12});
    option.symbol_equis =
        theme::AddIcon(*face.object, "close", {.x = 1, .w = 16, .h = 16, .dx = -12});
    option.green = theme::kGreen;
    option.red = theme::kRed;
    // The fields named blue take the ink colour here and in the ordering slots, whereas the Next
    // button's takes real blue.
    option.blue = theme::kInk;
    option.grey = theme::kMist;
    option.button = face.object->Add<Button>();
    option.button->onClick.Bind(option, &UIOptionMultipleSelection::Touch);
    question.optionPrefabText = option;
  }
  question.buttonNext = AddNextButton(window, theme::kBlue);
  question.buttonNext->object->Get<Button>()->onClick.Bind(question,
                                                           &UIStoryQuestionMulti::TouchButtonNext);
  (pictures ? story.uiQuestionMultiImage : story.uiQuestionMulti) = question;
}

void BuildOrdering(Story& story, Object& area) {
  // One count builds both slots and cards, because SetQuestion pairs them index by index and logs
  // an error when the numbers differ.
  constexpr int kEvents = 4;
  Object& window = AddQuestionWindow(area, "QuestionOrdering");
  UIStoryQuestionOrdering& question = window.Add<UIStoryQuestionOrdering>();
  GiveSounds(window, question.audioSource, question.rightAudio, question.wrongAudio);
  StaticGridLayout& grid =
      AddStaticGrid(window, "Events", {.w = -16, .h = -96, .dy = 40}, kEvents, 1, 6);
  grid.invertY = false;
  question.optionsContainer = grid;
  // Slots must be direct children of the grid, one component each: the question collects one entry
  // per child, in child order, and uses that order for indexes and places.
  for (int at = 0; at < kEvents; ++at) {
    Image& face = theme::AddPanel(*grid.object, fmt::format("Event{}", at), {.w = 150, .h = 40});
    UIOptionOrderSequence& slot = face.object->Add<UIOptionOrderSequence>();
    slot.background = face;
    slot.green = theme::kGreen;
    slot.red = theme::kRed;
    slot.blue = theme::kInk;
    slot.grey = theme::kMist;
    slot.text = theme::AddLabel(*face.object, "Text", "", {.w = -56, .h = -6, .dx = -20},
                                {.size = 10.5f, .align = TextAlign::Left});
    // A dropped card becomes a child of this zone, so the zone and not the slot itself decides
    // where the card belongs.
    slot.cardSlot =
        theme::AddDropZone(*face.object, "CardPlace", {.x = 1, .w = 30, .h = -6, .dx = -21}).object;
    slot.button = face.object->Add<Button>();
    slot.button->onClick.Bind(slot, &UIOptionOrderSequence::Touch);
  }
  Object& holders =
      *theme::AddRow(window, "Cards", {.y = 0, .w = 160, .h = 40, .dy = 64}, 8).object;
  question.cardsContainer = holders;
  for (int at = 0; at < kEvents; ++at) {
    // The holder stays in the row when its card is dragged away, so the row keeps its number of
    // children and the card keeps a home to return to.
    Object& holder = theme::AddBox(holders, fmt::format("Holder{}", at), {.w = 34, .h = 34});
    Image& face = theme::AddPanel(holder, "Card", {.w = 32, .h = 32},
                                  {.color = theme::kGreen, .radius = theme::kRound});
    UICardOrderSequence& card = face.object->Add<UICardOrderSequence>();
    card.background = face;
    card.green = theme::kGreen;
    card.red = theme::kRed;
    // The number is a placeholder; SetQuestion relabels the cards for each question.
    card.text = theme::AddLabel(*face.object, "Number", "1", {},
                                {.size = 15, .color = kWhite, .font = Typeface::PrintBold});
    // Set here so that Fetch does not have to take the card's current parent as its home.
    card.referenceSlot = holder;
    // Dragging plays the card's number on this source, which leaves the clip of the question's
    // voice untouched.
    card.audioSource = AddSource(*face.object, "Voice");
  }
  question.buttonNext = AddNextButton(window, theme::kBlue, {.y = 0, .w = 38, .h = 38, .dy = 23});
  question.buttonNext->object->Get<Button>()->onClick.Bind(
      question, &UIStoryQuestionOrdering::TouchButtonNext);
  story.uiQuestionOrdering = question;
}

void BuildKeywordWindow(UIStory& screen, Object& root) {
  // The veil is added before the window and as its sibling, so the window lies on top of it. A tap
  // outside the window reaches the veil and closes the view.
  Object& veil = theme::AddBox(root, "KeywordView");
  veil.Add<Image>(theme::kVeil);
  screen.cgKeywordView = veil.Add<CanvasGroup>();
  veil.Add<Button>().onClick.Bind(screen, &UIStory::HideKeyWordView);
  Object& window = AddTopBox(root, "KeywordWindow");
  // Moves the pivot to the centre but keeps the anchor at the top, so the window's position is
  // measured from the parent's top edge to the window's middle.
  window.Rect().SetPivot({0.5f, 0.5f}).SetSize(theme::Units(Vec2{110, 130}));
  screen.windowsKeyword = window;
  screen.cgContainerKeryword = window.Add<CanvasGroup>();
  Object& panel =
      *theme::AddPanel(window, "Panel", {}, {.color = theme::kPaper, .radius = 14}).object;
  screen.imgKeyword =
      theme::AddPicture(panel, "KeywordPicture", {}, {.y = 0.58f, .w = -20, .spanY = 0.62f});
  screen.imgKeyword->preserveAspect = true;
  screen.textKeyword =
      theme::AddLabel(panel, "KeywordText", "", {.y = 0.14f, .w = -12, .h = 24},
                      {.size = 14, .color = theme::kBlue, .font = Typeface::PrintBold});
  theme::AddCloseButton(panel, "ButtonCloseKeyword")
      .onClick.Bind(screen, &UIStory::HideKeyWordView);
  // Veil and window start hidden through their two groups while the objects stay active, so each
  // can be shown or faded on its own.
  UIUtils::ActiveCanvasGroup(*screen.cgKeywordView, false);
  UIUtils::ActiveCanvasGroup(*screen.cgContainerKeryword, false);
}

void BuildEndView(Story& story, UIStory& screen, Object& root) {
  Object& end = theme::AddBox(root, "EndView", {.y = 0.27f, .w = -12, .spanY = 0.5f});
  theme::AddPanel(end, "Panel", {}, {.color = theme::kPaper, .radius = 14});
  screen.endText =
      theme::AddLabel(end, "EndText", "", {.y = 0.78f, .w = -16, .spanY = 0.36f}, {.size = 12});
  Object& cards = *theme::AddRow(end, "EndCards", {.y = 0.42f, .w = -16, .h = 48}, 6).object;
  for (int at = 0; at < 3; ++at) {
    theme::Card card = theme::AddCard(cards, fmt::format("EndCard{}", at), {.w = 44, .h = 44});
    // The card views are not stored in any field, so they have to be looked up by component or by
    // name.
    card.object.Add<UIStoryCardFinalView>().image = card.picture;
  }
  // Bound to the same method as the page arrow, so Story decides what follows the end view.
  theme::AddButton(end, "ButtonTheEnd", "", {.y = 0.1f, .w = 60, .h = 30}, theme::kGreen)
      .button.onClick.Bind(story, &Story::GoNextPage);
  // The search string must match the name given to the button just above.
  theme::AddIcon(*end.FindDeep("ButtonTheEnd"), "check", {.w = 18, .h = 18});
  screen.endView = end;
}

// Fills the fields of both Story and UIStory. Objects added later to the same parent are drawn
// over earlier ones, so the end view, the keyword window and the hand come after the pages and the
// bottom bar.
void BuildScreen(Story& story, Object& canvas) {
  Object& root = theme::AddBox(canvas, "StoryScreen", {.y = 0.5f, .h = -44, .dy = -22});
  UIStory& screen = root.Add<UIStory>();
  story.ui = screen;

  Object& pages = theme::AddBox(root, "PageView");
  story.pageView = pages;
  // Picture and text get top-centre boxes with no size, which leaves their layout to the code that
  // shows a page.
  Object& picture = AddTopBox(pages, "PagePicture");
  Image& page = picture.Add<Image>();
  page.SetRadius(theme::Units(10));
  screen.imagePage = picture;
  Object& text = AddTopBox(pages, "PageText");
  Label& label = text.Add<Label>(Text{}, 11, theme::kInk);
  label.align = TextAlign::Top;
  story.pageText = label;
  screen.textPage = text;

  Object& titles = theme::AddBox(root, "TitleView");
  story.titleView = titles;
  Object& frame =
      theme::AddBox(titles, "TitlePictureFrame", {.y = 0.62f, .w = -16, .spanY = 0.55f});
  story.titleImage = theme::AddPicture(frame, "TitlePicture");
  story.titleImage->preserveAspect = true;
  story.titleText =
      theme::AddLabel(titles, "TitleText", "", {.y = 0.32f, .w = -20, .h = 60},
                      {.size = 18, .color = theme::kBlue, .font = Typeface::PrintBold});
  // The page view is left active and the title view is not, so showing the title means switching
  // this one on.
  titles.SetActive(false);

  Object& bottom = theme::AddBox(root, "BottomBar", {.y = 0, .h = 44, .dy = 22});
  // Stretches the bar along the whole bottom edge, replacing the anchors that AddBox set.
  bottom.Rect().SetAnchors({0, 0}, {1, 0});
  screen.barBottom = bottom;
  Button& back = theme::AddIconButton(bottom, "ButtonBack", "back",
                                      {.x = 0, .w = 36, .h = 36, .dx = 24}, theme::kBlue);
  back.onClick.Bind(story, &Story::GoPrevPage);
  screen.buttonBack = back.object;
  Button& next = theme::AddIconButton(bottom, "ButtonNext", "next",
                                      {.x = 1, .w = 36, .h = 36, .dx = -24}, theme::kBlue);
  next.onClick.Bind(story, &Story::GoNextPage);
  screen.buttonNext = next.object;
  // As in AddNextButton, the arrow is taken to be the first child.
  screen.arrowButtonNext = next.object->Child(0).Get<Image>();
  screen.animButtonNext = next.object->Add<AnimateScalePopUp>();
  screen.animButtonNext->scale = 1.12f;
  screen.colorButtonNormal = theme::kBlue;
  screen.colorButtonTouch = theme::kGreen;
  // Both arrow colours are white, so only the button's background changes, from blue to green.
  screen.colorArrowNormal = kWhite;
  screen.colorArrowWhite = kWhite;

  Image& track = theme::AddPanel(bottom, "StoryBar", {.w = -100, .h = 10},
                                 {.color = theme::kMist, .radius = theme::kRound, .shadow = false});
  UIStoryBar& bar = track.object->Add<UIStoryBar>();
  bar.rectBarRange = track.object;
  Image& fill =
      theme::AddPanel(*track.object, "Fill", {},
                      {.color = theme::kYellow, .radius = theme::kRound, .shadow = false});
  // Anchored to the track's left edge at full height, the fill starts with no width. Its pivot is
  // on the left, so a width of 30 covers the first 30 units and growth runs to the right.
  fill.object->Rect().SetAnchors({0, 0}, {0, 1}).SetPivot({0, 0.5f}).SetSizeDelta({0, 0});
  bar.rectBarFilled = fill.object;
  screen.barStory = bar;

  Button& begin = theme::AddIconButton(root, "ButtonBegin", "play",
                                       {.y = 0, .w = 52, .h = 52, .dy = 32}, theme::kGreen);
  begin.onClick.Bind(story, &Story::GoNextPage);
  begin.object->Add<AnimateScalePopUp>().scale = 1.08f;
  screen.buttonBegin = begin.object;

  BuildEndView(story, screen, root);
  BuildKeywordWindow(screen, root);

  Object& hand = theme::AddBox(root, "HandHint", {.w = 40, .h = 40});
  UIHandMove& mover = hand.Add<UIHandMove>();
  mover.handToMove = hand;
  mover.handImage = hand.Add<Image>();
  // The hand lies over the begin button, and without this it would swallow the very tap it asks
  // for.
  mover.handImage->takesTouches = false;
  mover.finalTargetHand = begin.object;
  // Its fingertip on the button's right rim, so that the button's sign stays in sight.
  mover.restBeside = {30, -10};
  mover.interaction = UIHandMove::MODE_INTERACTION::TOUCH;
  screen.handHint = mover;

  // Narration and keywords have separate sources, so a keyword can be spoken without replacing the
  // narration's clip.
  story.audioSource = AddSource(root, "Narration");
  story.keywordAudioSource = AddSource(root, "KeywordVoice");
  story.bubbleSound = AddSource(root, "Bubble", "Effects/effect_bubbles");
  story.passPageSound = AddSource(root, "PageTurn", "Effects/story_page");
}

void BuildStoryScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Library);
  // Story has to exist before the builders run, since they bind buttons to it and store their
  // components in its fields.
  Story& story = board.Add<Story>();
  // The screen joins the canvas after the board's area and would be drawn over it, which is why
  // the area is moved to the end afterwards.
  BuildScreen(story, *board.canvas.object);
  // The question windows cover the pages.
  board.area.SetAsLastSibling();
  BuildSingleAnswer(story, board.area);
  // False fills uiQuestionMulti and true fills uiQuestionMultiImage.
  BuildMultiple(story, board.area, false);
  BuildMultiple(story, board.area, true);
  BuildOrdering(story, board.area);
}

}  // namespace

// All stories share one scene, and the slug tells them apart. The test for a story looks only for
// its Spanish script, for example AssetBundle/Stories/K_MUS_First_Instrument/Script/script_ES, so
// a story that has just other languages is skipped as well.
void RegisterStories() {
  Scenes::Register("Story", BuildStoryScene);
  RegisterStoryAudioTest();
  for (const auto& [id, card] : kStories) {
    const std::string home = fmt::format("AssetBundle/Stories/{}/", id);
    // A story whose script is not written yet is not offered.
    if (!Resources::Load<TextAsset>(home + "Script/script_ES")) continue;
    Activities::Register({.slug = std::string(id),
                          .scene = "Story",
                          .cards = OneCard(card, kQuestions),
                          .type = TYPE_ACTIVITY::STORY});
  }
}

}  // namespace brinko
