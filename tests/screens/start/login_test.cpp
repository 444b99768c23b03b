/*
 * Takes new and returning users through the intro, country choice, tutorial, login and sign-up
 * screens, against the driver's own server. Small helpers fill the forms, and they return right
 * after the last tap, so the test itself waits for the scene, field or message that should follow.
 * Failures are staged by cutting the connection, by answering a request in the server's place or
 * by losing its answer, and last as long as a local object or the offline switch. Most tests end
 * by checking that the run left the driver clean.
 */
#include <gmock/gmock.h>

#include "backend/rest_children.h"
#include "core/data_controller.h"
#include "core/language.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/device/device.h"
#include "platform/scene/find.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "screens/tutorial/ui_tutorial.h"
#include "shell/companion_lines.h"
#include "shell/countries.h"
#include "tests/screens/start/start_support.h"
#include "tests/support/await.h"
#include "tools/accounts/sample_accounts.h"

namespace brinko {
namespace {

using drive::AppDriver;

// The address is in lower case, which the first-start test relies on when it signs up with
// capitals and expects this form back.
const NewAccount kAna{"Ana", "ana@example.org", "ocho-letras"};

// Replaces whatever the field holds, so a form can be filled again after a refusal without
// clearing it first.
void Enter(AppDriver& driver, std::string_view field, std::string_view text) {
  Object& object = driver.UntilReady(field);
  driver.Tap(object);
  // The tap may leave the caret anywhere in the text. From the end, one Backspace for each
  // character empties the field: five for "short".
  object.Get<InputField>()->SetCaret(object.Get<InputField>()->GetText().Length());
  for (int left = object.Get<InputField>()->GetText().Length(); left > 0; --left)
    driver.PressKey(Key::Backspace);
  driver.Type(text);
}

void Open(AppDriver& driver, std::string_view choice) {
  driver.Tap("ButtonStart");
  driver.Tap(choice);
}

// Types the address into both fields, so a test that needs them to differ has to fill the form
// itself.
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

// Leaves the avatar alone. A caller that wants another one picks it first.
void EnterChild(AppDriver& driver, std::string_view age = "5") {
  Enter(driver, "FieldChildName", "Iñaki");
  Enter(driver, "FieldChildAge", age);
  driver.Tap("Child/ButtonContinue");
}

// Waits for the message and then for the bar to empty. Without the second wait, two attempts in a
// row with the same fault would both be met by the first message.
void UntilMessage(AppDriver& driver, std::string_view key) {
  driver.Until([key] { return UIViewsController::DisplayedMsg() == Texts::GetTextUI(key); }, key,
               5);
  driver.Until([] { return UIViewsController::DisplayedMsg().Length() == 0; }, "the bar to go", 10);
}

/// Whether a source says that line of the sign-in screens, in the app's language.
bool Says(std::string_view line) {
  const Asset<AudioClip> clip = LoadSpokenLine(fmt::format("Onboarding/{}", line));
  // A line without a recording counts as not said, so a missing clip fails the expectation.
  return clip && std::ranges::any_of(FindComponents<AudioSource>(), [&](const auto& source) {
           return source->IsPlaying() && source->clip == clip;
         });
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
  // The capitals in the address must be gone when the account is read back below.
  SignUp(driver, {"Ana", "Ana@Example.org", kAna.password});
  driver.Tap("teacher");
  driver.Tap("Role/ButtonContinue");
  driver.Tap("ButtonAvatar");
  driver.Tap("pink");
  EnterChild(driver);
  driver.UntilScene("Main");
  EXPECT_EQ(Settings::GetString(SettingKeys::ROLE_PROFILE_SIGNUP), "teacher");

  // Starts once with a connection and once without, so the second round shows that the parent and
  // child are also there when the server can't be reached.
  for (const bool online : {true, false}) {
    driver.Relaunch();
    Http::SetOnline(online);
    driver.UntilScene("Main");
    const Parent& parent = DataController::Instance().parent;
    EXPECT_EQ(parent.email, kAna.email);
    // Stops the test before the child is read by index.
    ASSERT_EQ(Count(parent.childrens), 1);
    EXPECT_EQ(parent.childrens[0].name, "Iñaki");
    EXPECT_EQ(parent.childrens[0].color, "pink");
  }
  Http::SetOnline(true);
  ExpectClean(driver);
}
INSTANTIATE_TEST_SUITE_P(Languages, FirstStart, testing::Values("ES", "EN", "PT"));

// A region for the desktop and the country codes expected at the top of the list, in order.
struct HeadCase {
  const char* desktop;
  std::vector<const char*> first;
};

class CountryList : public testing::TestWithParam<HeadCase> {};

TEST_P(CountryList, BeginsWithTheDesktopsCountryThenThoseWhoseWordsTheAppHas) {
  AppDriver driver({.fresh = true, .language = "EN", .region = GetParam().desktop});
  driver.Until([] { return UIViewsController::IsShown(SharedWindow::Country); }, "the countries");
  const std::vector<std::string>& shown = FindComponent<Dropdown>()->Options();
  // The first row is the prompt to choose a country, so the codes are compared from the second row
  // on.
  std::vector<std::string> expected{Texts::GetTextUI("ui_your_country")};
  for (const char* code : GetParam().first)
    expected.push_back(CountryName(code));
  // Guards the copy below, which takes as many rows as are expected and would run past the end of
  // a shorter list.
  ASSERT_GT(shown.size(), expected.size());
  EXPECT_EQ(std::vector(shown.begin(), shown.begin() + Count(expected)), expected);
  // Each stays in its place among the others too.
  EXPECT_EQ(std::ranges::count(shown, CountryName("BR")), 2);
}

// The desktop's country moves to the front and isn't repeated in the head: "BR" goes from fifth
// place to first. "DE", which isn't among the usual five, makes the head six long, and an empty
// region leaves the five alone.
INSTANTIATE_TEST_SUITE_P(Desktops, CountryList,
                         testing::Values(HeadCase{"BR", {"BR", "CL", "MX", "CO", "US"}},
                                         HeadCase{"DE", {"DE", "CL", "MX", "CO", "US", "BR"}},
                                         HeadCase{"US", {"US", "CL", "MX", "CO", "BR"}},
                                         HeadCase{"", {"CL", "MX", "CO", "US", "BR"}}));

// The language that the app starts in and the country picked, then what must follow: the app's
// language, the account's two locales joined by a space, and a part of the mail.
struct CountryCase {
  const char* device;
  const char* country;
  LANGUAGE language;
  const char* locales;
  const char* subject;
};

// GoogleTest calls this to show a parameter, so a failure reads "EN_BR" instead of raw bytes.
void PrintTo(const CountryCase& given, std::ostream* out) {
  *out << given.device << "_" << given.country;
}

class ChosenCountry : public testing::TestWithParam<CountryCase> {};

TEST_P(ChosenCountry, GivesTheAppAndTheNewAccountItsLanguage) {
  AppDriver driver({.fresh = true, .language = GetParam().device});
  driver.Until([] { return UIViewsController::IsShown(SharedWindow::Country); }, "the countries");
  driver.Tap("Dropdown");
  // Rows far from the view are inactive.
  const Ref<Object> country =
      FindComponent<Dropdown>()->object->FindDeep(CountryName(GetParam().country));
  ASSERT_TRUE(country);
  // The row has to be scrolled into view before a tap can reach it.
  driver.ScrollTo(country);
  driver.Tap(country);
  driver.Tap("ButtonContinue");
  driver.UntilScene("Tutorial");
  EXPECT_EQ(Language::Current(), GetParam().language);
  driver.Tap("ButtonContinue");
  Open(driver, "ButtonCreateAccount");
  // The sign-up speaks the language that the account is made in.
  EXPECT_TRUE(Says("teacher_onboarding_create_account"));
  driver.UntilReady("FieldName");
  EXPECT_TRUE(Says("companion_onboarding_please_set_data"));
  SignUp(driver, kAna);
  // The role page comes after the account is made, so the parent and the mail can be read from
  // here on.
  driver.UntilReady("teacher");
  const Parent& parent = DataController::Instance().parent;
  // The second locale is Spanish, or English where the account itself is Spanish.
  EXPECT_EQ(parent.locale + " " + parent.locale2, GetParam().locales);
  // The confirmation mail is in the account's language.
  const std::optional<std::string> mail =
      ReadFile(DataFolder::Path() / "server" / "outbox" / "0001.txt");
  // The file is read through an optional, which must hold a value before it is dereferenced below.
  ASSERT_TRUE(mail);
  EXPECT_THAT(*mail, testing::HasSubstr(GetParam().subject));
  ExpectClean(driver);
}

// The app has no German, so the device's language stays.
INSTANTIATE_TEST_SUITE_P(
    Each, ChosenCountry,
    testing::Values(
        CountryCase{"EN", "BR", LANGUAGE::PT, "pt es", "Subject: Confirme sua conta Brinko"},
        CountryCase{"PT", "US", LANGUAGE::EN, "en es", "Subject: Confirm your Brinko account"},
        CountryCase{"EN", "MX", LANGUAGE::ES, "es en", "Subject: Confirma tu cuenta de Brinko"},
        CountryCase{"EN", "CL", LANGUAGE::ES, "es en", "Subject: Confirma tu cuenta de Brinko"},
        CountryCase{"PT", "DE", LANGUAGE::PT, "pt es", "Subject: Confirme sua conta Brinko"}));

// Each page says its title and then its text as it shows, and a page swiped to cuts short the one
// before it.
TEST(Tutorial, SaysEachPageAsItShows) {
  AppDriver driver({.fresh = true, .firstScene = "Tutorial"});
  const UITutorial& tutorial = *FindComponent<UITutorial>();
  // Looks at the clip only while the voice is playing. Silence gives an empty name, which matches
  // no line.
  const auto saying = [&] {
    return tutorial.voice->IsPlaying() ? tutorial.voice->clip->Name() : std::string();
  };
  driver.Wait(0.2f);
  EXPECT_EQ(saying(), "ui_tutorial_title_1");
  driver.Until([&] { return saying() == "ui_tutorial_desc_1"; }, "the first page's text");
  driver.DragAt({400, 700}, {200, 700});
  // Checked straight after the swipe, with no wait, so the first page's text must have been cut
  // short and not played to its end.
  EXPECT_EQ(saying(), "ui_tutorial_title_2");
  ExpectClean(driver);
}

TEST(Tutorial, SwipesTurnThePagesWithinTheirEnds) {
  AppDriver driver({.fresh = true, .firstScene = "Tutorial"});
  // Moves the finger 200 to the right for 1, which turns back, or to the left for -1, which turns
  // forward. The half second lets the page settle before its number is read.
  const auto swipe = [&](float direction) {
    driver.DragAt({400, 700}, {400 + 200 * direction, 700});
    driver.Wait(0.5f);
    return FindComponent<UITutorial>()->CurrentPage();
  };
  // Turning back from the first page stays on it.
  EXPECT_EQ(swipe(1), 1);
  EXPECT_EQ(swipe(-1), 2);
  driver.Tap("ButtonBuy");
  EXPECT_FALSE(Device::Current().Opened().empty());
  // The last two values are equal because a swipe forward from page 5 has nowhere to go.
  for (const int page : {3, 4, 5, 5})
    EXPECT_EQ(swipe(-1), page);
  EXPECT_TRUE(drive::FindSeen("ButtonBuy").empty());
  EXPECT_FALSE(drive::FindSeen("Page5/Card/Picture").empty());
  ExpectClean(driver);
}

class Login : public testing::Test {
 protected:
  // Runs while the driver still exists, so the tests of this fixture don't repeat the check
  // themselves.
  void TearDown() override { ExpectClean(driver); }

