/*
 * Runs a game of placing the names of body parts on labels around a model of a boy. BuildScene
 * makes a hidden line and label for every part; Deal shows those of the level, aims the lines at
 * the model and deals one pill per part. A right drop completes its pair and starts a close-up of
 * the part in a second view. The level ends when no dealt pill is left, so one deal covers the
 * whole level.
 */
#include "games/grammar/body/body_parts.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/level_bar.h"
#include "core/texts.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/image.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/press_effect.h"
#include "theme/surfaces.h"

namespace brinko::body {
namespace {

constexpr CardCode kCard{"BOPAR1"};

using Game = Challenge_LIN_VIS_Body_Parts_1;

// The levels hold 2, 2 and 4 parts, the same numbers as in Prepare. Each right drop moves the
// level bar one step, so the two must change together.
const BodyPart kParts[] = {
    {1, "leg", 1, 0.24f},    {1, "foot", -1, 0.08f}, {2, "knee", -1, 0.24f}, {2, "elbow", 1, 0.68f},
    {3, "wrist", -1, 0.52f}, {3, "ankle", 1, 0.08f}, {3, "thumb", 1, 0.51f}, {3, "chest", -1, 0.7f},
};
constexpr Color kDefault = theme::kBlue;
constexpr Color kCompleted = theme::kGreen;
constexpr float kFigureHeight = 190;

// The line and the label are both named by the part's id, because ShowPair and CompletePair find
// them by that name.
void AddPair(Game& game, const BodyPart& part) {
  Image& line = theme::AddPanel(*game.lines, part.id, {.w = 1, .h = 1.2f},
                                {.color = kDefault, .radius = theme::kRound, .shadow = false});
  // At x 0 the dot sits on the line's left end. ShowPair turns the line so that this end lies on
  // the body part.
  theme::AddPanel(*line.object, "Dot", {.x = 0, .w = 4, .h = 4},
                  {.color = kDefault, .radius = theme::kRound, .shadow = false});
  line.object->SetActive(false);

  Image& label =
      theme::AddDropZone(*game.bodyPartsUI, part.id,
                         {.y = part.height, .w = 48, .h = 24, .dx = 63 * part.side}, kDefault);
  label.color = kWhite;
  theme::AddPill(*label.object, "Done", Texts::GetTextSightWord(part.id), {},
                 {.color = kCompleted, .size = 12, .radius = 8})
      .object.SetActive(false);
  label.object->SetActive(false);
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Beach);
  Game& game = board.Add<Game>();
  game.boy = AddBoyView(board.area, "Boy", {.w = 180, .h = kFigureHeight, .dy = 32});
  game.lines = theme::AddBox(*game.boy->object, "Lines");
  game.bodyPartsUI = theme::AddBox(*game.boy->object, "Labels");
  for (const BodyPart& part : kParts) {
    AddPair(game, part);
  }

  game.pills = board.Pills({.h = 58, .dy = -97}, {.cell = {76, 26}, .columns = 2, .spacing = 5});
  kit::Piece& pill = kit::MakePiece(*game.pills->model);
  pill.onPress.Bind(game, &Game::PlayBodyPartAudio);
  pill.onDrop.Bind(game, &Game::OnDrop);

  // Beside his head, above the labels and below the banner, so that it hides neither him nor
  // what points at him.
  game.zoomParent =
      theme::AddPanel(*game.boy->object, "Zoom", {.x = 0.15f, .y = 0.92f, .w = 54, .h = 54}).object;
  game.zoom = AddBoyView(*game.zoomParent, "CloseUp", {.w = -6, .h = -6});
  theme::AddBorder(*game.zoomParent, kCompleted, 10, 3);
}

}  // namespace

std::span<const BodyPart> Parts() {
  return kParts;
}

void Game::Prepare() {
  levels = {2, 2, 4};
  boy->Load(vfs);
  // A height of 2.2 around 1.06 shows from -0.04 to 2.16, enough for the whole figure. Deal relies
  // on this framing, since ShowPair measures where the parts appear.
  boy->Focus({0, 1.06f}, 2.2f);
  zoom->Load(vfs);
  PlayMusic("Insert-Quarter");
}

