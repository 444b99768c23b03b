/*
 * When a model is built, matches the end of its name against four cover templates and gives each
 * part named for a letter, number or syllable an audio source, a box collider and a press
 * behaviour. A letter or number looks up its recording on the first press, while a puzzle piece
 * takes its art, sound and colour in Start. SetColorPiece leaves in `white` the choice that
 * SetColorSyllable reads, so it has to run first.
 */
#include "covers/pieces/tap_to_hear.h"

#include "challenges/widgets/motion/animate_scale_up_down.h"
#include "content/clips.h"
#include "core/country.h"
#include "covers/family/cover_scene.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/model/model.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace brinko {

namespace {

// The six paints of the puzzle pieces: the first four are dark enough for white letters.
constexpr Color kPieceColors[] = {Color::Hex(0xd1432b), Color::Hex(0x2b6fd1), Color::Hex(0x2e9e4f),
                                  Color::Hex(0x8a4fc4), Color::Hex(0xffd166), Color::Hex(0xf7a9c4)};

/// Pieces of a template named as "<prefix><what they stand for>".
void EachNamed(Object& cover, std::string_view prefix, void (*equip)(Object&, std::string_view)) {
  for (Object* part : cover.Subtree(Search::All)) {
    // A part named just "letter_" stands for nothing and is passed over, while "letter_a" is
    // equipped as "a".
    if (!part->name.starts_with(prefix) || part->name.size() == prefix.size()) continue;
    equip(*part, part->name.substr(prefix.size()));
  }
}

template <class Piece>
void AddTapToHear(Object& part, std::string_view letter) {
  Piece& piece = part.Add<Piece>();
  piece.letter = std::string(letter);
  piece.audioLetter = part.Add<AudioSource>();
  piece.audioLetter->playOnWake = false;
  Experience::SetAudioMixer(*piece.audioLetter, "Experience", "Character");
  AnimateScaleUpDown& pulse = part.Add<AnimateScaleUpDown>();
  // Relative to the part's own scale, read from x alone: a part at scale 2 pulses to 2.6.
  pulse.scaleSizeTarget = part.LocalScale().x * 1.3f;
  pulse.secondsToTarget = pulse.secondsToOrigin = 0.5f;
  piece.anim = pulse;
  part.Add<BoxCollider>();
}

void AddPuzzlePiece(Object& part, std::string_view syllable) {
  Cover_ZUQ1_Puzzle_Piece& piece = part.Add<Cover_ZUQ1_Puzzle_Piece>();
  piece.syllable = std::string(syllable);
  const auto renderer = [&part](std::string_view name) -> Ref<Renderer> {
    // A child missing from the template leaves a null reference, which the piece's methods check
    // for and skip.
    const Ref<Object> found = part.FindDeep(name);
    return found ? found->GetInChildren<Renderer>() : nullptr;
  };
  piece.piece = renderer("body");
  piece.syllableFront = renderer("syllable_front");
  piece.syllableBack = renderer("syllable_back");
  // The order of the table is kept, because SetColorPiece tells dark paints from light ones by
  // their index.
  for (const Color& color : kPieceColors)
    piece.materialsPiece.push_back(Material::Lit(color));
  piece.audioPiece = part.Add<AudioSource>();
  piece.audioPiece->playOnWake = false;
  Experience::SetAudioMixer(*piece.audioPiece, "Experience", "Character");
  part.Add<BoxCollider>();
}

void OnBuilt(Object& root, const Model& model) {
  // Only the end is compared, so a folder or a prefix before the template's name does no harm.
  if (model.name.ends_with("cover_zuq2_ar")) {
    EachNamed(root, "letter_", AddTapToHear<Cover_ZUQ2_Letter>);
  } else if (model.name.ends_with("cover_qztmx")) {
    EachNamed(root, "number_", AddTapToHear<Cover_QZTMX_Number>);
  } else if (model.name.ends_with("stand_mx_2024")) {
    EachNamed(root, "letter_", AddTapToHear<Stand_VORA_2024_Letter>);
  } else if (model.name.ends_with("cover_zuq1_ar")) {
    EachNamed(root, "piece_", AddPuzzlePiece);
  }
}

void SetFaces(const Ref<Renderer>& front, const Ref<Renderer>& back,
              const Asset<Texture>& texture) {
  for (const Ref<Renderer>& face : {front, back}) {
    if (face) face->GetMaterial()->texture = texture;
  }
}

}  // namespace

Asset<AudioClip> TeacherLetter(std::string_view letter) {
  return Clips::GetAudioClipTeacherLetter(letter);
}

Asset<AudioClip> TeacherNumber(std::string_view number) {
  return Clips::GetAudioClipTeacherNumber(number);
}

template <auto Voice>
void TapToHear<Voice>::OnPressClick() {
  if (!audioLetter) return;
  // The recording is looked up once and then kept in the source, so a `letter` changed after the
  // first press is no longer heard.
  if (!audioLetter->clip) audioLetter->clip = Voice(letter);
  audioLetter->Play();
  if (anim) anim->PlayBothAnimations();
}

// The press method is defined in this file, so both voices are instantiated here for the classes
// in the header to link.
template class TapToHear<TeacherLetter>;
template class TapToHear<TeacherNumber>;

void Cover_ZUQ1_Puzzle_Piece::Start() {
  SetSyllable("");
  SetColorPiece();
}

void Cover_ZUQ1_Puzzle_Piece::SetSyllable(std::string_view name) {
  std::string image(name);
  // The piece's own syllable wins over `name`. Outside Chile "ma" asks for the image "ma_latam",
  // in Chile for "ma"; "pa" is "pa" in both.
  if (!syllable.empty()) {
    image = syllable;
    // Outside Chile these syllables are drawn with the Latin-American words.
    if (!Country::FromChile() && (syllable == "la" || syllable == "ma" || syllable == "sa"))
      image += "_latam";
  }
  SetFaces(syllableFront, syllableBack,
           cover_scene::BankTexture(*this, "/Images/" + image, Need::Optional));
  // The sound goes by the plain syllable, without the suffix that the image may carry.
  if (!syllable.empty()) SetAudioSyllabe();
}

void Cover_ZUQ1_Puzzle_Piece::SetColorPiece() {
  if (materialsPiece.empty()) return;
  const int index = Random::Range(0, Count(materialsPiece));
  // Follows the order of kPieceColors: index 3 is still a dark paint and gets white letters, index
  // 4 is light and gets brown ones.
  white = index < 4;
  if (piece) piece->SetMaterial(materialsPiece[index]);
}

void Cover_ZUQ1_Puzzle_Piece::SetColorSyllable() {
  for (const Ref<Renderer>& face : {syllableFront, syllableBack}) {
    // Before SetColorPiece has chosen a paint, `white` is still false and the letters come out
    // brown.
    if (face) face->GetMaterial()->color = white ? kWhite : brown;
  }
}

void Cover_ZUQ1_Puzzle_Piece::SetAudioSyllabe() {
  if (audioPiece)
    audioPiece->clip = cover_scene::BankClip(*this, "/Sounds/" + syllable, Need::Required);
}

void Cover_ZUQ1_Puzzle_Piece::OnPressClick() {
  // SetSyllable gives a piece without a syllable no clip, so pressing it stays silent.
  if (audioPiece && audioPiece->clip) audioPiece->Play();
}

void RegisterTapToHear() {
  Model::Built().Connect(OnBuilt);
}

}  // namespace brinko
