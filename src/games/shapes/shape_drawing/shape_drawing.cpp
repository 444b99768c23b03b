#include "games/shapes/shape_drawing/shape_drawing.h"

#include <fmt/format.h>

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "content/content_lookup.h"
#include "core/complexity.h"
#include "drawing/engine/stroke_tester.h"
#include "games/shapes/paper.h"
#include "platform/assets/text_asset.h"
#include "platform/base/random.h"
#include "platform/input/input.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "theme/art.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko::shapes {
namespace {

constexpr Color kInk = theme::kInk;

Asset<ObjectTemplate> GuidePointTemplate() {
  return MakeAsset<ObjectTemplate>("GuidePoint", [](Object& root) {
    root.MakeRect().SetSize(Vec2(theme::Units(13)));
    Image& rim = root.Add<Image>(kWhite);
    rim.SetRadius(theme::kRound);
    rim.takesTouches = false;
    Image& dot = theme::AddPanel(root, "Dot", {.w = -4, .h = -4},
                                 {.radius = theme::kRound, .shadow = false});
    dot.takesTouches = false;
  });
}

Asset<ObjectTemplate> GuideNumberTemplate() {
  return MakeAsset<ObjectTemplate>("GuideNumber", [](Object& root) {
    root.MakeRect().SetSize(Vec2(theme::Units(18)));
    Label& label = root.Add<Label>("", theme::Units(13), kInk);
    label.font = Typeface::PrintBold;
    label.align = TextAlign::Center;
    label.takesTouches = false;
  });
}

/// How far, in canvas units, a number keeps from the drawing's lines and from the other dots so
/// that it reads as its own dot's: about half a number and half a line.
constexpr float kNumberClearance = 0.06f;

/// The room around a number at `at`: its distance to the nearest line of the drawing, and to the
/// nearest dot but its own at `own`.
float Clearance(Vec2 at, Vec2 own, const Pattern& strokes) {
  float room = std::numeric_limits<float>::infinity();
  for (const Stroke& stroke : strokes) {
    for (size_t k = 0; k < stroke.size(); ++k) {
      if (k + 1 < stroke.size())
        room = std::min(room, DistanceToSegment(at, stroke[k], stroke[k + 1]));
      if (glm::distance(stroke[k], own) > 0.001f)
        room = std::min(room, glm::distance(at, stroke[k]));
    }
  }
  return room;
}

/// Where the number of the dot at `b` stands: beside it at right angles to the direction of drawing
/// `v`, on the side that keeps clear of the lines and the other dots. Where that side is crowded (a
/// corner whose lines meet at a sharp angle, two dots close together) it turns to the clearest
/// side, so that a child never takes the number for another dot's.
Vec2 NumberPlace(Vec2 b, Vec2 v, float sep, const Pattern& strokes) {
  const Vec2 side = glm::length(v) > 0 ? glm::normalize(Vec2(v.y, -v.x)) : Vec2(0, 1);
  const Vec2 first = b + side * sep;
  if (Clearance(first, b, strokes) >= kNumberClearance) return first;
  Vec2 best = first;
  float bestRoom = Clearance(first, b, strokes);
  for (int turn = 1; turn < 16; ++turn) {
    const float angle = glm::radians(22.5f * static_cast<float>(turn));
    const Vec2 turned(side.x * std::cos(angle) - side.y * std::sin(angle),
                      side.x * std::sin(angle) + side.y * std::cos(angle));
    const Vec2 around = b + turned * sep;
    const float room = Clearance(around, b, strokes);
    if (room > bestRoom) {
      best = around;
      bestRoom = room;
    }
  }
  return best;
}

}  // namespace

void ShapeDrawC::Prepare() {
  DDrawer::Prepare();
  MakeGuide();
  // The first drawing's outline is held with the board, which its first frames show.
  if (!patterns.empty()) kit::BaseGame::DealAhead(*object, {OutlineOf(patterns.front())});
}

Asset<Texture> ShapeDrawC::OutlineOf(const SDPattern& p) const {
  return LoadBuiltIn<Texture>(template_path + p.pattern + "_outline", Need::Optional);
}

void ShapeDrawC::Init() {
  DDrawer::Init();
  if (!IsPrepared()) MakeGuide();
  if (sdl) sdl->dStart();
}

