#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <span>
#include <string>
#include <vector>

#include "challenges/cards/card_rows.h"
#include "core/modes.h"

namespace brinko {

class Scene;

// The catalogue's records (core/records/access_info.h), which an entry only names.
struct AccessInfo;
struct ActivityInfo;
enum class CATEGORY_ACTIVITY;
enum class DIMENTION_TQ;
enum class TYPE_ACTIVITY;

/// The lists of the catalogue `AccessInfo` that hold hubs, each by the name of its field.
enum class CatalogueList {
  hubsTQ,
  hubsWYJ11,
  hubsWYJ12,
  hubsWYJ20,
  hubsWYJ30,
  hubsWYJ40,
  hubsWYJS11,
  hubsWYJS12,
  hubsJQV1,
  hubsDXQ1S,
  hubsDXQ3S,
  hubsKVY3,
  hubsVKT45,
  hubsVKT56,
  hubsVKT45_T2,
  hubsVKT56_T2,
  specialContentPlumario,
  specialContentZUQ,
  hubsMorvi,
  hubsMorviPets,
  specialContentMorviPet,
};

/// The place of an activity in a hub of a workbook or an art product.
///
///     {CatalogueList::hubsVKT45, "HUB_VKT45_1", 3}
struct ActivityHub {
  CatalogueList list = CatalogueList::hubsTQ;
  std::string type;
  /// These two are set by the hub's first activity; the dimension is by default the first, SSI.
  int orderInBook = 0;
  DIMENTION_TQ dimention{};
  /// Another icon in this hub, for a game that chooses its variant by the icon.
  std::string icon;
};

/// A place on the path of a preschool workbook, which leads through our own activities as it has no
/// hubs: the next activity is the one of the next place, and after the last comes the first.
struct PathPlace {
  TQMODE book;
  int place = 0;
};

/// All that the app knows of an activity. Only `slug` is needed, and for a challenge a scene.
///
///     Activities::Register({.slug = "LIN_VIS_Riddle_1",
///                           .languages = {LANGUAGE::ES},
///                           .build = BuildRiddleScene,
///                           .cards = OneCard("RIDD1", 9)});
struct Activity {
  std::string slug;
  /// By default the first piece of the slug that is an intelligence's key.
  std::string intelligence;
  std::vector<LANGUAGE> languages{LANGUAGE::ES, LANGUAGE::EN, LANGUAGE::PT};
  /// Under the built-in "Images/Logos Activities/"; by default the slug.
  std::string icon;
  /// A key of the UI texts; by default the slug.
  std::string title;

  /// By default "Challenge_" + slug. Activities may share one, and tell themselves apart by
  /// `Challenge::Slug()`.
  std::string scene;
  /// Registered under that name, as a `Scenes::Builder` (scene_builder.h). Of those that share a
  /// scene, one is enough to give it.
  std::function<void(Scene&)> build;
  /// For a first scene that depends on the mode of the app.
  std::function<std::string()> chooseScene;

  /// For an open-ended activity: leaving it by the exit button finishes it, and is not reported as
  /// leaving early.
  bool exitFinishes = false;
  /// Opens with the explanation: the pictures "SE_" + slug + "_Step_01" to "_03", and the voice
  /// "CE_" + slug.
  bool haveTutorial = false;
  /// Called at each opening, before the child's records are read. It may give the explanation
  /// other names, with `ChallengeSession::SetNameFiles`.
  std::function<void()> prepare;
  CardRows cards;
  /// Its rules keep its answers on no card, so that finishing it leaves the child's progress as it
  /// was; every other activity that reaches its results stores the play.
  bool recordsNoAnswers = false;
  /// The bundle list that it loads, where a family of activities shares one; by default its own,
  /// under its slug.
  std::string bundleList;

