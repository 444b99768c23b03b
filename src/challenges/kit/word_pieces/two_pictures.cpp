/*
 * Runs turns in which the child picks a colour, then the right one of two pictures, then paints
 * it. NewGame sets a turn up and Ask opens it; Judge records each choice, and a finished painting
 * leads through NextLevelTransition to Win. Three flags steer the touches: colorSelected opens the
 * choice of picture, selectingImage holds it back while a picture presents itself, and painting
 * closes it. AddTwoPictures fills in the references that all of this uses, so it has to run before
 * a turn is dealt.
 */
#include "challenges/kit/word_pieces/two_pictures.h"

#include "challenges/framework/congratulations.h"
#include "challenges/framework/ui_companion_message.h"
#include "challenges/kit/syllables/word_syllabe_view.h"
#include "challenges/widgets/sound/sound_effects.h"
#include "core/texts.h"
#include "drawing/surfaces/fill_view.h"
#include "drawing/widgets/palette/color_palette.h"
#include "drawing/widgets/progress/linear_progress_bar.h"
#include "platform/base/random.h"
#include "platform/render/ahead.h"
#include "platform/ui/button.h"
#include "platform/ui/fitters.h"
#include "theme/theme.h"

namespace brinko::kit {
namespace {

using Challenge_VIS_NAT_1::ColorPalette;
using Challenge_VIS_NAT_1::FillView;

/// The three colours that every palette offers, one of which gives way to the turn's own.
const std::vector<int> kOffered = {Blue, Green, Orange};
/// Before the pictures say their words, once the colour is chosen.
constexpr float kBeforePresenting = 1.5f;
constexpr float kAfterWrongColor = 1.5f;

struct Crayon {
  const char* name;
  Color color;
};

/// By index. The names are those of the colours' spoken clips and of their words.
constexpr Crayon kCrayons[] = {
    {"Blue", Color::Hex(0x2F80ED)},       {"Green", Color::Hex(0x2DB36F)},
    {"Orange", Color::Hex(0xFF8C2B)},     {"Purple", Color::Hex(0x8E5CE0)},
    {"Red", Color::Hex(0xE63946)},        {"Yellow", Color::Hex(0xFFC83D)},
    {"Brown", Color::Hex(0x8B5A3C)},      {"Black", Color::Hex(0x2B2D3A)},
    {"Coffee", Color::Hex(0x6F4A2F)},     {"Pink", Color::Hex(0xF48FB1)},
    {"LightBrown", Color::Hex(0xC79A6B)},
};

AudioSource& AddQuietSource(Object& object, Clip clip = {}) {
  AudioSource& source = object.Add<AudioSource>();
  // Turned off so that a source given a clip stays quiet until it is told to play.
  source.playOnWake = false;
  source.clip = std::move(clip);
  return source;
}

Image& AddLayer(Object& sheet, std::string name) {
  Image& image = theme::AddPicture(sheet, std::move(name));
  // Each layer stretches to the whole sheet, so the region, the picture and the drawing cover the
  // same area.
  image.preserveAspect = false;
  return image;
}

}  // namespace

void TwoPictureGame::Prepare() {
  instructionClip0_SelectColor = Sound("i0_select_color");
  instructionClip2_PaintObject = Sound("i2_paint_object");
  instructionClip3_PaintObject = Sound("i3_paint_object");
  PrepareWords();
  // The list holds one entry, made from Turns(); current_step counts the turns.
  levels = {Turns()};
}

void TwoPictureGame::Deal() {
  SetStep(current_step);
}

void TwoPictureGame::NewGame(Turn next) {
  turn = std::move(next);
  // The region to paint shows only once the right picture is chosen: it goes with the board.
  Ahead::SendIfNew(turn.pattern);
  currentOptionId = turn.right.id;
  colorSelected = selectingImage = painting = false;
  fillOverlay->SetActive(true);
  // A value of 0.7 puts the right picture in slot 0 and the wrong one in slot 1; 0.5 or less swaps
  // them.
  correctImage = Random::Value() > 0.5f ? 0 : 1;
  wrongImage = 1 - correctImage;
  for (int slot = 0; slot < 2; ++slot) {
    containers[slot]->SetActive(true);
    images[slot]->sprite = (slot == correctImage ? turn.right : turn.wrong).picture;
  }
  // The palette answers through the two callbacks: the right colour leads on to the pictures, a
  // wrong one repeats the instruction after 1.5 seconds.
  colorPalette->GenerateColors(
      turn.color, Count(kOffered), kOffered, [this] { OnRightColor(); },
      [this] { PlayInstruction(kAfterWrongColor); });
  // Read once GenerateColors has been given this turn's colour, and before Ask, whose instruction
  // says it.
  instructionClip1_Color = colorPalette->colorNameCorrect;
  syllabeView->Clear();
  wordContainer->SetActive(false);
  // Emptied at once, the bar would still read the last picture's amount when it shows again.
  progressBar->SetProgressImmediate(0);
  progressBar->SetProgress(0);
  progressBar->object->SetActive(false);
}

Task TwoPictureGame::Ask() {
  ShowBoard();
  UICompanionMessage::Instance().SetLinesByLeght(turn.banner);
  UICompanionMessage::Instance().ShowMessage(0);
  PlayInstruction(0);
  // Opened as the instruction starts, not when it ends, so the child can answer while it is still
  // being said.
  Unlock();
  co_return;
}

void TwoPictureGame::ClearGame() {
  StopInstruction();
  // A completed drawing leaves painting set, so its view is stopped here too.
  if (painting) fillView->Stop();
  painting = false;
  TurnGame::ClearGame();
}

void TwoPictureGame::PlayInstruction(float delay) {
  // The clips are said in this order: the colour's name between the two fixed ones, then the
  // turn's own.
  std::vector<Clip> clips = {instructionClip0_SelectColor, instructionClip1_Color,
                             instructionClip2_PaintObject};
  clips.insert(clips.end(), turn.alsoSay.begin(), turn.alsoSay.end());
  // The old run is stopped before its handle is replaced, or two runs would play on the same
  // source.
  StopInstruction();
  playingInstruction = Run(PlayInstructionCR(delay, std::move(clips)));
}

// Follows a wrong picture. The colour is already chosen by then, so its clips are left out.
void TwoPictureGame::PlayInstruction2() {
  std::vector<Clip> clips = {instructionClip3_PaintObject};
  clips.insert(clips.end(), turn.alsoSay.begin(), turn.alsoSay.end());
  StopInstruction();
  playingInstruction = Run(PlayInstructionCR(0, std::move(clips)));
}

void TwoPictureGame::StopInstruction() {
  // Stopping the task keeps later clips from starting, but the one already sounding has to be
  // stopped on its source.
  playingInstruction.Stop();
  if (audioSource) audioSource->Stop();
}

// The clips are taken by value because the task goes on after the caller's own list is gone.
Task TwoPictureGame::PlayInstructionCR(float delay, std::vector<Clip> clips) {
  co_await Seconds(delay);
  for (const Clip& clip : clips)
    co_await Seconds(SayOn(clip));
}

// Starts the clip without waiting and gives its length, which the caller waits out or adds to a
// delay.
float TwoPictureGame::SayOn(const Clip& clip) {
  PlayOn(audioSource, clip);
  return LengthOf(clip);
}

void TwoPictureGame::OnRightColor() {
  if (presentsBoth) {
    Run(ShowObjects());
  } else {
    colorSelected = true;
  }
}

Task TwoPictureGame::ShowObjects() {
  // Set before the pause, so a tap on a picture during it is ignored and not answered as if no
  // colour had been chosen.
  selectingImage = true;
  co_await Seconds(kBeforePresenting);
  colorSelected = true;
  co_await ShowObject(0, -1);
  co_await ShowObject(1, -1);
}

Task TwoPictureGame::Present(int /*slot*/) {
  // Waits for the whole sequence, which keeps ShowObject from judging the picture before its word
  // has been said.
  co_await syllabeView->PlaySequence();
}

// A judged of 0 or more, such as the 0 or 1 from SelectImage, leads on to Judge; the -1 from
// ShowObjects only presents the picture and clears its word.
Task TwoPictureGame::ShowObject(int id, int judged) {
  selectingImage = true;
  StopInstruction();
  const Word& word = id == correctImage ? turn.right : turn.wrong;
  wordContainer->SetActive(true);
  syllabeView->SetWord(word.parts, word.clips);
  raised[id]->PushUp();
  co_await Present(id);
  // Lowered before Judge, which either starts the painting, and so closes the choice, or leaves
  // both pictures open for another try.
  selectingImage = false;
  raised[id]->PushDown();
  if (judged >= 0) {
    Judge(id);
  } else {
    syllabeView->Clear();
    wordContainer->SetActive(false);
  }
}

void TwoPictureGame::Judge(int id) {
  const bool right = id == correctImage;
  // Wrong choices are recorded too, under the id of the word that was asked for.
  Record(currentOptionId, right, card);
  if (right) {
    StartPainting();
    return;
  }
  syllabeView->Clear();
  wordContainer->SetActive(false);
  sound_wrong->Play();
  PlayInstruction2();
}

void TwoPictureGame::SelectImage(int id) {
  // Taps are dropped while a picture speaks, during painting and when no question is open. A tap
  // that only comes before the colour is answered below with the instruction and a bump of the
  // palette.
  if (selectingImage || painting || !IsAsking()) return;
  if (!colorSelected) {
    PlayInstruction(0);
    paletteBump->Bump();
    sound_wrong->Play();
    return;
  }
  // Set before the task runs, so a second tap can't start another presentation beside it.
  selectingImage = true;
  Run(ShowObject(id, correctImage));
}

void TwoPictureGame::StartPainting() {
  painting = true;
  for (const Ref<Object>& container : containers)
    container->SetActive(false);
  // The picture is put on the sheet before the cover over it goes.
  over_image->sprite = turn.right.picture;
  fillOverlay->SetActive(false);
  // Both callbacks hold this game, and ClearGame stops the view when the turn is cleared.
  fillView->StartPattern(
      turn.pattern, colorPalette->GetColor(turn.color), [this] { OnDrawingCompleted(); },
      [this](float progress) { OnDrawingProgressChange(progress); });
  sound_right->Play();
  progressBar->object->SetActive(true);
}

Text TwoPictureGame::ColorWord(int color) const {
  // For the entry "Red" the key becomes "two_pictures_colour_red". An index beyond the palette's
  // list makes at() throw.
  const Text name = Text(colorPalette->colors.at(color).color_name).ToLower();
  return Texts::GetTextActivities(fmt::format("two_pictures_colour_{}", name.Utf8())).ToLower();
}

void TwoPictureGame::OnDrawingProgressChange(float progress) {
  // The bar counts in hundredths: a progress of 0.25 sets it to 25.
  progressBar->SetProgress(progress * 100);
}

void TwoPictureGame::OnDrawingCompleted() {
  Lock();
  sound_right->Play();
  fillBump->Bump();
  NextLevelTransition();
}

void TwoPictureGame::NextLevelTransition() {
  const Clip congratulation = Congratulations::GetAudioClipRandomCongratulation();
  // Moved on before Win, since Deal reads it to set up the next turn.
  ++current_step;
  // A congratulation of 2 seconds gives Win a value of 3.
  Win(SayOn(congratulation) + 1);
}

PaintingSheet AddPaintingSheet(Object& parent, const theme::Place& place) {
  Object& painting = theme::AddBox(parent, "Painting", place);
  Image& paper = theme::AddPanel(painting, "Paper", {}, {.radius = 14});
  // The ratio of 1 keeps the paper square whatever the shape of its place.
  paper.object->Add<AspectFitter>(AspectMode::FitInParent, 1.0f);
  Object& sheet = theme::AddBox(*paper.object, "Sheet", {.w = -14, .h = -14});
  Image& region = AddLayer(sheet, "Region");
  Image& picture = AddLayer(sheet, "Picture");
  Image& under = AddLayer(sheet, "Drawing Under");
  Image& over = AddLayer(sheet, "Drawing Over");
  Object& surface = theme::AddBox(sheet, "Fill View");
  // Fully transparent: it is there to take the touches for the fill view, not to be seen.
  surface.Add<Image>(Color(0, 0, 0, 0)).takesTouches = true;
  auto& view = surface.Add<FillView>();
  view.drawing_over = over;
  view.drawing_under = under;
  view.fill_hl = region;
  view.h_color1 = theme::kYellow.WithAlpha(0.7f);
  view.h_color2 = theme::kRed.WithAlpha(0.7f);
  return {*paper.object, picture, view};
}

void AddTwoPictures(Object& area, TwoPictureGame& game, bool nineIsGray) {
  Object& palette = theme::AddBox(area, "Palette", {.y = 0.92f, .h = 40});
  auto& colors = palette.Add<ColorPalette>();
  colors.canvas = area;
  colors.button_sep = 0.26f;
  colors.button_size = 0.13f;
  // A colour is an index into this list, as in ColorWord, so the order of the table has to stay.
  for (const Crayon& crayon : kCrayons)
    colors.colors.push_back({crayon.name, crayon.color, {}});
  // Replaces an entry that is already there, so it has to follow the loop that fills the list.
  if (nineIsGray) colors.colors[Gray] = {"Gray", Color::Hex(0x9AA0A8), {}};
  colors.good_audio = AddQuietSource(palette, Effect("Touch/card_success"));
  colors.bad_audio = AddQuietSource(palette, Effect("Touch/card_wrong"));
  game.colorPalette = colors;
  game.paletteBump = palette.Add<AnimatedScaleHL>();

  // The painting and its cover share this place, so the cover lies right over it.
  const theme::Place board{.y = 0.6f, .w = -8, .spanY = 0.42f};
  const PaintingSheet sheet = AddPaintingSheet(area, board);
  game.over_image = sheet.picture;
  sheet.fillView.errs = AddQuietSource(*sheet.fillView.object, Effect("Touch/card_wrong"));
  game.fillView = sheet.fillView;
  game.fillBump = sheet.paper.Add<AnimatedScaleHL>();

  // The pictures stand on a sheet of their own over the painting, which hides it until then.
  Image& cover = theme::AddPanel(area, "Choosing", board, {.color = theme::kSky, .radius = 14});
  game.fillOverlay = cover.object;
  for (int slot = 0; slot < 2; ++slot) {
    Object& container =
        theme::AddBox(area, fmt::format("Slot {}", slot),
                      {.x = slot == 0 ? 0.27f : 0.73f, .y = 0.6f, .w = 66, .h = 80});
    const theme::Card card = theme::AddCard(container, fmt::format("Picture {}", slot));
    card.face.takesTouches = true;
    // Each button hands over its own slot, which ShowObject and Judge compare with correctImage.
    card.object.Add<Button>().onClick.Bind(game, &TwoPictureGame::SelectImage, slot);
    game.images[slot] = card.picture;
    game.raised[slot] = card.object.Add<AnimatedScaleHL>();
    game.containers[slot] = container;
  }

  WordSyllabeView& word = AddWordSyllabeView(area, {.y = 0.26f, .h = 46});
  game.syllabeView = word;
  game.wordContainer = word.object;
  game.progressBar = AddLinearProgressBar(area, "Progress", {.y = 0.1f, .w = -60, .h = 16});
  game.progressBar->speed = 80;
  // This source and the two below sit on the area's parent, so the area must have one.
  game.audioSource = AddQuietSource(*area.Parent());
  game.sound_right = AddQuietSource(*area.Parent(), Effect("Touch/card_success"));
  game.sound_wrong = AddQuietSource(*area.Parent(), Effect("Touch/card_wrong"));
}

}  // namespace brinko::kit
