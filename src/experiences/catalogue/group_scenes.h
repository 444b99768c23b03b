#pragma once

#include <array>
#include <string>

#include "experiences/letter.h"
#include "platform/base/text.h"
#include "platform/physics/handlers.h"

// Workbook pages that open a small narrated scene: a blackboard and a few things, and buttons that
// the child taps to hear one explanation at a time. They show no word.
namespace brinko {

class Text3D;

/// The flat figures and the solid ones: a button shows one of them, and the blackboard says what
/// it is.
class Figures2d3d final : public Experience {
 public:
  std::array<Ref<Object>, 4> figures2D;
  std::array<Ref<Object>, 4> figures3D;
  std::array<Text, 4> text2D;
  std::array<Text, 4> text3D;
  /// The text on the blackboard.
  Ref<Text3D> tmp;

  void Start() override;
  void HideAllFigures();
  /// Figure `n`, from 1 to 4: flat for "2D", solid otherwise.
  void DisplayFigure(int n, const std::string& f);
};

/// One of the scene's buttons, in its template.
class Figures2d3dButton final : public Component, public PressHandler {
 public:
  Figures2d3dButton(int fn, std::string type) : fn(fn), type(std::move(type)) {}

  int fn;
  std::string type;
  Ref<Figures2d3d> f;

  void OnPress() override;
};

class Figures2d3dExperience final : public Letter {
 public:
  Ref<Object> GetEnvironment(const Asset<ObjectTemplate>& model) override;
};

/// Writes on a blackboard: a wrapped, centred text in the node's plane, in chalk.
Text3D& AddChalkText(Object& node, float width, float height);

void RegisterGroupScenes();

}  // namespace brinko
