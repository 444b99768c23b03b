/*
 * Keeps a child's profile and its progress list, which has this device's figure and the backend's
 * side by side for each intelligence. SetGeneralProgress copies both figures in from an
 * IntelligenceData, and GetGeneralProgress picks the one to show. Workbook progress is not held in
 * the profile; it is read from the scores in ChildrensController.
 */
#include "core/records/children.h"

#include "core/brinko_info.h"
#include "core/childrens_controller.h"
#include "core/data_controller.h"
#include "core/records/find_by.h"
#include "core/records/intelligence.h"
#include "platform/base/random.h"
#include "platform/storage/json_record.h"

namespace brinko {

namespace {

constexpr size_t kLocalIdLength = 6;

}  // namespace

// The length alone tells the two kinds of id apart: "QWERTY" is local, while seven characters or
// more count as the backend's.
bool Children::ChildInPlataform(std::string_view id) {
  return id.size() > kLocalIdLength;
}

std::string Children::NewLocalId() {
  std::string id(kLocalIdLength, ' ');
  for (char& letter : id)
    letter = static_cast<char>(Random::Range('A', 'Z' + 1));
  return id;
}

float Children::GetTQBookProgress(std::string_view slug) {
  const auto& books = ChildrensController::Instance().childScores.progressByBook;
  const TintaroBookProgress* book = FindBy(books, &TintaroBookProgress::slug, slug);
  return book ? book->progress : 0;
}

void Children::InitializeProgress(bool withData) {
  progress.clear();
  if (!withData) AddInitialGeneralProgress();
}

void Children::AddInitialGeneralProgress() {
  progress = {{"LIN"}, {"MUS"}, {"KIN"}, {"NAT"}, {"VIS"}, {"INTER"}, {"INTRA"}, {"MAT"}};
}

// An emptied list is filled first, since a lookup in it would find nothing. A key outside the
// eight is ignored.
void Children::SetGeneralProgress(std::string_view intelligence, const IntelligenceData& data) {
  if (progress.empty()) AddInitialGeneralProgress();
  if (GeneralProgress* entry = FindBy(progress, &GeneralProgress::key, intelligence)) {
    entry->proD = data.proInteDevice;
    entry->proP = data.proIntePlataform;
  }
}

float Children::GetGeneralProgress(std::string_view intelligence) const {
  const GeneralProgress* entry = FindBy(progress, &GeneralProgress::key, intelligence);
  if (!entry) return 0;
  if (DataController::IsAParent()) return entry->proP;
  if (!DataController::IsASchool()) return 0;
  // Offline, a school sees the device's figure, say 0.3 against the backend's 0.5. With 0 against
  // 0.5 it sees 0.5.
  const bool onlyScored = entry->proD == 0 && entry->proP > 0;
  return BrinkoInfo::Instance().haveInternet || onlyScored ? entry->proP : entry->proD;
}

std::string Children::GetFirtsName() const {
  // Without a blank, find gives npos and substr returns the whole name.
  return name.substr(0, name.find(' '));
}

void Children::ReviewFormatName() {
  if (name.ends_with(' ')) name.pop_back();
}

void GeneralProgress::Fields(JsonFields& field) {
  field("key", key);
  field("proD", proD);
  field("proP", proP);
}

void Children::Fields(JsonFields& field) {
  field("id", id);
  field("name", name);
  field("age", age);
  field("color", color);
  field("coins", coins);
  field("created_at", created_at);
  field("updated_at", updated_at);
  field("total_time", total_time);
  field("gender", gender);
  field("course_id", course_id);
  field("progress", progress);
}

void CoinsChild::Fields(JsonFields& field) {
  field("id", id);
  field("coins", coins);
}

}  // namespace brinko
