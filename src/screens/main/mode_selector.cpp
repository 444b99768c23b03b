/*
 * Switches the app between cubes, books and art products. Each EnableMode method selects the mode,
 * settles the language, sets the visual reminder and ends in Proceed, which decides between
 * reloading the scene, opening the shelf and asking for trackables. The reload flag carries the
 * outcome of the language step to Proceed.
 */
#include "screens/main/mode_selector.h"

#include "content/async_experience_loader.h"
#include "core/app_modes.h"
#include "core/language.h"
#include "core/setting_keys.h"
#include "core/texts.h"
#include "menus/shelf/ui_visual_reminder.h"
#include "platform/base/strings.h"
#include "platform/storage/settings.h"
#include "screens/main/language_switch.h"
#include "screens/main/shelf_flow.h"
#include "screens/main/ui_swich_mode_ar.h"
#include "shell/brinko_analytics.h"
#include "shell/message_bar.h"
#include "shell/scene_flow.h"

namespace brinko {
namespace {

struct Mode {
  APPTYPE type;
  ARDISPLAY display;
  std::string_view event;
};

constexpr Mode kModes[] = {{APPTYPE::BRINKO, ARDISPLAY::CUBES, "standard"},
                           {APPTYPE::TQ, ARDISPLAY::BOOKS, "tq"},
                           {APPTYPE::MORVI, ARDISPLAY::MORVI, "morvi"}};

/// The cubes for anything that is no mode.
const Mode& ModeOf(std::optional<APPTYPE> type) {
  // An empty optional equals no type, so the search reaches the end and the first row is used; the
  // cubes must therefore stay first in kModes.
  const auto found = std::ranges::find(kModes, type, &Mode::type);
  return found == std::end(kModes) ? kModes[0] : *found;
}

void Apply(const Mode& mode) {
  AppModes::Instance().appType = mode.type;
  AppModes::SetByTouchActivities(mode.display);
  Settings::SetString(SettingKeys::TYPE_APP, NameOf(mode.type));
}

}  // namespace

void ModeSelector::RestoreSelectedMode() {
  Apply(ModeOf(FromName<APPTYPE>(Settings::GetString(SettingKeys::SELECTED_MODE_APP))));
}

void ModeSelector::EnableModeCube() {
  Select(APPTYPE::BRINKO);
  ExperienceWishes::Instance().needScanPet = false;
  // Follows Select, because the review asks AppModes whether the standard mode is on.
  languages->ReviewLanguage();
  visualReminder->SetCube();
  Proceed(true, true);
}

void ModeSelector::EnableModeBook(bool fromBookSelected) {
  Select(APPTYPE::TQ);
  ExperienceWishes::Instance().needScanPet = false;
  RequireSpanish();
  visualReminder->SetBook();
  // A book that was just selected brings no request for trackables from here.
  Proceed(AppModes::Instance().tqMode != TQMODE::None, !fromBookSelected);
}

void ModeSelector::EnableModeMorvi() {
  Select(APPTYPE::MORVI);
  RequireSpanish();
  RemindOfArtProduct();
  Proceed(AppModes::Instance().morviMode != MORVIMODE::None, true);
}

void ModeSelector::SetARBarButtons() {
  const AppModes& modes = AppModes::Instance();
  barBrinko->SetActive(modes.appType == APPTYPE::BRINKO);
  barZazovUzad->SetActive(modes.appType != APPTYPE::BRINKO);
  iconSprite->sprite = UISwichModeAR::IconOf(modes.appType);
  shelf->ShowButtonShelfPetSelection(modes.appType == APPTYPE::MORVI &&
                                     modes.morviMode == MORVIMODE::MDUP1);
}

void ModeSelector::EnableSwichtMode() {
  swichModeAR->SetSwichOptionsUI();
  swichModeAR->ShowButtonModeAR(AppModes::Instance().ARDisplay != ARDISPLAY::ZEV);
}

void ModeSelector::Select(APPTYPE type) {
  // Cleared before the language step, which may set it again; a later reset would lose the reload.
  reload = false;
  Settings::SetString(SettingKeys::SELECTED_MODE_APP, NameOf(type));
  Apply(ModeOf(type));
  BrinkoAnalytics::LogModeARSelected(ModeOf(type).event);
  MainSceneLink::Instance().modeChanged.Emit();
}

void ModeSelector::RequireSpanish() {
  if (Language::Is(LANGUAGE::ES)) return;
  UIViewsController::DisplayBarAdviceMsg(Texts::GetTextUI("ui_advice_only_es"));
  languages->SetLanguage(LANGUAGE::ES);
  // The language change alone does not rebuild the scene; this makes Proceed load it again.
  reload = true;
}

void ModeSelector::RemindOfArtProduct() {
  using Texts::GetTextUI;
  MORVIMODE product = AppModes::Instance().morviMode;
  Text text;
  if (product == MORVIMODE::MDUP1) {
    const bool cover = Settings::GetInt(SettingKeys::FIRST_TIME_MDUP1) == 0 ||
                       ExperienceWishes::Instance().needScanPet;
    text =
        GetTextUI(cover ? "ui_morvi_scan_symbol_mdup1_cover" : "ui_morvi_scan_symbol_mdup1_inside");
    // While the cover is still to be scanned, the indicator gets None in place of the product.
    if (cover) product = MORVIMODE::None;
  } else if (product != MORVIMODE::None) {
    const bool block = product == MORVIMODE::MHEZ1;
    // For MHEZ1 a stored secondary product, if there is one, names the text; without it the
    // product's own name is used.
    const std::string variant = block ? Settings::GetString(SettingKeys::MODE_MORVI_SECONDARY) : "";
    text =
        GetTextUI(block ? "ui_morvi_scan_symbol_package_mhez1" : "ui_morvi_scan_symbol_package") +
        " " + GetTextUI("morvi_product_" + AsciiLower(variant.empty() ? NameOf(product) : variant));
  }
  visualReminder->SetIndicatorProductMorvi(text, {}, product);
}

void ModeSelector::Proceed(bool haveProduct, bool setTrackables) {
  swichModeAR->SetSwichOptionsUI();
  SetARBarButtons();
  // Read and cleared up front, so the flag does not linger when a reload is chosen.
  const bool fromMenu = std::exchange(fromSelectorModeARSection, false);
  // A reload takes precedence, so neither the shelf nor the trackables are asked for on a scene
  // about to be replaced. Without a product the shelf opens, unless the mode was picked from the
  // selector section.
  if (reload) {
    SceneFlow::LoadMainScene();
  } else if (!haveProduct) {
    if (!fromMenu) shelf->TouchOpenShelf();
  } else if (setTrackables) {
    MainSceneLink::Instance().trackablesNeeded.Emit();
  }
}

}  // namespace brinko
