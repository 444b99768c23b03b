/*
 * Sends challenge attempts and fetches the list of intelligences and each child's scores. The base
 * list has to be loaded before a child's scores are fetched: those name an intelligence by id, and
 * the slug that names its file and progress row comes from the base list. `RefreshScores` joins
 * the steps for one child, from the request through the parsed lists to the files and the progress
 * in memory.
 */
#include "backend/rest_intelligences.h"

#include "core/child_files.h"
#include "core/childrens_controller.h"
#include "core/data_controller.h"
#include "core/records/find_by.h"
#include "platform/storage/json_record.h"

namespace brinko {
namespace {

using enum Endpoint::Trait;

// The upper limit both for the base list and for the scores read from one answer.
constexpr int kIntelligenceCount = 8;

// A 404 gives `kInvalidChallenge` just when the body blames the challenge; a bare 404 gives the
// general error.
constexpr Endpoint kAttempt{
    "POST",
    "/challenge_attempts",
    kJson | kAuth | kLoader,
    {kOnExpired,
     kOnMaintenance,
     {404, RequestCode::kInvalidChallenge, &ErrorApi::challengeSlugNotFound}}};
constexpr Endpoint kBaseList{"GET", "/intelligences", kAuth | kLoader};
constexpr Endpoint kScores{
    "GET", "/children/{}/intelligence_scores/current", kAuth | kLoader, {kOnExpired}};
constexpr Endpoint kSuperScores{
    "GET", "/children/{}/achievement_card_scores/super", kAuth | kLoader, {kOnExpired}};

}  // namespace

void SuperAchievementCardScore::Fields(JsonFields& field) {
  field("slug", slug);
  field("score", score);
}

Async<RestResult> REST_Intelligences::POST_ChallengeAttempt_UWR(
    const BrinkoLog_CHALLENGE_PLAYED& attempt) {
  Json body = ToJson(attempt);
  // The entry's name travels as the request's key in a header, not among the attempt's fields.
  body.Remove("entry");
  return Send(kAttempt, {.body = std::move(body), .entry = attempt.entry});
}

Async<RestResult> REST_Intelligences::GET_GetIntelligences_UWR() {
  return Send(kBaseList, {.parse = [](const Json& answer) {
                // Tested before reading, so a bad answer leaves the stored list untouched.
                if (!IsListWithIds(answer)) return false;
                auto& list = DataController::Instance().intelligencesInformation.intelligences;
                ReadJson(answer, list);
                // Taking the smaller number cuts a list of 10 to 8 but leaves one of 5 at 5; a
                // plain resize to 8 would pad it with blank records.
                list.resize(std::min(answer.Count(), kIntelligenceCount));
                return true;
              }});
}

Async<RestResult> REST_Intelligences::GET_CurrentIntelligence_UWR(std::string childId) {
  return Send(kScores, {.argument = std::move(childId),
                        .parse = std::bind_front(
                            &REST_Intelligences::DoParse_GetCurrentIntelligence, this)});
}

// The records hold a slug and a score but no id, so the list is read without the id check.
Async<RestResult> REST_Intelligences::GET_SuperScores_UWR(std::string childId) {
  return Send(kSuperScores,
              {.argument = std::move(childId), .parse = ListInto(childSuperAchievementCardScores)});
}

// Once the file exists, this succeeds without a request and with status 0. The file is written
// just after a good answer, so a failed attempt is repeated at the next call.
Async<RestResult> REST_Intelligences::GetInfoBaseIntelligences() {
  if (DataController::ExistInfoIntelligencesFile())
    co_return {Outcome::Done, RequestCode::kSuccess};
  const RestResult result = co_await GET_GetIntelligences_UWR();
  if (result.Ok()) DataController::SaveIntelligencesBaseData();
  co_return result;
}

// The files are touched only after a good answer; otherwise the lists may still hold the scores of
// an earlier child.
Async<RestResult> REST_Intelligences::RefreshScores(std::string childId) {
  const RestResult result = co_await GET_CurrentIntelligence_UWR(childId);
  if (result.Ok()) RefreshFiles(childIntelligencesObtained, childId);
  co_return result;
}

void REST_Intelligences::RefreshFiles(const std::vector<IntelligenceData>& scores,
                                      std::string_view childId) {
  Children* child = ChildrensController::GetChildById(childId);
  // The child may have been deleted during the request, and then no files are written for it.
  if (!child) return;
  // Without these rows the lookup below would find nothing to update.
  if (child->progress.empty()) child->AddInitialGeneralProgress();
  for (const IntelligenceData& score : scores) {
    // Read first so that the rest of the stored record survives when the score is replaced. A
    // missing file is written even if the score equals the one just read.
    IntelligenceData stored = ChildFiles::ReadIntelligenceData(score.name, childId);
    // Every write waits for the disk, and most scores have not moved since the last time.
    if (stored.proIntePlataform != score.proIntePlataform ||
        !ChildFiles::ExistsIntelligenceFile(score.name, childId)) {
      stored.proIntePlataform = score.proIntePlataform;
      ChildFiles::SaveIntelligenceData(score.name, childId, std::move(stored));
    }
    // Updated whether or not the file was written, so the progress in memory follows the backend's
    // score in both cases.
    if (GeneralProgress* progress = FindBy(child->progress, &GeneralProgress::key, score.name)) {
      progress->proP = score.proIntePlataform;
    }
  }
}

// An answer that is not a list leaves the earlier scores as they were. `childInteObtained` keeps
// each score read, `childIntelligencesObtained` just those whose id is in the base list. With a
// and b in the base list, an answer of a, x, b gives three scores in the first and, once reversed,
// b, a in the second.
bool REST_Intelligences::DoParse_GetCurrentIntelligence(const Json& answer) {
  if (!answer.IsArray()) return false;
  childInteObtained.clear();
  childIntelligencesObtained.clear();
  const auto& baseList = DataController::Instance().intelligencesInformation.intelligences;
  for (int at = 0; at < std::min(answer.Count(), kIntelligenceCount); ++at) {
    const InteAux score{answer[at]["intelligence_id"].AsString(), answer[at]["score"].AsFloat()};
    childInteObtained.push_back(score);
    // If the base list is empty no score gets a name, yet the request still counts as done.
    if (const Intelligence* intelligence = FindById(baseList, score.id)) {
      childIntelligencesObtained.push_back(
          {.name = intelligence->slug, .proIntePlataform = score.score});
    }
  }
  std::ranges::reverse(childIntelligencesObtained);
  return true;
}

}  // namespace brinko
