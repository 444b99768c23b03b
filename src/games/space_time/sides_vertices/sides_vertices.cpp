/*
 * Runs an activity of three levels, counted from 0: place the sides of a figure, place its
 * corners, then drag the picture that fits a description. Prepare shuffles copies of the banks,
 * Deal takes a question and lays out its pieces, and Ask gives the instruction and unlocks the
 * board. Drops arrive at OnShapeDropped in the first two levels and at CheckCorrect in the last. A
 * finished question reaches OnCorrect; a wrong drop reaches OnWrong, which locks the board until
 * Resume. Wrong drops lower _tries, which decides when the hand may show the answer.
 */
#include "games/space_time/sides_vertices/sides_vertices.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/dealer.h"
#include "challenges/kit/game.h"
#include "challenges/kit/piece.h"
#include "core/texts.h"
#include "games/space_time/sides_vertices/shape_builder.h"
#include "platform/base/random.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/place.h"
#include "theme/surfaces.h"

namespace brinko::space_time {
namespace {

using Game = Challenge_MAT_VIS_Sides_Vertices_Figures;

constexpr CardSet kCards{"CAC_SPFG", {{"UAC_SPFG_LAD", 4}, {"UAC_SPFG_VER", 3}}};
constexpr std::string_view kPrefix = "mvsvf_";
// Shared by the figure's bars and the pieces, so that a piece is as thick as the side it fills.
constexpr float kLineWidth = 10;

/// The figures to complete, by their sides and then by their corners, each in a bank of its own.
const std::vector<QuestionData> kFigures = {{{}, "triangle"}, {{}, "square"}, {{}, "rectangle"},
                                            {{}, "triangle"}, {{}, "square"}, {{}, "rectangle"}};
// Indexed by currentLevel. It copies kFigures while being initialised, so kFigures has to be
// defined above it. In the third bank the inner list holds the wrong options and the name after it
// the right one.
const std::vector<QuestionData> kBanks[] = {
    kFigures,
    kFigures,
    {{{"square", "triangle"}, "circle"},
     {{"rectangle", "circle"}, "triangle"},
     {{"rectangle", "triangle"}, "square"},
     {{"triangle", "square"}, "rectangle"},
     {{"square", "rectangle"}, "triangle"},
     {{"triangle", "circle"}, "rectangle"}},
};

std::string Id(std::string_view rest) {
  return fmt::format("{}{}", kPrefix, rest);
}

/// A transparent grip about a piece, so that a thin bar is easy to take.
Object& AddGrip(Object& parent, std::string name) {
  Image& grip = theme::AddPanel(parent, std::move(name), {},
                                {.color = kWhite.WithAlpha(0.01f), .shadow = false});
  return *grip.object;
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Classroom);
  Game& game = board.Add<Game>();
  for (const char* name : {"Level1", "Level2", "Level3"}) {
    game.levelGroups.emplace_back(theme::AddBox(board.area, name));
  }

  // Stands outside the level groups because the first two levels both use it; Deal switches it by
  // itself.
  Object& figure = theme::AddBox(board.area, "Figure", {.y = 0.74f, .w = 120, .h = 120});
  DynamicGeometricShapeChallenge& shape = figure.Add<DynamicGeometricShapeChallenge>();
  shape.LineWidth = kLineWidth;
  shape.Scale = Vec2(70);
  shape.SideLineEmpty = Color::Hex(0xB8C0CC);
  shape.SideLineReady = theme::kBlue;
  shape.VertexEmpty = Color::Hex(0xB8C0CC);
  shape.VertexReady = theme::kPurple;
  game.ShapeChallenge = shape;

  // Side pieces: a bar of the right length on a grip that is easy to take.
  Object& sides =
      *theme::AddGrid(*game.levelGroups[0], "SidesDragZone", {.y = 0.25f, .w = 176, .h = 120},
                      {.cell = {160, 16}, .columns = 1, .spacing = 3})
           .object;
  Object& side = AddGrip(sides, "Side");
  theme::AddPanel(side, "Bar", {.w = 60, .h = kLineWidth},
                  {.color = theme::kBlue, .radius = kLineWidth / 2, .shadow = false});
  MvsvfDragNDrop& sideDrag = side.Add<MvsvfDragNDrop>();
  sideDrag.figure = shape;
  sideDrag.onReleased.Bind(game, &Game::OnShapeDropped);
  game.SidesDragZone = kit::AddDealer(side);

