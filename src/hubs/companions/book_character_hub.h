#pragma once

#include "experiences/letter.h"
#include "hubs/companions/book_characters.h"
#include "platform/physics/handlers.h"

namespace brinko {

class Speak;

/// On the model of a workbook's character: it faces the camera, says a line as it enters each
/// talking state, and answers taps. On a hub page it also greets and lays the hub.
class BookCharacterHub final : public Experience, public PressHandler {
 public:
  explicit BookCharacterHub(const BookCharacter& character) : character(&character) {}

  /// Keeps quiet, for a scene that does the talking and moves its mouth. Set it before the first
  /// frame.
  bool onlyAnim = false;
  bool addLook = true;

  /// Call it before the first frame.
  void SetModeWYJ20Pronouns() { modeWYJ20Pronouns = true; }
  void ShowHello() { Show(character->hello, 1); }
  /// The character's other gesture: its entrance, or its offer of help.
  void ShowIntro() { Show(character->second, 0); }

  void Start() override;
  void Update() override;
  void OnPress() override;

 private:
  void Show(BookCharacter::Gesture gesture, float delay);
  void Go(int id);
  bool IsIn(std::string_view state) const;
  void PlayCategory(std::string_view category, int clips = 4);

  const BookCharacter* character;
  Ref<Speak> speak;
  bool modeWYJ20Pronouns = false;
  /// The states that are not to speak until another has been entered.
  std::vector<std::string_view> spent;
};

/// Stands a workbook's character on its page.
class BookCharacterExperience final : public Letter {
 public:
  explicit BookCharacterExperience(const BookCharacter& character) : character(&character) {}

  Ref<Object> GetCharacter(const Asset<ObjectTemplate>& model) override;

 private:
  const BookCharacter* character;
};

}  // namespace brinko
