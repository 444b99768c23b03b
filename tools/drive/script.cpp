#include "tools/drive/script.h"

#include <istream>
#include <ostream>
#include <sstream>

#include "ar/brinko_ar_controller.h"
#include "ar/brinko_data_trackable.h"
#include "ar/content_choices.h"
#include "content/content_lookup.h"
#include "core/app_modes.h"
#include "core/country.h"
#include "core/glyphs.h"
#include "experiences/word_speller.h"
#include "platform/base/strings.h"
#include "platform/net/http.h"
#include "platform/scene/object_template.h"
#include "platform/scene/scenes.h"
#include "platform/storage/json.h"
#include "shell/main_scene_link.h"
#include "shell/scene_flow.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/tracking/camera_stage.h"
#include "tools/drive/tracking/staging.h"

namespace brinko::drive {
namespace {

struct Call {
  AppDriver& driver;
  /// What follows the command's name.
  std::string text;
  std::ostream& output;
};

/// Empty unless the text is exactly that many numbers.
std::vector<float> NumbersIn(const std::string& text, size_t count) {
  std::istringstream stream(text);
  std::vector<float> numbers(count);
  for (float& number : numbers) {
    stream >> number;
  }
  return stream && stream.eof() ? numbers : std::vector<float>();
}

std::vector<float> Numbers(const std::string& text, size_t count) {
  std::vector<float> numbers = NumbersIn(text, count);
  if (numbers.empty()) throw DriveError(fmt::format("expected {} number(s)", count));
  return numbers;
}

/// A script counts pixels from the top, as a picture viewer does.
Vec2 FromTop(float x, float y) {
  return {x, Screen::Height() - y};
}

void Tap(const Call& call) {
  const std::vector<float> at = NumbersIn(call.text, 2);
  if (at.empty()) {
    call.driver.Tap(call.text);
  } else {
    call.driver.TapAt(FromTop(at[0], at[1]));
  }
}

/// "drag X1 Y1 X2 Y2", or "drag NAME NAME" from the first, where it takes a touch, to the second.
void Drag(const Call& call) {
  const std::vector<float> at = NumbersIn(call.text, 4);
  if (!at.empty()) return call.driver.DragAt(FromTop(at[0], at[1]), FromTop(at[2], at[3]));
  const std::vector<std::string> names = SplitNonEmpty(call.text, ' ');
  if (names.size() != 2) throw DriveError("expected four numbers or two names");
  Object& from = call.driver.UntilReady(names[0]);
  const std::vector<Ref<Object>> to = FindSeen(names[1]);
  call.driver.Drag(from, to.empty() ? nullptr : to.back());
}

/// "trace SECONDS X1 Y1 X2 Y2 ...": through the points at an even speed, reaching one a frame.
void TraceThrough(const Call& call) {
  std::istringstream stream(call.text);
  float seconds = 0;
  std::vector<Vec2> corners;
  stream >> seconds;
  for (float x = 0, y = 0; stream >> x >> y;)
    corners.push_back(FromTop(x, y));
  if (!stream.eof() || corners.size() < 2 || seconds <= 0)
    throw DriveError("expected the seconds and at least two points");
  float length = 0;
  for (size_t k = 1; k < corners.size(); ++k)
    length += glm::distance(corners[k - 1], corners[k]);
  const int frames = std::max(static_cast<int>(seconds * 60), 1);
  std::vector<Vec2> points{corners.front()};
  size_t leg = 1;
  float legStart = 0;
  for (int frame = 1; frame <= frames; ++frame) {
    const float along = length * static_cast<float>(frame) / static_cast<float>(frames);
    while (leg + 1 < corners.size() &&
           legStart + glm::distance(corners[leg - 1], corners[leg]) < along) {
      legStart += glm::distance(corners[leg - 1], corners[leg]);
      ++leg;
    }
    const float legLength = glm::distance(corners[leg - 1], corners[leg]);
    const float share = legLength > 0 ? std::min((along - legStart) / legLength, 1.0f) : 1.0f;
    points.push_back(glm::mix(corners[leg - 1], corners[leg], share));
  }
  call.driver.Trace(points);
}

/// "pinch X Y SCALE [TWIST [GAP]]": two fingers about that point part to SCALE times their gap
/// (200 pixels unless given) while they turn TWIST degrees anticlockwise.
void PinchAbout(const Call& call) {
  std::istringstream stream(call.text);
  std::vector<float> numbers;
  for (float number = 0; stream >> number;)
    numbers.push_back(number);
  if (!stream.eof() || numbers.size() < 3 || numbers.size() > 5)
    throw DriveError("expected X Y SCALE, then the twist and the gap if wanted");
  const float twist = numbers.size() > 3 ? numbers[3] : 0;
  const float gap = numbers.size() > 4 ? numbers[4] : 200;
  call.driver.Pinch(FromTop(numbers[0], numbers[1]), gap, numbers[2], twist);
}

void Hold(const Call& call) {
  const size_t blank = call.text.rfind(' ');
  const float seconds = Numbers(call.text.substr(blank + 1), 1)[0];
  call.driver.Hold(call.driver.UntilReady(call.text.substr(0, blank)), seconds);
}

bool OnOrOff(const Call& call) {
  if (call.text != "on" && call.text != "off") throw DriveError("expected on or off");
  return call.text == "on";
}

void Network(const Call& call) {
  Http::SetOnline(OnOrOff(call));
}

void UseCamera(const Call& call) {
  SetCameraPicture(call.driver, call.text == "none" ? nullptr : ReadPicture(call.text));
}

/// Reads the targets as the pages of that partner workbook, edition ("w11s") or art-brand product,
/// or as our own cubes after "none".
void Book(const Call& call) {
  call.driver.ChooseProduct(call.text);
}

/// "edition regional|plain": the regional edition, in the one country where it shows (its teacher
/// on some covers and pages, and its dinosaur markers), or the usual app.
void Edition(const Call& call) {
  if (call.text != "regional" && call.text != "plain")
    throw DriveError("expected regional or plain");
  call.driver.SetRegionalEdition(call.text == "regional");
}

/// The camera of the modelling clay over its third product, to show the model of that slug.
void Clay(const Call& call) {
  AppModes& modes = AppModes::Instance();
  modes.appType = APPTYPE::MORVI;
  modes.morviMode = MORVIMODE::MKOR3;
  modes.ARDisplay = ARDISPLAY::MORVI;
  SceneFlow::Instance().challengePlayed = "KIN_VIS_Modeling_Clay_1";
  BrinkoARController::Shared().arInChallenge = true;
  ContentChoices::Instance().clayObjectSelected = call.text;
  MainSceneLink::Instance().trackablesNeeded.Emit();
}

void Show(const Call& call) {
  std::istringstream names(call.text == "none" ? "" : call.text);
  ShowTargets(call.driver, {std::istream_iterator<std::string>(names), {}});
}

/// A word of the `colour` command, with a number after "=" where it wants one.
struct PhotoWord {
  std::string_view word;
  bool wantsNumber;
  void (*set)(PaperPhoto& photo, float number);
};

constexpr PhotoWord kPhotoWords[] = {
    {"crayon", false, [](PaperPhoto& photo, float) { photo.strokes = Strokes::Crayon; }},
    {"felt", false, [](PaperPhoto& photo, float) { photo.strokes = Strokes::FeltTip; }},
    {"warm", false, [](PaperPhoto& photo, float) { photo.flaws.whiteBalance = kWarmLight; }},
    {"cool", false, [](PaperPhoto& photo, float) { photo.flaws.whiteBalance = kCoolLight; }},
    {"wood", false, [](PaperPhoto& photo, float) { photo.wooden = true; }},
    {"shade", true, [](PaperPhoto& photo, float number) { photo.flaws.shade = number; }},
    {"shadow", true, [](PaperPhoto& photo, float number) { photo.flaws.shadow = number; }},
    {"blur", true,
     [](PaperPhoto& photo, float number) { photo.flaws.blurPasses = RoundToInt(number); }},
    {"noise", true, [](PaperPhoto& photo, float number) { photo.flaws.noise = number; }},
    {"jpeg", true,
     [](PaperPhoto& photo, float number) { photo.flaws.jpegQuality = RoundToInt(number); }},
    {"seed", true,
     [](PaperPhoto& photo, float number) { photo.flaws.seed = static_cast<uint32_t>(number); }},
};

/// "colour [crayon|felt] [warm|cool] [wood] [shade=F] [shadow=F] [blur=N] [noise=F] [jpeg=Q]
/// [seed=N] TARGET...": as `show`, with the prints coloured in by a child and photographed so
/// (see `PaperPhoto`).
void ShowColoured(const Call& call) {
  PaperPhoto photo;
  std::vector<std::string> names;
  for (const std::string& word : SplitNonEmpty(call.text, ' ')) {
    const size_t equals = word.find('=');
    const auto known = std::ranges::find(kPhotoWords, word.substr(0, equals), &PhotoWord::word);
    if (known == std::end(kPhotoWords)) {
      names.push_back(word);
      continue;
    }
    if (known->wantsNumber != (equals != std::string::npos))
      throw DriveError(fmt::format("\"{}\" {} a number", known->word,
                                   known->wantsNumber ? "wants" : "takes no"));
    known->set(photo, known->wantsNumber ? Numbers(word.substr(equals + 1), 1)[0] : 0);
  }
  ShowColouredTargets(call.driver, names, photo);
}

/// "turn DEGREES": the prints on the table turned so, anticlockwise as seen from above.
void Turn(const Call& call) {
  TurnTargets(call.driver, Numbers(call.text, 1)[0]);
}

/// "look DEGREES": the camera leant so many degrees from straight over the table, 0 straight over.
void Look(const Call& call) {
  LookAtTargetsFrom(call.driver, Numbers(call.text, 1)[0]);
}

/// "stand TARGET...": as `show`, with the prints standing up before the camera.
void Stand(const Call& call) {
  std::istringstream names(call.text);
  ShowTargets(call.driver, {std::istream_iterator<std::string>(names), {}}, true);
}

/// "place SLUG [BUNDLE...]": that content in place of what the target found last brings, as a rule
/// of the targets' table would place it. A bundle without a slash is that object's model.
void PlaceOnTarget(const Call& call) {
  std::istringstream words(call.text);
  std::vector<std::string> names{std::istream_iterator<std::string>(words), {}};
  if (names.empty()) throw DriveError("expected a slug");
  call.driver.PlaceOnTarget(names.front(), {names.begin() + 1, names.end()});
}

/// "put SCALE X Y Z TEMPLATE": a copy of that template of the app's own, with what it carries, on
/// the target found last at that scale and place, as a scene that carries it would put it.
void PutOnTarget(const Call& call) {
  std::istringstream words(call.text);
  float scale = 0;
  Vec3 position{0};
  std::string path;
  words >> scale >> position.x >> position.y >> position.z;
  std::getline(words >> std::ws, path);
  if (path.empty()) throw DriveError("expected a scale, a place and a template");
  const Ref<Object> target = BrinkoDataTrackable::Instance().currentTrackableBehaviour;
  if (!target) throw DriveError("no target has been found yet");
  const Asset<ObjectTemplate> model = LoadBuiltIn<ObjectTemplate>(path, Need::Optional);
  if (!model) throw DriveError("the app has no template " + path);
  Object& copy = model->Instantiate(target);
  copy.SetLocalScale(scale);
  copy.SetLocalPosition(position);
}

/// Whether the camera's view belongs to an activity, where some words show otherwise.
void InActivity(const Call& call) {
  BrinkoARController::Shared().arInChallenge = OnOrOff(call);
}

/// "country CODE": the account's country, by which some workbooks show other pages and words.
void SetCountry(const Call& call) {
  if (call.text.size() != 2) throw DriveError("expected a country's two letters");
  Country::Set(call.text);
  MainSceneLink::Instance().trackablesNeeded.Emit();
}

/// "brought TARGET [LETTER]": fails unless that target is the one found last and something of what
/// it brought, beyond the loader, is drawn on the screen; with a letter, unless it brought a 3D
/// word that begins with that letter. Prints the target, the word scene's slug and the 3D word.
void Brought(const Call& call) {
  const std::vector<std::string> words = SplitNonEmpty(call.text, ' ');
  if (words.empty() || words.size() > 2) throw DriveError("expected a target and a letter");
  const std::string& name = words.front();
  const BrinkoDataTrackable& targets = BrinkoDataTrackable::Instance();
  const Ref<Object> target = targets.currentTrackableBehaviour;
  if (targets.trackableFound != name || !target)
    throw DriveError("the target found last is \"" + targets.trackableFound + "\"");
  const Ref<Object> loader = target->FindDeep("VisualLoader");
  const auto seen = std::ranges::count_if(target->Subtree(Search::Active), [&](Object* object) {
    if (loader && object->IsWithin(*loader)) return false;
    const std::optional<Rect> rect = SeenRect(*object);
    return rect && rect->size.x > 0 && rect->size.y > 0;
  });
  const Ref<WordSpeller> speller = target->GetInChildren<WordSpeller>();
  const std::string word = speller ? speller->text.Utf8() : std::string();
  call.output << Json::Object({{"target", name},
                               {"slug", targets.slugObjectTracking},
                               {"word", word},
                               {"seen", static_cast<int>(seen)}})
                     .Dump()
              << '\n';
  if (seen == 0) throw DriveError(name + " brings nothing to the screen");
  if (words.size() == 2 && (word.empty() || Glyphs::ReviewLetterAcent(Text(word).First()) !=
                                                Glyphs::ReviewLetterAcent(Text(words[1]))))
    throw DriveError(fmt::format("{} brings \"{}\" for {}", name, word, words[1]));
}

/// "expect NAME": fails unless an object of that name or text is drawn on the screen.
void Expect(const Call& call) {
  if (FindSeen(call.text).empty()) throw DriveError("nothing of that name is drawn");
}

void PrintTree(const Call& call) {
  for (const Ref<Object>& object : SeenObjects()) {
    const Rect rect = *SeenRect(*object);
    const Vec2 corner = FromTop(rect.min.x, rect.Max().y);
    const Json box = Json::Array({RoundToInt(corner.x), RoundToInt(corner.y),
                                  RoundToInt(rect.size.x), RoundToInt(rect.size.y)});
    call.output
        << Json::Object({{"name", object->name}, {"text", TextOf(*object)}, {"rect", box}}).Dump()
        << '\n';
  }
}

void PrintScene(const Call& call) {
  call.output << Json::Object({{"scene", Scenes::Current()}}).Dump() << '\n';
}

struct Command {
  std::string_view name;
  void (*run)(const Call&);
};

constexpr Command kCommands[] = {
    {"wait", [](const Call& call) { call.driver.Wait(Numbers(call.text, 1)[0]); }},
    {"until", [](const Call& call) { call.driver.UntilScene(call.text); }},
    {"load", [](const Call& call) { call.driver.LoadScene(call.text); }},
    {"relaunch", [](const Call& call) { call.driver.Relaunch(); }},
    {"tap", Tap},
    {"drag", Drag},
    {"trace", TraceThrough},
    {"hold", Hold},
    {"pinch", PinchAbout},
    {"type", [](const Call& call) { call.driver.Type(call.text); }},
    {"open", [](const Call& call) { call.driver.Open(call.text); }},
    {"network", Network},
    {"camera", UseCamera},
    {"book", Book},
    {"edition", Edition},
    {"country", SetCountry},
    {"clay", Clay},
    {"show", Show},
    {"colour", ShowColoured},
    {"stand", Stand},
    {"turn", Turn},
    {"look", Look},
    {"place", PlaceOnTarget},
    {"put", PutOnTarget},
    {"activity", InActivity},
    {"shot", [](const Call& call) { call.driver.Shot(call.text); }},
    {"brought", Brought},
    {"expect", Expect},
    {"tree", PrintTree},
    {"scene", PrintScene},
};

void RunLine(AppDriver& driver, const std::string& line, std::ostream& output) {
  const std::string name = line.substr(0, line.find(' '));
  const auto command = std::ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) throw DriveError("there is no such command");
  command->run({driver, Trim(line.substr(name.size())), output});
}

}  // namespace

void RunScript(AppDriver& driver, std::istream& script, std::ostream& output) {
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    line = Trim(line);
    if (line.empty() || line.starts_with('#')) continue;
    try {
      RunLine(driver, line, output);
    } catch (const std::exception& error) {
      throw DriveError(fmt::format("line {}, \"{}\": {}", number, line, error.what()));
    }
    output.flush();
  }
}

}  // namespace brinko::drive
