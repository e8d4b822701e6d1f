#include "platform/audio/sound_decode.h"

#include <SDL.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/content.h"

namespace mopli {

namespace {

// Converts interleaved PCM of any SDL format and rate to float at AUDIO_RATE, one or two
// channels, through an SDL audio stream. The resampler holds back its last few hundred frames
// even when flushed, so silence is fed after the sound and the result cut to its true length.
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

std::optional<Sound> decode_wav(std::string_view bytes) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return std::nullopt;
  SDL_AudioSpec spec{};
  Uint8* buf = nullptr;
  Uint32 len = 0;
  if (!SDL_LoadWAV_RW(rw, 1, &spec, &buf, &len)) return std::nullopt;
  auto sound = convert(buf, static_cast<int>(len), spec.format, spec.channels, spec.freq);
  SDL_FreeWAV(buf);
  return sound;
}

std::optional<Sound> decode_ogg(std::string_view bytes) {
  int channels = 0, rate = 0;
  short* pcm = nullptr;
  int frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                        static_cast<int>(bytes.size()), &channels, &rate, &pcm);
  std::unique_ptr<short, decltype(&std::free)> owned(pcm, &std::free);
  if (frames <= 0 || !pcm) return std::nullopt;
  return convert(pcm, frames * channels * static_cast<int>(sizeof(short)), AUDIO_S16SYS, channels, rate);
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

}  // namespace mopli
