#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string_view>

#include "ar/target_scene.h"
#include "challenges/framework/activities.h"
#include "challenges/framework/challenge_controller.h"
#include "challenges/framework/challenge_signals.h"
#include "experiences/counting/number.h"
#include "experiences/word_in_view.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/find.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/screen.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/queries.h"
#include "platform/ui/scroll_view.h"
#include "tests/activities/shelf_readings.h"
#include "theme/view_3d.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::drive {
namespace {

/// The game seconds given to play an activity through.
constexpr float kLongestLook = 600;
/// Fewer pixels than these painted at an edge are a smoothed rim, not a thing cut there.
constexpr size_t kCutPixels = 8;
/// A picture at least this share of the screen across or down is a backdrop, made to run off it.
constexpr float kBackdrop = 0.9f;
/// Boards made to run past edges of the screen, and 3D scenes made to run past their views.
struct RunsPast {
  std::string_view family;
  /// Past the screen's sides, past its top and bottom, and past the edges of its 3D views.
  bool sides = false;
  bool ends = false;
  bool views = false;
  /// When given, only the pieces of these names run past the sides; the rest are held to them.
  std::span<const std::string_view> only = {};
};
/// The ants' bodies, and the trail dots that they follow in from off the sides.
constexpr std::string_view kAntsWalkIn[] = {"Body", "Dot"};
constexpr RunsPast kRunsPast[] = {
    // Letters on a carousel whose neighbours peek in.
    {"LIN_VIS_1_Monster_Letters", true},
    // Letters that float all round the child in space.
    {"LIN_VIS_2_Space", true},
    // Ants walk in from off the sides, carrying their leaves, along trails that start there.
    {"INTER_VIS_Values_Positive_Negative", true, false, false, kAntsWalkIn},
    // Bubbles and clouds float up off the top of the sea.
    {"INTER_KIN_Lead_Flock", false, true},
    // The road runs on below its view, towards the child.
    {"LIN_VIS_Fluently_Read_Words", false, false, true},
};

struct Way {
  std::string slug;
  ScreenShape screen;
};

std::vector<Way> Ways() {
  RegisterFamilies();
  std::vector<Way> ways;
  for (const Activity* activity : Activities::All()) {
    for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen})
      ways.push_back({activity->slug, screen});
  }
  return ways;
}

/// The edges of a frame that a rectangle runs past, by more than a pixel: left, right, bottom, top.
struct RunsPastEdges {
  bool left = false;
  bool right = false;
  bool bottom = false;
  bool top = false;
};
RunsPastEdges Past(const Rect& whole, const Rect& frame) {
  const Vec2 low = whole.min - frame.min;
  const Vec2 high = whole.Max() - frame.Max();
  return {low.x < -1, high.x > 1, low.y < -1, high.y > 1};
}

/// The edges that an object runs past and paints at: those where the frame cuts it.
std::string CutEdges(Object& object, const Rect& whole, const Rect& frame) {
  const RunsPastEdges past = Past(whole, frame);
  if (!past.left && !past.right && !past.bottom && !past.top) return {};
  const EdgePixels painted = PaintedAtTheEdges(object, frame);
  std::vector<std::string> edges;
  const auto add = [&](bool runsPast, size_t pixels, std::string_view edge) {
    if (runsPast && pixels >= kCutPixels)
      edges.push_back(fmt::format("{} ({} pixels)", edge, pixels));
  };
  add(past.left, painted.left, "left");
  add(past.right, painted.right, "right");
  add(past.bottom, painted.bottom, "bottom");
  add(past.top, painted.top, "top");
  return fmt::format("{}", fmt::join(edges, " and "));
}

