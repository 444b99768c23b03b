#include "challenges/templates/pairs/relation_dynamic.h"

#include "platform/input/input.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/tween.h"
#include "platform/ui/queries.h"

namespace brinko {

void RelationDynamic::Build(int pairs) {
  optionCount = pairs;
  board = theme::AddBox(*object, "Pairs",
                        {.w = 180, .h = std::min(250.0f, 72.0f * static_cast<float>(pairs))});
  board->Add<CanvasGroup>();
  leftLayout = AddStaticGrid(*board, "Left", {.x = 0.225f, .w = 78}, pairs, 1);
  rightLayout = AddStaticGrid(*board, "Right", {.x = 0.775f, .w = 78}, pairs, 1);
  lines = theme::AddBox(*board, "Lines");
}

CircleHandle& RelationDynamic::AddHandle(bool isLeft) {
  CircleHandle& handle = AddCircleHandle(*(isLeft ? leftLayout : rightLayout)->object, isLeft);
  handle.onMouseDown = [this](CircleHandle& pressed) { StartDrag(pressed); };
  handle.onMouseEnter = [this](CircleHandle& reached) { EnterDrag(reached); };
  handle.onMouseExit = [this](CircleHandle& passed) { ExitDrag(passed); };
  handle.onMouseUp = [this](CircleHandle& pressed) {
    if (asking && startHandle.Get() == &pressed) Run(EvaluateMatching());
  };
  handles.emplace_back(handle);
  return handle;
}

void RelationDynamic::NewGame() {
  PlayInstruction();
  Random::Shuffle(handles);
  for (const Ref<CircleHandle>& handle : handles) {
    handle->object->SetAsLastSibling();
  }
  leftLayout->Arrange();
  rightLayout->Arrange();
  FixTexts();
  optionsLeft = Count(handles) / 2;
  asking = true;
}

void RelationDynamic::FixTexts() {
  float smallest = handles.front()->text->fontSize;
  for (const Ref<CircleHandle>& handle : handles) {
    smallest = std::min(smallest, handle->text->UsedFontSize());
  }
  for (const Ref<CircleHandle>& handle : handles) {
    handle->text->fontSize = smallest;
  }
}

void RelationDynamic::Cleanup() {
  for (const Ref<CircleHandle>& handle : std::exchange(handles, {})) {
    handle->object->Destroy();
  }
  lines->DestroyChildren();
}

void RelationDynamic::StartDrag(CircleHandle& handle) {
  if (!asking || startHandle || handle.completed) return;
  startHandle = handle;
  line = AddJoinLine(*lines, theme::kBlue).object;
  if (playSoundOnDrag) handle.audioSource->Play();
  handle.SetChecked(true);
  LayLine();
}

void RelationDynamic::EnterDrag(CircleHandle& handle) {
  if (!asking || !startHandle || handle.isLeft == startHandle->isLeft) return;
  endHandle = handle;
  handle.SetChecked(true);
  if (!playSoundOnDrag) return;
  for (const Ref<CircleHandle>& other : handles) {
    other->audioSource->Stop();
  }
  handle.audioSource->Play();
}

void RelationDynamic::ExitDrag(CircleHandle& handle) {
  if (!asking || endHandle.Get() != &handle) return;
  handle.SetChecked(handle.completed);
  endHandle = {};
}

void RelationDynamic::Update() {
  if (asking && startHandle) LayLine();
}

void RelationDynamic::LayLine() {
  const std::optional<Vec3> end = endHandle ? endHandle->mark->Position()
                                            : Ui::ScreenToWorld(*object, Input::PointerPosition());
  if (end)
    CanvasUtils::UpdateLineTransform(*line, startHandle->mark->Position(), *end,
                                     object->WorldScale().x);
}

Task RelationDynamic::EvaluateMatching() {
  LayLine();
  asking = false;
  const bool answered = endHandle && !endHandle->completed;
  const bool right = answered && endHandle->id == startHandle->id;
  if (answered) Report(right, {startHandle->ac, startHandle->optionId});
  if (right) {
    for (const Ref<CircleHandle>& handle : {startHandle, endHandle}) {
      handle->completed = true;
      handle->checkMark->SetActive(true);
    }
    line->Get<Image>()->color = theme::kGreen;
    --optionsLeft;
    co_await RightOptionAnim();
  } else {
    co_await Seconds(PlayVerdict(false) + 0.25f);
    co_await PlayTryAgain();
    startHandle->SetChecked(false);
    if (answered) endHandle->SetChecked(false);
    line->Destroy();
  }
  startHandle = endHandle = {};
  asking = true;
  if (optionsLeft == 0) Finish();
}

Task RelationDynamic::RightOptionAnim() {
  co_await Seconds(PlayVerdict(true) +
                   (playSoundOnDrag ? LengthOf(endHandle->audioSource->clip) : 0));
  co_await PlayCongrat();
}

void PairRelationDynamic::Init() {
  for (const PairData& pair : GetOptions(banks, optionCount, useExclusion)) {
    const Color color = randomizeColor ? Random::Pick(theme::kLightColors) : kWhite;
    for (const bool isLeft : {true, false}) {
      const ElementData& side = isLeft ? pair.left : pair.right;
      CircleHandle& handle = AddHandle(isLeft);
      handle.SetParameters(pair.optionData.optionId, pair.optionData.achievementCardId,
                           side.GetText(), GetSprite(side.spriteId), GetAudioClip(side.audioId));
      handle.image->color = color;
      if (!uniqueOption.empty()) handle.optionId = uniqueOption;
    }
  }
  NewGame();
}

Task RelationDynamicJoinObject3D::RightOptionAnim() {
  board->Get<CanvasGroup>()->alpha = 0;
  theme::View3D& objectSpot = theme::AddView3D(*object, "ObjectSpot", {.w = 176, .h = 176});
  if (const Asset<ObjectTemplate> shape = GetModel(startHandle->id)) {
    Object& model = shape->Instantiate(objectSpot.Stage());
    for (const Ref<MeshRenderer>& renderer : model.GetAllInChildren<MeshRenderer>()) {
      renderer->GetMaterial()->color = startHandle->image->color;
    }
    model.SetLocalRotation(glm::angleAxis(-0.35f, Vec3(1, 0, 0)));
    objectSpot.FrameStage(0.7f);
    Tween::Spin(model, Vec3(0, 1, 0), 360, 5).Loop();
  }
  co_await RelationDynamic::RightOptionAnim();
  co_await Seconds(showObjectDuration);
  objectSpot.object->Destroy();
  board->Get<CanvasGroup>()->alpha = 1;
}

}  // namespace brinko