void Game::ClearGame() {
  TurnGame::ClearGame();
  zoomParent->SetActive(false);
}

void Game::Deal() {
  for (const BodyPart& part : kParts) {
    if (part.level != currentLevel + 1) continue;
    ShowPair(part.id);
    kit::SetText(pills->Deal(part.id), Texts::GetTextSightWord(part.id));
  }
}

Task Game::Ask() {
  co_await Seconds(0.1f);
  pills->Freeze();
  ShowBoard();
  Unlock();
  // The instruction is not awaited, so a child who knows the game can start while it plays.
  Instruct("companion_drag_body_parts");
}

// Stretches the line from the part to its label, working in the local space of `lines`. With a
// reach of (30, 40) the line becomes 50 long, is centred (15, 20) from the part and is turned by
// about 53 degrees.
void Game::ShowPair(const std::string& id) {
  Object& label = *bodyPartsUI->Find(id);
  Object& line = *lines->Find(id);
  label.SetActive(true);
  line.SetActive(true);
  const Vec3 from = lines->ToLocal(boy->PlaceOf(boy->Part(id)));
  const Vec3 reach = lines->ToLocal(label.Position()) - from;
  line.Rect().SetSizeDelta({glm::length(reach), line.Rect().Size().y});
  line.SetLocalPosition(from + reach / 2.0f);
  line.SetLocalEuler({0, 0, glm::degrees(std::atan2(reach.y, reach.x))});
}

void Game::CompletePair(Object& label) {
  // With its collider off, a completed label takes no further drops.
  label.Get<Collider2D>()->SetEnabled(false);
  label.Find("Done")->SetActive(true);
  for (const Ref<Image>& image : lines->Find(label.name)->GetAllInChildren<Image>()) {
    image->color = kCompleted;
  }
}

void Game::PlayBodyPartAudio(const std::string& id) {
  PlaySound(id == "chest" ? "chest_body" : id);
}

void Game::OnDrop(kit::Piece& pill, Object& label) {
  Record(pill.object->name, pill.Fits(label), kCard.Unique());
  if (!pill.Fits(label)) {
    theme::MarkWrong(*pill.object);
    Say({kit::Effect("Touch/card_wrong")});
    return;
  }
  // The pill has to go before the close-up starts, because OnDropCorrectCR looks at the pills that
  // remain to tell whether this was the last.
  pill.object->Destroy();
  CompletePair(label);
  LevelBar().IncreaseLevelBar();
  // An earlier close-up may still be waiting to hide the zoom panel, and would cut the new one
  // short if it went on.
  closeUp.Stop();
  closeUp = Run(OnDropCorrectCR(label.name));
}

// The id is taken by value because it is used again after the waits, when a reference to the
// caller's string might no longer hold.
Task Game::OnDropCorrectCR(std::string id) {
  // Subtracting the body's position gives a point relative to the model, which is what Focus
  // expects, wherever the model stands in the scene.
  const Vec3 part = zoom->Part(id).Position() - zoom->Body().Position();
  // The chest gets twice the view height of the other parts, so it appears at half their
  // magnification.
  zoom->Focus(Vec2(part), id == "chest" ? 0.7f : 0.35f);
  const bool wasLast = pills->Dealt().empty();
  if (wasLast) {
    Lock();
    Banner().HideMessageNow();
    PlayRight();
  } else {
    Say({kit::Effect("Touch/card_success")});
  }
  co_await Seconds(0.5f);
  zoomParent->SetActive(true);
  PlayBodyPartAudio(id);
  co_await Seconds(2);
  zoomParent->SetActive(false);
  if (wasLast) StartGame(2);
}

void RegisterBodyParts() {
  Activities::Register({.slug = "LIN_VIS_Body_Parts_1",
                        .build = BuildScene,
                        .cards = OneCard(kCard, Count(kParts))});
}

const Activities::Registration kRegistration(RegisterBodyParts);

}  // namespace brinko::body