/// The labels and pictures of the board that the screen's edges cut: a part of them lies past an
/// edge, and they paint its outermost pixels. What stands in the scene, on a canvas in the world,
/// may lie all round the child. Boards made to run past some edges are looked at the others.
std::vector<std::string> CutAtTheEdges(const RunsPast& made) {
  const Rect screen{Vec2(0), Screen::Size()};
  std::vector<std::string> cut;
  for (const Ref<Object>& seen : SeenObjects()) {
    Object& element = *seen;
    if (!element.HasRect() || !Ui::IsDrawn(element)) continue;
    const Ref<Canvas> canvas = Canvas::RootOf(element);
    if (!canvas || canvas->mode != CanvasMode::Overlay) continue;
    const bool label = static_cast<bool>(element.Get<Label>());
    if (!label && !element.Get<Image>()) continue;
    if (label && TextOf(element).empty()) continue;
    // A list scrolls: the row that peeks out past the screen shows that there is more.
    if (element.GetInParents<ScrollView>()) continue;
    Rect whole = Ui::ScreenRect(element);
    if (whole.size.x >= screen.size.x * kBackdrop || whole.size.y >= screen.size.y * kBackdrop)
      continue;
    const std::optional<Rect> shown = Ui::VisibleRect(element);
    if (!shown) continue;
    // Only what shows up to the edge: a part clipped away short of it is not cut by the screen.
    if (shown->min.x >= 1) whole.min.x = std::max(whole.min.x, 0.0f);
    if (shown->Max().x <= screen.size.x - 1)
      whole.size.x = std::min(whole.Max().x, screen.size.x) - whole.min.x;
    if (shown->min.y >= 1) whole.min.y = std::max(whole.min.y, 0.0f);
    if (shown->Max().y <= screen.size.y - 1)
      whole.size.y = std::min(whole.Max().y, screen.size.y) - whole.min.y;
    if (made.sides && (made.only.empty() || std::ranges::count(made.only, element.name) > 0))
      whole = {{screen.min.x, whole.min.y}, {screen.size.x, whole.size.y}};
    if (made.ends) whole = {{whole.min.x, screen.min.y}, {whole.size.x, screen.size.y}};
    const std::string edges = CutEdges(element, whole, screen);
    if (edges.empty()) continue;
    cut.push_back(fmt::format("{} \"{}\" at x {:.0f} to {:.0f}, y {:.0f} to {:.0f}: {}",
                              element.name, TextOf(element), whole.min.x, whole.Max().x,
                              whole.min.y, whole.Max().y, edges));
  }
  return cut;
}

/// The figures on a view's stage: each thing that stands on it, or each of the things of a group
/// that stands there, such as the balloons of a box.
std::vector<Ref<Object>> Figures(Object& stage) {
  const auto drawn = [](Object& object) {
    return std::ranges::any_of(object.GetAllInChildren<Renderer>(),
                               [](const Ref<Renderer>& renderer) { return renderer->IsLive(); });
  };
  std::vector<Ref<Object>> figures;
  for (Object* thing : stage.Children()) {
    if (!thing->IsActive() || !drawn(*thing)) continue;
    std::vector<Ref<Object>> parts;
    for (Object* part : thing->Children()) {
      if (part->IsActive() && drawn(*part)) parts.emplace_back(part);
    }
    if (!thing->Get<Renderer>() && parts.size() > 1) {
      figures.insert(figures.end(), parts.begin(), parts.end());
    } else {
      figures.emplace_back(thing);
    }
  }
  return figures;
}

/// The 3D figures that the edges of the view showing them cut, or the screen's where it cuts
/// the view: a part of their bounds lies past the picture, and they paint at its edge.
std::vector<std::string> CutFigures() {
  std::vector<std::string> cut;
  for (const Ref<theme::View3D>& view : FindComponents<theme::View3D>()) {
    if (!Ui::IsDrawn(*view->object) || Ui::IsHidden(*view->object)) continue;
    for (const Ref<Object>& figure : Figures(view->Stage())) {
      const std::optional<Projected> projected = ProjectedRect(*figure);
      if (!projected) continue;
      // A scene about as large as the view, or larger, as a road or a close-up, runs off it.
      const Vec2 share = projected->whole.size / projected->picture.size;
      if (share.x >= kBackdrop || share.y >= kBackdrop) continue;
      const std::string edges = CutEdges(*figure, projected->whole, projected->picture);
      if (edges.empty()) continue;
      cut.push_back(fmt::format("{} in {}: {}", figure->name, view->object->name, edges));
    }
  }
  return cut;
}

