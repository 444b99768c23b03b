/*
 * Records children's attempts and works out their scores from them. AddAttempt is the one writer;
 * the score handlers compute on each request, so a new attempt shows in the next answer.
 * ChallengeScores reduces attempts to the best per challenge, and the intelligence and super card
 * scores build on its list, while BookScores does its grouping in SQL. OwnChild is asked for the
 * child before its attempts are read or added to.
 */
#include <sstream>

#include "backend/super_cards.h"
#include "tools/server/api.h"

// Scores run from 0 to 100. An attempt scores its share of right answers, a challenge its best
// attempt, and an intelligence or a workbook the mean of the challenges played in it.
namespace brinko::server {
namespace {

constexpr std::int64_t kMostSeconds = 10'000'000;
constexpr std::int64_t kMostAnswers = 1'000'000;

/// The id of an intelligence or a book is its place in its list, from 1.
constexpr std::array kIntelligences = {"LIN", "MAT", "NAT", "VIS", "MUS", "KIN", "INTER", "INTRA"};
// New slugs belong at the end, as one put earlier shifts the ids of those after it. Attempts are
// matched to books by slug, not by id.
constexpr std::array kBooks = {
    "qfhd",     "dxq1",   "dxq2",   "kvy1",  "kvy2",  "ywp3",  "zuq1",  "zuq2", "zuq3",
    "qfzuq",    "wyj11",  "wyj12",  "wyj20", "jqv1",  "qfwyj", "qztmx", "qfmx", "wyj11s",
    "wyj12s",   "wyj20s", "vkt45",  "vkt56", "wyj30", "wyj40", "dxq3s", "kvy3", "vkt45_t2",
    "vkt56_t2", "wyj30s", "wyj40s", "qfco",  "dxq1s", "dxq2s"};

Json Numbered(std::span<const char* const> slugs) {
  Json list = Json::array();
  for (const char* slug : slugs)
    list.push_back({{"id", std::to_string(list.size() + 1)}, {"slug", slug}});
  return list;
}

Json Intelligences(Call&) {
  return Numbered(kIntelligences);
}

Json Books(Call&) {
  return Numbered(kBooks);
}

/// The first intelligence named in a slug such as "LIN_VIS_Dobble_1", or empty.
std::string IntelligenceOf(const std::string& challenge) {
  // Whole words are compared, so "LIN_VIS_Dobble_1" gives "LIN" but a word that merely starts with
  // those letters does not count.
  std::istringstream words(challenge);
  for (std::string word; std::getline(words, word, '_');) {
    if (std::ranges::find(kIntelligences, word) != kIntelligences.end()) return word;
  }
  return {};
}

Json ChallengeScores(Call& call, const std::string& childId) {
  return call.database.Query(
      "SELECT challenge AS challenge_slug, max(score) AS score FROM attempts WHERE child_id = ?"
      " GROUP BY challenge",
      {OwnChild(call, childId)["id"]});
}

Json AddAttempt(Call& call) {
  const Json child = OwnChild(call, call.body.at("child_id"));
  const Json& attempt = call.body.at("challenge_attempt");
  const std::string challenge = attempt.value("challenge_slug", "");
  if (challenge.empty()) throw Refusal(404, "api", "challenge_param_invalid");

  double answers = 0;
  double right = 0;
  int solved = 0;
  // `at` throws when a key is missing, which Answer turns into body_invalid before anything is
  // stored.
  for (const Json& card : attempt.at("options_data")) {
    for (const Json& option : card.at("options")) {
      const std::int64_t successes = WholeNumber(option, "success", 0, kMostAnswers, 0);
      // Counting at least the successes keeps the score from passing 100 when fewer attempts than
      // successes are sent. Two options with 1 success in 2 attempts and 0 in 2 make 4 answers, 1
      // right: score 25, with one option solved.
      answers += static_cast<double>(
          std::max(successes, WholeNumber(option, "attempts", 0, kMostAnswers, 0)));
      right += static_cast<double>(successes);
      if (successes > 0) ++solved;
    }
  }
  // No columns are named, so the values must keep the table's order. An attempt without answers
  // scores 0 instead of dividing by zero.
  call.database.Insert("INSERT INTO attempts VALUES (?, ?, ?, ?, ?, ?)",
                       {child["id"], challenge, attempt.value("tq_book", ""),
                        WholeNumber(attempt, "duration", 0, kMostSeconds, 0), solved,
                        answers > 0 ? 100 * right / answers : 0.0});
  return Json::object();
}

Json IntelligenceScores(Call& call) {
  // Best scores grouped by intelligence: 80 and 60 under "LIN" give 70. Challenges that name no
  // intelligence gather under the empty key, which the loop below does not ask for, and an
  // intelligence not played gets 0.
  std::map<std::string, std::vector<double>> played;
  for (const Json& challenge : ChallengeScores(call, call.id)) {
    played[IntelligenceOf(challenge["challenge_slug"])].push_back(challenge["score"]);
  }
  Json list = Json::array();
  for (const Json& intelligence : Intelligences(call)) {
    const std::vector<double>& scores = played[intelligence["slug"]];
    const double sum = std::accumulate(scores.begin(), scores.end(), 0.0);
    list.push_back({{"intelligence_id", intelligence["id"]},
                    {"score", scores.empty() ? 0 : sum / static_cast<double>(scores.size())}});
  }
  return list;
}

Json SuperCardScores(Call& call) {
  std::map<std::string, double> best;
  for (const Json& challenge : ChallengeScores(call, call.id)) {
    best[challenge["challenge_slug"]] = challenge["score"];
  }
  Json list = Json::array();
  for (const SuperCard& card : kSuperCards) {
    double sum = 0;
    int count = 0;
    for (const std::string_view challenge : card.challenges) {
      // Empty entries are unused places in the card and must not lower its mean.
      if (challenge.empty()) continue;
      // A challenge not yet played reads as 0 and still counts: 90 in one of three gives the card
      // 30. A card must name at least one challenge, since the count divides the sum.
      sum += best[std::string(challenge)];
      ++count;
    }
    list.push_back({{"slug", card.slug}, {"score", sum / count}});
  }
  return list;
}

Json BookScores(Call& call) {
  const Json child = OwnChild(call, call.id);
  Json list = Json::array();
  for (const Json& book : Books(call)) {
    // The inner query takes the best score of each challenge but adds up the time and solved
    // options of all its attempts. With A at 40 and 80 in 60 seconds each, and B at 50 in 30, the
    // book scores 65 with a duration of 150.
    const Json totals = call.database.Find(
        "SELECT ? AS tintaro_book_id, avg(score) AS score, sum(duration) AS duration,"
        " sum(options) AS completed_options"
        " FROM (SELECT max(score) AS score, sum(duration) AS duration, sum(options) AS options"
        "       FROM attempts WHERE child_id = ? AND book = ? GROUP BY challenge)",
        {book["id"], child["id"], book["slug"]});
    // An aggregate without GROUP BY gives a row even when nothing matches; its null score marks a
    // book not played, which is left out.
    if (!totals["score"].is_null()) list.push_back(totals);
  }
  return list;
}

// The app picks the art brand's challenges out of the list by their slugs.
Json ArtScores(Call& call) {
  // The child comes from the query here, not from the path, so call.id plays no part.
  return ChallengeScores(call, call.query["child_id"]);
}

constexpr Route kRoutes[] = {
    {"POST", "challenge_attempts", Access::SignedIn, AddAttempt, nullptr, 256 << 10},
    {"GET", "intelligences", Access::SignedIn, Intelligences},
    {"GET", "tintaro_books", Access::SignedIn, Books},
    {"GET", "children/*/intelligence_scores/current", Access::SignedIn, IntelligenceScores},
    {"GET", "children/*/achievement_card_scores/super", Access::SignedIn, SuperCardScores},
    {"GET", "children/*/tintaro_book_scores/current", Access::SignedIn, BookScores},
    {"GET", "morvi/progress", Access::SignedIn, ArtScores},
};

}  // namespace

std::span<const Route> ScoreRoutes() {
  return kRoutes;
}

}  // namespace brinko::server
