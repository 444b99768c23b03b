/*
 * Builds the strip of letter cards and moves it under a held finger. Init must run first, since it
 * makes the cards and sets the limits. After that, Update reads the touch each frame and keeps the
 * target carouselX within the limits, while Step, once a physics step, pushes the target on and
 * eases the strip towards it. The cards take their stars from the settings, and each one works out
 * for itself whether it is near the middle of the screen.
 */
#include "games/letters/monster_letters_2/ml_carousel.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/input/input.h"
#include "platform/scene/object.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/screen.h"
#include "platform/scene/time.h"
#include "platform/storage/settings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/linear_layout.h"

namespace brinko::monster_letters_2 {
namespace {

/// The strip's speeds are those of a canvas 1080 wide.
float ReferenceScale(const Object& strip) {
  const Ref<Canvas> canvas = Canvas::RootOf(strip);
  // A canvas 540 wide gives 0.5, which halves the strip's steps; with no canvas the scale is 1.
  const float width = canvas ? canvas->object->Rect().LocalRect().size.x : 1080;
  return width / 1080;
}

}  // namespace

std::string StarsKey(const std::string& letter) {
  return "PREF_SAVED_STARS_ML" + letter;
}

void ML_CarouselItem::ConfigureData(const std::string& l) {
  letter = l;
  uiLetterText->text = l;
  // Comes after the letter is set, because the settings key is built from it.
  GetStars();
}

void ML_CarouselItem::GetStars() {
  // A letter with nothing saved counts as 0 and lights no star; a best of 2 lights the first two.
  const int best = Settings::GetInt(StarsKey(letter), 0);
  for (int i = 0; i < static_cast<int>(stars.size()); ++i)
    stars[i]->color = best >= i + 1 ? starCompletedColor : starBaseColor;
}

void ML_CarouselItem::Step() {
  const float middle = static_cast<float>(Screen::Width() / 2);
  // Positions are in pixels, so the block is converted before comparing. With a block of 100 and 2
  // pixels a unit, a card counts within 200 pixels of the middle. Cards lie 1.5 blocks apart, so
  // two neighbours can both be near at once.
  const bool near = std::abs(object->Position().x - middle) < block * Screen::PixelsPerUnit();
  if (near != centred) object->SetLocalScale(near ? 1.1f : 1.f);
  // Tests the old value of centred, so the sound plays on arrival and not on every step spent in
  // the middle. The field may be updated only after this.
  if (near && !centred && dropSound) dropSound->Play();
  centred = near;
}

void ML_CarouselItem::OnClick(const PointerEvent& /*event*/) {
  // Calling an empty std::function throws, so a tap with no handler set is ignored.
  if (tapped) tapped(*this);
}

// Every size follows from the unit. With a unit of 100 and ten letters, a card is 140 wide and
// takes 150 with its gap, the strip is 1500 long, and its left edge may run from 140 down to
// -(1500 - 280) = -1220.
void ML_Carousel::Init(float unit, std::vector<std::string> cardLetters) {
  block = unit;
  letters = std::move(cardLetters);
  const float bodyWidth = unit * 1.4f;
  cardWidth = bodyWidth + unit / 10;
  // The template takes the unit's sizes before it is copied.
  ML_CarouselItem& model = *baseItem->Get<ML_CarouselItem>();
  baseItem->Rect().SetSizeDelta({bodyWidth, unit * 1.8f});
  model.uiLetterText->fontSize = std::round(unit);
  model.uiLetterText->object->Rect().SetSizeDelta({bodyWidth, unit * 1.1f});
  model.starsLayout->Rect().SetSizeDelta({bodyWidth, unit / 4});
  if (auto* row = model.starsLayout->As<RowLayout>()) row->spacing = unit / 20;
  for (const Ref<Image>& star : model.stars)
    star->object->Rect().SetSizeDelta({unit / 4, unit / 4});
  RectTransform& strip = carouselContainer->Rect();
  // Anchored and pivoted at the left, the strip's x is the distance of its left edge from its
  // parent's left edge. Both limits below count on that.
  strip.SetAnchors({0, 0.5f}, {0, 0.5f});
  strip.SetPivot({0, 0.5f});
  strip.SetSizeDelta({static_cast<float>(letters.size()) * cardWidth, unit * 2});
  if (auto* row = carouselContainer->As<RowLayout>()) row->spacing = unit / 10;
  for (const std::string& letter : letters) {
    Object& card = baseItem->Copy(carouselContainer);
    card.name = letter;
    ML_CarouselItem& item = *card.Get<ML_CarouselItem>();
    // The colours repeat in order when there are more letters than colours. The list must not be
    // empty, as at() would throw.
    item.uiLetterText->color = letterColors.at(colorIndex);
    colorIndex = (colorIndex + 1) % static_cast<int>(letterColors.size());
    item.block = unit;
    item.dropSound = dropSound;
    item.ConfigureData(letter);
    card.SetActive(true);
    items.push_back(item);
  }
  const float count = static_cast<float>(letters.size());
  carouselXlimitRight = -(count * cardWidth - 2 * bodyWidth);
  carouselXlimitLeft = bodyWidth;
  // Target and strip start at the same place, so nothing eases until a finger moves the target.
  carouselX = carouselXlimitLeft;
  SetStripX(carouselX);
}

void ML_Carousel::UpdateStars() {
  for (const Ref<ML_CarouselItem>& item : items)
    item->GetStars();
}

std::string ML_Carousel::GetRandomLetter() const {
  return letters.at(Random::Range(0, static_cast<int>(letters.size()) - 1));
}

Ref<ML_CarouselItem> ML_Carousel::GetNextLetter() const {
  const auto at = std::ranges::find(items, current);
  // After the last card comes the first, which is also the answer when current is unset or not in
  // the strip. There must be at least one card.
  if (at == items.end() || std::next(at) == items.end()) return items.front();
  return *std::next(at);
}

float ML_Carousel::StripX() const {
  return carouselContainer->Rect().AnchoredPosition().x;
}

void ML_Carousel::SetStripX(float x) {
  carouselContainer->Rect().SetAnchoredPosition({x, 0});
}

void ML_Carousel::Update() {
  if (inMenu) {
    touching = Input::TouchCount() > 0;
    if (!touching) {
      // Zero doubles as the mark for no finger down, so the next touch is taken as a new one.
      startFingerPosition = 0;
    } else {
      touchPosition = Input::GetTouch(0).position;
      if (startFingerPosition == 0) {
        // A new touch pulls the target back to where the strip is now, dropping whatever movement
        // was left from the last one.
        carouselX = StripX();
        startFingerPosition = touchPosition.x;
      }
    }
  }
  if (carouselX < carouselXlimitRight) carouselX = carouselXlimitRight;
  // A target of exactly 0 is sent to the left limit too, not just one beyond it.
  if (carouselX == 0 || carouselX > carouselXlimitLeft) carouselX = carouselXlimitLeft;
}

void ML_Carousel::Start() {
  Run(PhysicsSteps());
}

Task ML_Carousel::PhysicsSteps() {
  while (true) {
    co_await PhysicsStep();
    Step();
  }
}

void ML_Carousel::Step() {
  for (const Ref<ML_CarouselItem>& item : items) {
    if (item) item->Step();
  }
  // The cards above are stepped even while the menu is hidden; only the strip's own movement
  // stops.
  if (!inMenu) return;
  const float reference = ReferenceScale(*carouselContainer);
  // Once the finger lifts, the target stays put and the strip goes on easing towards it.
  if (touching && touchPosition.x != startFingerPosition) {
    // The finger's distance in pixels of the reference canvas.
    const float d =
        std::abs(touchPosition.x - startFingerPosition) / Screen::PixelsPerUnit() / reference;
    swipeDetectedSpeed = d / 10;
    // On a canvas 1080 wide at one pixel a unit, a finger 300 pixels from its start moves the
    // target 300 / 10 + 10 = 40 units every step, for as long as it is held there.
    const float step = (d / 10 + 10) * reference;
    carouselX += touchPosition.x > startFingerPosition ? step : -step;
  }
  // Each step covers the same fraction of the remaining gap, so the strip slows down as it nears
  // the target.
  const float x = StripX();
  // Settled to a hundredth of a unit, the strip is left alone and not drawn again.
  if (std::abs(carouselX - x) > 0.01f) SetStripX(x + (carouselX - x) * Time::kPhysicsStep);
}

}  // namespace brinko::monster_letters_2