/// Whether a picture paints a pixel: it lies on it, where the picture is not see-through.
bool Paints(Object& element, Vec2 pixel) {
  const Rect rect = element.Rect().LocalRect();
  const std::optional<Vec2> local = Ui::ScreenToLocal(element, pixel);
  if (!local || !rect.Contains(*local)) return false;
  Image& image = *element.Get<Image>();
  const float threshold = std::exchange(image.alphaHitThreshold, 0.5f);
  const bool painted = image.Covers(rect, *local);
  image.alphaHitThreshold = threshold;
  return painted;
}

/// The share of what shows of an element (all of a label's box, a picture's painted part) that
/// another picture paints over, sampled on a grid.
float CoveredShare(Object& under, bool label, Object& over, const Rect& shown) {
  constexpr int kSamples = 12;
  int painted = 0;
  int covered = 0;
  for (int y = 0; y < kSamples; ++y) {
    for (int x = 0; x < kSamples; ++x) {
      const Vec2 pixel = shown.min + shown.size * (Vec2(x, y) + 0.5f) / float(kSamples);
      if (!label && !Paints(under, pixel)) continue;
      ++painted;
      covered += Paints(over, pixel) ? 1 : 0;
    }
  }
  return painted == 0 ? 0 : float(covered) / painted;
}

/// Whether two elements lie in two pieces that a layout lays out side by side, or froze so.
bool NeighboursInALayout(const Object& a, const Object& b) {
  // The nearest parent that holds both, reached from a's side through the piece that holds it.
  for (const Object* piece = &a; piece->Parent(); piece = &*piece->Parent()) {
    const Object& layout = *piece->Parent();
    if (b.IsWithin(layout)) return layout.Get<LayoutGroup>() && !b.IsWithin(*piece);
  }
  return false;
}

/// The labels and pieces of the board over which a picture of another piece is drawn, covering a
/// third of them or more: a card over another card's word, an icon over its neighbour's gauge.
/// Labels and pictures of one piece, a label's own backing, drawn before it, a panel under the
/// other pieces laid on it, and a window over the board do not count.
std::vector<std::string> CoveredPieces() {
  std::vector<Ref<Object>> drawn;
  for (const Ref<Object>& seen : SeenObjects()) {
    if (!seen->HasRect() || !Ui::IsDrawn(*seen)) continue;
    const Ref<Canvas> canvas = Canvas::RootOf(*seen);
    if (canvas && canvas->mode == CanvasMode::Overlay) drawn.push_back(seen);
  }
  const Vec2 screen = Screen::Size();
  const auto area = [](const Rect& rect) { return std::max(0.0f, rect.size.x * rect.size.y); };
  const auto opaque = [](const Object& object) {
    const Ref<Image> picture = object.Get<Image>();
    return picture && picture->color.a >= 0.9f;
  };
  std::vector<std::string> covered;
  for (size_t k = 0; k < drawn.size(); ++k) {
    Object& under = *drawn[k];
    const bool label = under.Get<Label>() && !TextOf(under).empty();
    if ((!label && !opaque(under)) || Ui::IsHidden(under)) continue;
    // What a window's veil dims lies behind the window, not under a piece of the board.
    const bool veiled = std::any_of(drawn.begin() + k + 1, drawn.end(), [&](const Ref<Object>& o) {
      const Rect whole = Ui::ScreenRect(*o);
      return o->Get<Image>() && whole.size.x >= screen.x * kBackdrop &&
             whole.size.y >= screen.y * kBackdrop;
    });
    if (veiled) continue;
    const std::optional<Rect> below = Ui::VisibleRect(under);
    if (!below || area(*below) == 0) continue;
    if (!label && (below->size.x >= screen.x * kBackdrop || below->size.y >= screen.y * kBackdrop))
      continue;
    for (size_t later = k + 1; later < drawn.size(); ++later) {
      Object& over = *drawn[later];
      if (!opaque(over) || Canvas::RootOf(over) != Canvas::RootOf(under)) continue;
      // Of one piece: both under the same parent, or one within the other.
      if (over.IsWithin(under) || under.IsWithin(over) || over.Parent() == under.Parent()) continue;
      const std::optional<Rect> shown = Ui::VisibleRect(over);
      if (!shown || !shown->Overlaps(*below)) continue;
      // Pictures are told of where the pieces of one row, column or grid run into each other.
      if (!label && !NeighboursInALayout(under, over)) continue;
      const float share = CoveredShare(under, label, over, *below);
      if (share < 1.0f / 3) continue;
      // A panel of a quarter of the screen or more is a window over the board, not a piece.
      if (area(*shown) >= area({Vec2(0), screen}) / 4) continue;
      covered.push_back(
          label ? fmt::format("\"{}\" under {}", TextOf(under), over.Path())
                : fmt::format("{} {:.0f} % under {}", under.Path(), share * 100, over.Path()));
      break;
    }
  }
  return covered;
}

