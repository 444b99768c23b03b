/*
 * Sets up a painting game with four themed folders, played in Spanish, and adds a window to the
 * shared painting scene. PlayInSpanish runs before the scene is built and saves the language that
 * OnDestroy puts back. From then on the game answers the frame's hooks: opening a folder records
 * it under its own id, and DisplayFolderWindow hands over to the window that AddWindow made.
 */
#include "games/art/master_pieces_morvi/master_pieces_morvi.h"

#include "challenges/kit/game.h"
#include "core/language.h"
#include "core/texts.h"
#include "games/art/master_pieces_morvi/ui_morvi_windows_process_master_pieces.h"
#include "games/art/painting/frame_scene.h"
#include "games/art/painting/template_draw_option.h"
#include "platform/ui/button.h"
#include "theme/controls.h"
#include "theme/palette.h"

namespace brinko::art {
namespace {

using Game = Challenge_VIS_KIN_Master_Pieces_Morvi_1;
using enum TypeTemplateOption;

constexpr CardCode kPaintedCard{"PMCPA"};

// Counts from 1 up to and including count: "template_morvi_farm_animals" with 3 gives the ids
// ending in _1, _2 and _3. A count of 0 gives an empty list.
std::vector<TemplateInfo> Numbered(std::string_view stem, int count) {
  std::vector<TemplateInfo> list;
  for (int n = 1; n <= count; ++n)
    list.emplace_back(SINGLE_DRAW, fmt::format("{}_{}", stem, n));
  return list;
}

const std::vector<FolderRow>& FolderTable() {
  static const std::vector<FolderRow> folders = {
      {FolderDrawOption::MORVI_ANIMALS, Numbered("template_morvi_chilean_animals", 3),
       "folder_name_templates_animals", "#A483FB"},
      {FolderDrawOption::MORVI_FARM, Numbered("template_morvi_farm_animals", 3),
       "folder_name_templates_farm", "#f4c400"},
      {FolderDrawOption::MORVI_ORIGINPEOPLE, Numbered("template_morvi_nativepeoples", 6),
       "folder_name_templates_origin", "#EB6E69"},
      {FolderDrawOption::MORVI_DINOSAURS, Numbered("template_morvi_dinosaurs", 3),
       "folder_name_templates_dinosaurs", "#62c400"},
  };
  return folders;
}

/// The window over the selectors.
void AddWindow(Game& game) {
  UIMorviWindowsProcessMasterPieces& process =
      game.object->Add<UIMorviWindowsProcessMasterPieces>();
  process.mainScript = game;
  const ProcessWindowPages pages =
      AddProcessWindow(*game.object, process, Texts::GetTextActivities("morvi_email_sent"));
  // Each page gets its own button with the same handler, so the category can be opened from
  // either.
  for (Object* page : {&pages.view1, &pages.view2}) {
    theme::AddButton(*page, "ButtonOpenCategory", Texts::GetTextActivities("morvi_paint_here"),
                     kGoOnPlace, theme::kGreen)
        .button.onClick.Bind(process, &UIMorviWindowsProcessMasterPieces::OpenCategory);
  }
  // DisplayFolderWindow uses this without a check, so it has to be set before that is called.
  game.windowsProcess = process;
}

void BuildScene(Scene& scene) {
  Game& game = BuildPaintingScene<Game>(scene, theme::Backdrop::Paper, {.brandFolders = true});
  AddWindow(game);
}

void Register() {
  Activities::Register({.slug = "VIS_KIN_Master_Pieces_Morvi_1",
                        .build = BuildScene,
                        .exitFinishes = true,
                        // Before its scene is built.
                        .prepare = Game::PlayInSpanish,
                        .cards = OneCard(kPaintedCard, 4)});
}

const Activities::Registration kRegistration(Register);

}  // namespace

// The counts 3, 3, 6 and 3 repeat those in FolderTable, so change both together. Each folder is
// shown by its first picture, the one ending in _1.
const std::vector<TemplateInfo>& MorviSelector() {
  static const std::vector<TemplateInfo> list = {
      {NEW, ""},
      {FOLDER_DRAW, "template_morvi_chilean_animals_1", FolderDrawOption::MORVI_ANIMALS, 3},
      {FOLDER_DRAW, "template_morvi_farm_animals_1", FolderDrawOption::MORVI_FARM, 3},
      {FOLDER_DRAW, "template_morvi_nativepeoples_1", FolderDrawOption::MORVI_ORIGINPEOPLE, 6},
      {FOLDER_DRAW, "template_morvi_dinosaurs_1", FolderDrawOption::MORVI_DINOSAURS, 3},
  };
  return list;
}

void Game::PlayInSpanish() {
  // Read before the next line overwrites it. There is room for one language, so each call needs
  // its OnDestroy before the next, or Spanish is what gets saved.
  languageBefore = Language::Current();
  Language::SetLanguage(LANGUAGE::ES);
}

void Game::OnDestroy() {
  Language::SetLanguage(languageBefore);
}

void Game::OnFolderOpened() {
  RecordFolder();
}

void Game::Prepare() {
  chooseDelay = 0.1f;
  templateInfoInitial = MorviSelector();
}

const std::vector<FolderRow>& Game::Folders() const {
  return FolderTable();
}

std::vector<std::string> Game::InstructionIds() const {
  return {"companion_choose_template_or_start_scrath", "companion_lets_paint",
          "companion_we_sent_email_with_template"};
}

void Game::DisplayFolderWindow() {
  windowsProcess->DisplayWindows();
}

// folderSelected has to be set by now. The folder's id is the label that tells the records apart,
// as all four folders go on one card.
void Game::RecordFolder() {
  kit::Record(FolderId(folderSelected->folder), true, kPaintedCard.Unique());
}

}  // namespace brinko::art
