/*
 * Shows at most one of three things: the loading sign, the error sign or a sparkle burst. Each
 * change goes through Show, which also switches the collider, so that presses are taken only while
 * the error sign stands.
 */
#include "experiences/visual_loader_handler.h"

#include "content/word_assets.h"
#include "experiences/effects/particles.h"
#include "platform/physics/collider.h"

namespace brinko {

VisualLoaderHandler& VisualLoaderHandler::Create() {
  const BuildScope scope;
  Object& root = Object::Create("VisualLoader");
  VisualLoaderHandler& self = root.Add<VisualLoaderHandler>();
  self.objLoading = WordAssets::GetPrefab("Loader/loading_sign")->Instantiate(root);
  self.objError = WordAssets::GetPrefab("Loader/error_sign")->Instantiate(root);
  self.objError->SetLocalEuler({-35, 180, 0});
  self.objLoaded = AddSparkleBurst(root).object;
  root.Add<BoxCollider>(Vec3(1)).center = {0, 0.5f, 0};
  self.SetLoading();
  return self;
}

void VisualLoaderHandler::OnPress() {
  if (objError->IsActiveSelf()) retryAsked.Emit();
}

void VisualLoaderHandler::Show(Ref<Object> sign) {
  // SetHide(false) passes an empty reference, which matches none of the three, so all of them are
  // switched off.
  for (const Ref<Object>& each : {objLoading, objLoaded, objError})
    each->SetActive(each == sign);
  object->Get<BoxCollider>()->SetEnabled(sign == objError);
}

}  // namespace brinko