  AppDriver driver{{.fresh = true, .language = "EN", .firstScene = "Login"}};
};

TEST_F(Login, EachFailureHasItsMessageAndASchoolThenSignsIn) {
  const NewAccount school = SampleAccounts::MakeSchool(driver.Server());
  // A second account of the same kind but with the role "user", whose correct password must still
  // be turned down.
  const NewAccount teacher = SampleAccounts::MakeSchool(driver.Server(), "t@example.org", "user");
  Open(driver, "ButtonLoginAccount");
  // A malformed address, then a password that is too short, a wrong password and an unknown
  // address, each with its own message.
  SignIn(driver, "school@", school.password);
  UntilMessage(driver, "ui_login_fault_email");
  SignIn(driver, school.email, "short");
  UntilMessage(driver, "ui_login_fault_password");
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
    // Answers the login in the server's place until the end of this block, so the tap after it
    // reaches the real server. The fields still hold the school's address and password.
    const auto closed = Answer("/users/login", {503, "{}"});
    driver.Tap("ButtonLogin");
    driver.Until([] { return UIViewsController::IsShown(SharedWindow::Maintenance); },
                 "the notice");
    // The notice has to go before the button beneath it is tapped again.
    UIViewsController::Hide(SharedWindow::Maintenance);
  }
  driver.Tap("ButtonLogin");
  driver.UntilScene("Main");
  EXPECT_TRUE(DataController::IsASchool());
}

TEST_F(Login, EachFormWritesWhatIsWrongInTheBar) {
  const auto fill = [&](const char* name, const char* email, const char* again,
                        const char* password) {
    Enter(driver, "FieldName", name);
    Enter(driver, "FieldEmail", email);
    Enter(driver, "FieldEmailConfirmation", again);
    Enter(driver, "FieldPassword", password);
    driver.Tap("SignUp/ButtonContinue");
  };
  Open(driver, "ButtonCreateAccount");
  // The forms also fix which fault is named first: the first one has every field wrong and must
  // name the name. An empty confirmation counts as a faulty address, and the message about
  // differing addresses needs two filled in.
  const struct {
    const char* name;
    const char* email;
    const char* again;
    const char* password;
    const char* fault;
  } kForms[] = {
      {"", "", "", "short", "ui_login_fault_name"},
      {"Ana", "ana@", "ana@example.org", kAna.password.c_str(), "ui_login_fault_email"},
      {"Ana", kAna.email.c_str(), "", kAna.password.c_str(), "ui_login_fault_email"},
      {"Ana", kAna.email.c_str(), kAna.email.c_str(), "short", "ui_login_fault_password"},
      {"Ana", kAna.email.c_str(), "otra@example.org", kAna.password.c_str(),
       "ui_login_fault_emails_differ"},
  };
  for (const auto& form : kForms) {
    SCOPED_TRACE(form.fault);
    fill(form.name, form.email, form.again, form.password);
    UntilMessage(driver, form.fault);
  }

  // A valid form leads on to the role page, where continuing without a role is the next fault.
  fill("Ana", kAna.email.c_str(), kAna.email.c_str(), kAna.password.c_str());
  driver.Tap("Role/ButtonContinue");
  UntilMessage(driver, "ui_login_fault_role");
  driver.Tap("student");
  driver.Tap("Role/ButtonContinue");
  // A name of a single letter is refused.
  Enter(driver, "FieldChildName", "I");
  Enter(driver, "FieldChildAge", "5");
  driver.Tap("Child/ButtonContinue");
  UntilMessage(driver, "ui_login_fault_child_name");
}

TEST_F(Login, SignUpRecoversFromATakenAddressABadAgeARefusedChildAndALostAnswer) {
  const NewAccount taken = SampleAccounts::MakeSchool(driver.Server());
  Open(driver, "ButtonCreateAccount");
  SignUp(driver, taken);
  UntilMessage(driver, "ui_error_email_ready_used");
  SignUp(driver, kAna);
  driver.Tap("student");
  // With the account made, there is no way back to its form.
  EXPECT_TRUE(drive::FindSeen("ButtonBack").empty());
  driver.Tap("Role/ButtonContinue");
  EnterChild(driver, "13");
  UntilMessage(driver, "ui_warning_age");
  {
    // The refusal lasts for this block, so the attempts after it reach the server again.
    const auto refused = Answer("/children", {422, R"({"errors": {}})"});
    EnterChild(driver);
    UntilMessage(driver, "ui_error_general_contact");
  }
  {
    // The server makes the child and the answer is lost: the next touch gets that child.
    bool lost = false;
    // The request gets through and its answer doesn't, so the app sees a lost connection although
    // the child exists. The flag shows that this did happen.
    const Http::Interceptor lose = LoseFirstAnswer("POST", "/children", lost);
    driver.Tap("Child/ButtonContinue");
    UntilMessage(driver, "ui_login_need_internet");
    EXPECT_TRUE(lost);
  }
  driver.Tap("Child/ButtonContinue");
  driver.UntilScene("Main");
  // No avatar was picked in this test, so this is the colour that a child gets by default.
  EXPECT_EQ(DataController::Instance().parent.childrens.at(0).color, "green");
  // Asks the server again instead of trusting the app's copy: a single child means that the second
  // touch made no other.
  ASSERT_TRUE(Await(REST_Children::Instance().GET_GetChildren_UWR()).Ok());
  EXPECT_EQ(REST_Children::Instance().childrenParse.size(), 1u);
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
  // The account exists without a child, so signing in leads straight to the child's form.
  signInAgain();
  EnterChild(driver);
  driver.Until([] { return !drive::FindSeen("Congratulations/Picture").empty(); }, "the party");

  signInAgain();
  int resent = 0;
  // Returning nothing lets the request go on to the server, so this counts without changing the
  // outcome.
  const Http::Interceptor counter([&](HttpRequest& request) {
    resent += request.url.find("resend") != std::string::npos;
    return std::nullopt;
  });
  for (int touch = 0; touch < 3; ++touch) {
    driver.Tap("ButtonResend");
    driver.Wait(1);
  }
  // Three touches a second apart send two requests, so the last one must not ask for another mail.
  EXPECT_EQ(resent, 2);
  driver.Tap("EmailConfirmation/ButtonContinue");
  driver.UntilScene("Main");
}

TEST(LoginLink, AnUnknownAddressOpensTheSignUpFilledIn) {
  // Set before the app starts, since it stands for the link that launches it. The %40 is an
  // encoded @, so the field below must hold the decoded address.
  Device::Current().launchLink =
      "brinko://open?entry=openbook&email=ana%40example.org&name=Ana&book=ywp3";
  AppDriver driver({.fresh = true, .firstScene = "Login"});
  EXPECT_EQ(driver.UntilReady("FieldEmailConfirmation").Get<InputField>()->GetText(),
            Text(kAna.email));
  // Cleared so that a later start doesn't open this link again.
  Device::Current().launchLink.clear();
}

}  // namespace
}  // namespace brinko