void ShapeDrawC::MakeGuide() {
  number_sounds.clear();
  for (int number = 1; number <= 10; ++number) {
    number_sounds.push_back(
        LoadBuiltIn<AudioClip>(fmt::format("Sounds/EN/Text 3D/{}", number), Need::Optional));
  }
  if (generate_guide) {
    // Transparent, so that the drawing's picture shows through between the dots.
    template_colors.assign(static_cast<size_t>(w) * h, 0);
    template_texture = MakeAsset<Texture>(w, h, Texture::Format::Alpha);
    template_texture->name = object->name + " guide";
    if (guide_image) {
      guide_image->texture = template_texture;
      // Until a drawing's dots are on it.
      guide_image->SetEnabled(false);
    }
  }
}

void ShapeDrawC::StartPattern(const SDPattern& p, VoidCallback finish) {
  const Asset<Texture> outline = OutlineOf(p);
  if (template_image && outline) template_image->texture = outline;
  const Asset<TextAsset> text = LoadBuiltIn<TextAsset>(patterns_path + p.pattern + "_line");
  points = text ? DStrokes::readStroke(text->text) : Pattern{};
  SetDrawing(points);
  eval = &PushState(std::make_unique<EvalState>(points));
  fcallb = std::move(finish);
}

void ShapeDrawC::EndPattern() {
  if (eval) {
    PopState();
    eval = nullptr;
  }
  PushState(std::make_unique<ActionState>(good_object, fcallb));
}

void ShapeDrawC::PlayNumber(int i) {
  if (i < 0 || i >= 10 || !aso || !number_sounds[i]) return;
  aso->Stop();
  aso->clip = number_sounds[i];
  aso->Play();
}

void ShapeDrawC::aboutToEnd() {
  ShowGuide(0, false);
  ShowGuide(Count(guide_points) - 1, true);
}

void ShapeDrawC::SetGuideColor(int entry, Color color) {
  if (entry < 0 || entry >= Count(guide_points) || !guide_points[entry]) return;
  if (const Ref<Object> dot = guide_points[entry]->Find("Dot")) dot->Get<Image>()->color = color;
}

void ShapeDrawC::ShowGuide(int entry, bool shown) {
  if (entry < 0 || entry >= Count(guide_points)) return;
  if (guide_points[entry]) guide_points[entry]->SetActive(shown);
  if (guide_numbers[entry]) guide_numbers[entry]->SetActive(shown);
}

void ShapeDrawC::SetDrawing(const Pattern& strokes) {
  if (generate_guide) std::ranges::fill(template_colors, 0);
  for (const Ref<Object>& guide : guide_points) {
    if (guide) guide->Destroy();
  }
  for (const Ref<Object>& number : guide_numbers) {
    if (number) number->Destroy();
  }
  guide_points.assign(strokes.size() + 1, {});
  guide_numbers.assign(strokes.size() + 1, {});
  n_i = 1;
  for (size_t k = 0; k < strokes.size(); ++k) {
    const Stroke& stroke = strokes[k];
    for (int j = 0; j + 1 < Count(stroke); ++j) {
      const DStrokes::Segment segment = DStrokes::SegmentAt(stroke, j);
      if (j == 0)
        AddGuide(segment.b, DStrokes::crit(segment.a, segment.b, segment.c, segment.d, 0), strokes);
      if (k + 1 == strokes.size() && j + 2 == Count(stroke)) {
        AddGuide(segment.c, DStrokes::crit(segment.a, segment.b, segment.c, segment.d, 1), strokes);
      }
      if (!generate_guide) continue;
      const float length = DStrokes::computeLength(segment.a, segment.b, segment.c, segment.d);
      const int n = static_cast<int>((length + 1) * static_cast<float>(sample_res));
      Vec2 last{0};
      for (int sample = 0; sample < n; ++sample) {
        const Vec2 p = DStrokes::cri(segment.a, segment.b, segment.c, segment.d,
                                     static_cast<float>(sample) / static_cast<float>(n));
        if (sample == 0 || glm::distance(p, last) > point_line_sep) {
          DrawSamplePoint(p);
          last = p;
        }
      }
    }
  }
  ShowGuide(Count(guide_points) - 1, false);
  if (generate_guide && template_texture) {
    std::ranges::copy(template_colors,
                      template_texture->EditCoverage(template_texture->Area()).begin());
    if (guide_image) guide_image->SetEnabled(true);
  }
}

