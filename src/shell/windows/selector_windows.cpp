#include "core/brinko_info.h"
#include "core/country.h"
#include "core/data_controller.h"
#include "core/language.h"
#include "core/setting_keys.h"
#include "core/texts.h"
#include "platform/base/strings.h"
#include "platform/device/device.h"
#include "platform/scene/scenes.h"
#include "platform/storage/settings.h"
#include "platform/ui/dropdown.h"
#include "shell/countries.h"
#include "shell/widgets/ui_button.h"
#include "shell/windows/parent_update.h"
#include "shell/windows/window_frame.h"

// The windows that ask for one choice from a list: the country and the role.
namespace brinko::UIViewsController {
namespace {

struct Choice {
  std::string text;
  std::string value;
};

/// A list whose first entry is a prompt, and a button that rests while that shows or a choice is
/// being sent.
class Selector final : public Component {
 public:
  using Submit = Task (*)(std::string value);

  Selector(std::vector<Choice> choices, Submit submit)
      : choices(std::move(choices)), submit(submit) {}

  /// Starts on the first choice whose value contains `stored`.
  void Build(WindowFrame& frame, std::string_view stored) {
    std::vector<std::string> texts;
    int chosen = 0;
    for (const Choice& choice : choices) {
      if (chosen == 0 && !stored.empty() && Contains(choice.value, stored)) chosen = Count(texts);
      texts.push_back(choice.text);
    }
    dropdown = AddDropdown(frame.Panel(), "Dropdown", std::move(texts), frame.NextRow(25));
    dropdown->SetValue(chosen);
    dropdown->onValueChanged.Bind(*this, &Selector::ReviewSelection);
    uiButton = frame.AddButton("ButtonContinue", "ui_window_continue", [this] { Run(Continue()); })
                   .object.Add<UIButton>();
    ReviewSelection();
  }

 private:
  void ReviewSelection() { uiButton->SetEnable(dropdown->Value() > 0); }

  Task Continue() {
    if (!uiButton->IsEnable()) co_return;
    uiButton->SetDisabled();
    co_await submit(At(choices, dropdown->Value()).value);
    ReviewSelection();
  }

  std::vector<Choice> choices;
  Submit submit;
  Ref<Dropdown> dropdown;
  Ref<UIButton> uiButton;
};

/// The countries whose words and voices the app has, which head the list after the desktop's own
/// and stand in their places among the rest as well.
constexpr std::string_view kSpokenCountries[] = {"CL", "MX", "CO", "US", "BR"};

std::vector<Choice> CountryChoices() {
  std::vector<Choice> choices{{Texts::GetTextUI("ui_your_country"), ""}};
  std::vector<std::string> first;
  const std::string& desktop = Device::Current().region;
  if (!desktop.empty()) first.push_back(desktop);
  for (const std::string_view code : kSpokenCountries) {
    if (code != desktop) first.emplace_back(code);
  }
  const std::vector<CountryInfo> all = AllCountries();
  for (const std::string& code : first) {
    if (std::ranges::find(all, code, &CountryInfo::codeCountry) != all.end())
      choices.push_back({CountryName(code), code});
  }
  for (const CountryInfo& country : all) {
    choices.push_back({country.nameCountry, country.codeCountry});
  }
  return choices;
}

std::vector<Choice> RoleChoices() {
  std::vector<Choice> choices{{Texts::GetTextUI("ui_onboarding_option_null"), "null"}};
  for (const std::string role : {"representative", "teacher", "student"}) {
    choices.push_back({Texts::GetTextUI("ui_onboarding_" + role), role + "_app"});
  }
  return choices;
}

Task SendCountry(std::string code) {
  Country::Set(code);
  // Before there is an account, the app speaks the country's language where it has it.
  if (!DataController::IsSignedIn()) Language::DetectLanguage(true);
  if (DataController::InMainARScene() && !DataController::IsASchool() &&
      BrinkoInfo::CheckInternetFast()) {
    DataController::Instance().parent.app_country = code;
    if (!co_await SendParent()) co_return;
  }
  Hide(SharedWindow::Country);
  Scenes::Load("Synchronization");
}

Task SendRole(std::string role) {
  Parent& parent = DataController::Instance().parent;
  parent.app_role = role;
  Settings::SetString(SettingKeys::ROLE_PROFILE_SIGNUP, role);
  if (BrinkoInfo::CheckInternetFast()) {
    parent.app_country = Country::Code();
    if (!co_await SendParent()) co_return;
  }
  Hide(SharedWindow::Role);
}

}  // namespace

void ShowWindowsCountrySelector() {
  if (IsShown(SharedWindow::Country)) return;
  WindowFrame frame = WindowFrame::Open(SharedWindow::Country);
  frame.AddText("ui_country_window_text", 3);
  frame.Root().Add<Selector>(CountryChoices(), SendCountry).Build(frame, Country::Code());
  if (DataController::InMainARScene()) frame.AddClose(Closing(SharedWindow::Country));
}

void ShowWindowsRoleSelector() {
  if (IsShown(SharedWindow::Role)) return;
  WindowFrame frame = WindowFrame::Open(SharedWindow::Role);
  frame.AddText("ui_role_window_text", 2);
  frame.Root()
      .Add<Selector>(RoleChoices(), SendRole)
      .Build(frame, Settings::GetString(SettingKeys::ROLE_PROFILE_SIGNUP));
  frame.AddClose(Closing(SharedWindow::Role));
}

}  // namespace brinko::UIViewsController
