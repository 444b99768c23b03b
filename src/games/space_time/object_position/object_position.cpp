/*
 * Teaches words of place in three levels: pairs of pictures and words, a companion dragged to a
 * zone around a card, and a character dragged to a seat in a cinema. BuildScene() makes the three
 * boards; Deal() shows one and picks its question, Ask() speaks it, and the drop and pair handlers
 * lead to OnDropCorrect() or OnDropWrong(). Names tie this together: the word for a place names
 * its zone or seat, the piece that belongs there and its clip, and leads to its card. ClearGame()
 * puts the companion back for the next board.
 */
#include "games/space_time/object_position/object_position.h"

#include "challenges/kit/board.h"
#include "challenges/kit/dealer.h"
#include "challenges/kit/game.h"
#include "challenges/kit/piece.h"
#include "challenges/widgets/helpers/game_object_props.h"
#include "core/texts.h"
#include "platform/base/random.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko::space_time {
namespace {

using Game = Challenge_MAT_VIS_Perception_Object_Position;
using PairedTerms::PairedColumn;
using PairedTerms::PairedType;

constexpr CardSet kCards{
    "CAC_POSP",
    {{"UAC_POSP_DARR", 3}, {"UAC_POSP_DLAD", 2}, {"UAC_POSP_DFRE", 2}, {"UAC_POSP_DATR", 3}}};
constexpr std::string_view kPrefix = "mvpop";

const PlaceObj kObjects[] = {{"boat", {"inside", "behind", "side"}},
                             {"windsurf", {"over", "front", "behind"}}};
// Each entry asks for a person on a seat. The same person may come twice with another place, so
// CinemaRow() has to compare the ids; four persons are named, enough to fill a row of three.
const PlaceCinema kCinema[] = {{"grandpa", "side"}, {"mom", "behind"}, {"girl", "front"},
                               {"mom", "front"},    {"baby", "side"},  {"grandpa", "behind"}};

/// The pairs of each group: where the ball is by the box and the table, and where the dog is by
/// its house.
constexpr std::pair<std::string_view, int> kPairs[] = {{"inside", 0}, {"over", 0},   {"under", 0},
                                                       {"front", 1},  {"behind", 1}, {"side", 1}};

/// Where each place lies about the card, in design units from its middle.
struct PlaceSpot {
  std::string_view word;
  Vec2 at;
};
// Behind comes first so that the card hides its lower part; in front comes last.
constexpr PlaceSpot kSpots[] = {{"behind", {0, 62}},
                                {"inside", {0, -14}},
                                {"over", {0, 24}},
                                {"side", {66, -14}},
                                {"front", {0, -60}}};

std::string Id(std::string_view rest) {
  return fmt::format("{}_{}", kPrefix, rest);
}

Object& AddSeat(Object& parent, std::string name, Vec2 at) {
  // Offsets run from the bottom middle of the parent: rows at 22, 70 and 118 are 48 apart, which
  // leaves 10 between seats 38 high, and columns 52 apart leave 8 between seats 44 wide.
  Object& seat =
      *theme::AddPanel(parent, std::move(name), {.y = 0, .w = 44, .h = 38, .dx = at.x, .dy = at.y},
                       {.color = theme::kRed, .radius = 9})
           .object;
  theme::AddPanel(seat, "Back", {.y = 0.85f, .w = -8, .h = 12},
                  {.color = Color::Hex(0xC23B37), .radius = 6, .shadow = false});
  return seat;
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Beach);
  Game& game = board.Add<Game>();
  for (const char* name : {"Level1", "Level2", "Level3"}) {
    game.levels3.emplace_back(theme::AddBox(board.area, name));
  }
  game.m_pairedTermsController = PairedTerms::AddPairedTerms(*game.levels3[0], {});
  game.m_pairedTermsController->OnCorrectPair.Bind(game, &Game::OnPairCorrect);
  game.m_pairedTermsController->OnFailedPair.Bind(game, &Game::OnPairFailed);

