/*
 * Drives the profile list of the parents menu with taps and typed keys, then compares three views
 * of the same children: the rows on screen, the list held by DataController and the names the
 * server returns. The tests count on a child called Sofía being there from the start. Failures of
 * the server are played by objects that last as long as their scope, so the braces decide which
 * requests meet them. The last test calls the name shortening functions directly and starts no
 * app.
 */
#include "backend/rest_children.h"
#include "core/child_files.h"
#include "core/childrens_controller.h"
#include "core/data_controller.h"
#include "core/log_queue.h"
#include "core/texts.h"
#include "menus/parents/profiles/short_names.h"
#include "shell/message_bar.h"
#include "tests/menus/parents/parents_fixture.h"
#include "tests/support/await.h"

namespace brinko {
namespace {

using Names = std::vector<std::string>;

class Profiles : public ParentsTest {
 protected:
  static Names NamesOf(const std::vector<Children>& children) {
    Names names;
    for (const Children& child : children)
      names.push_back(child.name);
    return names;
  }
  static std::vector<Children>& Family() { return DataController::Instance().parent.childrens; }
  // Sends a new request on each call and reads the names that it leaves in childrenParse, so the
  // network has to be on. A failed request is reported, but the names are still returned.
  static Names OnServer() {
    EXPECT_TRUE(Await(REST_Children::Instance().GET_GetChildren_UWR()).Ok());
    return NamesOf(REST_Children::Instance().childrenParse);
  }

