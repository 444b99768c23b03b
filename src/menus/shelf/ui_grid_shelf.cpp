/*
 * Shows the products of one line as cards by category and carries out the choice of one. BuildGrid
 * fills the list and `covers`; a touch on a card says the product's name and, for most products,
 * starts one of three tasks, which store the choice, mark the card, switch the app's mode and
 * report through ItemSelected. Workbooks and art products first need their tracker datasets, so a
 * failed fetch ends the task before that report. The handles `naming` and `selecting` keep further
 * touches out meanwhile. The back button confirms the product already in use, and the pets panel
 * closes through the same method.
 */
#include "menus/shelf/ui_grid_shelf.h"

#include "content/async_experience_loader.h"
#include "core/app_modes.h"
#include "core/country.h"
#include "core/language.h"
#include "core/setting_keys.h"
#include "core/texts.h"
#include "core/tracker_databases.h"
#include "core/tracker_dataset_info.h"
#include "menus/shelf/status_app_plumario.h"
#include "menus/shelf/ui_grid_cover.h"
#include "menus/shelf/ui_grid_shelf_pets_selection.h"
#include "menus/shelf/ui_visual_reminder.h"
#include "menus/shelf/ui_windows_access_hub_activities_deeplink.h"
#include "menus/shelf/ui_windows_plumario_app.h"
#include "platform/assets/resources.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/base/strings.h"
#include "platform/scene/find.h"
#include "platform/scene/rect_transform.h"
#include "platform/storage/settings.h"
#include "platform/ui/fitters.h"
#include "shell/brinko_analytics.h"
#include "shell/brinko_reminder_play_challenge.h"
#include "shell/shared_windows.h"
#include "theme/theme.h"

