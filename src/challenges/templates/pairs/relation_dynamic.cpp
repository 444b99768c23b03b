/*
 * Runs a board with two columns of handles, where each line drawn between them gets a verdict. A
 * subclass's Init deals pairs through AddHandle and ends in NewGame, which shuffles the handles
 * and opens the board; JoinLine then hands released lines to EvaluateMatching. optionsLeft counts
 * the pairs still open and judging the verdicts still playing, and the game finishes when both are
 * zero. Cleanup removes handles and lines but keeps what Build made.
 */
#include "challenges/templates/pairs/relation_dynamic.h"

#include "challenges/framework/framework.h"
#include "challenges/templates/parts/circle_handle.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/random.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "theme/palette.h"
#include "theme/view_3d.h"

namespace brinko {

void RelationDynamic::Build(int pairs) {
  optionCount = pairs;
  // Each pair gets 72 of height up to a limit: three pairs take 216, while four would take 288 and
  // are held to 250.
  board = theme::AddBox(*object, "Pairs",
                        {.w = 180, .h = std::min(250.0f, 72.0f * static_cast<float>(pairs))});
  board->Add<CanvasGroup>();
  leftLayout = AddStaticGrid(*board, "Left", {.x = 0.225f, .w = 78}, pairs, 1);
  rightLayout = AddStaticGrid(*board, "Right", {.x = 0.775f, .w = 78}, pairs, 1);
  joinLine = theme::AddBox(*board, "Lines").Add<JoinLine>();
  joinLine->onRelease.Bind(*this, &RelationDynamic::EvaluateMatching);
}

CircleHandle& RelationDynamic::AddHandle(bool isLeft) {
  CircleHandle& handle = AddCircleHandle(*(isLeft ? leftLayout : rightLayout)->object, isLeft);
  joinLine->Listen(handle);
  handles.emplace_back(handle);
  return handle;
}

void RelationDynamic::NewGame() {
  PlayInstruction();
  // The list mixes both columns, but moving a handle to the end affects only its own parent, so
  // each column gets its own random order.
  Random::Shuffle(handles);
  for (const Ref<CircleHandle>& handle : handles) {
    handle->object->SetAsLastSibling();
  }
  leftLayout->Arrange();
  rightLayout->Arrange();
  FixTexts();
  optionsLeft = Count(handles) / 2;
  judging = 0;
  asking = true;
}

// Brings every caption to the size of the one that had to shrink most: used sizes of 13, 11 and 13
// all become 11. Needs at least one handle.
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
  joinLine->object->DestroyChildren();
}

Task RelationDynamic::EvaluateMatching(Ref<CircleHandle> start, Ref<CircleHandle> end) {
  asking = false;
  const bool right = end && end->id == start->id;
  // A line let go away from any handle has no end: it is judged wrong but not reported. Otherwise
  // the answer counts on the question of the handle where the line began.
  if (end) Report(right, {start->ac, start->optionId});
  ++judging;
  if (right) {
    // The kept line frees the board at once: a quick child may start the next line while this
    // one is praised.
    joinLine->Keep();
    --optionsLeft;
    co_await RightOptionAnim(end);
  } else {
    CanvasGroup& group = *board->Get<CanvasGroup>();
    // Unlike a right line, a wrong one holds the whole board until it has been discarded.
    group.blocksTouches = false;
    joinLine->MarkWrong();
    co_await Seconds(PlayVerdict(false) + 0.25f);
    co_await PlayTryAgain();
    joinLine->Discard();
    group.blocksTouches = true;
  }
  // Only the last verdict to end goes on. With two quick right lines judging reaches 2; the first
  // to end leaves 1 and returns, the second leaves 0 and may finish, so Finish is not called
  // twice.
  if (--judging > 0) co_return;
  asking = true;
  if (optionsLeft == 0) Finish();
}

Task RelationDynamic::RightOptionAnim(Ref<CircleHandle> end) {
  co_await Seconds(PlayVerdict(true) +
                   (joinLine->playSoundOnDrag ? LengthOf(end->audioSource->clip) : 0));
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
      // Changes only where the answer counts. The id keeps the pair's own question, so matching
      // still works.
      if (!uniqueOption.empty()) handle.optionId = uniqueOption;
    }
  }
  NewGame();
}

void RelationDynamicJoinObject3D::Init() {
  PairRelationDynamic::Init();
  if (!modelsAhead) {
    modelsAhead = object->AddChild("Models Ahead");
    modelsAhead->SetActive(false);
  }
  // What making them draws by chance is drawn again after, as if they had not been made.
  const Random::Kept chance;
  std::vector<std::string> ids;
  for (const Ref<CircleHandle>& handle : handles) {
    // Both handles of a pair share an id, so this makes one model for each pair, not two.
    if (std::ranges::find(ids, handle->id) != ids.end()) continue;
    ids.push_back(handle->id);
    if (const Asset<ObjectTemplate> shape = GetModel(handle->id)) shape->Instantiate(*modelsAhead);
  }
  SendTheDealtBoard();
}

void RelationDynamicJoinObject3D::Cleanup() {
  PairRelationDynamic::Cleanup();
  if (modelsAhead) modelsAhead->DestroyChildren();
}

Task RelationDynamicJoinObject3D::RightOptionAnim(Ref<CircleHandle> end) {
  CanvasGroup& group = *board->Get<CanvasGroup>();
  // The base class leaves the board open during praise; here it is hidden and blocked, so no new
  // line can start behind the model.
  group.alpha = 0;
  group.blocksTouches = false;
  theme::View3D& objectSpot = theme::AddView3D(*object, "ObjectSpot", {.w = 176, .h = 176});
  if (const Asset<ObjectTemplate> shape = GetModel(end->id)) {
    Object& model = shape->Instantiate(objectSpot.Stage());
    for (const Ref<MeshRenderer>& renderer : model.GetAllInChildren<MeshRenderer>()) {
      renderer->GetMaterial()->color = end->image->color;
    }
    // Tips the model by about 20 degrees, as the angle is in radians.
    model.SetLocalRotation(glm::angleAxis(-0.35f, Vec3(1, 0, 0)));
    objectSpot.FrameStage(0.7f);
    Tween::Spin(model, Vec3(0, 1, 0), 360, 5).Loop();
  }
  // The verdict and the praise play over the turning model, and showObjectDuration is added after
  // them.
  co_await RelationDynamic::RightOptionAnim(end);
  co_await Seconds(showObjectDuration);
  objectSpot.object->Destroy();
  group.alpha = 1;
  group.blocksTouches = true;
}

}  // namespace brinko
