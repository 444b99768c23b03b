/*
 * Gives an emotion's name in either case and builds picture names from it, through one table
 * indexed by the enum's value.
 */
#include "games/social/emotions.h"

#include <fmt/format.h>

namespace brinko::social {
namespace {

struct Names {
  std::string_view upper;
  std::string_view lower;
};

// Rows must keep the order in which FaceExpression declares its values: FEAR is 4 and finds the
// fifth row.
constexpr Names kNames[] = {{"HAPPY", "happy"}, {"SAD", "sad"},
                            {"ANGRY", "angry"}, {"SURPRISED", "surprised"},
                            {"FEAR", "fear"},   {"DISGUSTED", "disgusted"}};

}  // namespace

std::string_view UpperName(FaceExpression emotion) {
  return kNames[static_cast<int>(emotion)].upper;
}

std::string_view LowerName(FaceExpression emotion) {
  return kNames[static_cast<int>(emotion)].lower;
}

std::string HalfFace(FaceExpression emotion, bool upper) {
  return fmt::format("emotion_{}_{}", LowerName(emotion), upper ? "top" : "bottom");
}

}  // namespace brinko::social
