#pragma once

#include <array>
#include <string_view>

#include "platform/scene/object.h"

namespace brinko {

class AudioSource;
class Companion_In_Login;
class Label;

/// Leads through the screens of the login scene. Each screen is a panel with a component of its
/// own, which asks for the next one here.
class OnboardingLoginSignUp final : public Component {
 public:
  enum class View {
    Initial,
    Choice,
    Login,
    EmailConfirmation,
    SignUp,
    Role,
    Child,
    Congratulations
  };

  static void AddTo(Object& canvas);

  /// For work on the screens: no account or child is sent, and the scene is never left.
  bool testing = false;

  void NextView(View next);
  /// For a parent who has signed in and has no child yet.
  void NeedChildrenSetView() { NextView(View::Child); }
  /// Marks the user as signed in and leaves for the main scene.
  void BeginBrinko();

  // The onboarding lines exist in Spanish only. Both give the seconds to wait: 0 without a line.
  float PlayAudioTeacher(std::string_view name);
  float PlayAudioCompanion(std::string_view name);

  void Start() override;

 private:
  Object& AddPanel(View of, std::string name);
  void AddHeader();
  void AddInitialScreen();
  void AddChoiceScreen();
  void AddCongratulations();

  void Show(View next);
  void TouchButtonBack();
  void TouchButtonIWantUseMyResouce();
  void TouchCreateAccount();
  void TouchButtonLoginAccount();
  void Choose(std::string_view event, std::string_view line, View next);
  Task ProcessDeeplinkTQ();
  Task RunBeginBrinko(float lineSeconds);

  View view = View::Initial;
  std::array<Ref<Object>, 8> panels;
  Ref<Object> buttonBack;
  Ref<Label> textTitle;
  Ref<Label> textSubTitle;
  Ref<Companion_In_Login> companionInLogin;
  Ref<AudioSource> audioSourceTeacher;
  /// Runs while the teacher names the choice that was made.
  TaskHandle choosing;
};

}  // namespace brinko