  Object& vertices =
      *theme::AddGrid(*game.levelGroups[1], "VerticesDragZone", {.y = 0.16f, .w = 176, .h = 40},
                      {.cell = {24, 24}, .columns = 6, .spacing = 3})
           .object;
  Object& vertex = AddGrip(vertices, "Vertex");
  theme::AddPanel(vertex, "Dot", {.w = kLineWidth * 2.4f, .h = kLineWidth * 2.4f},
                  {.color = theme::kPurple, .radius = theme::kRound, .shadow = false});
  MvsvfDragNDrop& vertexDrag = vertex.Add<MvsvfDragNDrop>();
  vertexDrag.figure = shape;
  vertexDrag.onReleased.Bind(game, &Game::OnShapeDropped);
  game.VerticesDragZone = kit::AddDealer(vertex);

  Image& drop = theme::AddDropZone(*game.levelGroups[2], "DropZone",
                                   {.y = 0.72f, .w = 170, .h = 100}, theme::kGreen);
  game.DropZone = drop.object;
  game.DropZoneText = theme::AddLabel(*drop.object, "Text", "", {.w = -14, .h = -10},
                                      {.size = 13, .font = Typeface::PrintBold});
  Object& shapes =
      *theme::AddGrid(*game.levelGroups[2], "ShapesDragZone", {.y = 0.22f, .w = 176, .h = 70},
                      {.cell = {50, 50}, .columns = 3, .spacing = 6})
           .object;
  // MvsvfDragLine takes the line as child 0 and the picture as child 1, so the line has to be
  // added first.
  Object& holder = theme::AddBox(shapes, "Holder");
  theme::AddPanel(holder, "Line", {.w = 0, .h = 4},
                  {.color = theme::kGreen, .radius = 2, .shadow = false})
      .takesTouches = false;
  Object& card = theme::AddCard(holder, "Picture").object;
  kit::MakePiece(card).onDrop.Bind(game, &Game::CheckCorrect);
  holder.Add<MvsvfDragLine>().LineWidth = 4;
  game.ShapesDragZone = kit::AddDealer(holder);
}

}  // namespace

std::vector<std::string> QuestionData::GetOptions() const {
  std::vector<std::string> options = Wrong;
  options.push_back(Correct);
  Random::Shuffle(options);
  return options;
}

std::span<const QuestionData> BankOf(int level) {
  // The banks as written, not the shuffled copies that Prepare makes and that carry the Picked
  // marks.
  return At(kBanks, level);
}

void Game::Prepare() {
  levels = {3, 3, 3};
  firstDelay = 1;
  for (int level = 0; level < 3; ++level) {
    banks[level] = kBanks[level];
    Random::Shuffle(banks[level]);
  }
  Banner().SetCompanionBanner();
  // Every figure's picture, unseen, so that each is ready whichever the last level deals.
  for (const std::string_view figure : {"circle", "rectangle", "square", "triangle"}) {
    Image& ahead =
        theme::AddPicture(*levelGroups[2], "Ahead", Picture(Id(fmt::format("figure_{}", figure))));
    ahead.color = kWhite.WithAlpha(0);
    ahead.takesTouches = false;
  }
}

void Game::Deal() {
  for (int i = 0; i < Count(levelGroups); ++i)
    levelGroups[i]->SetActive(i == currentLevel);
  ShapeChallenge->object->SetActive(currentLevel < 2);
  // Searches from the back for a question not yet picked. In a bank of 6 with just the last one
  // picked, the distance to rend() is 5 and the index 4; when all are picked, the index falls back
  // to 0.
  std::vector<QuestionData>& bank = banks[currentLevel];
  const auto last = std::ranges::find_if(bank.rbegin(), bank.rend(),
                                         [](const QuestionData& q) { return !q.Picked; });
  // The bank holds twins, so the one asked is kept by its place.
  _currentIndex = last != bank.rend() ? static_cast<int>(std::distance(last, bank.rend())) - 1 : 0;
  // A copy: the Picked mark has to go into the bank through _currentIndex, as OnCorrect does.
  _currentQuestion = bank[_currentIndex];
  if (currentLevel == 0) {
    GenerateLevel1();
  } else if (currentLevel == 1) {
    GenerateLevel2();
  } else {
    GenerateLevel3();
  }
}

