/*
 * Keeps a sign on a target while its content loads. An ordinary experience is downloaded here and
 * then placed by the ExperienceTable; a page game loads for itself and reports its state, which is
 * shown on the same sign. AddTo comes first, since it sets the generation and the sign that both
 * ways use.
 */
#include "experiences/visual_loader_experience.h"

#include "ar/page_game.h"
#include "content/async_experience_loader.h"
#include "content/word_assets.h"
#include "core/brinko_info.h"
#include "core/records/find_by.h"
#include "experiences/experience_table.h"
#include "experiences/experience_tv.h"
#include "experiences/visual_loader_handler.h"
#include "platform/base/log.h"
#include "shell/companion_lines.h"

namespace brinko {
namespace {

struct PageGameRow {
  std::string_view slug;
  std::string_view folder;
  Vec3 position;
};

constexpr std::array<PageGameRow, 6> kPageGames{{
    {"blackboard_sound_1", "TQ/Blackboards", {-1.5f, 0, 0.7f}},
    {"blackboard_sound_2", "TQ/Blackboards", {-1.5f, 0, -2.5f}},
    {"blackboard_sound_3", "TQ/Blackboards", {-1.5f, 0, -2.5f}},
    {"blackboard_sound_4", "TQ/Blackboards", {-1.63f, 0, -2.26f}},
    {"blackboard_sound_5", "TQ/Blackboards", {0, 0, -2.26f}},
    {"lin_vis_medial_consonant_exp_1", "TQ", {0, 0, 0}},
}};

}  // namespace

VisualLoaderExperience& VisualLoaderExperience::AddTo(BrinkoGeneration& gen) {
  auto& self = gen.object->Add<VisualLoaderExperience>();
  self.gen = gen;
  self.vlh = VisualLoaderHandler::Create();
  gen.AddCharacterExp(*self.vlh->object, false);
  return self;
}

void VisualLoaderExperience::PrepareExperience(ExperienceRequest wanted) {
  request = std::move(wanted);
  vlh->retryAsked.Connect(*this, [this] { TryDownload(true); });
  TryDownload(false);
}

void VisualLoaderExperience::TryDownload(bool wait) {
  vlh->SetLoading();
  // A load that an earlier content began may still be running, and must not answer for this one.
  gen->asynExpLoader = object->GetOrAdd<AsyncExperienceLoader>();
  gen->asynExpLoader->StopAllTasks();
  Run(RunDownload(wait));
}

Task VisualLoaderExperience::RunDownload(bool wait) {
  // A retry leaves the loading sign up for a second before it asks again, while the first try asks
  // for no delay.
  co_await Seconds(wait ? 1 : 0);
  AsyncExperienceLoader& assets = *gen->asynExpLoader;
  co_await assets.BeginLoadExperienceAssets(request.slug, request.slugEnv, request.dependencies);
  if (assets.Error()) {
    vlh->SetError();
    // The error sign goes up for every failed load; the spoken line is added only when the
    // internet check fails too.
    if (!BrinkoInfo::CheckInternetFast(false, true)) UIViewsController::PlayNeedInternet();
    co_return;
  }
  vlh->SetHide(true);
  // Where the object has a TV, its intro is waited for, so the experience is placed after it.
  if (const Ref<ExperienceTV> tv = object->Get<ExperienceTV>()) co_await tv->PlayIntro();
  ExperienceTable::Place(*this);
}

void VisualLoaderExperience::PrepareOther(const std::string& slug) {
  // A slug that is not in the table is passed over silently, while a listed one without a recipe
  // is logged.
  const PageGameRow* row = FindBy(kPageGames, &PageGameRow::slug, slug);
  if (!row) return;
  // "blackboard_sound_1" gives the path "TQ/Blackboards/blackboard_sound_1".
  const Asset<ObjectTemplate> recipe =
      WordAssets::GetPrefab(fmt::format("{}/{}", row->folder, slug), Need::Optional);
  if (!recipe) return LogWarning("No game is registered for {}", slug);

  Object& root = recipe->Instantiate();
  root.SetLocalScale(0.5f);
  root.SetLocalPosition(row->position);
  root.SetLocalEuler({0, 180, 0});
  gen->AddCharacterExp(root, false);

  PageGame& game = *root.GetInChildren<PageGame>();
  // A retry goes to the game here, not to TryDownload. The recipe must hold a PageGame, because
  // the result of the search is dereferenced at once.
  vlh->retryAsked.Connect(game, [&game] { game.RetryStart(); });
  game.loadingChanged.Connect(*this, [this](PageGame::Loading loading) {
    if (loading == PageGame::Loading::Begun) vlh->SetLoading();
    if (loading == PageGame::Loading::Done) vlh->SetHide(true);
    if (loading == PageGame::Loading::Failed) vlh->SetError();
  });
}

}  // namespace brinko