using BoardEdges = testing::TestWithParam<Way>;

// On both screens, on every board of a play, no label or picture of an activity runs off an edge
// of the screen, no 3D figure off the edge of its view, and no label or piece lies under a picture
// of another piece. Each board is looked at as its first touch comes, once it has been dealt.
TEST_P(BoardEdges, KeepTheirLabelsPicturesAndFiguresWithinTheEdgesAndUncovered) {
  AppDriver driver({.driver = {.screen = GetParam().screen}});
  Play play(driver, GetParam().slug, false);
  const Move& move = Player::For(play.slug);
  EnterActivity(driver, play.slug);
  const auto* runsPast = std::ranges::find_if(
      kRunsPast, [&](const RunsPast& made) { return play.slug.starts_with(made.family); });
  const RunsPast made = runsPast == std::end(kRunsPast) ? RunsPast{} : *runsPast;
  int looked = 0;
  bool boardIsNew = true;
  std::set<std::string> faults;
  std::vector<std::string> found;
  // It goes with the activity's scene, and its connections with it.
  const Ref<Object> watcher = Object::Create("BoardEdgesWatcher");
  ChallengeSignals::Instance().answered.Connect(
      *watcher, [&](bool correct) { boardIsNew = boardIsNew || correct; });
  driver.touching.Connect(*watcher, [&] {
    if (!std::exchange(boardIsNew, false)) return;
    ++looked;
    std::vector<std::string> board = CutAtTheEdges(made);
    if (!made.views) std::ranges::copy(CutFigures(), std::back_inserter(board));
    std::ranges::copy(CoveredPieces(), std::back_inserter(board));
    // A fault that each board repeats is told once, at the first.
    for (const std::string& each : board) {
      if (faults.insert(each).second) found.push_back(fmt::format("board {}: {}", looked, each));
    }
  });
  const ChallengeController& controller = ChallengeController::Instance();
  const float start = Time::Now();
  while (!controller.finishChallenge && !play.HasLeft() && Time::Now() - start < kLongestLook) {
    move(play);
    driver.Step(6);
  }
  if (watcher) watcher->Destroy();
  driver.Step();
  EXPECT_GT(looked, 0) << "no board was touched";
  EXPECT_EQ(found, std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Activity, BoardEdges, testing::ValuesIn(Ways()),
                         [](const testing::TestParamInfo<Way>& info) {
                           return fmt::format("{}_{}", info.param.slug,
                                              info.param.screen.units < 200 ? "phone" : "tablet");
                         });

/// The 3D figures that a printed target brings which the screen's edges cut: each thing that
/// stands on the target, as `Figures` takes them, its stand and its ground too. What lives in its
/// scene, as the fish that swim or the snow that falls through it, comes and goes.
std::vector<std::string> CutOnThePage(Object& brought) {
  const Rect screen{Vec2(0), Screen::Size()};
  std::vector<std::string> cut;
  for (const Ref<Object>& figure : Figures(brought)) {
    const std::optional<Projected> projected = ProjectedRect(*figure);
    if (!projected) continue;
    const std::string edges = CutEdges(*figure, projected->whole, screen);
    if (!edges.empty()) cut.push_back(fmt::format("{}: {}", figure->Path(), edges));
  }
  return cut;
}

/// Fewer pixels than these of a figure painted over by another, or by the UI, are edges that touch.
constexpr size_t kCoveredPixels = 40;

/// Where two figures' meshes meet on the screen: the box round all that their boxes share.
std::optional<Rect> WhereBoxesMeet(const std::vector<Rect>& a, const std::vector<Rect>& b) {
  std::optional<Bounds> met;
  for (const Rect& one : a) {
    for (const Rect& other : b) {
      if (!one.Overlaps(other)) continue;
      const Vec2 low = glm::max(one.min, other.min);
      const Vec2 high = glm::min(one.Max(), other.Max());
      if (!met) met = Bounds{Vec3(low, 0), Vec3(high, 0)};
      met->Include(Vec3(low, 0));
      met->Include(Vec3(high, 0));
    }
  }
  if (!met) return std::nullopt;
  return Rect{Vec2(met->min), Vec2(met->Size())};
}

/// Whether a figure is the block of ground itself that a scene stands on, its environment or the
/// stage of a hub, and not what stands on it.
bool IsTheGroundItself(const Object& figure) {
  return figure.name == "Environment" || figure.name == "HubStage";
}

/// Whether a figure is the ground that a scene stands on, which all the others stand over: its
/// environment, or the stage of a hub whose ring of buttons passes before and behind its companion.
bool IsTheGround(const Object& figure) {
  return IsTheGroundItself(figure) || (figure.Parent() && IsTheGroundItself(*figure.Parent()));
}

/// Whether an object is of the node of that name, or within it.
bool IsWithin(const Object& object, std::string_view name) {
  for (const Object* each = &object; each; each = each->Parent() ? &*each->Parent() : nullptr) {
    if (each->name == name) return true;
  }
  return false;
}

/// Whether a piece of the UI is one of the buttons along the foot of the screen.
bool IsAtTheFoot(const Object& element) {
  return IsWithin(element, "ButtonsBottom") || IsWithin(element, "ButtonsBottomLeft") ||
         IsWithin(element, "ButtonsBottomRight");
}

/// Whether a piece of the UI lies where the ground of a scene runs on: the buttons along the foot
/// of the screen, towards which its front runs, and the switches at its side, under which the back
/// of a large scene rises.
bool LiesOverTheGround(const Object& element) {
  return IsAtTheFoot(element) || IsWithin(element, "TargetButtons");
}

/// Turns off what the parts of a figure of that name draw, and back on as it goes.
class PartsHidden final {
 public:
  PartsHidden(Object& figure, std::string_view name) {
    for (Object* part : figure.Subtree(Search::Active)) {
      if (part->name != name) continue;
      for (Object* each : part->Subtree(Search::Active)) {
        for (const Ref<Renderer>& renderer : each->GetAll<Renderer>()) {
          if (!renderer->IsEnabled()) continue;
          renderer->SetEnabled(false);
          off.emplace_back(renderer);
        }
      }
    }
  }
  ~PartsHidden() {
    for (const Ref<Renderer>& renderer : off) {
      if (renderer) renderer->SetEnabled(true);
    }
  }
  PartsHidden(const PartsHidden&) = delete;
  PartsHidden& operator=(const PartsHidden&) = delete;

 private:
  std::vector<Ref<Renderer>> off;
};

/// Figures, or pieces of the UI, that stand over others by design, or are left so for now, and
/// why. A figure is named as the scene names it, a piece of the UI by its own name; an empty name
/// is any figure.
struct CoveredKind {
  std::string_view over;
  std::string_view under;
  std::string_view why;
  /// When given, only on these targets.
  std::span<const std::string_view> only = {};
};
constexpr std::string_view kTelevision[] = {"brinko_tzr_marker_06"};
constexpr CoveredKind kCoveredKinds[] = {
    {"dxq1_paper(Clone)", "", "the cover's sheets of paper fly round each other and its figure"},
    {"", "dxq1_paper(Clone)", "the cover's sheets of paper fly round each other and its figure"},
    {"Character", "Text", "the television's words come out of it, behind and before it",
     kTelevision},
};

bool IsCoveredKind(std::string_view target, const Object& over, const Object& under) {
  // A figure may be one of the pieces of its node, as the word's letters and initial are, and a
  // piece of the UI one of a group of buttons.
  const auto named = [](std::string_view wanted, const Object& object) {
    return wanted.empty() || IsWithin(object, wanted);
  };
  return std::ranges::any_of(kCoveredKinds, [&](const CoveredKind& kind) {
    return named(kind.over, over) && named(kind.under, under) &&
           (kind.only.empty() || std::ranges::count(kind.only, target) > 0);
  });
}

/// The UI drawn over the camera's scenes: the buttons, the banner and the labels on it, what
/// neither fills the screen nor is see-through.
std::vector<Ref<Object>> DrawnUi() {
  const Vec2 screen = Screen::Size();
  std::vector<Ref<Object>> drawn;
  for (const Ref<Object>& seen : SeenObjects()) {
    Object& element = *seen;
    if (!element.HasRect() || !Ui::IsDrawn(element) || Ui::IsHidden(element)) continue;
    const Ref<Canvas> canvas = Canvas::RootOf(element);
    if (!canvas || canvas->mode != CanvasMode::Overlay) continue;
    const Ref<Image> image = element.Get<Image>();
    const bool label = element.Get<Label>() && !TextOf(element).empty();
    if (!label && (!image || image->color.a < 0.5f)) continue;
    const Rect whole = Ui::ScreenRect(element);
    if (whole.size.x >= screen.x * kBackdrop || whole.size.y >= screen.y * kBackdrop) continue;
    // A button is told of once, its border and label with it.
    if (std::ranges::any_of(drawn,
                            [&](const Ref<Object>& outer) { return element.IsWithin(*outer); }))
      continue;
    drawn.push_back(seen);
  }
  return drawn;
}

/// The 3D figures that a target brings which stand over another of its figures, or lie under the
/// UI: their meshes' boxes on the screen meet, and one paints over the other there.
std::vector<std::string> CoveredFigures(std::string_view target, Object& brought) {
  std::vector<Ref<Object>> figures = Figures(brought);
  std::vector<std::vector<Rect>> boxes;
  for (const Ref<Object>& figure : figures)
    boxes.push_back(MeshBoxes(*figure));
  std::vector<std::string> covered;
  for (size_t a = 0; a < figures.size(); ++a) {
    for (size_t b = 0; b < figures.size(); ++b) {
      if (a == b || IsTheGround(*figures[a]) || IsTheGround(*figures[b])) continue;
      if (IsCoveredKind(target, *figures[a], *figures[b])) continue;
      const std::optional<Rect> met = WhereBoxesMeet(boxes[a], boxes[b]);
      if (!met) continue;
      const size_t pixels = PaintedOver(*figures[a], *figures[b], *met);
      if (pixels >= kCoveredPixels) {
        covered.push_back(
            fmt::format("{} over {} ({} pixels)", figures[a]->Path(), figures[b]->Path(), pixels));
      }
    }
  }
  for (const Ref<Object>& element : DrawnUi()) {
    const std::vector<Rect> ui{Ui::ScreenRect(*element)};
    for (size_t k = 0; k < figures.size(); ++k) {
      if (IsCoveredKind(target, *element, *figures[k])) continue;
      // The ground runs on towards the child, and its front may pass under the buttons at the
      // foot, its back under the switches at the side: what stands on it, a figure or a hub's
      // button, may not.
      if (IsTheGroundItself(*figures[k]) && LiesOverTheGround(*element)) continue;
      const std::optional<Rect> met = WhereBoxesMeet(ui, boxes[k]);
      if (!met) continue;
      // So is the plate that the things to count stand on their ground, at the foot.
      std::optional<PartsHidden> plate;
      if (IsAtTheFoot(*element)) plate.emplace(*figures[k], Number::kPlate);
      const size_t pixels = PaintedOver(*element, *figures[k], *met);
      if (pixels >= kCoveredPixels) {
        covered.push_back(
            fmt::format("{} under {} ({} pixels)", figures[k]->Path(), element->Path(), pixels));
      }
    }
  }
  return covered;
}

/// A word smaller than this share of its size is too small for a child to read.
constexpr float kLegibleWord = 0.5f;

/// The word of the scene that a target brings, where it stands smaller than a child can read: at
/// less than half its size, though at half its size it would still fit between the screen's sides.
/// A longer word is narrowed to the screen's width.
std::vector<std::string> SmallWords(Object& brought) {
  const Ref<Object> text = brought.Find("Text");
  const Ref<WordInView> word = text ? text->Get<WordInView>() : Ref<WordInView>();
  if (!word || word->Fit() >= kLegibleWord) return {};
  const Camera& camera = *Camera::Main();
  float left = 1;
  float right = 0;
  for (const Ref<Renderer>& drawn : text->GetAllInChildren<Renderer>()) {
    if (!drawn->IsEnabled()) continue;
    const Bounds bounds = drawn->WorldBounds();
    for (const Vec3& corner : {bounds.min, bounds.max}) {
      const Vec3 seen = camera.WorldToViewport(corner);
      left = std::min(left, seen.x);
      right = std::max(right, seen.x);
    }
  }
  const float legibleWidth = (right - left) / word->Fit() * kLegibleWord;
  if (legibleWidth > 1 - 2 * WordInView::kSide) return {};
  return {fmt::format("the word stands at {:.2f} of its size", word->Fit())};
}

/// Targets whose scenes are not held to the screen, on both screens or on the tablet alone, and
/// why; and whether their figures are not held to stand clear of each other and the UI either.
struct PageApart {
  std::string_view target;
  bool alsoOnThePhone = true;
  std::string_view why;
  bool figuresToo = true;
};
constexpr PageApart kPagesApart[] = {
    {"marker_vkt56_windsurf_joystic", true,
     "a game on the page, whose buoys float past the screen"},
    {"brinko_tzr_marker_06", true,
     "the television's words come out of it among stars that burst past the sides, and the snow "
     "of its yeti falls past them",
     false},
    {"cube_05_letter_y", true, "snow falls all round the yeti, past the edges"},
    {"marker_yeti", true, "snow falls all round the yeti, past the edges"},
    {"marker_wyj12_letter_gl", true, "balloons float round the globe and off the sides"},
    {"cube_05_letter_z", true,
     "the zeppelin flies about over the page, among clouds that drift "
     "past the edges"},
    {"cube_03_letter_m", true, "snow falls all round the mammoth, past the edges"},
    {"marker_vora2023_6", true,
     "left: the hint's hand that points at the play button reaches past the foot of the screen"},
};

bool IsApart(std::string_view target, bool figures) {
  const bool phone = Screen::Width() < kTabletScreen.pixels.x;
  return std::ranges::any_of(kPagesApart, [&](const PageApart& apart) {
    return apart.target == target && (apart.alsoOnThePhone || !phone) &&
           (!figures || apart.figuresToo);
  });
}

struct PageWay {
  Reading reading;
  ScreenShape screen;
};

/// Each product once, as its shelf first offers it, and our own cubes, on both screens.
std::vector<PageWay> PageWays() {
  std::vector<PageWay> ways;
  std::set<std::string> products;
  std::vector<Reading> readings = Readings();
  readings.push_back({"none"});
  for (const Reading& reading : readings) {
    if (!products.insert(reading.product).second) continue;
    for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen})
      ways.push_back({reading, screen});
  }
  return ways;
}

