/*
 * Sets text sizes by three measures: the height of the box, the density of the screen, and the
 * length of the text. The first follows its box in each frame, while the other two choose their
 * size once.
 */
#include "challenges/widgets/text/text_scalers.h"

#include "core/language.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/screen.h"
#include "platform/text/text_3d.h"
#include "platform/ui/label.h"

namespace brinko {

void TextScaler::FixSize() {
  *fittedBox = object->Rect().Size();
  // A box 60 high with padding 10 and scale 0.8 gives 40. A box lower than the padding gives a
  // negative size, which the clamp raises to minFontSize.
  const float size = (object->Rect().Height() - padding) * scale;
  object->Get<Label>()->fontSize = std::floor(std::clamp(size, minFontSize, maxFontSize));
}

void TextScaler::LateUpdate() {
  // An empty fittedBox differs from any size, so the first call fits the text.
  if (*fittedBox != object->Rect().Size()) FixSize();
}

float BrinkoDpiText::Multiplier(float dpi) {
  constexpr std::pair<float, float> kSteps[] = {
      {120, 0.75f}, {160, 1}, {240, 1.5f}, {320, 2}, {480, 3}};
  for (const auto& [limit, multiplier] : kSteps) {
    // The first limit not below the density wins: 200 gives 1.5.
    if (dpi <= limit) return multiplier;
  }
  return 4;
}

void BrinkoDpiText::SetChangeDpi() {
  const float multiplier = Multiplier(Screen::Dpi());
  object->Get<Label>()->fontSize = std::floor(sizeText * multiplier);
  RectTransform& rect = object->Rect();
  // The place is scaled from where it is now, unlike the font, so a second call would move it
  // again.
  rect.SetAnchoredPosition(Vec2(object->LocalPosition().x, rect.AnchoredPosition().y) * multiplier);
}

void TextMeshBestFit::Start() {
  constexpr std::pair<int, float> kSteps[] = {{5, 0.8f}, {7, 0.6f}, {10, 0.5f}};
  Text3D& mesh = *object->Get<Text3D>();
  for (const auto& [length, size] : kSteps) {
    // Later steps override earlier ones: 8 characters end at 0.6, while 5 keep their own size.
    if (mesh.text.Length() > length) mesh.characterSize = size;
  }
}

void TextMeshBestFit::Update() {
  if (Language::Is(LANGUAGE::ES)) word = wordEs;
  if (Language::Is(LANGUAGE::EN)) word = wordEn;
  object->Get<Text3D>()->text = word;
}

}  // namespace brinko
