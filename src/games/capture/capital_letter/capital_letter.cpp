/*
 * A game of three levels: the first captures words as the base game does, and the next two show a
 * page of text on which the child selects the words with a capital letter. Deal and Ask branch on
 * currentLevel between the two kinds of play. On a page, Ask sets up the text and a fresh finder,
 * and each selection then goes through OnTextSelect, which judges and records it. When the finder
 * has no words left, the level is won.
 */
#include "games/capture/capital_letter/capital_letter.h"

#include "challenges/kit/game.h"
#include "challenges/kit/level_bar.h"
#include "challenges/templates/capture/canvas_elements.h"
#include "challenges/templates/capture/gun.h"
#include "challenges/widgets/cameras/sensor_cameras.h"
#include "challenges/widgets/helpers/math_utils.h"
#include "core/language.h"
#include "core/texts.h"
#include "games/capture/capture.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "theme/surfaces.h"

namespace brinko::capture {
// Looks the ids up as texts and keeps their order, so a position in the finder is also a position
// in `words`. Each call returns a new finder with nothing found yet.
WordFinder CapitalParagraph::Finder() const {
  return {text, MathUtils::MapArray(words, [](const std::string& id, int) {
            return Texts::GetTextNameCharacter(id);
          })};
}

namespace {

constexpr CardCode kCard{"IWCL1"};

}  // namespace

// Each language writes its own; the names keep their ids, since answers are recorded under them.
const CapitalParagraph& CapitalParagraphOf(int level) {
  // The text looked up for each id must occur in the paragraph of the same language: in English
  // "name_chile" has to give "Texas", or that word could never be found.
  static const CapitalParagraph spanish[] = {
      {"Sofía vive en Chile con su perro Toby y le gusta pasear con él.",
       {"name_sofia", "name_chile", "name_toby"}},
      {"Pedro y su amiga Marta viajan en avión a México. Mañana verán el mar.",
       {"name_pedro", "name_marta", "name_mexico", "name_tomorrow"}},
  };
  static const CapitalParagraph english[] = {
      {"Sophie lives in Texas with her dog Toby, and she likes to walk with him.",
       {"name_sofia", "name_chile", "name_toby"}},
      {"Leo and his friend Mia are flying to Mexico. Tomorrow they will see the sea.",
       {"name_pedro", "name_marta", "name_mexico", "name_tomorrow"}},
  };
  static const CapitalParagraph portuguese[] = {
      {"Sofia mora no Chile com o seu cachorro Toby e gosta de passear com ele.",
       {"name_sofia", "name_chile", "name_toby"}},
      {"Pedro e a sua amiga Marta viajam de avião para o México. Amanhã eles vão ver o mar.",
       {"name_pedro", "name_marta", "name_mexico", "name_tomorrow"}},
  };
  // Chosen anew on each call, so it follows the current language. Any language but English and
  // Portuguese gets the Spanish text.
  const std::span<const CapitalParagraph> paragraphs = Language::Is(LANGUAGE::EN)   ? english
                                                       : Language::Is(LANGUAGE::PT) ? portuguese
                                                                                    : spanish;
  // Levels count from 0 and the first is the capture level, so level 1 reads paragraph 0 and level
  // 2 paragraph 1.
  return At(paragraphs, level - 1);
}

CapitalLetterGame::CapitalLetterGame() {
  acSlug = kCard.Unique();
  levelDefs = {
      {{"name_sofia", "name_chile", "name_toby", "name_pedro", "name_marta", "name_mexico"},
       {"dog", "table", "flower", "house", "book", "cloud"},
       5,
       4}};
}

void CapitalLetterGame::Build(const kit::Board& scene) {
  CaptureGame::Build(scene);
  textCanvas =
      theme::AddPanel(scene.area, "Page", {.w = -14, .h = -14}, {.color = theme::kPaper}).object;
  textImage = theme::AddPicture(*textCanvas, "Picture", {}, {.y = 1, .w = 64, .h = 64, .dy = -40});
  textSelector = AddSelectableText(*textCanvas, {.w = -20, .h = -84, .dy = -34});
  const theme::Place corner{.x = 1, .y = 0, .w = 34, .h = 34, .dx = -24, .dy = 24};
  // Both signs lie in the same corner, so one at a time should be active: Ask shows the first, and
  // the last find swaps it for the second.
  for (const auto& [step, name, icon, color] :
       {std::tuple{&textStep1, "TextStep1", "search", theme::kPurple},
        std::tuple{&textStep2, "TextStep2", "check", theme::kGreen}}) {
    Image& sign =
        theme::AddPanel(*textCanvas, name, corner, {.color = color, .radius = theme::kRound});
    theme::AddIcon(*sign.object, icon, {.spanX = 0.6f, .spanY = 0.6f}, kWhite);
    *step = sign.object;
  }
  // The page stays hidden through the capture level, until Ask shows it.
  textCanvas->SetActive(false);
}

// The paragraphs' words are checked as well, because OnTextSelect plays the sound of each word
// found.
std::vector<std::string> CapitalLetterGame::IntegrityCheck() const {
  std::vector<std::string> unheard = Challenge_Capture_Words_Generic::IntegrityCheck();
  for (const int level : {1, 2}) {
    std::ranges::copy(Unheard(CapitalParagraphOf(level).words), std::back_inserter(unheard));
  }
  return unheard;
}

void CapitalLetterGame::Prepare() {
  // A page level lasts as many rounds as a fresh finder has words left, so its length follows the
  // paragraph and needs no number of its own.
  levels = {levelDefs[0].correctWordsCount, Count(CapitalParagraphOf(1).Finder().Left()),
            Count(CapitalParagraphOf(2).Finder().Left())};
  textSelector->onSelectionEnd = [this](int first, int last) { OnTextSelect(first, last); };
}

void CapitalLetterGame::Deal() {
  if (currentLevel == 0) {
    CaptureGame::Deal();
    return;
  }
  // The level's page is hidden until it is asked: its picture is made ready with it.
  textImage->sprite = Picture(fmt::format("image{}", currentLevel));
}

Task CapitalLetterGame::Ask() {
  if (currentLevel == 0) {
    co_await CaptureGame::Ask();
    co_return;
  }
  // The capture controls are put away and not brought back here, which works because the page
  // levels come last.
  gun->object->SetActive(false);
  canvasElements->object->SetActive(false);
  cam->object->Get<OrientationMan>()->SetEnabled(false);
  textCanvas->SetActive(true);
  textStep1->SetActive(true);
  textStep2->SetActive(false);
  textSelector->SetText(CapitalParagraphOf(currentLevel).text);
  // Replaced along with the text, since OnTextSelect reads the finder's positions against the
  // current level's words.
  finder = CapitalParagraphOf(currentLevel).Finder();
  ShowBoard();
  Unlock();
  Instruct(Slug() + "_intro_2");
}

void CapitalLetterGame::OnTextSelect(int first, int last) {
  const WordFinder::Result result = finder.Judge(*textSelector, first, last);
  // Selecting a found word again does nothing: no sound, no record and no progress.
  if (result == WordFinder::Result::AlreadyFound) return;
  if (result == WordFinder::Result::Missed) {
    // A miss counts against the word found last, so one before the first find counts nowhere.
    if (!lastWord.empty()) Record(lastWord, false, acSlug);
    Say({kit::Effect("Touch/card_wrong")});
    return;
  }
  // Turns the position back into an id: on the first page position 2 is "name_toby", whatever the
  // language calls it.
  lastWord = At(CapitalParagraphOf(currentLevel).words, finder.LastWord());
  Record(lastWord, true, acSlug);
  if (finder.Left().empty()) {
    // Locked before the closing sounds, so no further selection comes in while the level is being
    // won.
    Lock();
    textStep1->SetActive(false);
    textStep2->SetActive(true);
    Win(PlayRight({Sound(lastWord)}) + 1);
    return;
  }
  Say({kit::Effect("Touch/card_success"), Sound(lastWord)});
  // Reached only while words remain. The last find returns above through Win and does not raise
  // the bar here.
  LevelBar().IncreaseLevelBar();
}

namespace {

void Register() {
  RegisterCapture<CapitalLetterGame>("LIN_VIS_Identify_Words_Start_Capital_Letter_1",
                                     OneCard(kCard, 12), kAllLanguages);
}

}  // namespace

const Activities::Registration kRegistration(Register);

}  // namespace brinko::capture
