/*
 * Builds the maths signs and carries a tap on one into the maths activity. Each registered slug
 * makes an experience that stands a sign on its base and gives it a collider, a turning animation
 * and the behaviour that grows and pulses it. The first tap that gets through claims a request
 * shared across the world, waits a second, then passes the sign's code through the trackable
 * handler's shared state to a new canvas.
 */
#include "experiences/catalogue/symbols.h"

#include "ar/brinko_trackable_event_handler.h"
#include "ar/content_choices.h"
#include "content/content_lookup.h"
#include "content/word_assets.h"
#include "core/brinko_info.h"
#include "core/setting_keys.h"
#include "experiences/experience_table.h"
#include "platform/animation/animator_controller.h"
#include "platform/base/log.h"
#include "platform/physics/collider.h"
#include "platform/scene/find.h"
#include "platform/storage/settings.h"
#include "platform/ui/canvas.h"

namespace brinko {
namespace {

constexpr char kRotation[] = "Animations/symbol_rotation";

struct SymbolRow {
  std::string_view slug;
  std::string_view word;
  char code;
};

constexpr std::array<SymbolRow, 5> kSymbols{{
    {"symbol_plus", "addition", '+'},
    {"symbol_minus", "subtraction", '-'},
    {"symbol_multiply", "multiplication", '*'},
    {"symbol_divide", "division", '/'},
    {"symbol_equal", "equals", '='},
}};

/// The one maths activity that a sign may open. A second sign tapped while the first waits to
/// open it is only pulsed.
struct OperationsRequest final : Service {
  bool pending = false;
};

void RegisterRotation() {
  AnimatorControllers::Register(kRotation, [](AnimatorController& controller) {
    const auto turn = MakeAsset<AnimationClip>("symbol_rotation", true);
    // A full turn takes four seconds, 90 degrees a second; linear keys hold that speed, and 360
    // lies where 0 does, so the end meets the start.
    turn->Rotation("", {{0, Vec3(0, 0, 0)}, {2, Vec3(0, 180, 0)}, {4, Vec3(0, 360, 0)}})
        .With(Interpolation::Linear);
    controller.AddLayer().State("symbol_rotation", turn);
  });
}

}  // namespace

void Symbol::Start() {
  originalScale = object->LocalScale();
  object->SetLocalScale(0);
}

void Symbol::Update() {
  if (!showed) {
    // Steps are a tenth of the rest size per update, so growth takes about ten updates. Because
    // equality still adds a step, a sum of exactly 1.0 goes on to 1.1 before showed is set.
    if (object->LocalScale().x <= originalScale.x) {
      object->SetLocalScale(object->LocalScale() + 0.1f * originalScale);
    } else {
      showed = true;
    }
  }
  // The last step of the growth may pass the rest size, from which the pulse starts.
  if (showed) pulse.Step(*object, originalScale);
}

void Symbol::OnPress() {
  // The pulse is asked for ahead of the tests below, so a sign that may not open anything still
  // answers the tap.
  pulse.clicked = true;
  OperationsRequest& request = World::Get<OperationsRequest>();
  if (BrinkoTrackableEventHandler::Shared().canvasOperationsActived || done || request.pending)
    return;
  done = true;
  request.pending = true;
  Run(ShowNumbersOperations());
}

Task Symbol::ShowNumbersOperations() {
  co_await Seconds(1);
  // Released before the load, so a missing canvas does not block the other signs. Nothing waits
  // from here to the setting of canvasOperationsActived, so no tap slips in between.
  World::Get<OperationsRequest>().pending = false;
  const Asset<ObjectTemplate> canvas = Resources::Load<ObjectTemplate>(kOperationsCanvas);
  if (!canvas) {
    LogInfo("<symbol> - no maths activity to open for {}", code);
    co_return;
  }
  if (Settings::GetInt(SettingKeys::SIGHT_WORD) == 1)
    ContentChoices::Instance().SWBoolChecker = false;
  BrinkoTrackableEventHandler::State& shared = BrinkoTrackableEventHandler::Shared();
  // Both values go in before Instantiate, since the canvas reads the code while it is built.
  shared.canvasOperationsActived = true;
  shared.operationSymbol = code;
  if (const Ref<Object> ui = FindObject("CanvasUI")) ui->Get<Canvas>()->SetEnabled(false);
  if (const Ref<Object> space = BrinkoInfo::Instance().spaceBackground) space->SetActive(true);
  canvas->Instantiate();
}

void SymbolExperience::Wake() {
  cha = Text();
  SetExperience(word, TYPE_EXP::SYMBOL, WORD_FROM::TEXT_WORD);
  IncrementYPosition(0.6f);
}

Ref<Object> SymbolExperience::GetCharacter(const Asset<ObjectTemplate>& model) {
  if (!Checked(model, "the model of " + word, Need::Required)) return {};
  Object& sign = model->Instantiate();
  sign.SetLocalScale(1);
  sign.SetLocalPosition({0, 0.5f, 0});
  sign.SetLocalEuler(Vec3(0));
  SetAnimator(sign, kRotation);
  // The size of our signs, whose root holds no mesh of its own to fit.
  sign.Add<BoxCollider>(Vec3(0.8f, 0.8f, 0.4f));
  sign.Add<Symbol>(code);
  return sign;
}

Ref<Object> SymbolExperience::GetEnvironment(const Asset<ObjectTemplate>& /*model*/) {
  // One base serves all the signs, so the model passed in is not used.
  const Asset<ObjectTemplate> hub = WordAssets::GetPrefab("Cube 8/Hub_Symbol");
  if (!hub) return {};
  Object& base = hub->Instantiate();
  base.SetLocalScale(0.46f);
  base.SetLocalPosition(Vec3(0));
  return base;
}

void RegisterSymbols() {
  RegisterRotation();
  for (const SymbolRow& row : kSymbols) {
    ExperienceTable::Register(std::string(row.slug), [row](Object& target) -> Letter& {
      return target.Add<SymbolExperience>(std::string(row.word), row.code);
    });
  }
}

}  // namespace brinko
