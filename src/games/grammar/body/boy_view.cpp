/*
 * Puts the boy's model on a 3D view's stage and converts between model units and the canvas. Load
 * sets the references that the other methods use, and Focus sets the framing on which PlaceOf and
 * PixelsPerUnit depend.
 */
#include "games/grammar/body/boy_view.h"

#include "content/word_objects.h"
#include "platform/render/camera.h"
#include "platform/ui/queries.h"

namespace brinko::body {

void BoyView::Load(const VFS& vfs) {
  view = object->Get<theme::View3D>();
  body = WordObjects::CreateExperience("body_boy", {.vfs = &vfs});
  body->SetParent(view->Stage().AddChild("BodyContainer"), Keep::Local);
  body->SetLocalEuler({0, 180, 0});
}

void BoyView::Focus(Vec2 center, float height) {
  Camera& camera = view->GetCamera();
  camera.orthographic = true;
  // The orthographic size is half the visible height, so 2.2 units need a size of 1.1.
  camera.orthographicSize = height / 2;
  camera.object->SetLocalRotation(kNoRotation);
  camera.object->SetLocalPosition({center, -5});
}

Object& BoyView::Part(std::string_view id) const {
  return *body->FindDeep("body_parts")->Find(id);
}

// Scales the part's offset from the camera and adds it to the centre of the view. If 190 pixels
// show 2.2 units, a unit is about 86 pixels, and a part 0.5 above the camera appears about 43
// above the centre. Depth drops out because the projection is orthographic.
Vec3 BoyView::PlaceOf(const Object& part) const {
  const Vec2 offset(part.Position() - view->GetCamera().object->Position());
  return {Ui::ScreenRect(*object).Center() + offset * PixelsPerUnit(), 0};
}

float BoyView::PixelsPerUnit() const {
  return Ui::ScreenRect(*object).size.y / (2 * view->GetCamera().orthographicSize);
}

BoyView& AddBoyView(Object& parent, std::string name, const theme::Place& place) {
  return theme::AddView3D(parent, std::move(name), place).object->Add<BoyView>();
}

}  // namespace brinko::body
