#include "platform/audio/sound_decode.h"

#include <SDL.h>

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
  SDL_AudioSpec spec{};
  Uint8* buf = nullptr;
  Uint32 len = 0;
  if (!SDL_LoadWAV_RW(rw, 1, &spec, &buf, &len)) return std::nullopt;
  auto sound = convert(buf, static_cast<int>(len), spec.format, spec.channels, spec.freq);
  SDL_FreeWAV(buf);
  return sound;
}

namespace {

// vorbisfile reads through these callbacks from a block of memory.
struct MemoryReader {
  std::string_view bytes;
  size_t pos = 0;
};

size_t mem_read(void* out, size_t size, size_t count, void* src) {
  auto* r = static_cast<MemoryReader*>(src);
  size_t want = size * count, left = r->bytes.size() - r->pos;
  size_t n = std::min(want, left);
  std::memcpy(out, r->bytes.data() + r->pos, n);
  r->pos += n;
  return size ? n / size : 0;
}

int mem_seek(void* src, ogg_int64_t offset, int whence) {
  auto* r = static_cast<MemoryReader*>(src);
  ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? ogg_int64_t(r->pos) : ogg_int64_t(r->bytes.size());
  ogg_int64_t to = base + offset;
  if (to < 0 || to > ogg_int64_t(r->bytes.size())) return -1;
  r->pos = size_t(to);
  return 0;
}

long mem_tell(void* src) { return long(static_cast<MemoryReader*>(src)->pos); }

}  // namespace

std::optional<Sound> decode_ogg(std::string_view bytes) {
  constexpr size_t MAX_SAMPLES = size_t(48000) * 2 * 60 * 10;  // ten minutes of stereo
  MemoryReader reader{bytes};
  OggVorbis_File vf;
  const ov_callbacks callbacks{mem_read, mem_seek, nullptr, mem_tell};
  if (ov_open_callbacks(&reader, &vf, nullptr, 0, callbacks) != 0) return std::nullopt;
  const vorbis_info* info = ov_info(&vf, -1);
  std::vector<short> pcm;
  int channels = info ? info->channels : 0;
  int rate = info ? static_cast<int>(info->rate) : 0;
  if (channels > 0 && channels <= 2 && rate_ok(uint64_t(rate))) {
    char chunk[16384];
    int section = 0;
    for (;;) {
      long got = ov_read(&vf, chunk, sizeof chunk, 0, 2, 1, &section);
      if (got == OV_HOLE) continue;  // a gap in the stream: keep reading
      if (got <= 0) break;
      const vorbis_info* now = ov_info(&vf, -1);
      if (!now || now->channels != channels || now->rate != rate) break;  // a chained stream that differs
      size_t n = size_t(got) / sizeof(short);
      size_t at = pcm.size();
      pcm.resize(at + n);
      std::memcpy(pcm.data() + at, chunk, n * sizeof(short));
      if (pcm.size() > MAX_SAMPLES) break;
    }
  }
  ov_clear(&vf);
  if (pcm.empty()) return std::nullopt;
  return convert(pcm.data(), static_cast<int>(pcm.size() * sizeof(short)), AUDIO_S16SYS, channels, rate);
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
