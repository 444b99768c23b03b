/*
 * Sets up painting over artworks and story scenes, and a free variant of it, on top of the shared
 * painting frame. Both activities run the same game in the same scene; Prepare tells them apart by
 * slug and picks the templates offered first. The folder table and the selectors are built on
 * first use and handed out by reference.
 */
#include "games/art/master_pieces/master_pieces.h"

#include "challenges/kit/game.h"
#include "core/app_modes.h"
#include "games/art/painting/frame_scene.h"

namespace brinko::art {
namespace {

using Game = Challenge_VIS_KIN_1_Master_Pieces;
using enum TypeTemplateOption;

std::vector<TemplateInfo> Singles(std::initializer_list<const char*> ids) {
  std::vector<TemplateInfo> list;
  for (const char* id : ids)
    list.emplace_back(SINGLE_DRAW, id);
  return list;
}

const std::vector<FolderRow>& FolderTable() {
  static const std::vector<FolderRow> folders = {
      {FolderDrawOption::MASTERPIECES,
       Singles({"template_artwork_1", "template_artwork_2", "template_artwork_3",
                "template_artwork_4", "template_artwork_5"}),
       "folder_name_templates_masterpieces", "#EB6E69"},
      {FolderDrawOption::TOLVIN,
       Singles({"template_tolvin_basket", "template_tolvin_grandma",
                "template_tolvin_mother_giving", "template_tolvin_mother_kiss",
                "template_tolvin_wolf_shaken_woodcutter", "template_tolvin_wolf_sleeping",
                "template_tolvin_woodcutter"}),
       "folder_name_templates_tolvin", "#A483FB"},
  };
  return folders;
}

void BuildScene(Scene& scene) {
  BuildPaintingScene<Game>(scene, theme::Backdrop::Paper);
}

constexpr CardCode kMasterPieces{"PMCP"};
constexpr CardCode kFreePainting{"FRP1"};

// Both activities carry both unique cards, because CardOfRecord goes by the workbook and not by
// the activity. Only the general card differs.
CardRows Cards(CardCode general) {
  return {.general = fmt::format("CAC_{}", general.Code()),
          .unique = {{std::string(kMasterPieces.Unique()), 1},
                     {std::string(kFreePainting.Unique()), 1}}};
}

void Register() {
  Activities::Register({.slug = "VIS_KIN_1_Master_Pieces",
                        .scene = "Challenge_VIS_KIN_1_Master_Pieces",
                        .build = BuildScene,
                        .exitFinishes = true,
                        .cards = Cards(kMasterPieces)});
  // This one has no build of its own: it names the same scene as the registration above.
  Activities::Register({.slug = "VIS_KIN_1_Free_Painting",
                        .scene = "Challenge_VIS_KIN_1_Master_Pieces",
                        .exitFinishes = true,
                        .cards = Cards(kFreePainting),
                        .hubs = {{CatalogueList::hubsTQ, "Painting"}}});
}

const Activities::Registration kRegistration(Register);

}  // namespace

// The numbers 5 and 7 are the lengths of the folders' lists in FolderTable and have to change with
// them. Each folder is shown by the first picture of its list.
const std::vector<TemplateInfo>& MasterPiecesSelector() {
  static const std::vector<TemplateInfo> list = {
      {NEW, ""},
      {FOLDER_DRAW, "template_artwork_1", FolderDrawOption::MASTERPIECES, 5},
      {FOLDER_DRAW, "template_tolvin_basket", FolderDrawOption::TOLVIN, 7},
      {SINGLE_DRAW, "template_artwork_5"},
  };
  return list;
}

const std::vector<TemplateInfo>& FreePaintingSelector() {
  static const std::vector<TemplateInfo> list = [] {
    std::vector<TemplateInfo> free{{NEW, ""}};
    // The temporary list lives until the loop ends, so its entries can be moved out. The result is
    // the blank page and six pictures.
    for (TemplateInfo& single : Singles({"img_1", "img_2", "img_3", "img_4", "img_5", "img_6"}))
      free.push_back(std::move(single));
    return free;
  }();
  return list;
}

UniqueCard Game::CardOfRecord() {
  return (AppModes::IsVKT56() ? kFreePainting : kMasterPieces).Unique();
}

void Game::Prepare() {
  // Has to match the slug in Register exactly, or the free activity opens with the artworks.
  FreeMode = Slug() == "VIS_KIN_1_Free_Painting";
  templateInfoInitial = FreeMode ? FreePaintingSelector() : MasterPiecesSelector();
}

const std::vector<FolderRow>& Game::Folders() const {
  return FolderTable();
}

std::vector<std::string> Game::InstructionIds() const {
  return {"companion_choose_template_or_start_scrath", "companion_lets_paint"};
}

// The label is the same whichever template was chosen.
void Game::OnFirstTemplate() {
  kit::Record(LABEL_PAINTED, true, CardOfRecord());
}

}  // namespace brinko::art