  /// Its explanation begins with the companion's greeting, as those of the phonological workbooks
  /// always do.
  bool greeting = false;
  /// A camera turned by dragging may tilt past the vertical, and is only kept from turning upside
  /// down; otherwise it stops 80 degrees above or below the horizon.
  bool cameraTiltsFreely = false;
  /// The printed sheets that the camera looks for while it is open, in place of the mode's: the
  /// target databases that hold them, and their names. Its own scene listens to them.
  struct CameraSheets {
    std::vector<std::string> databases;
    std::vector<std::string> targets;
  } cameraSheets;
  /// Its camera looks for the marker of the product chosen in it, as the main scene would.
  bool cameraOverProduct = false;
  /// The preschool workbooks whose path leads through it, and its place on each.
  std::vector<PathPlace> preschoolPaths;

  /// Every activity is in its intelligence's list. The camera's hub has room for the first ten of
  /// it, and the featured ones come first.
  bool featured = false;
  /// Keeps it out of the activities window, for one that is reached from another activity.
  bool hideAccess = false;
  std::vector<ActivityHub> hubs;
  std::vector<BOOK_TQ> books;
  /// By default the first of each: a challenge, of no category.
  TYPE_ACTIVITY type{};
  CATEGORY_ACTIVITY category{};
  /// When false, its hub button shows an experience instead.
  bool haveChallenge = true;
  /// The word experience that its hub button shows in its place, whose own button then opens it.
  std::string experience;
  bool isAnNumberExp = false;

  ActivityInfo Info() const;
  std::string FirstScene() const { return chooseScene ? chooseScene() : scene; }
};

/// The registry from which the catalogue `AccessInfo`, the scene table and the card tables are
/// assembled. Registrations outlive the world.
namespace Activities {

/// Fills in the defaults. A slug that is taken logs an error.
void Register(Activity activity);

/// A game's own file registers itself, so that adding one edits no file of its family's:
///
///     void Register() { Activities::Register({.slug = "LIN_VIS_Noun_Gender", ...}); }
///     const Activities::Registration kRegistration(Register);
///
/// The function runs when the app registers its families, after the framework's own parts: family
/// by family, and within one in the order of the files' paths and of their lines. It is kept only
/// at namespace scope of a game's library, which the app links whole.
class Registration final {
 public:
  explicit Registration(void (*registers)(),
                        std::source_location where = std::source_location::current());
};
/// Runs every registration that has not run yet, first those whose file is under the first of
/// `families` (such as "games/capture/"), then under the second, and so on; the rest last.
void RegisterQueued(std::span<const std::string_view> families = {});
/// Null for an unknown slug. Entries never move.
const Activity* Find(std::string_view slug);
/// In the order in which they were registered.
std::vector<const Activity*> All();

/// A game's file's registration, still to run.
struct QueuedRegistration;

/// For a test that registers activities of its own: while it lives, activities register as ever;
/// when it ends, those registered meanwhile are let go of, with their card rows, the catalogue is
/// as it was when it began, and so is the queue of registrations still to run. The scenes that
/// they registered stay, as scenes do.
class ScopedRegistrations final {
 public:
  ScopedRegistrations();
  ~ScopedRegistrations();
  ScopedRegistrations(const ScopedRegistrations&) = delete;
  ScopedRegistrations& operator=(const ScopedRegistrations&) = delete;

 private:
  size_t registered;
  std::unique_ptr<AccessInfo> catalogue;
  std::vector<QueuedRegistration> queued;
};

/// Among those offered in the current language: in the app's own lists, and in those of the
/// reading-and-writing workbooks.
std::optional<ActivityInfo> GetActivityInfo(std::string_view slug);
std::optional<ActivityInfo> GetActivityInfoPlumario(std::string_view slug);

/// How many activities an intelligence has in a language, as in "ES"; at least 1.
int GetNumberChallenges(std::string_view intelligence, std::string_view language);
int GetChallengesInIntelligence(std::string_view intelligence);

}  // namespace Activities
}  // namespace brinko
