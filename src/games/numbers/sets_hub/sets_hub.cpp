/*
 * Shows the three activities of one operation on sets as a grid of cards with stars and padlocks.
 * The scene's slug picks the operation in MakeReady, which loads the child's card data, builds the
 * grid and then derives the locks from the stars on its cards. Start speaks the instruction, and a
 * touch on a card reaches HandleActionTQ, which opens that activity.
 */
#include "games/numbers/sets_hub/sets_hub.h"

#include "challenges/cards/open_cards.h"
#include "challenges/kit/banner.h"
#include "challenges/kit/session.h"
#include "challenges/kit/variants.h"
#include "core/childrens_controller.h"
#include "drawing/widgets/grid/ui_grid_generic.h"
#include "platform/base/log.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "theme/art.h"

namespace brinko::sets_hub {
namespace {

using Hub = Challenge_MAT_VIS_Sets_Hub;

void BuildScene(Scene& scene) {
  theme::AddBackdrop(scene, theme::Backdrop::Meadow);
  Canvas& canvas = Canvas::CreateOverlay("Canvas");
  Hub& hub = canvas.object->Add<Hub>();
  hub.gridGeneric = AddGridGeneric(*canvas.object);
  hub.gridGeneric->letterColor = kWhite;
}

}  // namespace

// Built at the first call and kept until the program ends, so that a pointer into it, such as the
// hub's `operation`, stays valid.
const std::vector<Operation>& Operations() {
  static const std::vector<Operation> operations = {
      {.slug = "MAT_VIS_Sets_Hub_Sum",
       .slugs = {"MAT_VIS_1_Sum_Sets", "MAT_VIS_2_Sum_Sets", "MAT_VIS_3_Sum_Sets"},
       .cards = {"UAC_SDC05", "UAC_SDC610", "UAC_SDC1120"},
       .instruction = "companion_lets_learn_sum_groups"},
      {.slug = "MAT_VIS_Sets_Hub_Subtraction",
       .slugs = {"MAT_VIS_1_Subtraction_Sets", "MAT_VIS_2_Subtraction_Sets",
                 "MAT_VIS_3_Subtraction_Sets"},
       .cards = {"UAC_RDC05", "UAC_RDC610", "UAC_RDC1120"},
       .instruction = "companion_lets_learn_sub_groups"},
  };
  return operations;
}

std::vector<bool> Locks(const std::vector<int>& stars) {
  std::vector<bool> locks;
  // Carries the verdict on one card over to the next. Stars of 2, 0, 0 lock only the third card;
  // 1, 0, 3 lock only the second, since a card with stars stays open whatever precedes it.
  bool lockEverythingAfter = false;
  for (const int ns : stars) {
    if (ns == 0) {
      locks.push_back(lockEverythingAfter);
      lockEverythingAfter = true;
    } else {
      locks.push_back(false);
      lockEverythingAfter = ns == 1;
    }
  }
  return locks;
}

void Hub::MakeReady() {
  operation = &kit::VariantOf(Operations(), Slug(), &Operation::slug);
  soundsVfs = kit::SoundLookup();
  Banner().SetBannerBlueColours();
  const std::string childId = ChildrensController::ChildPlaying().id;
  for (const std::string& slug : operation->slugs) {
    OpenCards::LoadArchievementsCardsData(childId, slug);
  }
  gridGeneric->specificACs = operation->cards;
  std::vector<Asset<Sprite>> pictures;
  // The pictures follow the order of the slugs, as the cards of the grid do.
  for (const std::string& slug : operation->slugs) {
    pictures.push_back(theme::Picture("Images/Logos Activities/" + slug));
  }
  gridGeneric->SetImgs(std::move(pictures));
  gridGeneric->BuildGrid(
      operation->slugs, [this](const std::string& slug) { HandleActionTQ(slug); }, TYPE_GRID::Other,
      "", true, false, false, false);
  // Reads the stars from the grid's cards, so it comes after BuildGrid; coming before ShowGrid, it
  // has the padlocks in place when the grid appears.
  RefreshStarsAndLocks();
  gridGeneric->ShowGrid(true);
}

void Hub::Start() {
  Banner().ShowMessageByID(operation->instruction, soundsVfs, false);
}

void Hub::RefreshStarsAndLocks() {
  LogInfo("<grid><stars> = RefreshStarsAndLocks()");
  std::vector<int> stars;
  for (const Ref<UIGridGenericCard>& card : gridGeneric->templates) {
    stars.push_back(card->starsNumber);
  }
  const std::vector<bool> locks = Locks(stars);
  // Locks gives one entry per star count, so `i` is the same card in both lists.
  for (int i = 0; i < Count(locks); ++i) {
    UIGridGenericCard& card = *gridGeneric->templates[i];
    LogInfo("<grid><stars> = HandleLocks() ns: {}", card.starsNumber);
    // Both cases are set explicitly, so that a refresh can open a card as well as lock it.
    if (locks[i]) {
      card.EnablePadlock();
    } else {
      card.DisablePadlock();
    }
  }
}

void Hub::HandleActionTQ(const std::string& slug) {
  OpenCards::Clear();
  // No second choice while the first one opens.
  gridGeneric->object->GetOrAdd<CanvasGroup>().interactable = false;
  Banner().HideMessageNow();
  LogInfo("<challenge> - Open Challenge_{}", slug);
  if (const std::optional<ActivityInfo> info = Activities::GetActivityInfo(slug)) {
    ChallengeSession::OpenActivity(*info, true);
  }
}

void Register() {
  // Both operations share one scene and one builder; only the slug tells them apart, in MakeReady.
  kit::RegisterVariants(Operations(), &Operation::slug,
                        {.scene = "Challenge_MAT_VIS_Sets_Hub",
                         .build = BuildScene,
                         .exitFinishes = true,
                         .recordsNoAnswers = true});
}

// Constructing this constant hands Register to the activities, so no other code here has to call
// it.
const Activities::Registration kRegistration(Register);

}  // namespace brinko::sets_hub
