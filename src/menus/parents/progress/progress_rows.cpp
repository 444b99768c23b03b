/*
 * Fills a list with progress bars for intelligences, workbooks, super cards or activities, and
 * returns the bars in the order in which they stand. Each bar is made with a key, a title, a
 * picture and a colour; no score is set here. The growing `Bars` doubles as a counter that picks
 * the next colour or name, so bars must be appended one by one as they are made. Which activities
 * appear depends on the hubs in `AccessInfo`.
 */
#include "menus/parents/progress/progress_rows.h"

#include "challenges/cards/achievement_card_info.h"
#include "core/app_modes.h"
#include "core/hosts.h"
#include "core/intelligence_facts.h"
#include "core/palette.h"
#include "core/records/access_info.h"
#include "core/records/find_by.h"
#include "core/texts.h"
#include "menus/parents/menu_rows.h"
#include "menus/parents/progress/progress_scores.h"
#include "menus/parents/progress/ui_progress_child.h"
#include "menus/shelf/ui_image_download.h"
#include "platform/base/strings.h"

namespace brinko::ProgressRows {
namespace {

using Texts::GetTextUI;
using enum TQMODE;

/// In the order of `IntelligenceFacts::keysIntelligences`.
constexpr std::string_view kIntelligenceNames[] = {
    "ui_linguistic", "ui_logical",     "ui_naturalist",    "ui_visual",
    "ui_musical",    "ui_kinesthetic", "ui_interpersonal", "ui_intrapersonal"};

// The order here is the order of the bars and, through `NextColor`, decides their colours: a book
// put in the middle shifts the colours of those after it.
constexpr TQMODE kBooks[] = {DXQ1,  DXQ2,  DXQ3S, KVY1,  KVY2,  KVY3, YWP3,
                             WYJ11, WYJ12, WYJ20, WYJ30, WYJ40, JQV1};

/// A phonological workbook trains a skill when there is a super card "SAC_" + skill + its number.
struct Awareness {
  // A text key, as `skills` below holds codes: both go through `GetTextUI`, the codes in lower
  // case after "ui_skill_".
  std::string_view title;
  std::string_view icon;
  std::vector<std::string_view> skills;
};

const Awareness kAwareness[] = {
    {"name_tq_title_cs", "UI/Menu/syllables", {"SS", "SI", "SF", "SM", "MS"}},
    {"name_tq_title_cf",
     "UI/Menu/sounds",
     {"SIV", "SFV", "SV", "SIC", "SFC", "SMC", "SSO", "MF", "IF", "SFO", "AF"}},
};

// Goes by the number of bars made so far, so it must be called before the new one is appended.
// With six avatar colours, the seventh bar finds a size of 6 and starts again at the first colour.
Color NextColor(const Bars& bars) {
  return Palette::colorListAvatars[bars.size() % Palette::colorListAvatars.size()].color;
}

/// Each activity once, in the order of the hubs.
template <class Hub>
void Collect(const std::vector<Hub>& hubs, std::vector<ActivityInfo>& activities) {
  for (const Hub& hub : hubs) {
    for (const ActivityInfo& activity : hub.activities) {
      // The slug is what makes two activities the same, and the first one found keeps its place.
      // Because `activities` may already hold some, a second call with other hubs adds only what
      // is new.
      if (!FindBy(activities, &ActivityInfo::slugActivity, activity.slugActivity)) {
        activities.push_back(activity);
      }
    }
  }
}

UIProgressChild& CreateActivityBar(Object& list, std::string key, const ActivityInfo& info) {
  return UIProgressChild::AddTo(list, std::move(key), GetTextUI(info.nameActivity),
                                theme::Picture("Images/Logos Activities/" + info.imgActivity),
                                Palette::red.color);
}

void CreateBarsZUQ(Object& list, int book, Bars& bars) {
  for (const Awareness& group : kAwareness) {
    MenuRows::AddHeading(
        list, GetTextUI(group.title) + "\n" + GetTextUI(fmt::format("ui_tq_zuq{}", book)), 2);
    for (const std::string_view skill : group.skills) {
      // For the skill "SS" in book 2 the card is "SAC_SS2", which also becomes the bar's key, and
      // the title's key is "ui_skill_ss".
      const std::string card = fmt::format("SAC_{}{}", skill, book);
      // A skipped skill adds no bar, so it uses up no colour either.
      if (!AchievementCardInfo::GetIndexSAC(card)) continue;
      bars.emplace_back(UIProgressChild::AddTo(list, card,
                                               GetTextUI("ui_skill_" + AsciiLower(skill)),
                                               theme::Picture(group.icon), NextColor(bars)));
    }
  }
}

void CreateBarsVKT(Object& list, std::string_view title, const AccessInfo::Hubs& hubs, Bars& bars) {
  std::vector<ActivityInfo> activities;
  Collect(hubs, activities);
  // Without activities there is no heading, and the whole part is left out.
  if (!activities.empty()) MenuRows::AddHeading(list, GetTextUI(title));
  for (const ActivityInfo& info : activities) {
    // The key is the activity's super card, whereas the bars for Morvi use the slug itself.
    bars.emplace_back(
        CreateActivityBar(list, ProgressScores::GetSACByActivity(info.slugActivity), info));
  }
}

}  // namespace

Bars CreateBrinkoProgressBars(Object& list) {
  using namespace IntelligenceFacts;
  MenuRows::AddHeading(list, GetTextUI("ui_in_each_intelligence"));
  Bars bars;
  for (const std::string_view key : keysIntelligences) {
    // Each turn adds exactly one bar, so `bars.size()` is the index of the current key.
    // `kIntelligenceNames` therefore needs an entry for each key, or the read would go past its
    // end.
    bars.emplace_back(UIProgressChild::AddTo(
        list, std::string(key), GetTextUI(kIntelligenceNames[bars.size()]),
        theme::Picture(GetIconPathIntelligence(key)), GetColorIntelligences(key)));
  }
  return bars;
}

Bars CreateTQProgressBars(Object& list) {
  Bars bars;
  for (const TQMODE book : kBooks) {
    // One code serves for everything: `DXQ1` gives the key "dxq1", the text "ui_tq_dxq1" and the
    // cover "tq_cover_dxq1.jpg". A renamed enumerator would need new texts and covers.
    const std::string code = AsciiLower(NameOf(book));
    // The general picture of books stands in until the cover is loaded into the same image.
    UIProgressChild& bar = UIProgressChild::AddTo(
        list, code, GetTextUI("ui_tq_" + code), theme::Picture("UI/Modes/books"), NextColor(bars));
    const std::string file = fmt::format("tq_cover_{}.jpg", code);
    UIImageDownload::AddTo(*bar.imgIntelligence)
        .LoadImgByUrl({.url = Hosts::URL_COVERS_TQ_IMGS() + file, .nameFile = file});
    bars.emplace_back(bar);
  }
  return bars;
}

Bars CreateSuperCardBars(Object& list) {
  Bars bars;
  // The books and both groups of hubs append to the same `bars`, so the colours run on from one
  // book to the next instead of starting over.
  for (const int book : {1, 2, 3}) {
    CreateBarsZUQ(list, book, bars);
  }
  CreateBarsVKT(list, "ui_tq_vkt45", AccessInfo::Instance().hubsVKT45, bars);
  CreateBarsVKT(list, "ui_tq_vkt56", AccessInfo::Instance().hubsVKT56, bars);
  return bars;
}

Bars CreateMorviProgressBars(Object& list) {
  std::vector<ActivityInfo> activities;
  Collect(AccessInfo::Instance().hubsMorvi, activities);
  // Collected second, so activities found only in these hubs stand last and those already listed
  // are not repeated.
  if (!AppModes::Instance().hidePetLineMorvi) {
    Collect(AccessInfo::Instance().hubsMorviPets, activities);
  }
  // The note takes the place of the bars, and the caller gets an empty result.
  if (activities.empty()) MenuRows::AddNote(list, "ui_without_data", 3);
  Bars bars;
  for (const ActivityInfo& info : activities) {
    bars.emplace_back(CreateActivityBar(list, info.slugActivity, info));
  }
  return bars;
}

}  // namespace brinko::ProgressRows
