/*
 * Deals a level's items as cards in two columns and joins them with dragged lines. Initialize
 * comes before Show, which fixes the card size and then builds the cards, each with a connector
 * that reports touches back here. BeginLine, PullLine, Enter and EndLine then run one line at a
 * time, with `start` as the sign that one is in progress. Two dots match when their objects have
 * the same name, which is the item's id.
 */
#include "challenges/widgets/matching/paired_terms_controller.h"

#include <algorithm>

#include "challenges/widgets/helpers/math_utils.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/queries.h"
#include "platform/ui/tweens.h"
#include "theme/theme.h"

namespace brinko::PairedTerms {

using namespace theme;

namespace {

constexpr float kLineWidth = 3.5f;
constexpr float kRowSpacing = 16;

}  // namespace

void PairedTermsController::Initialize(float widthCanvas, VFS pictures) {
  // Units(1) converts canvas units to design units: with 4 to one, a canvas of 720 gives 36.
  blockSize = widthCanvas / 5 / Units(1);
  vfs = std::move(pictures);
}

void PairedTermsController::Show(int level, int amount, int fromGroup) {
  // Drops only the references. Clear destroys the cards, so it has to run before a new deal.
  currentOptions.clear();
  PairedTermsDataset& items = At(datasets, level);
  // Shuffles the stored dataset itself. Both columns follow the new order separately, so partners
  // do not line up except by chance.
  MathUtils::Shuffle(items);

  const auto dealt = [&](const PairedTermsItem& item) {
    return item.column == PairedColumn::LEFT && (fromGroup < 0 || item.group == fromGroup);
  };
  // The rows are counted before any card is built, because ShowItem reads the card size. With five
  // matching items and an amount of 3, there are three rows.
  int rows = static_cast<int>(std::ranges::count_if(items, dealt));
  if (amount > 0) rows = std::min(rows, amount);
  cardSize = CardSize(std::max(rows, 1));

  std::set<std::string> shown;
  for (const PairedTermsItem& item : items) {
    if (!dealt(item)) continue;
    shown.insert(item.id);
    ShowItem(item, *containerL);
    // An amount of 0 is never reached, as the count is at least one by now, so all the items are
    // dealt.
    if (Count(currentOptions) == amount) break;
  }
  for (const PairedTermsItem& item : items) {
    if (item.column == PairedColumn::RIGHT && shown.contains(item.id)) ShowItem(item, *containerR);
  }
}

// As wide as the column leaves beside the dot, and as tall as that many rows fit in the board's
// height, so that pictures and words read at a glance on the phone as on the tablet.
Vec2 PairedTermsController::CardSize(int rows) const {
  const Vec2 least{1.5f * blockSize, 1.1f * blockSize};
  const Vec2 room = containerL->Rect().Size() / Units(1);
  const float w = std::max(least.x, room.x - 0.35f * blockSize);
  const float tall =
      (room.y - kRowSpacing * static_cast<float>(rows - 1)) / static_cast<float>(rows);
  // In a column of 100 by 190 with blocks of 36, three rows give cards 87.4 wide and 52.7 tall.
  // The least height is applied last, so it wins over the fit when there are many rows.
  return {w, std::max(least.y, std::min(tall, 0.8f * w))};
}

void PairedTermsController::ShowItem(const PairedTermsItem& item, Object& container) {
  const Place size{.w = cardSize.x, .h = cardSize.y};
  Object& card = *AddPanel(container, "Option", size).object;
  // The content leans away from the dot.
  const Place content{.w = -8, .h = -6, .dx = item.column == PairedColumn::LEFT ? -3.0f : 3.0f};
  const PanelStyle flat{.radius = 7, .shadow = false};
  // The order in which these three are added matters: a child's index is compared with the item's
  // type to choose the one that shows.
  Image& picture = AddPicture(card, "Image", {}, content);
  Image& panel = AddPanel(card, "Text", content, flat);
  Image& button = AddPanel(card, "Button_Image", content, flat);
  for (Object* child : card.Children()) {
    child->SetActive(child->SiblingIndex() == static_cast<int>(item.type));
  }

  switch (item.type) {
    case PairedType::IMAGE:
      picture.sprite = item.GetSprite(vfs);
      break;
    case PairedType::TEXT:
      panel.color = item.GetColorBG();
      // The text follows the card's height up to 16, but is at least a third of a block: a card
      // 52.7 tall gets about 15.5.
      AddLabel(*panel.object, "Text", item.GetText(), {.w = -6, .h = -2},
               {.size = std::max(blockSize / 3, std::min(cardSize.y / 3.4f, 16.0f)),
                .color = item.colorText,
                .font = Typeface::PrintBold});
      break;
    case PairedType::BUTTON_IMAGE:
      button.color = item.GetColorBG();
      // Listeners of OnButtonImageEvent tell the buttons apart by this name.
      button.object->name = item.id;
      button.object->Add<Button>().onClick.Bind(*this, &PairedTermsController::OnButtonImage,
                                                button.object);
      AddPicture(*button.object, "Icon", item.GetIcon(vfs), {.spanX = 0.7f, .spanY = 0.7f});
      break;
  }
  // Added after the loop above, which would otherwise hide the dot.
  AddConnector(card, item);

  CanvasGroup& group = card.Add<CanvasGroup>();
  group.alpha = 0;
  // The card is not in the list yet, so the first fades in at once and each later one starts 0.1
  // after the one before.
  Ui::FadeGroup(group, 1, 0.5f).Delay(0.1f * Count(currentOptions));
  currentOptions.emplace_back(card);
}

void PairedTermsController::AddConnector(Object& card, const PairedTermsItem& item) {
  const float side = 0.35f * blockSize;
  const Place edge{.x = item.column == PairedColumn::LEFT ? 1.0f : 0.0f, .w = side, .h = side};
  Object& dot = *AddPanel(card, item.id, edge, {.radius = kRound}).object;
  // Must be the dot's first child, since the connector reads and sets completion through child 0.
  AddPanel(dot, "Marker", {}, {.color = kGreen, .radius = kRound, .shadow = false})
      .object->SetActive(false);
  AddBorder(dot, kBlue, kRound, 2);
  // An invisible area larger than the dot, so that a finger need not hit it exactly.
  AddBox(dot, "Reach", {.w = 2.2f * side, .h = 3 * side}).Add<Image>(kClear);
  dot.Add<PairedTermsConnector>().controller = this;
}

void PairedTermsController::Clear() {
  for (const Ref<Object>& card : std::exchange(currentOptions, {})) {
    if (card) card->Destroy();
  }
  lines->DestroyChildren();
  // Abandons a line in progress; later drags and releases from its dot are then ignored.
  start = nullptr;
}

void PairedTermsController::OnButtonImage(Ref<Object> button) {
  currentPressedOption = button;
  OnButtonImageEvent.Emit();
}

void PairedTermsController::BeginLine(PairedTermsConnector& from) {
  // A second finger cannot begin another line while one is being drawn.
  if (start) return;
  start = from;
  lineFrom = from.object->name;
  touchedConector = nullptr;
  Image& stroke = AddPanel(*lines, "Line", {.w = kLineWidth, .h = kLineWidth},
                           {.color = kBlue, .radius = kRound, .shadow = false});
  // The stroke ends under the finger, where it would otherwise take the touches meant for the
  // dots.
  stroke.takesTouches = false;
  line = stroke.object;
  // Needs both `start` and `line`. With both ends on the dot, the line begins as a point.
  StretchLine(from.object->Position());
  OnLineBegun.Emit();
}

void PairedTermsController::PullLine(const PairedTermsConnector& from, Vec2 pixel) {
  if (start.Get() != &from) return;
  // When the pixel has no position on the plane of the lines, the line keeps its last end.
  if (const std::optional<Vec3> end = Ui::ScreenToWorld(*lines, pixel)) StretchLine(*end);
}

void PairedTermsController::Enter(PairedTermsConnector& connector) {
  // Passing over the line's own dot does not replace the one touched before.
  if (!start || start.Get() == &connector) return;
  touchedConector = connector;
  pairId = connector.object->name;
  OnLineEntered.Emit();
  pairId.clear();
}

void PairedTermsController::EndLine(PairedTermsConnector& from) {
  if (start.Get() != &from) return;
  const bool matches = touchedConector && touchedConector->object->name == from.object->name;
  if (matches) {
    // Snaps the end to the dot's centre, as the finger may have been lifted elsewhere. The green
    // line then stays until Clear.
    StretchLine(touchedConector->object->Position());
    line->Get<Image>()->color = kGreen;
    from.Complete();
    touchedConector->Complete();
  } else {
    line->Destroy();
  }
  // Released before the event, so that its handlers can already begin a new line or clear the
  // board. The ids are emptied only after they have run.
  start = nullptr;
  pairId = touchedConector ? touchedConector->object->name : "";
  (matches ? OnCorrectPair : OnFailedPair).Emit();
  pairId.clear();
  lineFrom.clear();
}

void PairedTermsController::StretchLine(Vec3 end) {
  // Works in the local space of `lines`. From (0, 0) to (30, 40) the length is 50, the centre (15,
  // 20) and the angle about 53 degrees. The added line width lets the round ends reach past both
  // points.
  const Vec2 from = lines->ToLocal(start->object->Position());
  const Vec2 span = Vec2(lines->ToLocal(end)) - from;
  line->Rect().SetSize(Vec2(glm::length(span), 0) + Units(kLineWidth));
  line->SetLocalPosition(Vec3(from + span / 2.0f, 0));
  line->SetLocalEuler({0, 0, std::atan2(span.y, span.x) * kRadToDeg});
}

PairedTermsController& AddPairedTerms(Object& parent, std::vector<PairedTermsDataset> datasets,
                                      const Place& place) {
  Object& board = AddBox(parent, "PairedTerms", place);
  PairedTermsController& controller = board.Add<PairedTermsController>();
  controller.datasets = std::move(datasets);
  // Added before the columns, so that the lines are drawn behind the cards.
  controller.lines = AddBox(board, "Lines");
  controller.containerL = AddColumn(board, "L", {.x = 0.22f, .spanX = 0.42f}, kRowSpacing).object;
  controller.containerR = AddColumn(board, "R", {.x = 0.78f, .spanX = 0.42f}, kRowSpacing).object;
  return controller;
}

}  // namespace brinko::PairedTerms
