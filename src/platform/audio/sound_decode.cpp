#include "platform/audio/sound_decode.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/audio/ogg_reader.h"
#include "platform/audio/pcm_converter.h"
#include "platform/content.h"

namespace mopli {

namespace {

// Converts a WAV file's PCM of any SDL format and rate to float at AUDIO_RATE, one or two
// channels, through an SDL audio stream in one piece (its resampler restarts its phase at every
// piece, so Ogg files, decoded piece by piece, go through PcmConverter instead). The resampler
// holds back its last few hundred frames even when flushed, so silence is fed after the sound
// and the result cut to its true length.
std::optional<Sound> convert(const void* data, int bytes, SDL_AudioFormat format, int channels, int rate) {
  if (channels < 1 || rate <= 0 || bytes <= 0) return std::nullopt;
  const int out_channels = channels == 1 ? 1 : 2;
  const int frame_bytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
  const int64_t in_frames = bytes / frame_bytes;
  const auto out_frames = static_cast<size_t>(in_frames * AUDIO_RATE / rate);
  SDL_AudioStream* stream = SDL_NewAudioStream(format, static_cast<Uint8>(channels), rate, AUDIO_F32SYS,
                                               static_cast<Uint8>(out_channels), AUDIO_RATE);
  if (!stream || out_frames == 0) {
    SDL_FreeAudioStream(stream);
    return std::nullopt;
  }
  const std::vector<Uint8> silence(static_cast<size_t>(frame_bytes) * (rate / 8 + 1024), format == AUDIO_U8 ? 0x80 : 0);
  std::vector<float> out;
  bool ok = SDL_AudioStreamPut(stream, data, static_cast<int>(in_frames * frame_bytes)) == 0 &&
            SDL_AudioStreamPut(stream, silence.data(), static_cast<int>(silence.size())) == 0 &&
            SDL_AudioStreamFlush(stream) == 0;
  if (ok) {
    out.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)) / sizeof(float));
    int got = SDL_AudioStreamGet(stream, out.data(), static_cast<int>(out.size() * sizeof(float)));
    ok = got >= 0;
    out.resize(ok ? std::min(static_cast<size_t>(got) / sizeof(float), out_frames * out_channels) : 0);
  }
  SDL_FreeAudioStream(stream);
  if (!ok || out.empty()) return std::nullopt;
  return Sound::from_samples(std::move(out), out_channels);
}

bool starts_with(std::string_view bytes, std::string_view magic) { return bytes.substr(0, magic.size()) == magic; }

}  // namespace

namespace {
bool rate_ok(uint64_t hz) { return hz >= 8000 && hz <= 192000; }

// True for a plain PCM or float RIFF/WAVE file (mono or stereo, 8 to 32 bits) whose chunks all
// fit inside the file. SDL's loader trusts declared sizes, and its compressed formats are more
// code than our sounds need, so anything else is refused before SDL sees it.
bool plain_wav(std::string_view b) {
  auto u16 = [&](size_t at) { return unsigned(uint8_t(b[at])) | unsigned(uint8_t(b[at + 1])) << 8; };
  auto u32 = [&](size_t at) { return uint32_t(u16(at)) | uint32_t(u16(at + 2)) << 16; };
  if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return false;
  bool fmt_ok = false;
  for (size_t at = 12; at + 8 <= b.size();) {
    uint64_t len = u32(at + 4);
    if (at + 8 + len > b.size()) return false;
    if (b.substr(at, 4) == "fmt ") {
      if (len < 16) return false;
      unsigned tag = u16(at + 8), channels = u16(at + 10), bits = u16(at + 22);
      uint32_t rate = u32(at + 12);
      fmt_ok = (tag == 1 || tag == 3) && (channels == 1 || channels == 2) && (bits == 8 || bits == 16 || bits == 32) &&
               rate_ok(rate);
    }
    at += 8 + len + (len & 1);
  }
  return fmt_ok;
}
}  // namespace

std::optional<Sound> decode_wav(std::string_view bytes) {
  if (!plain_wav(bytes)) return std::nullopt;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return std::nullopt;
  SDL_AudioSpec format{};
  Uint8* buf = nullptr;
  Uint32 len = 0;
  if (!SDL_LoadWAV_RW(rw, 1, &format, &buf, &len)) return std::nullopt;
  auto sound = convert(buf, static_cast<int>(len), format.format, format.channels, format.freq);
  SDL_FreeWAV(buf);
  return sound;
}

std::optional<Sound> decode_ogg(std::string_view bytes) {
  constexpr int CHUNK = 4096;
  constexpr int64_t MAX_FRAMES = int64_t(AUDIO_RATE) * 60 * 10;  // ten minutes
  OggReader reader;
  if (!reader.open(bytes)) return std::nullopt;
  PcmConverter converter(reader.channels(), reader.rate());
  std::vector<int16_t> chunk(size_t(CHUNK) * reader.channels());
  std::vector<float> out;
  int64_t in_frames = 0;
  auto drain = [&] {
    size_t at = out.size();
    out.resize(at + size_t(converter.available()) * converter.channels());
    converter.get(out.data() + at, converter.available());
  };
  for (int got; (got = reader.read(chunk.data(), CHUNK)) > 0 && in_frames < MAX_FRAMES; in_frames += got) {
    converter.put(chunk.data(), got);
    drain();
  }
  converter.finish();
  drain();
  out.resize(std::min(out.size(), size_t(in_frames * AUDIO_RATE / reader.rate()) * converter.channels()));
  if (out.empty()) return std::nullopt;
  return Sound::from_samples(std::move(out), converter.channels());
}

std::optional<Sound> encoded_ogg(std::string bytes) {
  auto data = std::make_shared<EncodedSound>();
  data->bytes = std::move(bytes);
  OggReader reader;
  if (!reader.open(data->bytes)) return std::nullopt;
  // Long enough to be some sound, and no more than a day, whatever a crafted file declares.
  const double frames = double(reader.declared_frames()) * AUDIO_RATE / reader.rate();
  if (frames < 1.0 || frames > double(AUDIO_RATE) * 86400.0) return std::nullopt;
  data->channels = reader.channels();
  data->frames = static_cast<int64_t>(frames);
  Sound s;
  s.encoded = std::move(data);
  return s;
}

std::optional<Sound> decode_sound(std::string_view bytes) {
  if (starts_with(bytes, "RIFF")) return decode_wav(bytes);
  if (starts_with(bytes, "OggS")) return decode_ogg(bytes);
  return std::nullopt;
}

std::optional<Sound> load_sound(const std::string& content_path) {
  auto bytes = content::read(content_path);
  if (!bytes) return std::nullopt;
  auto sound = decode_sound(*bytes);
  if (!sound) std::printf("[audio] cannot decode %s\n", content_path.c_str());
  return sound;
}

std::optional<Sound> load_encoded(const std::string& content_path) {
  auto bytes = content::read(content_path);
  if (!bytes) return std::nullopt;
  auto sound = starts_with(*bytes, "OggS") ? encoded_ogg(std::move(*bytes)) : std::nullopt;
  if (!sound) std::printf("[audio] cannot stream %s\n", content_path.c_str());
  return sound;
}

}  // namespace mopli
