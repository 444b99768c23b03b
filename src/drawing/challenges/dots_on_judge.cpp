/*
 * Fills three of the judge's callbacks with lambdas that keep their own reference to the dots and
 * check it at each call.
 */
#include "drawing/challenges/dots_on_judge.h"

#include "drawing/tracing/dynamic_free_tracing.h"
#include "drawing/tracing/funny_dots.h"

namespace brinko {

void FollowWithDots(DynamicFreeTracing& judge, Ref<FunnyDots> dots) {
  judge.onStrokeRightCallback = [dots] {
    if (dots) dots->Keep();
  };
  judge.onStrokeImmediateWrongCallback = [dots] {
    if (dots) dots->Scatter();
  };
  judge.onTracePoint = [dots](Vec2 point) {
    if (dots) dots->OnTracePoint(point);
  };
}

}  // namespace brinko
