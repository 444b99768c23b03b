#pragma once

#include <array>
#include <string>
#include <string_view>

namespace brinko::social {

/// The six emotions that the emotion games show. Their names, in upper case, are the questions
/// that answers are recorded under; in lower case they name the emotion's text, its spoken name
/// and its face's animation.
enum class FaceExpression { HAPPY, SAD, ANGRY, SURPRISED, FEAR, DISGUSTED };

inline constexpr std::array kFaceExpressions = {FaceExpression::HAPPY, FaceExpression::SAD,
                                                FaceExpression::ANGRY, FaceExpression::SURPRISED,
                                                FaceExpression::FEAR,  FaceExpression::DISGUSTED};

/// "HAPPY".
std::string_view UpperName(FaceExpression emotion);
/// "happy".
std::string_view LowerName(FaceExpression emotion);
/// The picture of the upper or the lower half of the emotion's face: "emotion_happy_top".
std::string HalfFace(FaceExpression emotion, bool upper);

}  // namespace brinko::social