void Game::GenerateLevel1() {
  // Corners given, sides asked. Needs a figure that GetShapeData knows, since pieces.front() below
  // requires at least one side.
  const int n = ShapeChallenge->BuildNewShape(_currentQuestion.Correct, true, false);
  std::vector<std::pair<std::string, float>> pieces;
  for (int k = 0; k < n; ++k) {
    const Object& bar = *ShapeChallenge->SidesTr[k];
    pieces.emplace_back(bar.name, bar.Rect().Width() / theme::Units(1));
  }
  // Read before the shuffle, while the front is still side 0.
  const float first = pieces.front().second;
  for (int k = 0; k < 2; ++k) {
    // The name matches no side type, so AddElement refuses it. Against a square's side of 70 the
    // bar is 91 or 35 long, and both extras may come out alike.
    pieces.emplace_back("wrongSide", first * (Random::Range(0.0f, 1.0f) < 0.5f ? 1.3f : 0.5f));
  }
  Random::Shuffle(pieces);
  for (const auto& [name, length] : pieces) {
    Object& piece = SidesDragZone->Deal(name);
    piece.Find("Bar")->Rect().SetSizeDelta(theme::Units(Vec2(length, kLineWidth)));
  }
  _tries = 3;
}

void Game::GenerateLevel2() {
  const int n = ShapeChallenge->BuildNewShape(_currentQuestion.Correct, false, true);
  // Two more dots than corners, with the names wrapping round: a square deals Vertex_0 to
  // Vertex_3, then Vertex_0 and Vertex_1 again. Any of them fits any free corner, as AddElement
  // does not compare names there.
  for (int k = 0; k < n + 2; ++k) {
    VerticesDragZone->Deal(ShapeChallenge->VerticesTr[k % n]->name);
  }
  _tries = 3;
}

void Game::GenerateLevel3() {
  for (const std::string& option : _currentQuestion.GetOptions()) {
    Object& holder = ShapesDragZone->Deal("Holder");
    Object& part = *holder.Find("Picture");
    // CheckCorrect compares this name with the answer, and ShowQuestionAnswer finds the right
    // picture by it.
    part.name = option;
    kit::SetPicture(part, Picture(Id("figure_" + option)));
  }
  const std::string meaning = Id("meaning_" + _currentQuestion.Correct);
  DropZoneText->text = Texts::GetTextActivities(meaning);
  DropZone->name = meaning;
  _tries = 3;
}

Task Game::Ask() {
  co_await Seconds(0.1f);
  SidesDragZone->Freeze();
  VerticesDragZone->Freeze();
  ShapesDragZone->Freeze();
  ShowBoard(0.5f);
  const std::string& figure = _currentQuestion.Correct;
  Text text;
  std::vector<kit::Clip> clips;
  if (currentLevel < 2) {
    const std::string about = Id((currentLevel == 0 ? "sides_" : "vertices_") + figure);
    const std::string instruction = Id(fmt::format("instruction_{}", currentLevel));
    text = fmt::format("{} {}", Texts::GetTextActivities(about),
                       Texts::GetTextActivities(instruction));
    clips = {Sound(about), Sound(instruction)};
  } else {
    // The banner shows just the instruction while the voice adds the meaning, which already stands
    // written in the drop zone.
    text = Texts::GetTextActivities(Id("instruction_2"));
    clips = {Sound(Id("instruction_2")), Sound(Id("meaning_" + figure))};
  }
  co_await Seconds(Banner().ShowMessageWithAudio(text, clips, false));
  // Reading the flag clears it, so the hand comes for one question after OnLevelWon has set it.
  if (std::exchange(_handHint, false)) {
    const Ref<kit::Dealer> zone = currentLevel == 0   ? SidesDragZone
                                  : currentLevel == 1 ? VerticesDragZone
                                                      : ShapesDragZone;
    hand.Show(zone->object, currentLevel < 2 ? ShapeChallenge->object : DropZone);
  } else {
    hand.Hide();
  }
  Unlock();
}

void Game::ClearGame() {
  TurnGame::ClearGame();
  board->alpha = 0.8f;
  pending = {};
  hand.Hide();
  ShapeChallenge->Clean();
  // Counted hides this zone when a figure is complete; without this line the next side pieces
  // would stay hidden.
  SidesDragZone->object->SetActive(true);
  DropZoneText->text = "";
}

Task Game::OnLevelWon() {
  _handHint = true;
  // Levels 0 to 2 return here; the congratulations wait until currentLevel has reached 3.
  if (currentLevel < levels.Count()) co_return;
  co_await Seconds(Instruct(Id("congratulations"), true));
}