void ShapeDrawC::AddGuide(Vec2 b, Vec2 v, const Pattern& strokes) {
  if (n_i - 1 >= Count(guide_points)) return;
  const Ref<Object> parentObject = canvas_rt ? canvas_rt : object;
  if (!guide_point_prefab) guide_point_prefab = GuidePointTemplate();
  if (!guide_number_prefab) guide_number_prefab = GuideNumberTemplate();

  Object& point = guide_point_prefab->Instantiate(parentObject);
  point.SetPosition(cvtw(b, 0));
  guide_points[n_i - 1] = point;
  SetGuideColor(n_i - 1, guide_unvisited);

  Object& number = guide_number_prefab->Instantiate(parentObject);
  number.SetPosition(cvtw(NumberPlace(b, v, point_number_sep, strokes), 0));
  if (const Ref<Label> label = number.Get<Label>()) label->text = fmt::format("{}", n_i);
  guide_numbers[n_i - 1] = number;
  ++n_i;
}

void ShapeDrawC::DrawSamplePoint(Vec2 p) {
  const int cx = static_cast<int>(p.x * static_cast<float>(w));
  const int cy = static_cast<int>(p.y * static_cast<float>(h));
  const int hx = static_cast<int>(sample_size * static_cast<float>(w));
  const int hy = static_cast<int>(sample_size * static_cast<float>(h));
  for (int y = std::max(0, cy - hy); y <= std::min(h - 1, cy + hy); ++y) {
    for (int x = std::max(0, cx - hx); x <= std::min(w - 1, cx + hx); ++x) {
      template_colors[static_cast<size_t>(y) * w + x] = 255;
    }
  }
}

void ShapeDrawC::EvalState::Start() {
  tester.SetStroke(points.empty() ? Stroke{} : points[0]);
  parent->clearDrawing();
  parent->clearBase();
}

void ShapeDrawC::EvalState::BeginNext(Vec2 p) {
  auto& game = static_cast<ShapeDrawC&>(*parent);
  tester.BeginStroke(p);
  game.PlayNumber(s);
  game.SetGuideColor(s, game.guide_visited);
}

void ShapeDrawC::EvalState::Update() {
  auto& game = static_cast<ShapeDrawC&>(*parent);
  DCanvas& canvas = game.drawing_canvas;
  const Vec2 p = game.cvt(Input::PointerPosition());
  if (drawing) {
    tester.TraceStroke(p);
    canvas.NextStrokeF(p);
    const bool released = Input::PointerReleased();
    if (released || tester.ended) {
      if (tester.valid && tester.ended) {
        // The tester takes a stroke as done a little before its dot: the line that stays goes on
        // to the dot, so that it does not stop short of it.
        last_end = points[s].back();
        canvas.NextStrokeF(last_end);
        game.pasteDrawing();
        ++s;
        if (released) drawing = false;
        if (s < Count(points)) {
          if (s == Count(points) - 1) game.aboutToEnd();
          tester.SetStroke(points[s]);
          if (drawing) {
            // The finger goes on into the next stroke without lifting, from the dot.
            game.clearDrawing();
            canvas.BeginStrokeF(last_end);
            canvas.NextStrokeF(p);
            BeginNext(p);
            continued = true;
          }
        } else {
          game.EndPattern();
          game.SetGuideColor(s, game.guide_visited);
          game.PlayNumber(s);
          drawing = false;
        }
        game.clearDrawing();
      } else if (continued && tester.i == 0 && !tester.ended &&
                 glm::distance(p, points[s].front()) < tester.min_distance) {
        // Lifted on the point where the last stroke ended and this one begins: nothing was drawn
        // of it yet, so it is no mistake.
        drawing = false;
        game.SetGuideColor(s, game.guide_unvisited);
        game.clearDrawing();
      } else {
        drawing = false;
        game.SetGuideColor(s, game.guide_unvisited);
        game.PushState(std::make_unique<ErrorState>());
      }
    }
  } else if (Input::PointerPressed() && s < Count(points)) {
    drawing = true;
    continued = false;
    canvas.BeginStrokeF(p);
    BeginNext(p);
    if (s > 0) canvas.DrawLineF(last_end, p);
  }
  last = p;
  game.UpdateDrawingTexture();
}