/// Shows each printed target of the way's product in turn, those apart left out, and gathers
/// what `look` finds in what each brings, told with its target. Looking at its figures, each word
/// is first spelt to its end.
template <class Look>
std::vector<std::string> LookAtEachTarget(const PageWay& way, Look look, bool figures = false) {
  AppDriver app({.driver = {.screen = way.screen}});
  OpenOnTheShelf(app, way.reading);
  std::vector<std::string> found;
  for (const std::string& target : TargetsOfTheProduct()) {
    if (IsApart(target, figures)) continue;
    const Ref<Object> brought = ShowUntilLoaded(app, target);
    if (!brought) continue;
    // Its word spelt to its last letter, and come to rest at its place and size.
    if (const Ref<TargetScene> scene = figures ? brought->Get<TargetScene>() : Ref<TargetScene>();
        scene && brought->Find("Text")) {
      app.WaitFor([&] { return !scene || scene->wordFinish; }, 8);
      app.Wait(1);
    }
    for (const std::string& each : look(target, *brought))
      found.push_back(fmt::format("{}: {}", target, each));
    LookAway(app);
  }
  return found;
}

std::string NameOfPageWay(const testing::TestParamInfo<PageWay>& info) {
  return fmt::format("{}_{}", info.param.reading.product,
                     info.param.screen.units < 200 ? "phone" : "tablet");
}

