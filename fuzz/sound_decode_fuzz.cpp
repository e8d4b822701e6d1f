// The WAV and Ogg Vorbis decoders on arbitrary bytes, and a looping stream fed from them:
// content packs are outside input, and a broken sound must be refused, never crash the game.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/audio/sound_decode.h"
#include "platform/audio/sound_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  (void)mopli::decode_wav(bytes);
  (void)mopli::decode_ogg(bytes);
  if (auto encoded = mopli::encoded_ogg(std::string(bytes))) {
    if (auto stream = mopli::SoundStream::open(*encoded)) {
      stream->start(0);
      for (int i = 0; i < 4; ++i) stream->feed(mopli::SoundStream::LEAD, mopli::SoundStream::START_LEAD);
    }
  }
  return 0;
}
