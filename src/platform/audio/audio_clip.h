#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/asset.h"

namespace brinko {

class AssetEntry;
class SpeechAhead;
struct EncodedSound;
struct Samples;
struct SpokenLine;

/// A sound of one channel. A recording is decoded only when its samples are wanted; a long one
/// such as a piece of music is kept encoded, and decoded as it plays, until they are. A spoken line
/// is synthesised when anything but its name is wanted; one packed with its length, on the speech
/// thread from when it is read, and waited for only when its samples are. For the game's thread
/// only.
class AudioClip final {
 public:
  /// From an Ogg, WAV or ".speech" entry. A damaged one is logged as an error, and absent.
  static Asset<AudioClip> Decode(const AssetEntry& entry);
  /// The same from the bytes of such a file.
  static Asset<AudioClip> FromBytes(std::string name, std::string bytes);
  static Asset<AudioClip> FromSpeech(std::string name, SpokenLine line);

  AudioClip(std::string name, Samples samples);

  /// The file's name without folder or extension.
  const std::string& Name() const { return name; }
  /// In seconds.
  float Length() const;
  /// Samples a second.
  int Frequency() const;
  int SampleCount() const;

  /// Never null. What it points to does not change, so it may go to another thread.
  const std::shared_ptr<const Samples>& GetSamples() const;
  /// Whether GetSamples would not wait for the speech thread.
  bool Ready() const;
  /// The file, while the clip is long enough to be decoded as it plays and is not decoded whole;
  /// else null.
  const std::shared_ptr<const EncodedSound>& Encoded() const;
  void SetSamples(Samples replacement);

 private:
  friend class VoicesForTheBoard;
  using Maker = std::function<std::optional<Samples>()>;
  static Asset<AudioClip> Deferred(std::string name, Maker maker);

  std::string name;
  mutable Maker maker;
  std::shared_ptr<SpeechAhead> ahead;
  mutable std::shared_ptr<const EncodedSound> encoded;
  mutable std::shared_ptr<const Samples> samples;
  /// Zero for a line that is not synthesised yet.
  mutable int rate = 0;
  mutable int sampleCount = 0;
};

/// In seconds, and 0 for no clip.
float LengthOf(const Asset<AudioClip>& clip);

/// Makes at its end, in one go, the clips that were read while it lasted and are still to be
/// decoded or spoken, and are still held: the voices that a board asks for as it is dealt, made in
/// the frame that deals it rather than in the first frames that say them. One at a time.
class VoicesMadeAhead final {
 public:
  VoicesMadeAhead();
  ~VoicesMadeAhead();
  VoicesMadeAhead(const VoicesMadeAhead&) = delete;
  VoicesMadeAhead& operator=(const VoicesMadeAhead&) = delete;
};

/// While one lasts, a board is being dealt hidden: the spoken lines begun are that board's. They
/// are made while it waits to show (`MakeAFew`), so that none of them joins the mix late, and are
/// held until the next board is dealt. The banks of letters, numbers and syllables begin, while
/// one lasts, the lines of what is dealt.
class VoicesForTheBoard final {
 public:
  VoicesForTheBoard();
  ~VoicesForTheBoard();
  VoicesForTheBoard(const VoicesForTheBoard&) = delete;
  VoicesForTheBoard& operator=(const VoicesForTheBoard&) = delete;

  /// Whether a board is being dealt now.
  static bool Open();
  /// Makes, once a frame while the board waits, a few more of the lines begun for it, and says
  /// whether all are made.
  static bool MakeAFew();
  /// Lets go of those lines, as a scene that is left.
  static void LetGo();
};

}  // namespace brinko
