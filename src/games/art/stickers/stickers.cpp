/*
 * Runs the sticker collage: the child chooses a place, puts stickers on its picture, paints, and
 * can start a show in which the stickers move to music. Prepare picks the places, stickers and
 * sounds of the activity, AfterSetUp builds the panel, and BeginPlace opens a painting that
 * GoBackSelector later clears. The list stickersUsed is the shared state: touches, the show, the
 * pets' calls and the play button all go by it. The flag location is 0 at the selector and 1 on a
 * painting, and animating holds off a second show.
 */
#include "games/art/stickers/stickers.h"

#include <algorithm>

#include "challenges/kit/banner.h"
#include "challenges/kit/session.h"
#include "challenges/kit/variants.h"
#include "content/clips.h"
#include "core/language.h"
#include "core/texts.h"
#include "drawing/surfaces/brush_drawer.h"
#include "games/art/painting/tool_bar.h"
#include "games/art/stickers/sticker_element.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/render/sprite.h"
#include "platform/scene/easing.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"
#include "platform/scene/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/grid_layout.h"
#include "shell/hand_hint.h"

namespace brinko::art {
namespace {

using Game = Challenge_VIS_NAT_Stickers_Histories_1;
using enum Game::ActivitySlug;

// Indexes into sounds, where Prepare adds three sources, so that music, ambience and effects can
// play and stop apart.
constexpr int kMusic = 0;
constexpr int kAmbience = 1;
constexpr int kEffects = 2;
// Equal to StickerElement::kBounceSeconds, so the show's music lasts as long as the stickers
// bounce. Change the two together.
constexpr float kShowSeconds = 6;

// These lists choose how a sticker moves in AnimateStickers. They hold names as NameOf leaves
// them, and IsIn compares whole names, so "sticker_heart_1" would not match. A name in none of
// them, such as "yeti", bounces along both axes.
constexpr std::string_view kPulsing[] = {"heart", "rose",      "rainbow", "witch",  "tree",
                                         "ghost", "telescope", "fur",     "clover", "palace"};
constexpr std::string_view kSideToSide[] = {"ant",  "penguin", "rhino", "whale", "giraffe", "zebra",
                                            "crab", "camel",   "wave",  "fish",  "boat"};
constexpr std::string_view kHopping[] = {
    "cat_black",    "cat_calico", "cat_gray",      "cat_tabby",       "cat_tabby_orange",
    "cat_tuxedo",   "cat_white",  "dog_dalmatian", "dog_g_retriever", "dog_husky",
    "dog_labrador", "dog_pug",    "dog_shepherd"};
/// Things of the pet places, which never bark or meow.
constexpr std::string_view kQuietThings[] = {"ball", "bowtie", "cookie",  "house", "milk",
                                             "bed",  "twine",  "frisbee", "bone"};

template <size_t N>
bool IsIn(const std::string_view (&list)[N], std::string_view name) {
  return std::ranges::find(list, name) != std::end(list);
}

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty; the callers here pass fixed, non-empty
// ones.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// The bare name is the key for the place's caption, its spoken name and its ambience:
// "enviroments/template_park_1" gives "park". The prefix must be spelled just as Places writes it.
std::string PlaceName(std::string_view idImage) {
  return ReplaceAll(ReplaceAll(std::string(idImage), "enviroments/template_", ""), "_1", "");
}

constexpr StickersVariant kVariants[] = {
    {"VIS_NAT_Stickers_Histories_1", VIS_NAT_Stickers_Histories_1, CardCode{"PMSH"}},
    {"VIS_NAT_Stickers_Histories_2", VIS_NAT_Stickers_Histories_2, CardCode{"STIDP"}},
    {"VIS_NAT_Stickers_Histories_3", VIS_NAT_Stickers_Histories_3, CardCode{"STIDG"}},
};

}  // namespace

// The span points at a constant array that lives as long as the program, so callers may keep it.
std::span<const StickersVariant> StickersVariants() {
  return kVariants;
}

// Poses of one animal share a name, and so a sound and a way of moving: "sticker_dog_pug_1" and
// "sticker_dog_pug_3" both give "dog_pug". The last step shortens two things, so
// "sticker_milk_bowl_1" gives "milk", which is also the word kQuietThings looks for.
std::string Game::NameOf(std::string_view sticker) {
  std::string name = ReplaceAll(std::string(sticker), "sticker_", "");
  for (const char* number : {"_1", "_2", "_3"})
    name = ReplaceAll(name, number, "");
  return ReplaceAll(ReplaceAll(name, "pet_bed", "bed"), "milk_bowl", "milk");
}

// Each list is built once, on first use, and handed out by reference. The full ids are kept here
// because they name the sprites; NameOf makes the shorter names for sounds and movement.
const std::vector<std::string>& Game::Stickers(ActivitySlug activity) {
  static const std::vector<std::string> general = {"sticker_airplane_1",
                                                   "sticker_ant_1",
                                                   "sticker_boat_1",
                                                   "sticker_camel_1",
                                                   "sticker_clover_1",
                                                   "sticker_companion_indian_1",
                                                   "sticker_companion_naturalist_1",
                                                   "sticker_crab_1",
                                                   "sticker_dove_1",
                                                   "sticker_fish_1",
                                                   "sticker_fur_1",
                                                   "sticker_ghost_1",
                                                   "sticker_giraffe_1",
                                                   "sticker_hat_1",
                                                   "sticker_heart_1",
                                                   "sticker_octopus_1",
                                                   "sticker_palace_1",
                                                   "sticker_penguin_1",
                                                   "sticker_rainbow_1",
                                                   "sticker_rhino_1",
                                                   "sticker_rose_1",
                                                   "sticker_submarine_1",
                                                   "sticker_telescope_1",
                                                   "sticker_tree_1",
                                                   "sticker_wave_1",
                                                   "sticker_whale_1",
                                                   "sticker_witch_1",
                                                   "sticker_yeti_1",
                                                   "sticker_zebra_1",
                                                   "sticker_rabbit_1"};
  static const std::vector<std::string> dogs = [] {
    std::vector<std::string> list;
    for (const char* breed : {"dalmatian", "g_retriever", "husky", "labrador", "pug", "shepherd"}) {
      for (int pose = 1; pose <= 3; ++pose)
        list.push_back(fmt::format("sticker_dog_{}_{}", breed, pose));
    }
    for (const char* thing :
         {"sticker_ball_beach_1", "sticker_ball_music", "sticker_bowtie_1", "sticker_cookie_1",
          "sticker_bone_1", "sticker_dog_house_1", "sticker_frisbee_1", "sticker_pet_bed_1"})
      list.emplace_back(thing);
    return list;
  }();
  static const std::vector<std::string> cats = [] {
    // The black cat has a single pose, so it is added by hand, ahead of the coats that have three
    // each.
    std::vector<std::string> list{"sticker_cat_black_1"};
    for (const char* coat : {"calico", "gray", "tabby_orange", "tabby", "tuxedo", "white"}) {
      for (int pose = 1; pose <= 3; ++pose)
        list.push_back(fmt::format("sticker_cat_{}_{}", coat, pose));
    }
    for (const char* thing : {"sticker_ball_beach_1", "sticker_ball_music", "sticker_bowtie_1",
                              "sticker_cat_cookie_1", "sticker_cat_house_1", "sticker_cookie_1",
                              "sticker_milk_bowl_1", "sticker_pet_bed_1", "sticker_twine_1"})
      list.emplace_back(thing);
    return list;
  }();
  switch (activity) {
    case VIS_NAT_Stickers_Histories_1:
      return general;
    case VIS_NAT_Stickers_Histories_2:
      return dogs;
    case VIS_NAT_Stickers_Histories_3:
      return cats;
  }
  return general;
}

// Both pet activities share one set of places. For "park_1" the picture id becomes
// "enviroments/template_park_1", from which PlaceName gets "park" back.
std::vector<TemplateInfo> Game::Places(ActivitySlug activity) {
  const std::vector<const char*> places =
      activity == VIS_NAT_Stickers_Histories_1
          ? std::vector{"island_1", "desert_1", "jungle_1", "meadow_1", "tundra_1", "underwater_1"}
          : std::vector{"park_1", "backyard_1", "living_1", "mall_1", "beach_1", "land_1"};
  std::vector<TemplateInfo> list;
  for (const char* place : places)
    list.emplace_back(TypeTemplateOption::SINGLE_DRAW,
                      fmt::format("enviroments/template_{}", place), place);
  return list;
}

// StickerElement finds the game through this instance when it is touched or bounces.
void Game::Wake() {
  instance = *this;
}

// The slug comes first, since the places, the stickers and IsPets depend on the activity.
void Game::Prepare() {
  const StickersVariant& variant = kit::VariantOf(kVariants, Slug(), &StickersVariant::slug);
  slug = variant.activity;
  currentAC = variant.card.Unique();
  templateInfoInitial = Places(slug);
  stickers = Stickers(slug);
  // Only the general stickers are shuffled; the pets stay grouped by breed or coat, with their
  // things at the end.
  if (slug == VIS_NAT_Stickers_Histories_1) Random::Shuffle(stickers);
  const std::string language = Language::Code();
  soundsVfs = VFS::InBundles({fmt::format("/{}/sounds/", language), "/"});
  stickerAudioDelete = soundsVfs.Require<AudioClip>("recycle_empty_bin");
  sounds = AddAudioSources(*object, 3);
  aEnv = object->Add<AudioSource>();
}

void Game::AfterSetUp() {
  // The bar has one tool more than the others' and lies a little lower.
  const float own = object->Rect().Width();
  const float bar = toolBar->object->Rect().Width();
  // Shrinks the bar when the screen is narrower than the bar and a third more. With a bar of 600
  // the room wanted is 800, so a width of 720 gives a scale of 0.9, while 800 or more leaves it
  // alone.
  if (own < bar + bar / 3) toolBar->object->SetLocalScale(own / (bar + bar / 3));
  toolBar->object->SetLocalPosition(toolBar->object->LocalPosition() - Vec3(0, 5, 0));
  stickerToolbarButtonAlt = toolBar->object->Find("stickers/stickerToolbarButtonAlt");
  stickerToolbarButtonAlt->Get<Button>()->onClick.Bind(*this, &Game::ToggleStickers);
  BuildPanel();
  StickerMode(false);
  stickersScroll->object->SetActive(false);
  buttonSound->SetActive(false);
  buttonReset->SetActive(false);
  location = 0;
  Run(PlayBG(false));
}

// All sizes follow from a quarter of the canvas width. At a width of 720, w is 180, the panel is
// 540 by 630, the padding is 2 and a cell is 171 by 174. Three cells with their gaps and padding
// then take 521, so they fit side by side.
void Game::BuildPanel() {
  const float w = object->Rect().Width() * 0.25f;
  stickersContainer->Rect().SetSize(Vec2(3 * w, 3.5f * w));
  const float pad = std::round(w / 90);
  GridLayout& grid = *stickersScroll->content->Get<GridLayout>();
  grid.padding = Padding::All(pad);
  grid.spacing = Vec2(pad);
  stickerSize = w - 3 * pad;
  grid.cellSize = Vec2(stickerSize - 3, stickerSize);
  for (const std::string& id : stickers) {
    Object& button = stickerPrefab->Copy(stickersScroll->content);
    button.name = id;
    button.SetActive(true);
    button.Find("Image")->Get<Image>()->sprite = vfs.Require<Sprite>(id);
    // The click passes on the full id, not the short name, because PutSticker needs it to find the
    // sprite.
    button.Get<Button>()->onClick.Bind(*this, &Game::PutSticker, id);
  }
  stickerElement->Rect().SetSize(Vec2(stickerSize));
  sticketGlow->Rect().SetSize(Vec2(2 * stickerSize));
  sticketGlow->SetActive(false);
}

const std::vector<FolderRow>& Game::Folders() const {
  // Folders returns a reference, so the empty list must outlive the call. This activity has no
  // folders, only places.
  static const std::vector<FolderRow> none;
  return none;
}

// The order is fixed, because callers use the same index here for the text and in
// instructionsCompanion for the clip: 0 at the selector, 1 on entering a painting, 2 on first
// opening the panel, 3 for the play button.
std::vector<std::string> Game::InstructionIds() const {
  return {IsPets() ? "companion_choose_template_and_decorate_with_stickers_pets"
                   : "companion_choose_template_and_decorate_with_stickers",
          "companion_very_good_remember_save_your_collage", "companion_select_an_sticker",
          "companion_touch_play_button_animations"};
}

std::optional<Text> Game::CaptionOf(const TemplateInfo& info) const {
  return Texts::GetTextActivities(PlaceName(info.idImg));
}

void Game::BeginPlace(const std::string& idImage) {
  BeginPainting(*canvasGroupSelector);
  // Asking to leave the painting does not leave at once: false makes GoBackSelector show the exit
  // window first.
  ChallengeSession::OpenView(*this, [this] { GoBackSelector(false); });
  PlayTemplateName(PlaceName(idImage));
  Run(PlayRememberSave());
}

// The name is played once on its own source, while a pet place also gets a looping ambience, such
// as "ambient_park". An ambience that is already playing is left as it is; GoBackSelector stops
// it, so that the next place can start its own.
void Game::PlayTemplateName(const std::string& place) {
  aEnv->Stop();
  if (const Asset<AudioClip> name = soundsVfs.Require<AudioClip>(place)) aEnv->PlayOneShot(name);
  if (!IsPets() || sounds[kAmbience]->IsPlaying()) return;
  sounds[kAmbience]->clip = soundsVfs.Require<AudioClip>("ambient_" + place);
  sounds[kAmbience]->loop = true;
  sounds[kAmbience]->Play();
}

Task Game::PlayRememberSave() {
  // Set before the wait, so that leaving already works during that first second; GoBackSelector
  // does nothing while location is 0.
  location = 1;
  co_await Seconds(1);
  buttonSound->SetActive(true);
  buttonReset->SetActive(true);
  // The reminder to save is spoken on the first painting only. Later ones just take the message
  // off the banner.
  if (!std::exchange(firstTime, false)) {
    Banner().HideMessageNow();
    co_return;
  }
  const Asset<AudioClip>& line = instructionsCompanion.at(1);
  Banner().ShowMessageWithAudio(Texts::GetTextActivities(InstructionIds()[1]), line, true);
  // The hint at the sticker tool waits until the line has been spoken; without a clip it comes at
  // once.
  if (line) co_await Seconds(line->Length());
  UIViewsController::ShowHandHint(toolBar->Find("stickers")->object,
                                  toolBar->Find("stickers")->object, 2, 25, true, HHMode::CLICK);
}

// Leaving takes two calls: with false it only shows the exit window, with true it clears the
// painting and returns to the selector. At the selector there is no painting to leave, so both do
// nothing.
void Game::GoBackSelector(bool goback) {
  if (location == 0) return;
  if (!goback) {
    exitWindowContainer->SetShown(true);
    return;
  }
  if (IsPets()) sounds[kAmbience]->Stop();
  UIViewsController::HideHandHint();
  ResetCanvas();
  HideExitWindows();
  canvasGroupPainting->SetShown(false);
  ShowTemplateSelector(*canvasGroupSelector, true);
  ShowTemplateSelector(*canvasGroupFolder, false);
  buttonSound->SetActive(false);
  buttonReset->SetActive(false);
  location = 0;
  Banner().ShowMessageWithAudio(Texts::GetTextActivities(InstructionIds()[0]),
                                instructionsCompanion.at(0), false);
}

void Game::HideExitWindows() {
  exitWindowContainer->SetShown(false);
  // Back on the canvas, the exit button opens the window again.
  if (location == 1 && !leaveAfterPicture)
    ChallengeSession::OpenView(*this, [this] { GoBackSelector(false); });
}

// Update stops the ambience while muted but restarts only the music, so the ambience has to be
// started again here. Before a pet place is chosen it has no clip and stays silent.
void Game::SetMute() {
  soundMute = !soundMute;
  if (!soundMute && IsPets() && !sounds[kAmbience]->IsPlaying() && sounds[kAmbience]->clip)
    sounds[kAmbience]->Play();
}

void Game::TakePictureAndLeave() {
  // Leaving has to wait for the picture, since GoBackSelector clears the canvas. AfterPicture
  // reads this flag and then leaves.
  leaveAfterPicture = true;
  exitWindowContainer->SetShown(false);
  TakePicture();
}

// Stickers are objects of their own on top of the drawing, so clearing the canvas does not remove
// them. They are destroyed one by one, and the list is emptied so that no later step counts them.
void Game::ResetCanvas() {
  drawer->drawingCanvas.Clear();
  drawer->UpdateTexture();
  for (const Ref<Image>& sticker : stickersUsed) {
    if (sticker) sticker->object->Destroy();
  }
  stickersUsed.clear();
}

void Game::BeforePicture() {
  hidden.clear();
  for (const Ref<Object>& item : hideForScreenshot) {
    // Only items that are showing now are hidden and noted, so AfterPicture does not bring up one
    // that was already hidden.
    if (item && item->IsActiveSelf()) {
      item->SetActive(false);
      hidden.push_back(item);
    }
  }
  ShowStickers(false);
}

void Game::AfterPicture() {
  for (const Ref<Object>& item : hidden)
    item->SetActive(true);
  // Reading the flag also resets it, so the next ordinary picture stays on the painting.
  if (std::exchange(leaveAfterPicture, false)) GoBackSelector(true);
  if (!toolBar->prev) return;
  if (toolBar->current && toolBar->prev->object->name == "stickers") {
    toolBar->SetTool(toolBar->prev);
  } else {
    toolBar->GoPrevTool();
  }
}

// The sticker tool is handled here alone and does not reach PaintingFrame. The eraser does, and
// also makes the stickers take touches, because StickerElement removes itself when touched in
// eraser mode.
void Game::SetTool(const std::string& name) {
  if (name == "stickers") {
    ShowStickers(true);
    StickerMode(true);
    return;
  }
  PaintingFrame::SetTool(name);
  if (name == "eraser") StickersInteractables(true);
}

void Game::UnsetTool(const std::string& name) {
  // Done for whichever tool is put away, so drawing is possible again and the stickers let touches
  // through before the next tool is set.
  StickerMode(false);
  if (name == "stickers") {
    ShowStickers(false);
    return;
  }
  if (name == "eraser") StickersInteractables(false);
  PaintingFrame::UnsetTool(name);
}

// Painting and moving stickers exclude each other. While stickers can be moved the brush is off;
// while painting they take no touches, so a stroke can pass over them.
void Game::StickerMode(bool active) {
  stickerMode = active;
  drawer->canDraw = !active;
  StickersInteractables(active);
  stickerToolbarButtonAlt->SetActive(active);
}

void Game::StickersInteractables(bool active) {
  for (const Ref<Image>& sticker : stickersUsed) {
    if (sticker) sticker->takesTouches = active;
  }
}

void Game::ShowStickers(bool visibility) {
  UIViewsController::HideHandHint();
  visibility ? PlayOpenSound() : PlayCloseSound();
  stickersScroll->object->SetActive(visibility);
  // The flag is only read on opening, so closing the panel first does not use up the spoken hint,
  // which comes once.
  if (visibility && std::exchange(first, false)) Run(PlaySelectSticker());
}

// Shows or hides the panel without leaving sticker mode, so the stickers already placed can still
// be moved when it is closed.
void Game::ToggleStickers() {
  PlayOpenSound();
  stickersScroll->object->SetActive(!PanelShown());
}

void Game::PutSticker(std::string sticker) {
  PlayCloseSound();
  ShowStickers(false);
  Object& placed = stickerElement->Copy(drawer->object);
  // The short name goes on the object because the spoken name, the show and the pets' calls look
  // it up there.
  placed.name = NameOf(sticker);
  placed.SetLocalPosition(Vec3(0));
  Image& image = *placed.Get<Image>();
  image.sprite = vfs.Require<Sprite>(sticker);
  image.takesTouches = stickerMode;
  stickersUsed.push_back(image);
  placed.SetActive(true);
  PlayStickerName(placed.name);
  // The fifth sticker on the painting brings the hint for the play button, once per game. Erased
  // stickers have left the list and do not count.
  if (!firstAnim && Count(stickersUsed) > 4) {
    firstAnim = true;
    Run(PlayAnimateStickers());
  }
}

void Game::PlayStickerName(const std::string& name) {
  if (const Asset<AudioClip> clip = soundsVfs.Require<AudioClip>(name))
    sounds[kEffects]->PlayOneShot(clip);
}

void Game::PlayOpenSound() {
  if (stickerAudioOpen) sounds[kEffects]->PlayOneShot(stickerAudioOpen);
}

void Game::PlayCloseSound() {
  if (stickerAudioClose) sounds[kEffects]->PlayOneShot(stickerAudioClose);
}

// Only takes the sticker off the list; hiding its object is up to the caller, as StickerElement
// does. From then on it has no part in the show or the calls, and the play button goes away with
// the last one.
void Game::RemoveStickerFromPool(const Ref<Image>& im) {
  std::erase(stickersUsed, im);
  if (stickerAudioDelete) sounds[kEffects]->PlayOneShot(stickerAudioDelete);
}

Task Game::PlaySelectSticker() {
  UIViewsController::HideHandHint();
  UIViewsController::ShowHandHint(stickersContainer, stickersContainer, 2, 25, true, HHMode::CLICK);
  const Asset<AudioClip>& line = instructionsCompanion.at(2);
  Banner().ShowMessageWithAudio(Texts::GetTextActivities(InstructionIds()[2]), line, true);
  if (line) co_await Seconds(line->Length());
  UIViewsController::HideHandHint();
}

Task Game::PlayAnimateStickers() {
  UIViewsController::HideHandHint();
  UIViewsController::ShowHandHint(buttonPlayStickers, buttonPlayStickers, 2, 25, true,
                                  HHMode::CLICK);
  const Asset<AudioClip>& line = instructionsCompanion.at(3);
  Banner().ShowMessageWithAudio(Texts::GetTextActivities(InstructionIds()[3]), line, true);
  if (line) co_await Seconds(line->Length());
  UIViewsController::HideHandHint();
}

// Each sticker gets its movement by name, and every one also rocks about its present angle.
// StickerElement does the travelling once dvdMode is set; the tweens here add the pulse, hop and
// turn. A second press during a show is ignored until PlayBG clears animating.
void Game::AnimateStickers() {
  if (animating) return;
  animating = true;
  for (const Ref<Image>& sticker : stickersUsed) {
    if (!sticker) continue;
    const Ref<Object> item = sticker->object;
    if (Tween::IsTweening(item)) Tween::SetPaused(item, true);
    const float angle = item->LocalEuler().z;
    StickerElement& element = *item->Get<StickerElement>();
    element.dvdModeX = element.dvdModeY = true;
    const std::string& name = item->name;
    if (IsIn(kPulsing, name)) {
      // A large sticker starts its pulse from its normal size, so one at 3 swells to 1.5 and not
      // to 4.5. One at 2.4 may still reach 3.6, because the size limits are not applied while it
      // bounces.
      if (item->LocalScale().x > 2.5f) item->SetLocalScale(1);
      Tween::Scale(item, item->LocalScale() * 1.5f, Random::Range(0.4f, 0.6f))
          .PingPong(10)
          .Easing(Ease::InOutSine);
    } else if (IsIn(kSideToSide, name)) {
      element.dvdModeY = false;
    } else if (name == "dove") {
      element.dvdModeX = false;
    } else if (IsIn(kHopping, name)) {
      // About half of the hopping pets keep to a sideways run; the others cross the painting
      // slantwise. Their speed of several hundred replaces the 70 to 130 drawn in
      // StickerElement::Start.
      if (Random::Range(0, 100) > 50) element.dvdModeY = false;
      element.SetSpeed(static_cast<float>(Random::Range(400, 600)));
      Tween::MoveLocalAxis(item, 1, item->LocalPosition().y + 15, 0.1f)
          .PingPong(20)
          .Easing(Ease::InOutSine);
    }
    Tween::RotateLocal(item, Vec3(0, 0, angle + static_cast<float>(Random::Range(-25, 25))),
                       Random::Range(0.2f, 0.5f))
        .PingPong(10)
        .Easing(Ease::InOutSine);
    element.dvdMode = true;
  }
  Run(PlayBG(true));
}

// Plays the show's tune for six seconds and then the usual one, or with false just the usual one.
// It also ends the show by clearing animating, so AnimateStickers depends on it.
Task Game::PlayBG(bool playMode) {
  if (soundMute) {
    // A muted show still takes its six seconds, so a new one cannot start while the stickers are
    // bouncing.
    if (animating) co_await Seconds(kShowSeconds);
    animating = false;
    co_return;
  }
  AudioSource& music = *sounds[kMusic];
  music.clip = Clips::GetAudioClip(
      playMode ? "Background/POL-magical-sun-short" : "Background/Insert-Quarter", ClipKind::EN);
  music.loop = true;
  music.Play();
  co_await Seconds(kShowSeconds);
  if (playMode) {
    music.clip = Clips::GetAudioClip("Background/Insert-Quarter", ClipKind::EN);
    music.loop = true;
    music.Play();
  }
  animating = false;
}

// The mute flag is applied every frame, so music started elsewhere while muted is stopped here.
// Once sound is back, music that has a clip but is not playing starts again.
void Game::Update() {
  PaintingFrame::Update();
  if (soundMute) {
    sounds[kMusic]->Stop();
    if (IsPets()) sounds[kAmbience]->Stop();
    soundBtn->sprite = uiSpriteSoundOff;
  } else {
    if (!sounds[kMusic]->IsPlaying() && sounds[kMusic]->clip) sounds[kMusic]->Play();
    soundBtn->sprite = uiSpriteSoundOn;
    PetCalls();
  }
  buttonPlayStickers->SetActive(!stickersUsed.empty());
}

// Now and then lets a pet call and swell a little. A frame passes the draw only with 91 or more,
// roughly one in eleven, and stickerAutoAnimationDelay holds the time before which no further call
// may come.
void Game::PetCalls() {
  if (!IsPets() || Random::Range(0, 100) < 91 || stickersUsed.empty() ||
      stickerAutoAnimationDelay >= Time::Now())
    return;
  const int index = Random::Range(0, std::max(1, Count(stickersUsed) - 1));
  const Ref<Image> sticker = stickersUsed[static_cast<size_t>(index)];
  if (!sticker) return;
  const std::string& name = sticker->object->name;
  for (const std::string_view thing : kQuietThings) {
    // Part of a name is enough, so "dog_house" and "ball_beach" stay quiet. Returning before the
    // delay is set lets a later frame try another sticker without waiting five seconds.
    if (name.find(thing) != std::string::npos) return;
  }
  stickerAutoAnimationDelay = Time::Now() + 5;
  const std::string call = fmt::format(
      "sfx_{}_{}", slug == VIS_NAT_Stickers_Histories_2 ? "dog" : "cat", Random::Range(0, 2));
  if (const Asset<AudioClip> clip = soundsVfs.Require<AudioClip>(call))
    sounds[kEffects]->PlayOneShot(clip);
  Tween::Scale(sticker->object, sticker->object->LocalScale() * 1.2f, 0.5f).PingPong(1);
}

}  // namespace brinko::art
