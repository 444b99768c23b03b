/*
 * Fetches a child's scores and requests templates, putting the child's id or the template kind
 * into the `{}` of the endpoint's path.
 */
#include "backend/rest_morvi.h"

namespace brinko {
namespace {

using enum Endpoint::Trait;

// The placeholder directly follows the word, so the kind "3d" gives `morvi/template3d`.
constexpr Endpoint kTemplate{
    "POST", "morvi/template{}", kJson | kAuth | kLoader | kAscii, {kOnExpired}};
constexpr Endpoint kScores{"GET", "/morvi/progress?child_id={}", kAuth | kLoader, {kOnExpired}};

}  // namespace

void REST_Morvi::MorviScore::Fields(JsonFields& field) {
  field("challenge_slug", challenge_slug);
  field("score", score);
}

Async<RestResult> REST_Morvi::GET_Scores_UWR(std::string childId) {
  return Send(kScores, {.argument = std::move(childId), .parse = ListInto(childMorviScores)});
}

Async<RestResult> REST_Morvi::POST_SendTemplate_UWR(std::string_view slug, std::string kind) {
  return Send(kTemplate, {.argument = std::move(kind), .body = Json::Object({{"slug", slug}})});
}

}  // namespace brinko
