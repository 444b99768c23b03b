/*
 * Runs a challenge step from choice to finish: Init asks for a symbol and shows the grid,
 * HandleAction takes the choice and connects the judge, and RestartDrawing begins each trace. From
 * there the judge's callbacks lead on, to Success for a finished path and to OnStrokeWrong for a
 * wrong stroke. The drawing methods read `currentOption` unchecked, so it has to be set before
 * they run.
 */
#include "drawing/challenges/tracing_dynamic.h"

#include "challenges/kit/banner.h"
#include "challenges/widgets/sound/sound_effects.h"
#include "content/ab_manager.h"
#include "content/content_lookup.h"
#include "core/language.h"
#include "core/texts.h"
#include "drawing/challenges/dots_on_judge.h"
#include "drawing/formats/letter_paths.h"
#include "drawing/tracing/checkmarks.h"
#include "drawing/tracing/dynamic_free_tracing.h"
#include "drawing/tracing/funny_dots.h"
#include "drawing/widgets/grid/ui_grid_generic.h"

namespace brinko {

void TracingDynamic::Init() {
  const std::string language = Language::Code();
  soundsVfs = VFS::InBundles({"/" + language + "/Sounds/Instructions/", "/" + language + "/"});
  soundsVfs.AddLocation("AssetBundle/Challenges/TracingDynamicCommon/" + language + "/");
  // Each key serves twice, as the name of the spoken clip and as the key of the banner's text, so
  // both have to exist under it.
  selectKey = IsShape() ? "choose_shape_to_draw" : "choose_cursive_letter_to_draw";
  drawKey = IsShape() ? "draw_the_shape" : "draw_the_letter";
  mustFollowKey = IsShape() ? "you_must_follow_the_pattern" : "you_must_follow_the_pattern_letter";
  selectSymbolClip = soundsVfs.Require<AudioClip>(selectKey);
  drawSymbolClip = soundsVfs.Require<AudioClip>(drawKey);
  mustFollowClip = soundsVfs.Require<AudioClip>(mustFollowKey);

  gridGeneric->useKVY3Options = false;
  std::vector<Asset<Sprite>> pictures;
  std::vector<std::string> ids;
  for (const Symbol& symbol : options) {
    ids.push_back(symbol.id);
    // Pushed even when null, so that pictures and ids stay paired by index.
    if (IsShape()) pictures.push_back(GetShapeSprite(symbol.id));
  }
  gridGeneric->SetImgs(std::move(pictures));
  gridGeneric->BuildGrid(
      ids, [this](const std::string& id) { HandleAction(id); }, TYPE_GRID::TracingLow, "", true,
      false, false, false);
  gridGeneric->ShowGrid(true);
  winTimes = 0;

  Banner().SetLinesByLeght(Texts::GetTextActivities(selectKey));
  PlayOn(audioSource, selectSymbolClip);
  // The message outlasts the voice by a second: a clip of 3 seconds keeps it up for 4.
  Banner().ShowMessage(LengthOf(selectSymbolClip) + 1);
  asking = true;
}

Asset<Sprite> TracingDynamic::GetShapeSprite(const std::string& id) {
  if (Asset<Sprite> sprite = ABManager::Instance().GetAsset<Sprite>("Shapes/" + id)) return sprite;
  return LoadBuiltIn<Sprite>("AssetBundle/Shapes/" + id);
}

void TracingDynamic::HandleAction(const std::string& id) {
  const auto found = std::ranges::find(options, id, &Symbol::id);
  if (found == options.end()) return;
  // Points into `options`, which therefore must not grow, shrink or be replaced while a symbol is
  // being traced.
  currentOption = &*found;
  gridGeneric->ShowGrid(false);
  RestartDrawing();
  // Set once for each choice; the restarts after a finished trace go on using the same callbacks.
  dynamic->onPathFinishCallback = [this] { Run(Success()); };
  dynamic->onStrokeWrongCallback = [this] { OnStrokeWrong(); };
  FollowWithDots(*dynamic, funnyDots);
}

void TracingDynamic::RestartDrawing() {
  if (funnyDots) funnyDots->Clear();
  Run(Prompt());
  if (const std::optional<Pattern> pattern =
          LetterPaths::LoadPattern(LetterPaths::ShapePath(currentOption->id))) {
    const Asset<Sprite> picture = GetShapeSprite(currentOption->id);
    // The picture may be missing, and the judge then gets null for it; without a pattern it is not
    // started at all.
    dynamic->StartDrawing(*pattern, picture ? picture->texture : nullptr);
  }
  if (checkmarks) checkmarks->Hide();
}

Task TracingDynamic::Prompt() {
  // RestartDrawing runs to its end before the banner and the voice change.
  co_await NextFrame();
  const std::string& key = currentOption->name;
  // Other types show the id itself. A shape without a key has an empty name, and the banner then
  // holds the instruction alone.
  const Text name = !IsShape()    ? Text(currentOption->id)
                    : key.empty() ? Text()
                                  : Texts::GetTextNameCharacter(key);
  Banner().SetLinesByLeght(name.IsEmpty() ? Texts::GetTextActivities(drawKey)
                                          : Texts::GetTextActivities(drawKey) + " " + name);
  PlayOn(audioSource, drawSymbolClip);
  Banner().ShowMessage(LengthOf(drawSymbolClip) + 1);
  co_await Seconds(LengthOf(drawSymbolClip) + 1);
  if (IsShape()) PlayOn(audioSource, GetAudioClip(key));
}

Task TracingDynamic::Success() {
  ++winTimes;
  Report(true, currentOption->optionData);
  if (checkmarks) co_await checkmarks->Show();
  co_await Seconds(1);
  // With `timesToWin` at 2, the first trace makes `winTimes` 1 and starts another, and the second
  // finishes the step.
  if (winTimes < timesToWin) {
    RestartDrawing();
  } else {
    Finish();
  }
}

void TracingDynamic::OnStrokeWrong() {
  // The reminder comes only when `errors` asks for it, but every wrong stroke is reported.
  if (errors.OnError()) {
    PlayOn(audioSource, mustFollowClip);
    Banner().SetLinesByLeght(Texts::GetTextActivities(mustFollowKey));
    Banner().ShowMessage();
  }
  Report(false, currentOption->optionData);
}

}  // namespace brinko