  // `old` must be the name now in the field, because one Backspace is pressed per character of it.
  // The count comes from Text and not from std::string, whose size counts bytes: in UTF-8 "Sofía"
  // has five letters but six bytes. Enter is not pressed, so the caller decides how the edit ends.
  void TypeName(const std::string& old, std::string_view name) {
    Touch("Profile_" + old + "/Buttons/ButtonEdit");
    for (int left = Text(old).Length(); left > 0; --left)
      driver.PressKey(Key::Backspace);
    driver.Type(name);
  }
  void Rename(const std::string& old, std::string_view name) {
    TypeName(old, name);
    driver.PressKey(Key::Enter);
    Settle();
  }
  // Removal takes two touches, one in the row and one to confirm; after the first alone the child
  // is still there.
  void Remove(const std::string& name) {
    Touch("Profile_" + name + "/Buttons/ButtonRemove");
    Touch("Button_RemoveChildrenProfile");
  }
};

TEST_F(Profiles, AreAddedRenamedAndRemovedOnTheServer) {
  OpenMenu("TabProfiles");
  Touch("ButtonAddProfile");
  FillChildForm("mateo", "16");
  Touch("ButtonAdd");
  EXPECT_EQ(Family().size(), 1u);
  // Age 16 was refused and the form stayed open with its contents. One Backspace turns 16 into 1,
  // which is accepted.
  driver.Tap("InputAge");
  driver.PressKey(Key::Backspace);
  Touch("ColorAvatarSelector");
  Touch("CS3");
  Touch("ButtonAdd");
  EXPECT_EQ(Family().at(1).color, "blue");
  EXPECT_TRUE(Children::ChildInPlataform(Family()[1].id));
  AddChild("Ana");
  // With three children there is no button to add another. Sofía's row offers no removal at this
  // point; it can be used further down, once Ana is the child playing.
  EXPECT_FALSE(Sees("ButtonAddProfile"));
  EXPECT_FALSE(Sees("Profile_Sofía/Buttons/ButtonRemove"));

  // The edit ends with a touch on another row, which must not take the name.
  TypeName("Mateo", "Tomás");
  Touch("Profile_Ana");
  EXPECT_EQ(OnServer(), (Names{"Sofía", "Tomás", "Ana"}));
  EXPECT_EQ(ChildrensController::ChildPlaying().name, "Ana");

  // The path is taken while Sofía is still first in the list, since index 0 is another child after
  // her removal. The folder has to exist now, or finding it gone at the end would prove nothing.
  const auto folder = ChildFiles::GetPathFolderChild(Family()[0].id).value();
  ASSERT_TRUE(exists(folder));
  // Closing the window instead of confirming must change nothing, so Tomás is expected in both
  // lists below.
  Touch("Profile_Tomás/Buttons/ButtonRemove");
  driver.Tap("ButtonClose");
  Remove("Sofía");
  EXPECT_EQ(OnServer(), (Names{"Tomás", "Ana"}));
  EXPECT_EQ(NamesOf(Family()), OnServer());
  EXPECT_FALSE(exists(folder));
  EXPECT_FALSE(LogQueue::HaveLogs());
  ExpectClean(driver);
}

TEST_F(Profiles, ChangedOfflineReachTheServerWithTheNextSynchronisation) {
  OpenMenu("TabProfiles");
  AddChild("Mateo");
  // The form is opened before the network goes: offline this button opens none, as the check after
  // the removal shows.
  Touch("ButtonAddProfile");
  Http::SetOnline(false);
  FillChildForm("Ana", "3");
  Touch("ButtonAdd");
  Rename("Sofía", "Sofi");
  Remove("Mateo");
  Touch("ButtonAddProfile");
  EXPECT_FALSE(Sees("ButtonAdd"));

  // These wait behind the queued changes of the same children.
  Http::SetOnline(true);
  Rename("Ana", "Anita");
  Rename("Sofi", "Sol");
  EXPECT_EQ(NamesOf(Family()), (Names{"Sol", "Anita"}));
  // The device shows the latest names while the server has none of the offline changes yet. Sofía
  // was renamed twice, to Sofi and then to Sol, and the synchronisation must leave the server with
  // the last.
  EXPECT_EQ(OnServer(), (Names{"Sofía", "Mateo"}));

  Touch("TabAccount");
  EXPECT_EQ(Read("ItemSynchro/Text"), "Hay datos por sincronizar");
  Touch("ItemSynchro");
  EXPECT_EQ(Read("ItemSynchro/Text"), "Datos sincronizados");
  EXPECT_EQ(OnServer(), (Names{"Sol", "Anita"}));
}

// The server made the profile and its answer was lost: the profile waits in the queue under the
// name of its first sending, and the server holds it once.
TEST_F(Profiles, ANewProfileWhoseAnswerIsLostIsMadeOnce) {
  OpenMenu("TabProfiles");
  {
    bool lost = false;
    const Http::Interceptor lose = LoseFirstAnswer("POST", "/children", lost);
    AddChild("Ana");
    // Shows that an answer really was lost; otherwise an ordinary success could pass for a
    // recovery. The loss ends with this block, so the synchronisation below gets its answers.
    EXPECT_TRUE(lost);
    EXPECT_FALSE(Sees("ButtonAdd")) << "the form is still open";
    EXPECT_EQ(UIViewsController::DisplayedMsg(), Texts::GetTextUI("ui_msg_profile_sent_later"));
  }
  Touch("TabAccount");
  Touch("ItemSynchro");
  EXPECT_EQ(OnServer(), (Names{"Sofía", "Ana"}));
  EXPECT_EQ(NamesOf(Family()), OnServer());
  EXPECT_FALSE(LogQueue::HaveLogs());
}

// A change can be refused in four ways here: an empty name, a 503 that brings up the maintenance
// window, a 422 that keeps the form open and a 500 on removal. After each the list has to show
// what it showed before.
TEST_F(Profiles, StayAsTheyWereWhenAChangeIsRefused) {
  OpenMenu("TabProfiles");
  AddChild("Mateo");
  Rename("Mateo", "");
  EXPECT_EQ(Read("Profile_Mateo/Name"), "Mateo");
  {
    const auto maintenance = Answer("children", {.status = 503});
    Rename("Mateo", "Tomás");
    EXPECT_TRUE(UIViewsController::IsShown(SharedWindow::Maintenance));
    UIViewsController::Hide(SharedWindow::Maintenance);
    EXPECT_EQ(Read("Profile_Mateo/Name"), "Mateo");
  }
  {
    const auto full =
        Answer("children",
               {.status = 422, .body = R"({"errors":{"user":["profile_capacity_exceeded"]}})"});
    AddChild("Ana");
    EXPECT_TRUE(Sees("ButtonAdd"));
    driver.Tap("ButtonClose");
  }
  const auto broken = Answer("children", {.status = 500});
  Remove("Mateo");
  EXPECT_EQ(NamesOf(Family()), (Names{"Sofía", "Mateo"}));
  EXPECT_FALSE(LogQueue::HaveLogs());
  ExpectClean(driver);
}

TEST_F(Profiles, OfASchoolAreReachedThroughItsLevelsAndCourses) {
  SignInAsSchool();
  OpenMenu("TabProfiles");
  EXPECT_TRUE(Sees("Profile_Emilia Soto"));
  EXPECT_FALSE(Sees("ButtonEdit") || Sees("ButtonAddProfile"));
  Touch("ButtonCourses");
  EXPECT_TRUE(Sees("Nivel Prekínder") && Sees("Nivel Kínder"));
  Touch("Course_Cóndores");
  // Opening a course does not yet make it the one being played; that takes a touch on one of its
  // students. The relaunch then shows that the student and the course were both remembered.
  EXPECT_EQ(ChildrensController::CoursePlaying()->name, "Abejas");
  Touch("Profile_Isidora Díaz");

  Touch("TabAccount");
  EXPECT_FALSE(FindObject("ItemModeMORVI") || FindObject("ItemLanguage") || FindObject("ItemRole"));
  driver.Relaunch();
  driver.UntilReady("ButtonParents");
  EXPECT_TRUE(Sees("Isidora Díaz") && Sees("Cóndores"));
}

TEST(ShortNames, FitEachPlace) {
  using namespace ShortNames;
  // A name of 20 characters is shown whole, while one of 21 keeps its first 19 and gets three
  // dots.
  EXPECT_EQ(InRow("María José Fernández", false), "María José Fernández");
  EXPECT_EQ(InRow("María Luisa Fernández", false), "María Luisa Fernánd...");
  // The double space must not count as an empty word, and the initial is the whole letter Á, which
  // takes two bytes in UTF-8.
  EXPECT_EQ(InSchoolRow("Ana  Ángela Soto Díaz"), "Ana Á. Soto D.");
  // In the longer names the word before the last is kept beside the first: "Luz del Mar Soto Díaz"
  // gives Soto, and "Juan de Dios Soto" gives Dios together with its "de".
  const std::pair<Text, Text> onPhone[] = {{"Ana Soto", "Ana Soto"},
                                           {"Ana María Soto", "Ana Soto"},
                                           {"Luz del Mar Soto Díaz", "Luz Soto"},
                                           {"Juan de Dios Soto", "Juan de Dios"},
                                           {"", ""}};
  for (const auto& [name, shown] : onPhone)
    EXPECT_EQ(InCameraView(name, false), shown);
}

}  // namespace
}  // namespace brinko
