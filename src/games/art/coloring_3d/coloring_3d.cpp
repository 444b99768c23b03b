/*
 * Lets a child pick a sheet from a grid, then mail it, print it or bring its model to life through
 * the camera. A touched card stores its slug in the static `objectSelected`, and the window, the
 * camera's view and the sheet's marker all read the choice from there. Scanning hides the grid and
 * waits for the tracker to have the sheet; the marker put on it then shows or hides the model as
 * the sheet is found or lost. MakeReady must run before Start, which plays an instruction that
 * MakeReady loads.
 */
#include "games/art/coloring_3d/coloring_3d.h"

#include <algorithm>

#include "ar/brinko_ar_controller.h"
#include "backend/rest_morvi.h"
#include "challenges/kit/banner.h"
#include "challenges/kit/record.h"
#include "challenges/kit/session.h"
#include "core/brinko_info.h"
#include "core/complexity.h"
#include "core/language.h"
#include "core/texts.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/render/sprite.h"
#include "platform/scene/object_template.h"
#include "platform/scene/rect_transform.h"
#include "platform/tracking/image_target.h"
#include "platform/tracking/tracker.h"
#include "platform/ui/label.h"

namespace brinko::art {
namespace {

using Game = Challenge_VIS_NAT_3D_Coloring_1;

struct Printable {
  std::string_view slug;
  std::string_view file;
};

// The order here is the order of the grid. Slugs must be in lower case: FileOf lowers the slug it
// is asked for, but not these. The same slugs also make up the names of sheets, models, pictures
// and sounds.
constexpr Printable kPrintables[] = {
    {"flower", "brinko_morvi_3d_flower.pdf"}, {"balloon", "brinko_morvi_3d_balloon.pdf"},
    {"palace", "brinko_morvi_3d_palace.pdf"}, {"zeppelin", "brinko_morvi_3d_zeppelin.pdf"},
    {"planet", "brinko_morvi_3d_planet.pdf"}, {"rainbow", "brinko_morvi_3d_rainbow.pdf"},
};

/// The facts of each model.
constexpr int kFacts = 2;

}  // namespace

// The list is built on the first call and shared from then on. BuildGridOptions takes its own copy
// in `objects`.
const std::vector<UIMorviItemObject3DInfo>& ColoringSheets() {
  static const std::vector<UIMorviItemObject3DInfo> sheets = [] {
    std::vector<UIMorviItemObject3DInfo> list;
    for (const Printable& printable : kPrintables) {
      UIMorviItemObject3DInfo sheet(MORVIMODE::MVEB1);
      sheet.slugObject3D = printable.slug;
      list.push_back(std::move(sheet));
    }
    return list;
  }();
  return sheets;
}

// The cards

void UIMorviItemGrid3DColoring::SetEnabled(Color color) {
  background->color = color;
  imgObject->mode = PaintMode::Normal;
  imgObject->effect = {};
}

void UIMorviItemGrid3DColoring::Touch() {
  LogInfo("<challenge><touch> - Touch()");
  PlayNameObject();
}

// The choice is stored before the window opens, because the window's mail, print and scan actions
// all read `objectSelected`. A name still playing is stopped first, even if the new sheet has no
// clip. The record is made on every touch, with the slug in lower case.
void UIMorviItemGrid3DColoring::PlayNameObject() {
  Game& game = *mainScript;
  if (game.audioSource->IsPlaying()) game.audioSource->Stop();
  const std::string& slug = infoObject.slugObject3D;
  Game::objectSelected = slug;
  if (const Asset<AudioClip> name = game.vfs.Get<AudioClip>(slug)) {
    game.audioSource->clip = name;
    game.audioSource->Play();
  }
  game.windowsProcess->DisplayWindows();
  kit::Record(Text(slug).ToLower().Utf8(), true, Game::kCard.Unique());
}

// The window

std::string UIMorviWindowsProcess3DColoring::FileOf(std::string_view slug) {
  const std::string lower = Text(slug).ToLower().Utf8();
  for (const Printable& printable : kPrintables) {
    if (printable.slug == lower) return std::string(printable.file);
  }
  return {};
}

Async<RestResult> UIMorviWindowsProcess3DColoring::RequestTemplate() {
  return REST_Morvi::Instance().POST_SendTemplate3d_UWR(Game::objectSelected);
}

// Entry 1 is the message that the sheet was mailed. A list too short to hold it gives an empty
// asset.
Asset<AudioClip> UIMorviWindowsProcess3DColoring::SentClip() const {
  const std::vector<Asset<AudioClip>>& clips = mainScript->instructionsCompanion;
  return clips.size() > 1 ? clips[1] : Asset<AudioClip>{};
}

std::string UIMorviWindowsProcess3DColoring::PrintableFile() const {
  LogInfo("<ui><ar> - TouchButtonOpenLink()");
  return FileOf(Game::objectSelected);
}

// `nView` must be 1 here, or TouchButtonBack would do nothing. The window is hidden along with the
// grid, so going back leads to the grid and not to the window. `view1` is made the active page
// again for the next time the window opens.
void UIMorviWindowsProcess3DColoring::TouchButtonScan() {
  LogInfo("<ui><ar> - TouchButtonScan()");
  Game& game = *mainScript;
  game.nView = 1;
  canvasGroup->SetShown(false);
  view1->SetActive(true);
  view2->SetActive(false);
  game.uiGridShelf->SetShown(false);
  game.viewAR->EnableAR();
  game.viewAR->DisplayARView();
  // The callback holds its own reference to the game, so it does not depend on this window's
  // `this`.
  ChallengeSession::OpenView(game, [owner = mainScript] { owner->TouchButtonBack(); });
}

// The sheet's marker

void MorviColoringMarkerBehaviour::Start() {
  if (const Ref<ImageTarget> target = object->GetInParents<ImageTarget>())
    target->Listen(*this, [this](bool found) { Changed(found); });
}

// A lost sheet only disables the model, so finding it again with the same choice needs no new
// instance. When the choice has changed, the old model is destroyed before the new one is made.
// `ob` stays empty if there is no model, which is why it is tested before each use.
void MorviColoringMarkerBehaviour::Changed(bool found) {
  const Ref<Object> ask = BrinkoARController::Shared().maskTargetAux;
  if (!found) {
    if (ask) ask->SetActive(true);
    if (ob) drawingTarget->DisableObject();
    return;
  }
  if (ask) ask->SetActive(false);
  const std::string& slug = Game::objectSelected;
  if (slug != lastSlug) {
    if (ob) ob->Destroy();
    ob = {};
    if (const Asset<ObjectTemplate> model =
            mainScript->vfs.Require<ObjectTemplate>(Game::ModelOf(slug))) {
      Object& made = model->Instantiate(drawingTarget->object);
      made.SetLocalScale(kModelScale);
      ob = made;
      drawingTarget->SetObject(ob);
    }
    lastSlug = slug;
  }
  if (ob) drawingTarget->EnableObject();
}

// The camera's view

void UIMorviARView3DColoring::DisplayARView() {
  SetImageObjectInTarget();
  canvasGroup->SetShown(true);
  mainScript->PlayScanMagicDraw();
  const std::string sheet = Game::SheetName(Game::objectSelected);
  // The marker's object hangs directly under the target's object, so the parent's name tells which
  // sheet it is on. Choosing the same sheet again keeps the marker and its model; another sheet
  // destroys both the marker and the drawing target, which share one object.
  if (marker && marker->object->Parent() && marker->object->Parent()->name == sheet) return;
  if (marker) marker->object->Destroy();
  marker = {};
  Run(PutSheetOnTarget(sheet));
}

// `sheet` is taken by value because the task goes on after DisplayARView has returned and its
// local string is gone. The marker is stored only at the end, so `marker` is empty during the
// wait.
Task UIMorviARView3DColoring::PutSheetOnTarget(std::string sheet) {
  Ref<ImageTarget> target;
  co_await Until([&] { return static_cast<bool>(target = Tracker::Instance().FindTarget(sheet)); });
  Object& paper = target->object->AddChild("Sheet");
  DrawingTarget& drawing = paper.Add<DrawingTarget>();
  drawing.sideView = kSheetSideView;
  drawing.materialNameFilter = kSheetMaterial;
  MorviColoringMarkerBehaviour& listener = paper.Add<MorviColoringMarkerBehaviour>();
  listener.drawingTarget = drawing;
  listener.mainScript = mainScript;
  marker = listener;
}

void UIMorviARView3DColoring::SetImageObjectInTarget() {
  LogInfo("<challenge> - SetImageObjectInTarget() {}", Game::objectSelected);
  imgObject->sprite = mainScript->vfs.Get<Sprite>(Game::TargetPicture(Game::objectSelected));
}

// Draws again until the number differs from the last one. PlayDidYouKnow passes 3, so the result
// is 1 or 2; `lastNumber` starts at 0, so either may come first, and after that they alternate.
// `max` must be at least 3: with 2 the only possible number is 1, and a second call would never
// end.
int UIMorviARView3DColoring::GetRandomNumber(int max) {
  int number = lastNumber;
  while (number == lastNumber)
    number = Random::Range(1, max);
  lastNumber = number;
  return number;
}

void UIMorviARView3DColoring::PlayDidYouKnow() {
  LogInfo("<challenge> - PlayDidYouKnow()");
  if (!audioDidYouKnow) return;
  audioDidYouKnow->Stop();
  const std::string name =
      Game::objectSelected + "_didyouknow_" + std::to_string(GetRandomNumber(kFacts + 1));
  const Asset<AudioClip> clip = mainScript->vfs.Get<AudioClip>("Sounds/DidYouKnow/" + name);
  if (!clip) return;
  audioDidYouKnow->clip = clip;
  audioDidYouKnow->Play();
  const kit::SpeechBanner banner = Banner();
  banner.SetLinesByLeght(Texts::GetTextActivities(name));
  banner.ShowMessage(clip->Length() + 0.5f);
}

// The game

float Game::CardX(int column, int count, int index, float width, float cardWidth, float gap) {
  if (count == 1) return width / 2;
  if (BrinkoInfo::IsTablet())
    return Challenge_KIN_VIS_Modeling_Clay_1::CardX(column, count, width, cardWidth, gap);
  // The last sheet of an odd count stands alone in the middle; the others in two columns about it.
  if (index == count - 1 && count % 2 == 1) return width / 2;
  // The two columns stand half a card and half a gap either side of the middle. With a width of
  // 300, a card of 113.4 and a gap of 36, the offset is 74.7, which gives 75.3 and 224.7.
  return width / 2 + (column == 0 ? -1.0f : 1.0f) * (gap + cardWidth) / 2;
}

// An entry is added for every id, even when its clip is not found, so the fixed indexes 0, 1 and 2
// used by the Play methods keep their meaning. Those methods don't check the size, so this must
// run before them.
void Game::PrepareInstructions() {
  instructionsCompanion.clear();
  for (const std::string_view id : kInstructions)
    instructionsCompanion.push_back(vfs.Get<AudioClip>("Sounds/Instructions/" + std::string(id)));
}

void Game::PlayChooseTemplate() {
  const Asset<AudioClip>& clip = instructionsCompanion[0];
  if (!clip) return;
  Banner().ShowMessageWithAudio(Texts::GetTextActivities(kInstructions[0]), clip, false);
}

void Game::PlayWeSentEmail() {
  if (!instructionsCompanion[1]) return;
  audioSource->clip = instructionsCompanion[1];
  audioSource->Play();
}

void Game::PlayScanMagicDraw() {
  if (!instructionsCompanion[2]) return;
  audioSource->clip = instructionsCompanion[2];
  audioSource->Play();
}

void Game::BuildGridOptions() {
  objects = ColoringSheets();
  const bool tablet = BrinkoInfo::IsTablet();
  // The shelf's own width: its list gives the content that width only once it is laid out.
  const float width = uiGridShelf->object->Rect().Width();
  const float h = width * (tablet ? 0.4f : 0.6f);
  const Vec2 cardSize(0.63f * h, 0.9f * h);
  const float gap = 0.2f * h;
  const float top = 0.45f * h;
  const float subtitle = 0.075f * h;
  const int perRow = tablet ? 3 : 2;
  // Rounds up, so a last row that is not full still counts: six sheets make (6 + 1) / 2 = 3 rows
  // of two, or (6 + 2) / 3 = 2 rows of three.
  const int rows = (Count(objects) + perRow - 1) / perRow;
  LogInfo("<ui><grid> = BuildGridOptions() {} {}", rows, Count(objects));
  // Each row is given h + gap = 1.2h, while the rows step down by only 0.975h, which leaves spare
  // room at the bottom. With h = 180 and three rows the height is 81 + 3 * 216 = 729, and the rows
  // are placed at -126, -301.5 and -477.
  contenScrollView->Rect().SetSize(Vec2(width, top + static_cast<float>(rows) * (h + gap)));
  float rowY = -0.7f * h;
  for (int row = 0; row < rows; ++row) {
    Object& line = rowLineContainer->Copy(contenScrollView);
    line.name = fmt::format("Row_{}", row + 1);
    line.SetActive(true);
    line.Rect().SetAnchor({0.5f, 1}).SetSize(Vec2(width, 0.9f * h));
    line.Rect().SetAnchoredPosition({0, rowY});
    for (int column = 0; column < perRow; ++column) {
      const int index = row * perRow + column;
      if (index >= Count(objects)) break;
      PutItemInRow(index, line, CardX(column, Count(objects), index, width, cardSize.x, gap),
                   cardSize);
    }
    rowY -= 0.9f * h + subtitle;
  }
}

void Game::PutItemInRow(int index, Object& row, float x, Vec2 cardSize) {
  if (!uiMorviItemGridOption) {
    LogError("<ui><grid> - PutItemInRow - template null");
    return;
  }
  // Must match `perRow` in BuildGridOptions, so that the names number the columns and start again
  // in each row: with two columns, index 3 is "Template_2".
  const int perRow = BrinkoInfo::IsTablet() ? 3 : 2;
  Object& card = uiMorviItemGridOption->Copy(row);
  card.name = fmt::format("Template_{}", index % perRow + 1);
  card.SetActive(true);
  card.Rect().SetAnchor({0, 0}).SetSize(cardSize);
  card.Rect().SetAnchoredPosition({x, cardSize.y * 0.5f + 0.06f * cardSize.y});
  UIMorviItemGrid3DColoring& option = *card.Get<UIMorviItemGrid3DColoring>();
  option.mainScript = *this;
  option.infoObject = objects[static_cast<size_t>(index)];
  const std::string& slug = option.infoObject.slugObject3D;
  option.textObject->text = Texts::GetTextNameCharacter(slug).Capitalized();
  option.imgObject->sprite = vfs.Get<Sprite>("Previews/" + slug);
  option.SetEnabled(yellowColor);
  gridOptions.push_back(option);
}

// The parent is made inactive before any model is put under it, so the copies stay hidden. They
// get the same scale and material filter as the marker's own model; a change to either there must
// be made here too.
void Game::HoldEverySheet() {
  Object& held = object->AddChild("Sheets Ahead");
  held.SetActive(false);
  std::vector<Asset<Texture>> pictures;
  for (const UIMorviItemObject3DInfo& sheet : ColoringSheets()) {
    const std::string& slug = sheet.slugObject3D;
    if (const Asset<Sprite> picture = vfs.Get<Sprite>(TargetPicture(slug)))
      pictures.push_back(picture->texture);
    if (const Asset<ObjectTemplate> model = vfs.Require<ObjectTemplate>(ModelOf(slug))) {
      Object& copy = model->Instantiate(held);
      copy.SetLocalScale(kModelScale);
      DrawingTarget::DressAhead(copy, kSheetMaterial);
    }
  }
  DealAhead(held, pictures);
}

// `vfs` comes first, because the three steps after it all load through it.
void Game::MakeReady() {
  complexity = Complexity::Moderate;
  vfs = VFS::InBundles({"/" + Language::Code() + "/", "/"});
  PrepareInstructions();
  BuildGridOptions();
  HoldEverySheet();
}

void Game::Start() {
  PlayChooseTemplate();
  nView = 0;
  BrinkoARController::Shared().arInChallenge = true;
  BeginPlay();
  ChallengeSession::PlayTimer();
}

// Acts only while the camera's view is open, and sets `nView` back to 0, so a second call changes
// nothing.
void Game::TouchButtonBack() {
  if (nView == 1) {
    uiGridShelf->SetShown(true);
    viewAR->HideARView();
    nView = 0;
  }
  // With the grid showing, the framework's exit button closes the activity itself.
}

}  // namespace brinko::art
