#pragma once
// Decoding sound files into Sounds at AUDIO_RATE. WAV (plain PCM or float) and Ogg Vorbis are
// told apart by their first bytes; mono and stereo files only. Failures are empty results,
// never exceptions.
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/sound.h"

namespace mopli {

std::optional<Sound> decode_wav(std::string_view bytes);
std::optional<Sound> decode_ogg(std::string_view bytes);
// WAV or Ogg Vorbis by content; nothing for any other or malformed data.
std::optional<Sound> decode_sound(std::string_view bytes);
// An Ogg Vorbis file kept encoded, for voices to decode as they play it; nothing when it does
// not open as one.
std::optional<Sound> encoded_ogg(std::string bytes);

// Reads and decodes a content path ("assets/sfx/tap.wav"). Nothing when the file is missing;
// a file that exists but does not decode prints one "[audio]" line and gives nothing too.
std::optional<Sound> load_sound(const std::string& content_path);
// The same for an Ogg Vorbis file that stays encoded (music).
std::optional<Sound> load_encoded(const std::string& content_path);

}  // namespace mopli
