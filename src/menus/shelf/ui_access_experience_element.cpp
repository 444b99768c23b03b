/*
 * Builds the album of scannable targets and answers a touch on one of its cards.
 * BuildExperiencesSection fills the content once, with cube faces or workbook pages depending on
 * the app type, and then refreshes every card on each call. A touched card either sets the
 * location on the window's reminder and hides the window, or opens the window's MoreInfoPanel on
 * another workbook. The target's name ties it together: it names the card and its picture file,
 * and is looked up among the visited experiences.
 */
#include "menus/shelf/ui_access_experience_element.h"

#include "ar/target_tables.h"
#include "core/app_modes.h"
#include "core/data_controller.h"
#include "core/hosts.h"
#include "core/intelligence_facts.h"
#include "core/texts.h"
#include "menus/shelf/lazy_picture.h"
#include "menus/shelf/more_info_panel.h"
#include "menus/shelf/shelf_items.h"
#include "menus/shelf/ui_visual_reminder.h"
#include "menus/shelf/ui_windows_access_activities.h"
#include "platform/assets/resources.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/render/draw_list.h"
#include "platform/scene/rect_transform.h"
#include "theme/theme.h"

namespace brinko {
namespace {

using namespace theme;
using Element = UIAccessExperienceElement;
using Texts::GetTextUI;

constexpr int kColumns = 3;
constexpr int kRetries = 3;
constexpr float kHeadingHeight = 22;
// The order matters: it sets the order of the cards, and of the pages within a target that several
// books share.
constexpr std::string_view kAlbumBooks[] = {"YWP3",  "DXQ1", "DXQ2",  "KVY1",  "KVY2",
                                            "ZUQ1",  "ZUQ2", "ZUQ3",  "WYJ11", "WYJ12",
                                            "WYJ20", "JQV1", "VKT45", "VKT56"};

// Empty when the target is on no page of the workbook in use.
std::optional<InfoPage> PageInCurrentBook(const TrackableInfoLocationBook& location) {
  return location.GetInfoPageByBook(NameOf(AppModes::Instance().tqMode));
}

/// One for each target, those of the workbook in use first.
std::vector<TrackableInfoLocationBook> BookLocations() {
  std::vector<TrackableInfoLocationBook> locations;
  std::map<std::string, size_t> indexOf;
  for (const std::string_view book : kAlbumBooks) {
    for (const InfoPage& page : TargetTables::Book(book)) {
      if (page.nameTrackable.empty() || page.nameTrackable == "EMPTY") continue;
      // indexOf gives each target's place in the list. A first name gets the current size, say 0,
      // and emplace_back then fills place 0; a later page with that name is added there and makes
      // no second card.
      const auto [entry, isNew] = indexOf.try_emplace(page.nameTrackable, locations.size());
      if (isNew) locations.emplace_back();
      locations[entry->second].AddInfoPage(page);
    }
  }
  // Moving the entries makes the places in indexOf wrong, so this must follow the last lookup.
  // Being stable, it keeps the album order within both groups.
  std::ranges::stable_partition(
      locations, [](const auto& location) { return PageInCurrentBook(location).has_value(); });
  return locations;
}

Element& AddElement(UIWindowsAccessActivities& window, Object& grid, const std::string& target) {
  const Card card = AddCard(grid, target);
  PlaceAt(*card.picture.object, {.w = -6, .h = -6});
  card.picture.SetRadius(Units(7.0f));
  LazyPicture::AddTo(card.picture, Hosts::URL_CARDS_EXP_IMGS(), target + ".jpg").retries = kRetries;
  Element& element = card.object.Add<Element>();
  element.window = window;
  element.imageTrackable = card.picture;
  element.lookEnable =
      AddPanel(card.object, "Look", {.x = 1, .y = 1, .w = 13, .h = 13, .dx = -5, .dy = -5},
               {.color = kGreen, .radius = kRound})
          .object;
  AddIcon(*element.lookEnable, "eye", {.spanX = 0.75f, .spanY = 0.75f});
  card.object.Add<Button>().onClick.Bind(element, &Element::TouchCard);
  return element;
}

void BuildAlbum(UIWindowsAccessActivities& window, Object& content) {
  const APPTYPE type = AppModes::Instance().appType;
  // For any other app type the content stays empty.
  if (type != APPTYPE::BRINKO && type != APPTYPE::TQ && type != APPTYPE::ZEV) return;
  AddLabel(content, "Heading", GetTextUI("ui_completed_coleccion_exp"),
           {.y = 1, .w = -20, .h = kHeadingHeight, .dy = -kHeadingHeight / 2},
           {.size = 10, .font = Typeface::PrintBold});
  GridLayout& grid = AddGrid(content, "Cards", {.h = -kHeadingHeight, .dy = -kHeadingHeight / 2},
                             {.columns = kColumns, .spacing = 5});
  grid.cellSize = Vec2(window.windowSize.x * 0.26f);
  grid.childAlignment = Align::Top;
  grid.padding.top = grid.spacing.y;
  grid.alignLastLine = false;

  if (type == APPTYPE::BRINKO) {
    for (const TrackableInfoLocationCube& face : TargetTables::CubeFaces()) {
      AddElement(window, *grid.object, face.nameTrackable).numCube = face.numCube;
    }
  } else {
    // front() needs at least one page, which BookLocations ensures by adding one to each location
    // as soon as it is made.
    for (const TrackableInfoLocationBook& location : BookLocations()) {
      AddElement(window, *grid.object, location.pagesInBook.front().nameTrackable).infoBook =
          location;
    }
  }
  // Rounds up, so that an unfinished last row counts: 10 cards in 3 columns give 12 / 3 = 4 rows.
  const int rows = (grid.object->ChildCount() + kColumns - 1) / kColumns;
  content.Rect().SetSizeDelta(
      {0, Units(kHeadingHeight + 12) + rows * (grid.cellSize.y + grid.spacing.y)});
}

}  // namespace

void BuildExperiencesSection(UIWindowsAccessActivities& window, Object& content) {
  // Children already marked for destruction count as gone, so content that has just been cleared
  // is built anew.
  if (std::ranges::all_of(content.Children(), &Object::IsDoomed)) BuildAlbum(window, content);
  for (const Ref<Element>& element : content.GetAllInChildren<Element>(Search::All)) {
    element->ReviewStatusTrackable();
  }
}

void Element::ReviewStatusTrackable() {
  // The object's name must stay the target's name, or a found card would turn grey.
  const bool found =
      std::ranges::count(DataController::Instance().parent.visited_experiences, object->name) > 0;
  imageTrackable->mode = found ? PaintMode::Normal : PaintMode::Grey;
  // In cube mode the mark is hidden on every card.
  lookEnable->SetActive(AppModes::IsTqMode() && PageInCurrentBook(infoBook));
}

void Element::TouchCard() {
  Text where;
  // The cube number is tested first because a cube's card leaves infoBook without pages. A page in
  // the workbook in use comes next; otherwise another workbook is suggested.
  if (numCube > 0) {
    where = GetTextUI("ui_scan_cube") + " " +
            IntelligenceFacts::GetNameCubeIntelligenceByNumber(numCube);
  } else if (const std::optional<InfoPage> page = PageInCurrentBook(infoBook)) {
    where = fmt::format("{} {}", GetTextUI("ui_scan_page"), page->numPage);
  } else {
    ShowOtherBook();
    return;
  }
  window->visualReminder->SetLocationIndicator(where, imageTrackable->sprite);
  window->visualReminder->object->SetActive(true);
  window->HideWindowsAccessActivities();
}

// infoBook must hold at least one page, since the count is used as a divisor.
void Element::ShowOtherBook() {
  // Any of its pages but the one named last time.
  const int pages = Count(infoBook.pagesInBook);
  // With 4 pages, 2 named last and a draw of 3, this gives 5 % 4 = 1. With a single page the
  // remainder is 0 whatever is drawn.
  lastNumBookSelected = (lastNumBookSelected + Random::Range(1, pages)) % pages;
  const InfoPage& page = infoBook.pagesInBook[lastNumBookSelected];

  MoreInfoPanel& panel = *window->moreInfo;
  panel.ShowWindowsMoreInfo(true);
  // The cover, link, title and voice are all set from the same page, since the panel still holds
  // those of the previous book.
  panel.ShowBook(page.book);
  panel.SetURLButtonMoreInfo(page.book);
  panel.textTitleMoreInfo->text = fmt::format(
      "{}\"{}\" {}: {}", GetTextUI("ui_find_experience_book_tq"),
      GetTextUI("ui_tq_" + AsciiLower(page.book)), GetTextUI("ui_find_page"), page.numPage);
  panel.audioMoreInfo->clip = Resources::Load<AudioClip>(BookTitleClipPath(page.book));
  panel.audioMoreInfo->Play();
}

}  // namespace brinko
