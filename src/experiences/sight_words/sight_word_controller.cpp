#include "experiences/sight_words/sight_word_controller.h"

#include <algorithm>

#include "ar/brinko_trackable_event_handler.h"
#include "ar/content_choices.h"
#include "core/app_modes.h"
#include "core/language.h"
#include "experiences/sight_words/sight_word_bubble.h"
#include "platform/base/strings.h"
#include "platform/model/model.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "shell/scene_flow.h"
#include "theme/palette.h"

namespace brinko {
namespace {

// In world units.
constexpr float kLineLength = 20;
constexpr float kLineWidth = 0.5f;
constexpr float kDotSize = 2.5f;
constexpr float kBubbleUnit = 9;

std::string RegionalId(const std::string& id) {
  if (!AppModes::IsMXTQ()) return id;
  return id == "purple" ? "purple_tq" : id == "pink" ? "pink_mx" : id;
}

}  // namespace

void SightWordController::AttachToModels() {
  Model::Built().Connect([](Object& root, const Model&) {
    for (Object* node : root.Subtree()) {
      if (!node->name.starts_with("SightWord ")) continue;
      const std::vector<std::string> words = Split(node->name, ' ');
      const auto has = [&](std::string_view flag) { return std::ranges::count(words, flag) > 0; };
      SightWordController& anchor = node->GetOrAdd<SightWordController>();
      anchor.wordId = words[1];
      anchor.switchOrientation = has("left");
      anchor.switchOrientationY = has("down");
      anchor.doubleLineLength = has("far");
    }
  });
}

void SightWordController::RemoveLabel() {
  if (label) label->Destroy();
}

void SightWordController::Update() {
  if (!ContentChoices::Instance().SWBoolChecker || SceneFlow::Instance().challengeInitiated) return;
  // The same models stand in menus, where nothing is labelled.
  if (!label && object->GetInParents<BrinkoTrackableEventHandler>()) BuildLabel();
  if (label && std::exchange(lastLang, Language::Current()) != Language::Current())
    bubble->UpdateMesh();
}

void SightWordController::BuildLabel() {
  label = object->AddChild("SightWordLabel");
  Object& dot = label->AddChild("SightWordDot");
  dot.Add<MeshRenderer>(PrimitiveMesh(Primitive::Sphere), Material::Unlit(theme::kPaper));
  dot.SetLocalScale(kDotSize);

  const Vec3 end = Vec3(switchOrientation ? -1 : 1, switchOrientationY ? -1 : 1, 0) * kLineLength *
                   (doubleLineLength ? 2.0f : 1.0f);
  LineRenderer& line = label->Add<LineRenderer>();
  line.useWorldSpace = false;
  line.SetPosition(1, end);
  line.SetWidth(kLineWidth);

  Object& holder = label->AddChild("SightWordBubble");
  holder.SetLocalPosition(end - kForward);
  holder.SetLocalScale(kBubbleUnit);
  bubble = SightWordBubble::AddTo(holder, RegionalId(wordId));
  lastLang = Language::Current();
}

void SightWordController::LateUpdate() {
  const Ref<Camera> camera = label ? Camera::Main() : Ref<Camera>();
  if (!camera) return;
  label->SetRotation(camera->object->Rotation());
  label->SetLocalScale(1 / std::max(std::abs(object->WorldScale().x), 0.001f));
}

}  // namespace brinko
