#include "core/data_controller.h"
#include "platform/device/device.h"
#include "platform/scene/find.h"
#include "platform/ui/input_field.h"
#include "screens/tutorial/ui_tutorial.h"
#include "tests/screens/start/start_support.h"
#include "tools/accounts/sample_accounts.h"

namespace brinko {
namespace {

using drive::AppDriver;

const NewAccount kAna{"Ana", "ana@example.org", "ocho-letras"};

void Enter(AppDriver& driver, std::string_view field, std::string_view text) {
  Object& object = driver.UntilReady(field);
  driver.Tap(object);
  object.Get<InputField>()->SetCaret(object.Get<InputField>()->GetText().Length());
  for (int left = object.Get<InputField>()->GetText().Length(); left > 0; --left)
    driver.PressKey(Key::Backspace);
  driver.Type(text);
}

void Open(AppDriver& driver, std::string_view choice) {
  driver.Tap("ButtonStart");
  driver.Tap(choice);
}

void SignUp(AppDriver& driver, const NewAccount& account) {
  Enter(driver, "FieldName", account.name);
  Enter(driver, "FieldEmail", account.email);
  Enter(driver, "FieldEmailConfirmation", account.email);
  Enter(driver, "FieldPassword", account.password);
  driver.Tap("SignUp/ButtonContinue");
}

void SignIn(AppDriver& driver, std::string_view email, std::string_view password) {
  Enter(driver, "FieldEmail", email);
  Enter(driver, "FieldPassword", password);
  driver.Tap("ButtonLogin");
}

void EnterChild(AppDriver& driver, std::string_view age = "5") {
  Enter(driver, "FieldChildName", "Iñaki");
  Enter(driver, "FieldChildAge", age);
  driver.Tap("Child/ButtonContinue");
}

void UntilMessage(AppDriver& driver, std::string_view key) {
  driver.Until([key] { return UIViewsController::DisplayedMsg() == Texts::GetTextUI(key); }, key,
               5);
  driver.Until([] { return UIViewsController::DisplayedMsg().Length() == 0; }, "the bar to go", 10);
}

class FirstStart : public testing::TestWithParam<const char*> {};

TEST_P(FirstStart, LeadsFromTheIntroToTheMainSceneAndLaterGoesStraightThere) {
  AppDriver driver({.driver = {.screen = kPhoneScreen}, .fresh = true, .language = GetParam()});
  driver.Until([] { return UIViewsController::IsShown(SharedWindow::Country); }, "the countries");
  driver.Tap("Dropdown");
  driver.Tap("Chile");
  driver.Tap("ButtonContinue");
  driver.UntilScene("Tutorial");
  driver.Tap("ButtonContinue");
  Open(driver, "ButtonCreateAccount");
  SignUp(driver, {"Ana", "Ana@Example.org", kAna.password});
  driver.Tap("teacher");
  driver.Tap("Role/ButtonContinue");
  driver.Tap("ButtonAvatar");
  driver.Tap("pink");
  EnterChild(driver);
  driver.UntilScene("Main");
  EXPECT_EQ(Settings::GetString(SettingKeys::ROLE_PROFILE_SIGNUP), "teacher");

  for (const bool online : {true, false}) {
    driver.Relaunch();
    Http::SetOnline(online);
    driver.UntilScene("Main");
    const Parent& parent = DataController::Instance().parent;
    EXPECT_EQ(parent.email, kAna.email);
    ASSERT_EQ(Count(parent.childrens), 1);
    EXPECT_EQ(parent.childrens[0].name, "Iñaki");
    EXPECT_EQ(parent.childrens[0].color, "pink");
  }
  Http::SetOnline(true);
  ExpectClean(driver);
}
INSTANTIATE_TEST_SUITE_P(Languages, FirstStart, testing::Values("ES", "EN", "PT"));

TEST(Tutorial, SwipesTurnThePagesWithinTheirEnds) {
  AppDriver driver({.fresh = true, .firstScene = "Tutorial"});
  const auto swipe = [&](float direction) {
    driver.DragAt({400, 700}, {400 + 200 * direction, 700});
    driver.Wait(0.5f);
    return FindComponent<UITutorial>()->CurrentPage();
  };
  EXPECT_EQ(swipe(1), 1);
  EXPECT_EQ(swipe(-1), 2);
  driver.Tap("ButtonBuy");
  EXPECT_FALSE(Device::Current().Opened().empty());
  for (const int page : {3, 4, 5, 5})
    EXPECT_EQ(swipe(-1), page);
  EXPECT_TRUE(drive::FindSeen("ButtonBuy").empty());
  EXPECT_FALSE(drive::FindSeen("Page5/Card/Picture").empty());
  ExpectClean(driver);
}

class Login : public testing::Test {
 protected:
  void TearDown() override { ExpectClean(driver); }

