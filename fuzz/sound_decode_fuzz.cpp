// The WAV and Ogg Vorbis decoders on arbitrary bytes: content packs are outside input, and a
// broken sound must be refused, never crash the game.
#include <cstdint>
#include <string_view>

#include "platform/audio/sound_decode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  (void)mopli::decode_wav(bytes);
  (void)mopli::decode_ogg(bytes);
  return 0;
}