  // The thing on its card, with the places about it.
  Object& around = theme::AddBox(*game.levels3[1], "Around", {.y = 0.58f, .w = 100, .h = 100});
  for (const PlaceSpot& spot : kSpots) {
    // The card is added between "behind" and "inside", so it covers the first zone and lies under
    // the other four. The entry "inside" has to stay in kSpots, or uiImageCard is never set.
    if (spot.word == "inside") {
      game.uiImageCard = theme::AddCard(around, "Card", {}).object;
    }
    Image& zone =
        theme::AddDropZone(around, std::string(spot.word),
                           {.w = 44, .h = 44, .dx = spot.at.x, .dy = spot.at.y}, theme::kPurple);
    Image& mark = theme::AddPanel(
        *zone.object, "Hint", {.w = -10, .h = -10},
        {.color = theme::kYellow.WithAlpha(0.8f), .radius = theme::kRound, .shadow = false});
    mark.takesTouches = false;
    mark.object->SetAsFirstSibling();
    // The thing on the card shows through.
    zone.color = kWhite.WithAlpha(0.3f);
    game.uiImagePlaces.emplace_back(zone.object);
  }
  game.uiCompanionDragContainer =
      theme::AddBox(*game.levels3[1], "Companion", {.y = 0.12f, .w = 56, .h = 56});
  Image& companion = theme::AddPicture(*game.uiCompanionDragContainer, "CompanionDrag");
  companion.takesTouches = true;
  kit::MakePiece(*companion.object).onDrop.Bind(game, &Game::OnDrop);
  game.uiCompanionDrag = companion.object;

  // The cinema: a screen, three rows of seats, the companion in the middle.
  Object& cinema = *game.levels3[2];
  theme::AddPanel(cinema, "Screen", {.y = 0.9f, .w = 160, .h = 24},
                  {.color = Color::Hex(0x34478F), .radius = 6});
  Object& rows = theme::AddBox(cinema, "Seats", {.y = 0.5f, .w = 160, .h = 150});
  for (const float dx : {-52.0f, 52.0f})
    AddSeat(rows, "Seat", {dx, 118});
  game.cinemaSeats.emplace_back(AddSeat(rows, "behind", {0, 118}));
  AddSeat(rows, "Seat", {-52, 70});
  Object& middle = AddSeat(rows, "Seat", {0, 70});
  game.cinemaSeats.emplace_back(AddSeat(rows, "side", {52, 70}));
  for (const float dx : {-52.0f, 52.0f})
    AddSeat(rows, "Seat", {dx, 22});
  game.cinemaSeats.emplace_back(AddSeat(rows, "front", {0, 22}));
  // Only the three named seats get a collider to drop on; the plain ones, such as the seat left of
  // the companion, are scenery.
  for (const Ref<Object>& seat : game.cinemaSeats)
    seat->Add<BoxCollider2D>();
  game.uiImageCompanionCinema =
      theme::AddPicture(middle, "CompanionCinema", {}, {.w = 40, .h = 40}).object;

  Object& row = *theme::AddGrid(cinema, "Characters", {.y = 0.1f, .w = 176, .h = 56},
                                {.cell = {48, 48}, .columns = 3, .spacing = 8})
                     .object;
  Object& character = theme::AddCard(row, std::string(Game::kOther)).object;
  kit::MakePiece(character).onDrop.Bind(game, &Game::OnDrop);
  game.characters = kit::AddDealer(character);
}

}  // namespace

std::span<const PlaceObj> PlaceObjects() {
  return kObjects;
}

std::span<const PlaceCinema> CinemaPlaces() {
  return kCinema;
}

// Each group holds three pairs, and OnDropCorrect() waits for three right ones at the first level,
// so the two numbers have to change together.
PairedTerms::PairedTermsDataset PositionPairs() {
  PairedTerms::PairedTermsDataset pairs;
  for (const auto& [id, group] : kPairs) {
    pairs.push_back({.column = PairedColumn::LEFT,
                     .id = std::string(id),
                     .group = group,
                     .imgVariant = Id("pair_")});
    pairs.push_back({.type = PairedType::TEXT,
                     .column = PairedColumn::RIGHT,
                     .id = std::string(id),
                     .group = group,
                     .value = Texts::GetTextActivities(Id(fmt::format("word_{}", id)))});
  }
  return pairs;
}