  AppDriver driver{{.fresh = true, .language = "EN", .firstScene = "Login"}};
};

TEST_F(Login, EachFailureHasItsMessageAndASchoolThenSignsIn) {
  const NewAccount school = SampleAccounts::MakeSchool(driver.Server());
  const NewAccount teacher = SampleAccounts::MakeSchool(driver.Server(), "t@example.org", "user");
  Open(driver, "ButtonLoginAccount");
  SignIn(driver, school.email, "not-the-password");
  UntilMessage(driver, "ui_error_error_password");
  SignIn(driver, "nobody@example.org", school.password);
  UntilMessage(driver, "ui_error_unauthorized");
  SignIn(driver, teacher.email, teacher.password);
  UntilMessage(driver, "ui_msg_school_unique_account");

  Http::SetOnline(false);
  SignIn(driver, school.email, school.password);
  Http::SetOnline(true);
  UntilMessage(driver, "ui_login_need_internet");
  {
    const auto closed = Answer("/users/login", {503, "{}"});
    driver.Tap("ButtonLogin");
    driver.Until([] { return UIViewsController::IsShown(SharedWindow::Maintenance); },
                 "the notice");
    UIViewsController::Hide(SharedWindow::Maintenance);
  }
  driver.Tap("ButtonLogin");
  driver.UntilScene("Main");
  EXPECT_TRUE(DataController::IsASchool());
}

TEST_F(Login, SignUpRecoversFromATakenAddressABadAgeAndARefusedChild) {
  const NewAccount taken = SampleAccounts::MakeSchool(driver.Server());
  Open(driver, "ButtonCreateAccount");
  SignUp(driver, taken);
  UntilMessage(driver, "ui_error_email_ready_used");
  SignUp(driver, kAna);
  driver.Tap("student");
  EXPECT_TRUE(drive::FindSeen("ButtonBack").empty());
  driver.Tap("Role/ButtonContinue");
  EnterChild(driver, "13");
  UntilMessage(driver, "ui_warning_age");
  {
    const auto refused = Answer("/children", {422, R"({"errors": {}})"});
    EnterChild(driver);
    UntilMessage(driver, "ui_error_general_contact");
  }
  driver.Tap("Child/ButtonContinue");
  driver.UntilScene("Main");
  EXPECT_EQ(DataController::Instance().parent.childrens.at(0).color, "green");
}

TEST_F(Login, AParentFinishesAnInterruptedSignUpAndIsThenAskedToConfirm) {
  Open(driver, "ButtonCreateAccount");
  SignUp(driver, kAna);
  driver.UntilReady("teacher");
  const auto signInAgain = [&] {
    driver.Relaunch();
    Open(driver, "ButtonLoginAccount");
    SignIn(driver, kAna.email, kAna.password);
  };
  signInAgain();
  EnterChild(driver);
  driver.Until([] { return !drive::FindSeen("Congratulations/Picture").empty(); }, "the party");

  signInAgain();
  int resent = 0;
  const Http::Interceptor counter([&](HttpRequest& request) {
    resent += request.url.find("resend") != std::string::npos;
    return std::nullopt;
  });
  for (int touch = 0; touch < 3; ++touch) {
    driver.Tap("ButtonResend");
    driver.Wait(1);
  }
  EXPECT_EQ(resent, 2);
  driver.Tap("EmailConfirmation/ButtonContinue");
  driver.UntilScene("Main");
}

TEST(LoginLink, AnUnknownAddressOpensTheSignUpFilledIn) {
  Device::Current().launchLink =
      "brinko://open?entry=openbook&email=ana%40example.org&name=Ana&book=ywp3";
  AppDriver driver({.fresh = true, .firstScene = "Login"});
  EXPECT_EQ(driver.UntilReady("FieldEmailConfirmation").Get<InputField>()->GetText(),
            Text(kAna.email));
  Device::Current().launchLink.clear();
}

}  // namespace
}  // namespace brinko