using PageEdges = testing::TestWithParam<PageWay>;

// On both screens, what each printed target of a product brings before the camera, its 3D scene
// or its hub, stands within the screen, and its labels and pictures are neither cut by an edge nor
// covered by another piece.
TEST_P(PageEdges, KeepWhatEachTargetBringsWithinTheScreen) {
  const std::vector<std::string> found =
      LookAtEachTarget(GetParam(), [](const std::string& /*target*/, Object& brought) {
        std::vector<std::string> faults = CutOnThePage(brought);
        std::ranges::copy(CutAtTheEdges({}), std::back_inserter(faults));
        std::ranges::copy(CoveredPieces(), std::back_inserter(faults));
        return faults;
      });
  EXPECT_TRUE(found.empty()) << fmt::format("{}", fmt::join(found, "\n"));
}

INSTANTIATE_TEST_SUITE_P(Shelf, PageEdges, testing::ValuesIn(PageWays()), NameOfPageWay);

using PageFigures = testing::TestWithParam<PageWay>;

// On both screens, no 3D figure that a printed target brings stands over another of its figures,
// nor under the buttons and the banner that lie over the camera's picture, and its word, once
// spelt, stands clear of them at a size that a child reads.
TEST_P(PageFigures, StandClearOfEachOtherAndOfTheUi) {
  const std::vector<std::string> found = LookAtEachTarget(
      GetParam(),
      [](std::string_view target, Object& brought) {
        std::vector<std::string> faults = CoveredFigures(target, brought);
        std::ranges::copy(SmallWords(brought), std::back_inserter(faults));
        return faults;
      },
      true);
  EXPECT_TRUE(found.empty()) << fmt::format("{}", fmt::join(found, "\n"));
}

INSTANTIATE_TEST_SUITE_P(Shelf, PageFigures, testing::ValuesIn(PageWays()), NameOfPageWay);

}  // namespace
}  // namespace brinko::drive