std::string PositionCard(std::string_view id) {
  // "inside" holds "side": it is tested first.
  constexpr std::pair<std::string_view, std::string_view> kRules[] = {
      {"inside", "ARR"}, {"side", "LAD"},  {"front", "FRE"},
      {"behind", "ATR"}, {"under", "ATR"}, {"over", "ARR"}};
  // The first word found within the id decides: "inside" gives "UAC_POSP_DARR", though "side"
  // alone would give "UAC_POSP_DLAD". An id that holds none of the words gives an empty string,
  // which RegisterAC() turns into kNoCard.
  for (const auto& [word, suffix] : kRules) {
    if (id.find(word) != std::string_view::npos) return fmt::format("UAC_POSP_D{}", suffix);
  }
  return "";
}

// The asked entry comes first, then the next ones whose person isn't in the row yet. Asked for mom
// in front, with the list in the order of kCinema, it takes grandpa, passes over mom and takes
// girl. Fewer than three persons in the list would give a shorter row.
std::vector<PlaceCinema> CinemaRow(const PlaceCinema& asked, std::span<const PlaceCinema> list) {
  std::vector<PlaceCinema> row{asked};
  for (const PlaceCinema& entry : list) {
    if (row.size() == 3) break;
    if (std::ranges::none_of(row, [&](const PlaceCinema& in) { return in.id == entry.id; })) {
      row.push_back(entry);
    }
  }
  return row;
}

void Game::Prepare() {
  levels = {1, 3, 3};
  placeObjects.assign(std::begin(kObjects), std::end(kObjects));
  for (PlaceObj& object : placeObjects)
    Random::Shuffle(object.locations);
  placesCinema.assign(std::begin(kCinema), std::end(kCinema));
  Random::Shuffle(placeObjects);
  Random::Shuffle(placesCinema);
  m_pairedTermsController->datasets = {PositionPairs()};
  m_pairedTermsController->Initialize(canvas->object->Rect().Size().x, vfs);
  uiCompanionDrag->Get<Image>()->sprite = Picture(Id("compa"));
  uiImageCompanionCinema->Get<Image>()->sprite = Picture(Id("compa"));
}

void Game::Deal() {
  for (int i = 0; i < Count(levels3); ++i)
    levels3[i]->SetActive(i == currentLevel);
  if (currentLevel == 0) {
    // A draw below 51 passes 1, the number of the dog's group in kPairs, and the others pass 0,
    // the ball's.
    m_pairedTermsController->Show(0, 3, Random::Range(0, 100) < 51 ? 1 : 0);
  } else if (currentLevel == 1) {
    currentPlaceObj = placeObjects[placeIndex];
    // With two objects the index goes 0, 1, 0, so two boards in a row show different things.
    placeIndex = (placeIndex + 1) % Count(placeObjects);
    kit::SetPicture(*uiImageCard, Picture(Id(currentPlaceObj.id)));
    currentPlace = Random::Pick(currentPlaceObj.locations);
    // OnDrop() reads this name back as the answer, so a wrong drop is recorded under the place
    // asked for, not the one touched.
    uiCompanionDrag->name = currentPlace;
    for (const Ref<Object>& place : uiImagePlaces) {
      place->Find("Hint")->SetActive(false);
      place->SetActive(std::ranges::count(currentPlaceObj.locations, place->name) > 0);
    }
  } else {
    currentPlaceCinema = placesCinema[cinemaIndex];
    cinemaIndex = (cinemaIndex + 1) % Count(placesCinema);
    std::vector<PlaceCinema> row = CinemaRow(currentPlaceCinema, placesCinema);
    for (int i = 0; i < Count(row); ++i) {
      // Only the person asked for is named after a seat; the other two share kOther. They are
      // scrambled afterwards, as the right one is dealt first.
      Object& character = characters->Deal(i == 0 ? row[i].location : std::string(kOther));
      kit::SetPicture(character, Picture(Id(row[i].id)));
    }
    GameObjectProps::GameObjects::ScrambleObjsInParent(*characters->object);
  }
}

// The second level puts the place before the thing, as in "mvpop_instruction_1_inside_boat", and
// the third the person before the place, as in "mvpop_instruction_2_mom_front".
std::string Game::QuestionInstruction() const {
  const std::string level = Id(fmt::format("instruction_{}", currentLevel));
  if (currentLevel == 1) return fmt::format("{}_{}_{}", level, currentPlace, currentPlaceObj.id);
  if (currentLevel == 2) {
    return fmt::format("{}_{}_{}", level, currentPlaceCinema.id, currentPlaceCinema.location);
  }
  return level;
}

