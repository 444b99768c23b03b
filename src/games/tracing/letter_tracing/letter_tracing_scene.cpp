/*
 * Builds the scene for letter tracing and registers the activities that share it. Register gives
 * kit::RegisterVariants a table of activities together with BuildScene, and each row supplies the
 * languages, cards, hubs and books of its own entry. BuildScene adds the game to the canvas first
 * and then stores each widget in it as it is made. The game, the dots and the checkmarks are tied
 * together by a shared tracing surface and audio source.
 */
#include "games/tracing/letter_tracing/letter_tracing_scene.h"

#include "challenges/kit/board.h"
#include "challenges/kit/variants.h"
#include "content/content_lookup.h"
#include "drawing/challenges/ui_button_phonetic_sound.h"
#include "drawing/tracing/checkmarks.h"
#include "drawing/tracing/dynamic_free_tracing.h"
#include "drawing/tracing/funny_dots.h"
#include "drawing/tracing/tracing_surface.h"
#include "drawing/widgets/grid/ui_grid_generic.h"
#include "games/tracing/letter_tracing/letter_tracing_challenge_generic.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "theme/art.h"
#include "theme/controls.h"
#include "theme/surfaces.h"

namespace brinko::letter_tracing {
namespace {

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Classroom);
  LetterTracingChallengeGeneric& game = board.canvas.object->Add<LetterTracingChallengeGeneric>();
  game.canvas = board.canvas;
  game.audioSource = board.canvas.object->Add<AudioSource>();
  // The source has no clip of its own: the game sets one before each play, so nothing should sound
  // on waking.
  game.audioSource->playOnWake = false;

  // The square on which the letter is traced; the game sizes it for each letter.
  Object& area = theme::AddBox(board.area, "TracingArea", {.y = 0.54f, .w = 180, .h = 180});
  game.dynamicTracingRect = area;
  theme::AddPanel(area, "Sheet", {}, {.color = theme::kPaper, .radius = 14});
  // A margin keeps the round ends of the strokes on the sheet.
  DynamicFreeTracing& judge = AddTracingSurface(area, "Surface", {.w = -12, .h = -12});
  judge.animationVel = 0.6f;
  game.dynamic = judge;

  FunnyDots& dots = area.Add<FunnyDots>();
  dots.dotsContainer = theme::AddBox(area, "Dots");
  dots.funnyDotPrefab = FunnyDotTemplate();
  // The dots hold the same surface that the game starts each letter on, so both must be given this
  // one.
  dots.dynamic = judge;
  dots.dotScreamClip = LoadBuiltIn<AudioClip>("Sounds/Tracing/dot_scream");
  game.funnyDots = dots;

  Checkmarks& checks = AddCheckmarks(area, {.w = 90, .h = 90});
  // The checkmarks share the game's source, so stopping it in BackToPick also stops what they play
  // through it.
  checks.voice = game.audioSource;
  game.checkmarks = checks;

  // The letter's sound, under the square.
  UIButtonPhoneticSound& phonetic =
      AddPhoneticSoundButton(board.area, {.x = 1, .y = 0, .w = 32, .h = 32, .dx = -22, .dy = 20});
  // The game keeps two references: it shows or hides the container, and tells the button which
  // letter to sound.
  game.containerButtonFoneticSound = phonetic.containerButton;
  game.uIButtonFoneticSound = phonetic;

  Button& next = theme::AddIconButton(board.area, "ButtonNext", "next",
                                      {.y = 0, .w = 32, .h = 32, .dy = 20}, theme::kGreen);
  game.canvasGroupButtonNext = next.object->Add<CanvasGroup>();
  next.onClick.Bind(game, &LetterTracingChallengeGeneric::TouchNextOption);

  game.gridGeneric = AddGridGeneric(*board.canvas.object);
  // The pictures keep their own colours.
  game.gridGeneric->letterColor = kWhite;
}

}  // namespace

void Register() {
  // Each activity is written in script letters; the cards of each letter count alike.
  struct Entry {
    const char* slug;
    // Part of each card's name: with SVOU the general card is CAC_SVOU, and the letter A has the
    // unique card UAC_SVOUA.
    const char* code;
    // Only the names of the unique cards come from this list. The letters in the grid come from
    // the activity's definition, so a letter added here needs to be there too.
    std::vector<const char*> letters;
    // A row that stops after its letters gets these three languages. Rows are filled by position,
    // so one that gives books or hubs has to write its languages out.
    std::vector<LANGUAGE> languages{LANGUAGE::ES, LANGUAGE::EN, LANGUAGE::PT};
    /// The partner workbook whose page opens it, and its hub there.
    std::vector<TQMODE> books;
    std::vector<ActivityHub> hubs;
  };
  const std::vector all{LANGUAGE::ES, LANGUAGE::EN, LANGUAGE::PT};
  const std::vector<const char*> vowels{"A", "E", "I", "O", "U"};
  // CH, LL and NN each count as one letter, 29 in all. NN is the spelling that the game shows as
  // Ñ.
  const std::vector<const char*> alphabet{"A", "B", "C", "CH", "D", "E", "F",  "G", "H", "I",
                                          "J", "K", "L", "LL", "M", "N", "NN", "O", "P", "Q",
                                          "R", "S", "T", "U",  "V", "W", "X",  "Y", "Z"};
  const std::vector<const char*> workbook{"A", "E", "I", "O", "U", "M", "S", "L", "T"};
  const Entry entries[] = {
      {"LIN_VIS_Vocals_Script_Upper",
       "SVOU",
       vowels,
       {LANGUAGE::ES, LANGUAGE::EN, LANGUAGE::PT},
       {},
       {{CatalogueList::hubsDXQ1S, "LIN_VIS_Vocals_Script_Upper"}}},
      {"LIN_VIS_Vocals_Script_Lower", "SVOL", vowels},
      {"LIN_VIS_Letters_Script_Upper", "SLEU", alphabet},
      {"LIN_VIS_Letters_Script_Lower", "SLEL", alphabet},
      // A partner workbook opens them; their letters are traced alike in every language.
      {"KIN_LIN_Letters_Script_Upper_DXQ2S", "SVUU", workbook, all, {TQMODE::DXQ2S}},
      {"KIN_LIN_Letters_Script_Lower_DXQ2S", "SVUL", workbook, all, {TQMODE::DXQ2S}},
  };
  kit::RegisterVariants(
      entries, &Entry::slug,
      {.scene = "Challenge_LIN_KIN_Tracing_Practice", .build = BuildScene, .exitFinishes = true},
      [](const Entry& row, Activity& entry) {
        entry.languages = row.languages;
        entry.cards = {.general = fmt::format("CAC_{}", row.code)};
        // One unique card for each letter of the row: 5 for the vowels, 9 for the workbook's
        // letters, 29 for the alphabet.
        for (const char* letter : row.letters)
          entry.cards.unique.push_back({fmt::format("UAC_{}{}", row.code, letter), 1});
        entry.hubs = row.hubs;
        entry.books = row.books;
      });
}

// Being a static object, it hands Register over while the program's statics are set up.
const Activities::Registration kRegistration(Register);

}  // namespace brinko::letter_tracing