namespace brinko {
namespace {

using namespace theme;
using enum ItemShelfInfo::TYPE_ITEM;

constexpr float kHeaderHeight = 44;
constexpr float kShortTitle = 0.5f;

// An own product counts by the mode in memory, and only in cube mode; workbooks and art products
// count by the stored settings. There the slug must match exactly but the secondary slug may
// differ in case: with "WYJ11" and "a" stored, an item with "WYJ11" and "A" is current, one with
// "wyj11" is not.
bool IsCurrent(const ItemShelfInfo& item) {
  if (item.type == BRINKO)
    return NameOf(AppModes::Instance().brinkoMode) == item.slug && AppModes::IsCubeMode();
  const bool book = item.type == TQ;
  return Settings::GetString(book ? SettingKeys::MODE_TQ : SettingKeys::MODE_MORVI) == item.slug &&
         EqualsIgnoringAsciiCase(Settings::GetString(book ? SettingKeys::MODE_TQ_SECONDARY
                                                          : SettingKeys::MODE_MORVI_SECONDARY),
                                 item.slugSecondary);
}

std::string NameClipPath(const ItemShelfInfo& item) {
  if (item.type == TQ) return BookTitleClipPath(item.Key());
  if (item.type == MORVI)
    return fmt::format("Sounds/Morvi/Names Products/{}/morvi_product_{}", Language::Code(),
                       item.Key());
  return fmt::format("Sounds/{}/Companion/Brinko Products Name/{}", Language::Code(),
                     item.slug == "CUBES" ? "brinko_cubes" : "brinko_stories");
}

/// After these workbooks the shelf does not wait for a title to be said.
bool IsInAHurry() {
  using enum TQMODE;
  const TQMODE book = AppModes::Instance().tqMode;
  // SelectOwnProduct and SelectArtProduct leave tqMode as it was, so for these two workbooks the
  // app must also be in workbook mode; the four below count in any mode.
  if (book == WYJ11 || book == WYJ12) return AppModes::IsTqMode();
  return book == WYJ20 || book == WYJ11S || book == WYJ12S || book == WYJ20S;
}

UIVisualReminder& Reminder() {
  return *FindComponent<UIVisualReminder>(Search::All);
}

}  // namespace

void UIGridShelf::Build(Object& root) {
  UIGridShelf& shelf = root.Add<UIGridShelf>();
  shelf.audio = root.Add<AudioSource>();
  shelf.backdrop = AddBackdrop(root, Backdrop::Sky, false).texture;

  Object& products = *(shelf.products = AddBox(root, "Products"));
  products.Add<CanvasGroup>().SetShown(false);
  shelf.list = AddList(products, "List", {.h = -kHeaderHeight, .dy = -kHeaderHeight / 2}, 3);
  Object& header = *AddPanel(products, "Header", {.y = 1, .h = 2 * kHeaderHeight},
                             {.color = kBlue, .radius = 16})
                        .object;
  const float middle = kHeaderHeight / 2;
  shelf.title = AddLabel(header, "Title", "", {.y = 0, .w = -76, .h = 34, .dy = middle},
                         {.size = 14, .color = kWhite, .font = Typeface::PrintBold});
  AddIconButton(header, "ButtonBack", "back",
                {.x = 0, .y = 0, .w = 26, .h = 26, .dx = 20, .dy = middle}, kYellow)
      .onClick.Bind(shelf, &UIGridShelf::TouchButtonBack);
  AddIconButton(header, "ButtonQuestion", "question",
                {.x = 1, .y = 0, .w = 26, .h = 26, .dx = -20, .dy = middle}, kYellow)
      .onClick.Connect(shelf, UIViewsController::ShowWindowsSupport);

  shelf.pets = AddBox(root, "Pets");
  shelf.pets->Add<CanvasGroup>().SetShown(false);
  // Needs `pets` set, as it adds its component there and listens to petsOpening.
  UIGridShelfPetsSelection::AddTo(shelf);
}

void UIGridShelf::BuildGrid(Line line) {
  BrinkoReminderPlayChallenge::Shared().reminderPlayChallengeStop = true;
  naming.Stop();
  const char* artTitle = AppModes::Instance().hidePetLineMorvi ? "ui_select_scholar_resource"
                                                               : "ui_select_morvi_resource";
  title->text = Texts::GetTextUI(line == Line::Workbooks ? "ui_tq_select_book" : artTitle);
  title->object->Parent()->Get<Image>()->color = line == Line::Workbooks ? kBlue : kMagenta;
  // The old cards go together with the references to them, as Mark and OpenLinkedBook dereference
  // the entries of `covers`. A running `selecting` is not stopped here, so FetchDatasets can
  // outlive its card.
  list->content->DestroyChildren();
  list->content->Rect().SetAnchoredPosition(Vec2(0));
  covers.clear();
  for (const ShelfCategroyInfo& category : ShelfCategories(line)) {
    AddCategory(category);
  }
}

void UIGridShelf::AddCategory(const ShelfCategroyInfo& category) {
  AddLabel(*list->content, "Subtitle", Texts::GetTextUI(category.idSubTitle), {.w = 1, .h = 24},
           {.size = 12, .font = Typeface::PrintBold});
  const int columns = object->Rect().Width() > Units(200.0f) ? 3 : 2;
  GridLayout& grid = AddGrid(
      *list->content, "Cards", {.w = 1, .h = 1},
      {.cell = columns == 3 ? Vec2(62, 84) : Vec2(74, 96), .columns = columns, .spacing = 8});
  grid.object->Add<ContentFitter>(kVertical);
  for (const ItemShelfInfo& item : category.items) {
    if (!item.IsOfferedIn(Country::Code())) continue;
    UIGridCover& cover = UIGridCover::AddTo(*grid.object, item);
    cover.button->onClick.Bind(*this, &UIGridShelf::TouchCover, Ref(cover));
    cover.SetSelected(IsCurrent(item));
    covers.emplace_back(cover);
  }
}

void UIGridShelf::BuildGridPetsSelection() {
  naming.Stop();
  petsOpening.Emit();
}

Asset<AudioClip> UIGridShelf::IntroClip(Line line) {
  return Resources::Load<AudioClip>(line == Line::Workbooks ? "Sounds/ES/Shelf/select_book"
                                                            : "Sounds/ES/Shelf/select_product");
}

bool UIGridShelf::OpenLinkedBook(const std::string& book, const std::string& marker) {
  const auto cover = std::ranges::find_if(covers, [&](const Ref<UIGridCover>& each) {
    return each->info.type == TQ && each->info.slug == book;
  });
  if (cover == covers.end()) return false;
  TouchCover(*cover);
  if (const std::string hub = HubOfMarker(book, marker); !hub.empty())
    ShowWindowsHubActivitiesDeeplink(object->Root(), hub);
  return true;
}

void UIGridShelf::TouchCover(Ref<UIGridCover> cover) {
  // One touch at a time: without this a second card could start its task while the first still
  // waits for its datasets, and the two would write the same settings and modes.
  if (naming.IsRunning() || selecting.IsRunning()) return;
  const ItemShelfInfo& item = cover->info;
  cover->Bounce();
  const float timeTitle = PlayAudioNameItem(item);
  // Does nothing when it ends; it only keeps `naming` running for the length of the title.
  naming = After(timeTitle, [] {});

  // Workbooks whose key contains "30" or "40" belong to a separate app: no setting or mode changes
  // here. That app is opened if the device has it, otherwise a window comes up.
  if (item.type == BRINKO) {
    selecting = Run(SelectOwnProduct(cover, timeTitle));
  } else if (item.type == MORVI) {
    selecting = Run(SelectArtProduct(cover, timeTitle));
  } else if (!Contains(item.Key(), "30") && !Contains(item.Key(), "40")) {
    selecting = Run(SelectBook(cover, timeTitle));
  } else if (StatusAppPlumario::HaveAppPlumarioInDevice()) {
    StatusAppPlumario::GoToAppPlumario();
  } else {
    ShowWindowsPlumarioApp(*object, item.Key());
  }
}

float UIGridShelf::PlayAudioNameItem(const ItemShelfInfo& item) {
  audio->clip = Resources::Load<AudioClip>(NameClipPath(item));
  audio->Play();
  // A clip of 2 s gives 1.5 s; a missing clip or a hurried workbook gives 0.5 s. IsInAHurry is
  // asked before the selection task runs, so it judges by the workbook in use before this touch.
  return !audio->clip || IsInAHurry() ? kShortTitle : audio->clip->Length() - kShortTitle;
}

Task UIGridShelf::SelectOwnProduct(Ref<UIGridCover> cover, float timeTitle) {
  const std::string slug = cover->info.slug;
  Settings::SetString(SettingKeys::MODE_DW, slug);
  Settings::SetString(SettingKeys::MODE_TQ, "");
  AppModes::Instance().brinkoMode = AppModes::GetBRINKOMode(slug);
  Mark(*cover);
  co_await Seconds(0.4f);
  const MainSceneLink& link = MainSceneLink::Instance();
  link.modes->EnableModeCube();
  link.modes->SetARBarButtons();
  link.shelf->ItemSelected(timeTitle);
}

Task UIGridShelf::SelectBook(Ref<UIGridCover> cover, float timeTitle) {
  const ItemShelfInfo item = cover->info;
  Settings::SetString(SettingKeys::MODE_TQ, item.slug);
  Settings::SetString(SettingKeys::MODE_DW, "");
  Settings::SetString(SettingKeys::MODE_TQ_SECONDARY, item.slugSecondary);
  AppModes::Instance().tqMode = AppModes::GetTQMode(item.slug);
  Mark(*cover);
  // By now the book is stored and marked. If the fetch fails it stays so, without a call to
  // EnableModeBook or ItemSelected; TouchButtonBack can then try the fetch again.
  if (!co_await FetchDatasets(cover, TrackerDatasetInfo::GetBookDatasets())) co_return;
  co_await Seconds(0.5f);
  MainSceneLink::Instance().modes->EnableModeBook(true);
  MainSceneLink::Instance().shelf->ItemSelected(timeTitle);
}

Task UIGridShelf::SelectArtProduct(Ref<UIGridCover> cover, float timeTitle) {
  const ItemShelfInfo item = cover->info;
  const MORVIMODE product = AppModes::GetMorviMode(item.slug);
  // Drops a wish left by the pets page. UIVisualReminder reads it to tell the pets book from a pet
  // to scan, so it is cleared before the mode is switched.
  ExperienceWishes::Instance().needScanPet = false;
  Settings::SetString(SettingKeys::MODE_MORVI, item.slug);
  Settings::SetString(SettingKeys::MODE_MORVI_SECONDARY, item.slugSecondary);
  AppModes::Instance().morviMode = product;
  Mark(*cover);
  const MainSceneLink& link = MainSceneLink::Instance();
  // Unlike in SelectBook, the mode is switched before the fetch, so this call is made even when
  // the fetch fails.
  link.modes->EnableModeMorvi();
  if (!co_await FetchDatasets(cover, TrackerDatasetInfo::GetMorviDatasets(product))) co_return;
  co_await Seconds(0.5f);
  link.shelf->ItemSelected(timeTitle);
}

Async<bool> UIGridShelf::FetchDatasets(Ref<UIGridCover> cover, std::vector<std::string> ids) {
  cover->loader->SetActive(true);
  const bool ready = co_await TrackerDatabases::VDataCheck(std::move(ids));
  // BuildGrid may have destroyed the card during the wait.
  if (cover) cover->loader->SetActive(false);
  co_return ready;
}

void UIGridShelf::Mark(const UIGridCover& selected) {
  BrinkoAnalytics::LogBookSelected(selected.info.slug);
  for (const Ref<UIGridCover>& cover : covers) {
    // Compares addresses, so the argument must be the card itself, not a copy.
    cover->SetSelected(cover.Get() == &selected);
  }
}

Task UIGridShelf::TouchButtonBack() {
  const AppModes& modes = AppModes::Instance();
  const MainSceneLink& link = MainSceneLink::Instance();
  const bool art = modes.appType == APPTYPE::MORVI;
  // With no product to go back to, the shelf stays and plays its intro.
  if (art ? modes.morviMode == MORVIMODE::None : modes.tqMode == TQMODE::None) {
    art ? link.shelf->PlayIntroMorvi() : link.shelf->PlayIntroTQ();
    co_return;
  }
  const std::vector<std::string> ids = art ? TrackerDatasetInfo::GetMorviDatasets(modes.morviMode)
                                           : TrackerDatasetInfo::GetBookDatasets();
  // Asks for a fetch only when something is missing, such as after a failed one in SelectBook. If
  // it fails again, HideShelf is not reached.
  if (!TrackerDatabases::HaveDatasets(ids) && !co_await TrackerDatabases::VDataCheck(ids))
    co_return;
  if (art) {
    link.modes->RemindOfArtProduct();
  } else {
    // SelectOwnProduct may have overwritten the setting, while tqMode still holds the last
    // workbook.
    Settings::SetString(SettingKeys::MODE_TQ, NameOf(modes.tqMode));
    Settings::SetString(SettingKeys::MODE_DW, "");
    Reminder().SetBook();
  }
  link.shelf->HideShelf();
}

}  // namespace brinko
