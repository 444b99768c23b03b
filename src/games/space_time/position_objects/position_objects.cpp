/*
 * Asks for a thing to be dragged over or under the shelf or the table, on the room scene and
 * asking steps that RoomGame supplies. Prepare builds the room and shuffles the furniture order;
 * Deal takes one question from them, lays out the board and lines up the next. The drop handlers
 * record each answer, and only a right drop wins.
 */
#include "games/space_time/position_objects/position_objects.h"

#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "core/texts.h"
#include "platform/base/random.h"
#include "theme/art.h"

namespace brinko::space_time {
namespace {

using Game = Challenge_LIN_VIS_Position_Objects_1;

constexpr CardCode kCard{"POSOBJ1"};

const RoomThing kThings[] = {{"airplane", 160}, {"ball", 180},    {"clock", 200},
                             {"elephant", 180}, {"unicorn", 200}, {"lamp", 180}};

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Home);
  AddRoomBoard(board, board.Add<Game>());
}

}  // namespace

std::span<const RoomThing> PositionThings() {
  return kThings;
}

void Game::Prepare() {
  levels = {8};
  // The furniture that has an upper and a lower level.
  for (const RoomPlace& place : RoomPlaces()) {
    if (place.id != "toybox") places.push_back(place);
  }
  SetUpRoom(kThings);
  Random::Shuffle(room.objects);
  order.clear();
  for (int i = 0; i < Count(places); ++i)
    order.push_back(i);
  Random::Shuffle(order);
  placeIndex = 0;
}

void Game::Deal() {
  pIndex = order[placeIndex];
  question = {Random::Range(0, 100) > 50 ? "over" : "under", room.objects.front().id};
  // The question has to be set first, since the things start on the level opposite its location.
  // Three spots take the first three things, so the asked one, at the front, is among them.
  const size_t spots = CurrentPlace().StartOf(question.location).spots.size();
  temporalObjects.assign(room.objects.begin(), room.objects.begin() + spots);
  // Otherwise the asked thing would always stand on the first spot.
  Random::Shuffle(temporalObjects);
  PlaceBoard();
  // The next question's furniture and thing: each pass through the furniture in a new order.
  if (placeIndex < Count(order) - 1) {
    ++placeIndex;
  } else {
    Random::Shuffle(order);
    placeIndex = 0;
  }
  // Puts another thing at the front at random, so the same one may be asked twice running.
  Random::Shuffle(room.objects);
}

Task Game::Ask() {
  co_await AskInRoom({}, Texts::GetTextActivities("companion_place"));
}

void Game::OnDropCorrect(const std::string&, Object& obj, Object&) {
  if (!TakeRightDrop(obj)) return;
  Record(kOption, true, kCard.Unique());
  PlayRight();
  Win(3);
}

void Game::OnDropWrong(const std::string&) {
  if (!IsAsking()) return;
  Record(kOption, false, kCard.Unique());
  PlayWrong();
}

namespace {

void Register() {
  Activities::Register(
      {.slug = "LIN_VIS_Position_Objects_1", .build = BuildScene, .cards = OneCard(kCard, 1)});
}

const Activities::Registration kRegistration(Register);

}  // namespace

}  // namespace brinko::space_time
