#pragma once

#include "content/experience.h"
#include "experiences/letter.h"
#include "experiences/tap_pulse.h"
#include "platform/physics/handlers.h"

namespace brinko {

/// A maths sign of the cubes: it grows in, turns over its base and pulses when tapped. Its first
/// tap opens the maths activity with its operation.
class Symbol final : public Experience, public PressHandler {
 public:
  /// The template of the maths activity's canvas, which reads the operation when it is built.
  static constexpr char kOperationsCanvas[] = "Prefabs/Challenges/CanvasChallengeEmptyView";

  explicit Symbol(char code) : code(code) {}

  /// + - * / or =.
  char code;
  /// This sign has asked for the activity.
  bool done = false;
  bool showed = false;
  TapPulse pulse;
  Vec3 originalScale{1};

  void Start() override;
  void Update() override;
  void OnPress() override;

 private:
  Task ShowNumbersOperations();
};

/// The word of a sign, with the sign standing over its base.
class SymbolExperience final : public Letter {
 public:
  SymbolExperience(std::string word, char code) : word(std::move(word)), code(code) {}

  void Wake() override;
  Ref<Object> GetCharacter(const Asset<ObjectTemplate>& model) override;
  Ref<Object> GetEnvironment(const Asset<ObjectTemplate>& model) override;

 private:
  std::string word;
  char code;
};

void RegisterSymbols();

}  // namespace brinko