Task Game::Ask() {
  co_await Seconds(0.1f);
  characters->Freeze();
  ShowBoard(1);
  if (currentLevel == 1 && hand == 0) {
    hand = 1;
    hint.Show(uiCompanionDrag, uiImageCard);
  } else if (currentLevel == 2 && hand == 1) {
    hand = 2;
    hint.Show(characters->object, uiImageCompanionCinema);
  }
  // Winning a level clears the flag, so the next level's first board speaks its general
  // instruction and sets the flag again. The first level leaves this out, since
  // QuestionInstruction() already gives that same text there.
  if (currentLevel > 0 && !std::exchange(initialInstruction, true)) {
    co_await Seconds(Instruct(Id(fmt::format("instruction_{}", currentLevel))));
  }
  co_await Seconds(Instruct(QuestionInstruction()));
  Unlock();
}

void Game::ClearGame() {
  TurnGame::ClearGame();
  m_pairedTermsController->Clear();
  // One companion serves each board of the second level and may still lie on a zone, so it goes
  // back to the middle of its container; the characters are dealt anew instead.
  uiCompanionDrag->SetParent(uiCompanionDragContainer, Keep::Local);
  uiCompanionDrag->SetLocalPosition(Vec3(0));
  uiCompanionDrag->Get<kit::Piece>()->Revive();
  // The one seated last was dealt, and goes with the row.
  cinemaSeatLastChar = {};
}

Task Game::OnLevelWon() {
  initialInstruction = false;
  co_return;
}

void Game::OnDrop(kit::Piece& piece, Object& place) {
  if (!IsAsking()) return;
  const std::string id = piece.object->name;
  if (!piece.Fits(place)) {
    OnDropWrong(id);
    return;
  }
  piece.KeepOn(place);
  for (const Ref<Object>& other : uiImagePlaces) {
    if (other->name != id) other->SetActive(false);
  }
  if (currentLevel == 2) {
    // It stays on its seat until the next board is dealt.
    piece.object->SetParent(&place, Keep::World);
    cinemaSeatLastChar = piece.object;
  }
  OnDropCorrect(id);
}

void Game::OnPairCorrect() {
  if (IsAsking() && currentLevel == 0) OnDropCorrect(m_pairedTermsController->pairId);
}

void Game::OnPairFailed() {
  if (IsAsking() && currentLevel == 0) OnDropWrong(m_pairedTermsController->pairId);
}

void Game::OnDropCorrect(const std::string& id) {
  RegisterAC(id, true);
  hint.Hide();
  ++correctCount;
  std::vector<kit::Clip> clips;
  if (currentLevel > 0) clips.push_back(Sound(Id(id)));
  const float said = PlayRight(std::move(clips)) + 1;
  // The first level needs three right pairs and stays open until then; the other two are won by
  // the first right drop.
  if (currentLevel == 0 && correctCount < 3) return;
  Lock();
  Win(said);
}

void Game::OnDropWrong(const std::string& id) {
  RegisterAC(id, false);
  // The third wrong drop of the second level turns on the mark in each zone alike, so the marks
  // show where a drop can go, not which place is right.
  if (currentLevel == 1 && ++wrongCount == 3) {
    wrongCount = 0;
    for (const Ref<Object>& place : uiImagePlaces)
      place->Find("Hint")->SetActive(true);
  }
  std::vector<kit::Clip> clips;
  if (currentLevel > 0 && id != kOther) clips.push_back(Sound(Id(id)));
  PlayWrong(std::move(clips));
}

void Game::RegisterAC(const std::string& id, bool correct) {
  const std::string card = PositionCard(id);
  // One of the family who was not asked for names no place, and no card.
  Record(id, correct, card.empty() ? kNoCard : kit::CardNamed(card));
}

namespace {

void Register() {
  Activities::Register(
      {.slug = "MAT_VIS_Perception_Object_Position", .build = BuildScene, .cards = kCards});
}

// Being a static object, it hands Register over as the program starts, with no call needed here.
const Activities::Registration kRegistration(Register);

}  // namespace

}  // namespace brinko::space_time
