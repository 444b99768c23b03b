/*
 * Draws the card of one activity and opens that activity on a touch. Wake builds the look from the
 * info given at construction and sets title, which ActivityGrid waits for before it evens a row.
 * PlayAccess sets the companion and, if needed, the display mode before it hands the activity over
 * to HubAccessActivities.
 */
#include "menus/shelf/ui_access_activity_element.h"

#include "challenges/framework/challenge_controller.h"
#include "challenges/framework/hub_access_activities.h"
#include "core/app_modes.h"
#include "core/intelligence_facts.h"
#include "core/texts.h"
#include "platform/assets/resources.h"
#include "platform/base/log.h"
#include "theme/press_effect.h"
#include "theme/theme.h"

namespace brinko {
namespace {

using namespace theme;

Asset<Sprite> LogoOf(const ActivityInfo& info) {
  const std::string path = "Images/Logos Activities/" + info.imgActivity;
  if (Asset<Sprite> logo = Resources::Load<Sprite>(path)) return logo;
  // A missing logo is logged and replaced by a star, so the card can still be used.
  LogMissing(path);
  return Icon("star");
}

}  // namespace

void UIAccessActivityElement::Wake() {
  const Color color = IntelligenceFacts::GetColorIntelligences(info.slugIntelligence);
  Object& body = *AddPanel(*object, "Body", {.w = -4, .h = -4.5f}, {.radius = 8}).object;
  // Centred at 0.68 with a span of 0.64, this covers the body from 0.36 to its top; the title
  // below ends at 0.35, so the two do not overlap. The lower corners are made square because they
  // meet the title's part.
  Image& background = AddPanel(body, "Background", {.y = 0.68f, .spanY = 0.64f},
                               {.color = Lighter(color, 0.55f), .radius = 8, .shadow = false});
  background.radii.bottomLeft = background.radii.bottomRight = 0;
  AddPicture(*background.object, "Logo", LogoOf(info), {.spanX = 0.86f, .spanY = 0.82f});
  title = AddLabel(body, "Text", Texts::GetTextUI(info.nameActivity),
                   {.y = 0.19f, .w = -5, .spanY = 0.32f}, {.size = 8, .font = Typeface::PrintBold});
  AddBorder(body, color, 8, 1.2f);
  object->Add<PressEffect>();
  object->Add<Button>().onClick.Bind(*this, &UIAccessActivityElement::PlayAccess);
}

void UIAccessActivityElement::SetCompanionIntelligence() const {
  // A slug that names no intelligence counts as INTRA and so gives "Normal".
  const INTELLIGENCE intelligence =
      FromName<INTELLIGENCE>(info.slugIntelligence).value_or(INTELLIGENCE::INTRA);
  ChallengeController::Instance().companionIntelligence =
      intelligence == INTELLIGENCE::INTRA ? "Normal"
      : intelligence == INTELLIGENCE::INTER
          ? "Oldman"
          : IntelligenceFacts::GetNameSlugIntelligence(intelligence);
}

void UIAccessActivityElement::PlayAccess() const {
  SetCompanionIntelligence();
  // Closing the activity swaps the two modes back, so it is asked to only when they were swapped.
  AppModes& modes = AppModes::Instance();
  const bool needsBook = !info.books.empty();
  // An activity with books opened from cube mode compares true with false, so the mode changes to
  // BOOKS. When both sides agree, the flag is cleared, which also wipes a value left by an earlier
  // activity.
  modes.returnLastARDisplay = needsBook != AppModes::IsTqMode();
  if (modes.returnLastARDisplay) {
    AppModes::SetByTouchActivities(needsBook ? ARDISPLAY::BOOKS : ARDISPLAY::CUBES);
  }
  HubAccessActivities::OpenActivity(info, true);
}

}  // namespace brinko