void ShapeDrawC::ErrorState::Start() {
  auto& game = static_cast<ShapeDrawC&>(*parent);
  if (game.drawing_over) game.drawing_over->color = game.wrong_color;
  if (game.bad_sound) game.bad_sound->Play();
  timer = 1.5f;
}

void ShapeDrawC::ErrorState::Update() {
  auto& game = static_cast<ShapeDrawC&>(*parent);
  timer -= Time::Delta();
  if (timer >= 0) return;
  if (game.drawing_over) game.drawing_over->color = game.normal_color;
  game.clearDrawing();
  game.PopState();
}

void ShapeDrawLB::Start() {
  complexity = Complexity::Moderate;
  BeginPlay();
  Banner().ShowMessageByID("companion_join_the_dots", kit::SoundLookup(), true);
}

void ShapeDrawLB::dStart() {
  if (canvasObject) {
    GetSizesCanvas(*canvasObject);
    AddLevelsBar(*canvasObject, heightCanvas);
  }
  if (drawer && !drawer->patterns.empty()) {
    drawer->StartPattern(drawer->patterns[0], [this] { FCompleted(); });
    PickNext();
  }
}

void ShapeDrawLB::FCompleted() {
  ++finished;
  current = next;
  drawer->StartPattern(drawer->patterns[current], [this] { FCompleted(); });
  PickNext();
}

void ShapeDrawLB::PickNext() {
  // Any drawing may follow, the last one of the list too.
  next = Random::Range(0, Count(drawer->patterns));
  DealAhead(*drawer->object, {drawer->OutlineOf(drawer->patterns[next])});
}

namespace {

const char* const kDrawings[] = {"house", "triangle", "star", "square",
                                 "kite",  "heart",    "fish", "circle"};

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Meadow);
  ShapeDrawLB& shell = board.Add<ShapeDrawLB>();
  shell.canvasObject = board.canvas.object;

  Object& room = theme::AddBox(board.area, "Room", {.w = -16, .h = -24});
  // The numbers stand beside their points, so the drawing keeps clear of the paper's edge.
  const Paper paper = AddPaper(room, 30);
  Object& sheet = paper.sheet;
  Image& picture = paper.AddLayer("Picture");
  Image& guide = paper.AddLayer("Guide");
  guide.color = theme::kSoftInk;
  Image& under = paper.AddLayer("Drawing Under");
  under.color = kInk;
  Image& over = paper.AddLayer("Drawing Over");
  over.color = kInk;

  Object& drawerObject = theme::AddBox(sheet, "Drawer");
  ShapeDrawC& drawer = drawerObject.Add<ShapeDrawC>();
  drawer.thick = 0.012f;
  drawer.drawing_over = over;
  drawer.drawing_under = under;
  drawer.template_image = picture;
  drawer.guide_image = guide;
  drawer.generate_guide = true;
  drawer.sample_size = 0.005f;
  drawer.point_line_sep = 0.03f;
  drawer.point_number_sep = 0.075f;
  drawer.normal_color = kInk;
  drawer.wrong_color = theme::kRed;
  drawer.guide_unvisited = theme::kBlue;
  drawer.guide_visited = theme::kGreen;
  for (const char* name : kDrawings)
    drawer.patterns.push_back({name});
  // The drawings' pictures decode while the board is built and played, the first one first.
  for (const SDPattern& pattern : drawer.patterns)
    drawer.LoadAhead(drawer.template_path + pattern.pattern + "_outline");
  drawer.sdl = shell;
  shell.drawer = drawer;

  drawer.aso = AddSound(drawerObject);
  drawer.bad_sound = AddSound(drawerObject, kit::Effect("Touch/card_wrong"));

  Image& badge = AddCheckBadge(paper.paper, "Well Done",
                               {.x = 1, .y = 1, .w = 44, .h = 44, .dx = -20, .dy = -20});
  // It plays each time the badge shows.
  badge.object->Add<AudioSource>().clip = kit::Effect("Touch/card_success");
  drawer.good_object = badge.object;
}

}  // namespace

void RegisterShapeDrawing() {
  Activities::Register(
      {.slug = "KIN_VIS_Shape_Drawing", .build = BuildScene, .recordsNoAnswers = true});
}

const Activities::Registration kRegistration(RegisterShapeDrawing);

}  // namespace brinko::shapes
