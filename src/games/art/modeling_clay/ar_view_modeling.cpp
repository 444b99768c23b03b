#include "ar/brinko_trackable_event_handler.h"
#include "challenges/kit/banner.h"
#include "core/texts.h"
#include "games/art/modeling_clay/modeling_clay.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/render/sprite.h"
#include "platform/ui/label.h"

namespace brinko::art {

void UIMorviARViewModeling::DisplayARView() {
  mainScript->HideCompanion();
  Banner().HideMessageNow();
  canvasGroup->SetShown(true);
  if (audioScanThisSymbol) Run(SayScanHint());
}

void UIMorviARViewModeling::HideARView() {
  MorviARView::HideARView();
  BrinkoTrackableEventHandler::DropAll();
}

Task UIMorviARViewModeling::SayScanHint() {
  co_await Seconds(0.5f);
  audioDidYouKnow->clip = audioScanThisSymbol;
  audioDidYouKnow->Play();
}

void UIMorviARViewModeling::SetImageTrackableTarget() {
  const UIMorviItemObject3DInfo& item = mainScript->itemSelected;
  const std::string product = Text(std::string(NameOf(item.product))).ToLower().Utf8();
  LogInfo("<challenge> - SetImageTrackableTarget() {} {}", product, item.slugObject3D);
  // The markers come with the game, so the view shows them offline too.
  imageMarker->sprite = mainScript->vfs.Get<Sprite>("Images/Markers/marker_morvi_" + product);
  // The line ends in the product's name, which a child knows as its clay.
  textLocation->text = Texts::GetTextUI("ui_morvi_scan_symbol_package").Utf8() + " " +
                       Texts::GetTextActivities("morvi_your_clay").Utf8();
}

}  // namespace brinko::art
