/*
 * Builds the progress tab in two steps: the rows go in first, chosen by the mode in use, and a
 * coroutine then fills in their figures. That coroutine asks the backend for newer scores when it
 * can, and its requests depend on which lists of bars were filled, so the rows have to come first.
 * The name of a bar's object is the key by which its score is looked up. A failed request does not
 * stop the bars from being filled, because they fall back on what is already held for the child.
 */
#include "menus/parents/progress/ui_menu_progress_section.h"

#include "backend/rest_morvi.h"
#include "backend/rest_tintaro.h"
#include "challenges/cards/open_cards.h"
#include "core/app_modes.h"
#include "core/brinko_info.h"
#include "core/child_files.h"
#include "core/childrens_controller.h"
#include "core/data_controller.h"
#include "core/records/find_by.h"
#include "core/texts.h"
#include "menus/parents/menu_outcomes.h"
#include "menus/parents/menu_rows.h"
#include "menus/parents/progress/progress_scores.h"
#include "menus/parents/progress/ui_progress_child.h"
#include "menus/parents/progress/ui_progress_parameters.h"
#include "platform/device/device.h"
#include "platform/storage/settings.h"
#include "shell/shared_windows.h"

namespace brinko {

void UIMenuProgressSection::BuildSection() {
  using namespace ProgressRows;
  Object& list = MenuRows::AddList(*object);
  if (!ChildrensController::HasChildPlaying()) {
    MenuRows::AddNote(list, "ui_without_data", 3);
    return;
  }

  // Read once, so that the note and the heading below agree: with workbooks the list opens with
  // one or the other, and not both.
  const bool online = BrinkoInfo::CheckInternetFast();
  const auto noteIfOffline = [&] {
    if (!online) MenuRows::AddNote(list, "ui_para_prom_some_internet", 2);
  };
  if (AppModes::IsMorviMode()) {
    artBars = CreateMorviProgressBars(list);
  } else if (AppModes::IsTqMode() || AppModes::Instance().ARDisplay == ARDISPLAY::ZEV) {
    noteIfOffline();
    if (online) MenuRows::AddHeading(list, Texts::GetTextUI("ui_in_each_notebook"));
    bookBars = CreateTQProgressBars(list);
    superCardBars = CreateSuperCardBars(list);
    intelligenceBars = CreateBrinkoProgressBars(list);
  } else {
    intelligenceBars = CreateBrinkoProgressBars(list);
    noteIfOffline();
  }
  // The art mode ends with its bars and gets neither the figure cards nor the link to the web
  // platform.
  if (!AppModes::IsMorviMode()) {
    CreateParameters(list);
    SetInfoWebPlatform(list);
  }
  // Has to follow the creation of the rows: bars added later would neither steer the requests nor
  // be sure of a score.
  Run(LoadChildIntelligenceInView());
}

void UIMenuProgressSection::CreateParameters(Object& list) {
  using enum TYPE_PROGRESS_PARAM;
  const auto add = [&](TYPE_PROGRESS_PARAM type) {
    parameters.emplace_back(UIProgressParameters::AddTo(list, type));
  };
  add(TOTAL_TIME);
  // The standard mode gets the total time alone, since the other cards are about workbooks.
  if (AppModes::InStandardARMode()) return;
  add(BOOK_MORE_USED);
  if (!DataController::IsAParent()) add(BOOK_LESS_USED);
  add(TOTAL_HOURS_PRATICED);
  add(ACTIVITIES_COMPLETED);
}

void UIMenuProgressSection::SetInfoWebPlatform(Object& list) {
  MenuRows::AddNote(list, "ui_web_platform_text", 2);
  // The address is read at the touch, so a setting that changes while the tab is open still
  // counts.
  MenuRows::AddButton(list, "ButtonWebPlatform", "mw_tb_0", theme::kBlue).onClick.Connect([] {
    Device::Current().OpenUrl(
        Settings::GetString("WEB_PLATFORM_URL", "https://parents.brinko.example/"));
  });
}

// The id is copied, so the requests keep to the same child however long they are suspended.
Task UIMenuProgressSection::LoadChildIntelligenceInView() {
  const std::string childId = ChildrensController::ChildPlaying().id;
  // Comes before the requests, and also runs when none will follow, as offline.
  ChildFiles::LoadTQProgressResultData(childId);
  if (BrinkoInfo::CheckInternetFast() && Children::ChildInPlataform(childId)) {
    UIViewsController::SetMessage(Texts::GetTextUI("vc_tmp_2"));
    UIViewsController::DisplayWindowsLoading();
    const RestResult result = co_await RefreshFromBackend(childId);
    // Hidden before the result is handled, so that a failure does not leave the loading window up.
    UIViewsController::HideWindowsLoading();
    HandleInterruption(result);
  }
  // Also reached after a failed refresh. Without a signed-in account the bars stay at their first
  // 0%.
  if (DataController::IsSignedIn()) ResetProgressBarsEffect();
}

// The general scores are asked for in each mode, and then at most one further set: workbooks if
// there are workbook bars, otherwise art if there are art bars. The id is taken by value, so the
// coroutine owns it while suspended.
Async<RestResult> UIMenuProgressSection::RefreshFromBackend(std::string childId) {
  REST_Intelligences::Instance().UseLoader(false);
  const RestResult result = co_await REST_Intelligences::Instance().RefreshScores(childId);
  if (!result.Ok()) co_return result;
  if (!bookBars.empty()) co_return co_await RefreshTQBooks(childId);
  if (!artBars.empty()) co_return co_await RefreshArte(childId);
  co_return result;
}

// Each request is sent only if the one before it succeeded. Unless the last one succeeds,
// superScores keeps its earlier state, and when that is empty the super card bars are worked out
// from the child's files.
Async<RestResult> UIMenuProgressSection::RefreshTQBooks(std::string childId) {
  REST_Tintaro& books = REST_Tintaro::Instance();
  REST_Intelligences& cards = REST_Intelligences::Instance();
  books.UseLoader(false);
  RestResult result = co_await books.GET_BooksTQ_UWR();
  if (result.Ok()) result = co_await books.GET_BooksTQProgress_UWR(childId);
  if (result.Ok()) result = co_await cards.GET_SuperScores_UWR(childId);
  if (result.Ok()) superScores = cards.childSuperAchievementCardScores;
  co_return result;
}

Async<RestResult> UIMenuProgressSection::RefreshArte(std::string childId) {
  REST_Morvi& client = REST_Morvi::Instance();
  client.UseLoader(false);
  const RestResult result = co_await client.GET_Scores_UWR(childId);
  if (!result.Ok()) co_return result;
  // An activity that the answer leaves out keeps the score stored earlier.
  for (const Ref<UIProgressChild>& bar : artBars) {
    const std::string& slug = bar->object->name;
    const auto* found =
        FindBy(client.childMorviScores, &REST_Morvi::MorviScore::challenge_slug, slug);
    if (found) ProgressScores::StoreArtScore(childId, slug, found->score);
  }
  co_return result;
}

void UIMenuProgressSection::ResetProgressBarsEffect() {
  const Children& child = ChildrensController::ChildPlaying();
  for (const Ref<UIProgressChild>& bar : intelligenceBars) {
    bar->ResetProgressBar(child.GetGeneralProgress(bar->object->name));
  }
  for (const Ref<UIProgressChild>& bar : bookBars) {
    bar->ResetProgressBar(Children::GetTQBookProgress(bar->object->name));
  }
  // Art bars read the stored score whether or not a refresh took place, and they alone take their
  // colour from it.
  for (const Ref<UIProgressChild>& bar : artBars) {
    const float score = ProgressScores::StoredArtScore(child.id, bar->object->name);
    bar->ResetProgressBar(score);
    bar->SetColor(ProgressScores::ArtColor(score));
  }
  // Skipped without such bars, which spares reading the child's card file for nothing.
  if (!superCardBars.empty()) LoadSuperACsProgressInView();
  for (const Ref<UIProgressParameters>& parameter : parameters) {
    parameter->RefreshValues();
  }
}

void UIMenuProgressSection::LoadSuperACsProgressInView() {
  // A fetched list wins even when it is empty: a super card missing from it shows 0 and not the
  // figure from the files.
  if (superScores) {
    for (const Ref<UIProgressChild>& bar : superCardBars) {
      const auto* found = FindBy(*superScores, &SuperAchievementCardScore::slug, bar->object->name);
      bar->ResetProgressBar(found ? found->score : 0);
    }
    return;
  }
  // Read once for all the bars. Without a file the container is empty, so each card looked up in
  // it counts as 0.
  AchievementCardContainer file =
      GetArchievementsCardsContainerChild(ChildrensController::ChildPlaying().id)
          .value_or(AchievementCardContainer());
  for (const Ref<UIProgressChild>& bar : superCardBars) {
    bar->ResetProgressBar(ProgressScores::GetValueBarZUQ(bar->object->name, file.cards));
  }
}

}  // namespace brinko
