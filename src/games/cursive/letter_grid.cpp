#include "games/cursive/letter_grid.h"

#include "challenges/framework/answers.h"
#include "core/brinko_info.h"
#include "platform/animation/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "theme/theme.h"

namespace brinko::cursive {

void UITemplateCursiveLetter::SetStars(float percentage) {
  const int count = Answers::GetStartsByPercentage(percentage);
  for (int k = 1; k <= Count(stars); ++k) {
    count >= k ? stars[k - 1]->SetCompleted() : stars[k - 1]->SetUncompleted();
  }
}

void UITemplateCursiveLetter::Touch() {
  object->SetAsLastSibling();
  if (anim) anim->SetTrigger("play");
  if (onTouch) onTouch(letter);
}

void UIGridCursivesLetters::BuildGridLetters(const std::vector<std::string>& letters,
                                             std::function<void(const std::string&)> onLetterSelect,
                                             const std::vector<Asset<Sprite>>& imgsletters,
                                             CURSIVE_LETTER type) {
  templates.clear();
  const float w = object->Rect().Width();
  BrinkoInfo::SetWidthDevice(w);
  const GridRule rule = GridRule::For(Count(letters), w, BrinkoInfo::IsTablet());
  LETTERS_BY_ROWS = rule.perRow;
  numRows = rule.rows;
  wRow = rule.wRow;
  hRow = rule.hRow;
  wTemp = rule.wTemp;
  hTemp = rule.hTemp;
  space = rule.space;
  initialSpace = rule.initialSpace;
  initialPosRowY = -initialSpace;
  const std::string prefix = type == CURSIVE_LETTER::UPPER ? "UAC_RLCU" : "UAC_RLCL";

  int index = 0;
  for (int r = 0; r < numRows; ++r) {
    Object& row = PlaceGridRow(*rowLineContainer, *contenScrollView, -initialPosRowY, rule);
    rectRow = row;
    for (int c = 0; c < LETTERS_BY_ROWS && index < Count(letters); ++c, ++index) {
      initialPosTemplateX = rule.ColumnX(c);
      Object& placed = PlaceGridCard(*letterPrefab, row, c, rule);
      rect = placed;
      UITemplateCursiveLetter& card = *placed.Get<UITemplateCursiveLetter>();
      card.imgLetter->sprite = index < Count(imgsletters) ? imgsletters[index] : nullptr;
      card.letter = letters[index];
      card.onTouch = onLetterSelect;
      const std::string id = GridCardId(prefix, letters[index]);
      card.SetStars(Answers::GetPercentageAchievementeCard(id));
      card.idAC = id;
      templates.emplace_back(card);
    }
    initialPosRowY -= hRow + space;
  }
  contenScrollView->Rect().SetSize({w, rule.ContentHeight()});
  gridCreated = true;
}

void UIGridCursivesLetters::Show(bool shown) {
  if (shown && gridCreated) RefreshGridValues();
  object->SetActive(shown);
}

void UIGridCursivesLetters::RefreshGridValues() {
  for (const Ref<UITemplateCursiveLetter>& card : templates) {
    if (card && !card->idAC.empty())
      card->SetStars(Answers::GetPercentageAchievementeCard(card->idAC));
  }
}

UIGridCursivesLetters& AddGridCursivesLetters(Object& parent, float topRoom) {
  using namespace theme;
  Object& root = AddBox(parent, "GridCursiveLetters");
  UIGridCursivesLetters& grid = root.Add<UIGridCursivesLetters>();
  AddBackdrop(root, Backdrop::Classroom);
  ScrollView& view =
      ScrollView::AddTo(AddBox(root, "Scroll", {.h = -topRoom, .dy = -topRoom / 2}), kVertical);
  view.object->Add<Image>(kClear);
  view.horizontal = false;
  grid.contenScrollView = view.content;

  Object& models = AddBox(root, "Models");
  models.SetActive(false);
  grid.rowLineContainer = AddBox(models, "Row");
  const Card face = AddCard(models, "Card");
  PlaceAt(*face.picture.object, {.y = 0.6f, .spanX = 0.8f, .spanY = 0.66f});
  UITemplateCursiveLetter& card = face.object.Add<UITemplateCursiveLetter>();
  card.imgLetter = face.picture;
  card.stars = AddGridStars(face.object);
  card.anim = AddGridCardAnimation(face.object);
  face.object.Add<Button>().onClick.Bind(card, &UITemplateCursiveLetter::Touch);
  grid.letterPrefab = face.object;
  return grid;
}

}  // namespace brinko::cursive
