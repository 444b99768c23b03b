#pragma once

#include "drawing/engine/drawer.h"
#include "drawing/engine/stroke_tester.h"
#include "platform/scene/scenes.h"

namespace brinko {

/// A developer's bench for the stroke tester: it draws the first stroke of the eight as an example,
/// then judges a trace of it by the shape games' rule and writes how far the finger strayed to the
/// log. Its scene is "StrokeTest".
class DTest final : public DDrawer {
 public:
  class ExampleState final : public DState {
   public:
    void Start() override;
    void Update() override;
    void Drawn();
  };

  class EvalState final : public DState {
   public:
    void Update() override;
    void EndStep();

    bool drag = false;
  };

  void Start() override;
  void printError();

  DStrokeTester tester;
  Pattern sto;
};

void BuildStrokeTestScene(Scene& scene);

}  // namespace brinko
