/*
 * Asks the child to move a thing inside, outside, over or under a place in a room. Deal() picks
 * the place, ChooseQuestion() the concept and the thing, and BoardOf() the things that stand with
 * it; Ask() then speaks the question through AskInRoom(). A drop comes back through
 * OnDropCorrect() or OnDropWrong(), which record it on the card of the concept asked for.
 * room.objects is shuffled before each question, since both choosers walk it in order.
 */
#include "games/space_time/location_concepts/location_concepts.h"

#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "core/texts.h"
#include "platform/base/random.h"
#include "platform/scene/object_template.h"
#include "theme/art.h"

namespace brinko::space_time {
namespace {

using Game = Challenge_MAT_VIS_Identify_Location_Concepts;

constexpr CardSet kCards{
    "CAC_ICDU",
    {{"UAC_ICDU_DEN", 15}, {"UAC_ICDU_FUE", 15}, {"UAC_ICDU_ENC", 15}, {"UAC_ICDU_DEB", 15}}};
void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Home);
  AddRoomBoard(board, board.Add<Game>());
}

}  // namespace

// Draws of 51 and up give inside or over, the rest outside or under: at the toy box a draw of 50
// asks for outside. The first thing of the right kind is taken, so the list has to come in
// shuffled for the choice to vary; with no such thing objectId keeps its default.
LocationQuestion ChooseQuestion(const RoomPlace& place, int draw,
                                const std::vector<RoomObject>& things) {
  LocationQuestion question;
  const bool toybox = place.id == "toybox";
  question.location = toybox ? (draw > 50 ? "inside" : "outside") : (draw > 50 ? "over" : "under");
  const bool wantsToy = question.location == "inside";
  for (const RoomObject& thing : things) {
    if (thing.isToy == wantsToy) {
      question.objectId = thing.id;
      break;
    }
  }
  return question;
}

// At the toy box the thing asked for is the only one of its kind on the board: for outside with
// three spots, one thing that isn't a toy and two toys.
std::vector<RoomObject> BoardOf(const LocationQuestion& question, const RoomPlace& place,
                                const std::vector<RoomObject>& things) {
  const size_t spots = place.StartOf(question.location).spots.size();
  const bool toys = question.location == "outside";
  std::vector<RoomObject> board;
  for (const RoomObject& thing : things) {
    if (thing.id == question.objectId) board.insert(board.begin(), thing);
  }
  for (const RoomObject& thing : things) {
    if (board.size() >= spots) break;
    if (thing.id != question.objectId && thing.isToy == toys) board.push_back(thing);
  }
  return board;
}

std::string CardOfLocation(std::string_view location) {
  if (location == "inside") return "UAC_ICDU_DEN";
  if (location == "outside") return "UAC_ICDU_FUE";
  if (location == "over") return "UAC_ICDU_ENC";
  return "UAC_ICDU_DEB";
}

void Game::Prepare() {
  levels = {2, 2, 4};
  places.assign(RoomPlaces().begin(), RoomPlaces().end());
  SetUpRoom(RoomThings());
  Random::Shuffle(room.objects);
}

void Game::Deal() {
  const int count = Count(places);
  if (currentLevel == 2) {
    // The third level goes on from the place of the second, index 1, and returns to 0 after the
    // last.
    pIndex = pIndex < count - 1 ? pIndex + 1 : 0;
  } else {
    pIndex = currentLevel;
  }
  Random::Shuffle(room.objects);
  const RoomPlace& place = CurrentPlace();
  question = ChooseQuestion(place, Random::Range(0, 100), room.objects);
  andNow = false;
  if (currentLevel == 2) {
    andNow = lvlFinalStep == 1;
    lvlFinalStep = andNow ? 0 : lvlFinalStep + 1;
  }
  temporalObjects = BoardOf(question, place, room.objects);
  Random::Shuffle(temporalObjects);
  PlaceBoard();
  // Done after PlaceBoard(), as the glows take their positions from the placed things; the flag
  // lets this happen for the first board alone.
  if (std::exchange(showGlows, false)) {
    for (const RoomObject& thing : temporalObjects) {
      Object& glow = vfs.Require<ObjectTemplate>("prefabs/p_glow")->Instantiate(world);
      glow.SetPosition(thing.obj->Position() + Vec3(0, 0.01f, 0));
      glows.emplace_back(glow);
    }
  }
}

Task Game::Ask() {
  Text lead = Texts::GetTextActivities("companion_place");
  std::vector<kit::Clip> before;
  if (andNow) {
    lead = fmt::format("{} {}", Texts::GetTextActivities("companion_and_now"), lead.ToLower());
    before.push_back(Sound("and_now"));
  }
  co_await AskInRoom(before, lead);
}

void Game::OnDropCorrect(const std::string&, Object& obj, Object&) {
  if (!TakeRightDrop(obj)) return;
  for (const Ref<Object>& glow : glows)
    glow->SetActive(false);
  room.guide->SetActive(false);
  Record(kOption, true, kit::CardNamed(CardOfLocation(question.location)));
  PlayRight();
  Win(3);
}

void Game::OnDropWrong(const std::string& id) {
  if (!IsAsking()) return;
  // The third wrong drop puts the guide half a unit above the resting point of the right level and
  // starts the count anew.
  if (++wrongCount == 3) {
    wrongCount = 0;
    room.guide->SetPosition(CurrentPlace().LevelOf(question.location).rest + Vec3(0, 0.5f, 0));
    room.guide->SetActive(true);
  }
  Record(kOption, false, kit::CardNamed(CardOfLocation(question.location)));
  PlayWrong({Sound(id)});
}

namespace {

void Register() {
  Activities::Register(
      {.slug = "MAT_VIS_Identify_Location_Concepts", .build = BuildScene, .cards = kCards});
}

const Activities::Registration kRegistration(Register);

}  // namespace

}  // namespace brinko::space_time