void Game::OnShapeDropped(MvsvfDragNDrop& dragNDrop) {
  // A piece let go away from the figure costs no try: OnPointerUp simply sends it home.
  if (!IsAsking() || !dragNDrop.SelectedTr) return;
  hand.Hide();
  int count = 0;
  if (!ShapeChallenge->AddElement(*dragNDrop.SelectedTr, dragNDrop.object->name, count)) {
    OnWrong(_currentQuestion.Correct);
    return;
  }
  // Being inactive tells OnPointerUp that the piece was kept; after a wrong drop it stays active
  // and goes home.
  dragNDrop.object->SetActive(false);
  pending = Run(Counted(count, ShapeChallenge->CheckComplete()));
}

Task Game::Counted(int count, bool complete) {
  Lock();
  const kit::Clip number = Sound(fmt::format("companion_number_{}", count));
  if (complete) {
    SidesDragZone->object->SetActive(false);
    co_await Seconds(Say({number}));
    OnCorrect(_currentQuestion.Correct);
    co_return;
  }
  co_await Seconds(Say({number, kit::Effect("Touch/card_success")}));
  Unlock();
  // The element just filled may have been the one pointed at, so the hint is worked out anew.
  ShowQuestionAnswer();
}

void Game::CheckCorrect(kit::Piece& picture, Object& target) {
  if (!IsAsking() || &target != DropZone.Get()) return;
  hand.Hide();
  const std::string name = picture.object->name;
  if (name != _currentQuestion.Correct) {
    // OnWrong has to come first: it lowers _tries, and the third wrong drop brings it to 0, at
    // which ShowQuestionAnswer shows the hand.
    OnWrong(name);
    ShowQuestionAnswer();
    return;
  }
  for (const Ref<Object>& holder : ShapesDragZone->Dealt()) {
    if (holder != picture.object->Parent()) holder->SetActive(false);
  }
  picture.KeepOn(target);
  picture.object->SetLocalScale(Vec3(1.5f, 1.5f, 1));
  OnCorrect(name);
}

void Game::OnCorrect(const std::string& id) {
  RegisterAC(id, true);
  banks[currentLevel][_currentIndex].Picked = true;
  Lock();
  board->alpha = 1;
  Win(PlayRight({Sound(Id(id))}) + 1);
}

void Game::OnWrong(const std::string& id) {
  RegisterAC(id, false);
  Lock();
  board->alpha = 0.8f;
  --_tries;
  pending = Run(Resume(PlayWrong()));
}

Task Game::Resume(float seconds) {
  co_await Seconds(seconds);
  board->alpha = 1;
  Unlock();
}

void Game::ShowQuestionAnswer() {
  if (_tries > 0) {
    hand.Hide();
    return;
  }
  Ref<Object> from;
  Ref<Object> to;
  if (currentLevel == 0) {
    to = ShapeChallenge->GetHint();
    from = VerticesDragZone->object;
    // Used pieces are inactive, so the hand starts from one that is still there and has the type
    // of the hinted side. With several, the last one wins.
    for (const Ref<Object>& piece : SidesDragZone->Dealt()) {
      if (to && piece->IsActiveSelf() && piece->name == to->name) from = piece;
    }
  } else if (currentLevel == 1) {
    to = ShapeChallenge->GetHint();
    from = VerticesDragZone->object;
  } else {
    to = DropZone;
    for (const Ref<Object>& holder : ShapesDragZone->Dealt()) {
      if (holder->Find(_currentQuestion.Correct)) from = holder->Find(_currentQuestion.Correct);
    }
  }
  if (!from || !to) {
    hand.Hide();
    return;
  }
  hand.Show(from, to);
}

void Game::RegisterAC(const std::string& id, bool correct) {
  // The corners level records on a card of its own, the other two share one.
  Record(id, correct, currentLevel == 1 ? kCards["UAC_SPFG_VER"] : kCards["UAC_SPFG_LAD"]);
}

namespace {

void Register() {
  Activities::Register(
      {.slug = "MAT_VIS_Sides_Vertices_Figures", .build = BuildScene, .cards = kCards});
}

// Constructed with the program's static objects; kCards is constexpr, so it is ready before that.
const Activities::Registration kRegistration(Register);

}  // namespace

}  // namespace brinko::space_time
