#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "content/need.h"
#include "experiences/letter.h"
#include "hubs/companions/companion_in_cube.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/texture.h"

namespace brinko {

class BookCharacterHub;
class Tovi_In_Cube;

/// What the cover scenes share: they build copies of templates round the printed page and hand one
/// root to the scene. A cover uses none of the word features of `Letter`.
namespace cover_scene {

struct Place {
  float scale = 1;
  Vec3 position{};
  /// Degrees about the copy's own x, y and z, as the covers give them.
  Vec3 rotation{};
};

/// A new empty object named "Group" under nothing.
Object& Group(Vec3 position = {}, float scale = 1);
/// A copy of a template of the experience's bank, or nothing (logged, unless optional) when the
/// bank lacks it.
Ref<Object> FromBank(const Component& cover, std::string_view name, Need need = Need::Required);
/// A copy of a built-in template, or nothing (logged) when there is none.
Ref<Object> Builtin(std::string_view path);
/// Parents `copy` to `parent` keeping local values, then places it.
void Put(Object& copy, Object& parent, const Place& place);
/// The same, keeping the copy's own rotation.
void PutKeepingTurn(Object& copy, Object& parent, float scale, Vec3 position);
/// A copy of the bank's template placed under `parent`, or nothing.
Ref<Object> PutFromBank(const Component& cover, std::string_view name, Object& parent,
                        const Place& place);
/// A texture or a clip of the bank of the experience above `piece`, or nothing.
Asset<Texture> BankTexture(const Component& piece, std::string_view name, Need need);
Asset<AudioClip> BankClip(const Component& piece, std::string_view name, Need need);
/// The letter and number art of the covers, by name: the bundles' own, or else ours.
Asset<Texture> CoverArt(const std::string& name);
/// Hides each descendant at a slash path, or of a single name at any depth, where the copy has it.
void Hide(Object& copy, std::initializer_list<std::string_view> paths);

/// The clouds of the covers, turned as they all are.
Ref<Object> Clouds(Object& parent, std::string_view name, float scale, Vec3 position);
/// The floating specks of light, turned as the template is unless a rotation is given.
Ref<Object> Lights(Object& parent, Vec3 position, std::optional<Vec3> rotation = {});

/// The cover's companion, dressed as `typeCompanion`, at rest from the start; `mode` picks the
/// phrases that its taps say in turn. It keeps its own rotation unless one is given. Its model has
/// fewer facets, as it stands small among the cover's figures, unless another is given.
Companion_In_Cube& Companion(Object& parent, std::string_view name, float scale, Vec3 position,
                             Companion_In_Cube::Cover mode = Companion_In_Cube::Cover::None,
                             std::string typeCompanion = "Normal",
                             std::string_view model = Companion_In_Cube::kSmallModel);
/// The mascot, from the bank, which faces the camera and speaks.
Ref<Tovi_In_Cube> Tovi(const Component& cover, Object& parent, float scale, Vec3 position,
                       Need need = Need::Required);
/// A workbook's character from the bank, with its tap sphere and its behaviour, and no ring of
/// activities round it.
Ref<BookCharacterHub> BookCompanion(const Component& cover, std::string_view slug, Object& parent,
                                    float scale, Vec3 position, Vec3 rotation = {});
/// The space helmet on the companion's head.
Ref<Object> Helmet(const Component& cover, Object& companion);
/// Stars of the bank, bare of their face, sparkles and trail.
void Stars(const Component& cover, Object& parent, float scale, std::span<const Vec3> positions,
           Vec3 rotation = {});
/// The values book's rocket, which a tap blasts off.
Ref<Object> Rocket(const Component& cover, Object& parent, const Place& place);
/// The teacher of the regional edition, in that edition only.
void Quillan(const Component& cover, Object& parent, Vec3 position);

/// Gives the cover's copy the phrases "Covers/<folder>/phrase_1" and on, in the app's language,
/// which its companion says in turn.
void Phrases(Object& copy, std::string_view folder, int count);
/// The same with clips of those names, "Covers/<folder>/<name>".
void NamedClips(Object& copy, std::string_view folder, std::span<const std::string_view> names);

}  // namespace cover_scene

}  // namespace brinko
