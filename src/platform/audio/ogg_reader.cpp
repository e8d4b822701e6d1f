/*
 * Decodes Ogg Vorbis by giving vorbisfile callbacks that move a cursor through the caller's bytes.
 * A successful open fixes the channel count and rate, and read checks every decoded piece against
 * them. The first end, error or mismatch latches ended_, which only a successful seek or open
 * clears.
 */
#include "platform/audio/ogg_reader.h"

#include <SDL_endian.h>

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace mopli {

namespace {

// vorbisfile reads through these callbacks from a block of memory.
struct MemoryReader {
  std::string_view bytes;
  size_t pos = 0;
};

size_t mem_read(void* out, size_t size, size_t count, void* src) {
  auto* r = static_cast<MemoryReader*>(src);
  // mem_seek keeps pos within the bytes, so this unsigned subtraction cannot wrap.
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
  // The position just past the last byte is allowed, since vorbisfile seeks to the end to learn
  // the length.
  if (to < 0 || to > ogg_int64_t(r->bytes.size())) return -1;
  r->pos = size_t(to);
  return 0;
}

long mem_tell(void* src) { return long(static_cast<MemoryReader*>(src)->pos); }

bool rate_ok(long hz) { return hz >= 8000 && hz <= 192000; }

}  // namespace

// vf keeps a pointer to reader, so both live in one heap object whose address stays put.
struct OggReader::File {
  MemoryReader reader;
  OggVorbis_File vf{};
  bool opened = false;
  ~File() {
    if (opened) ov_clear(&vf);
  }
};

OggReader::OggReader() = default;
OggReader::~OggReader() = default;

bool OggReader::open(std::string_view bytes) {
  file_ = std::make_unique<File>();
  file_->reader.bytes = bytes;
  // There is no close callback because the bytes belong to the caller.
  const ov_callbacks callbacks{mem_read, mem_seek, nullptr, mem_tell};
  file_->opened = ov_open_callbacks(&file_->reader, &file_->vf, nullptr, 0, callbacks) == 0;
  const vorbis_info* info = file_->opened ? ov_info(&file_->vf, -1) : nullptr;
  if (!info || info->channels < 1 || info->channels > 2 || !rate_ok(info->rate)) {
    file_.reset();
    return false;
  }
  channels_ = info->channels;
  rate_ = static_cast<int>(info->rate);
  ended_ = false;
  return true;
}

int64_t OggReader::declared_frames() const {
  if (!file_) return 0;
  // ov_pcm_total reports failure as a negative number, which becomes 0 here.
  return std::max<ogg_int64_t>(0, ov_pcm_total(&file_->vf, -1));
}

int OggReader::read(int16_t* out, int max_frames) {
  if (!file_ || ended_) return 0;
  constexpr int big_endian = SDL_BYTEORDER == SDL_BIG_ENDIAN;
  const int frame_bytes = 2 * channels_;
  int done = 0;
  while (done < max_frames) {
    int section = 0;
    // ov_read may return less than asked, hence the loop; it counts bytes, so 400 bytes of stereo
    // are 100 frames.
    long got = ov_read(&file_->vf, reinterpret_cast<char*>(out + done * channels_), (max_frames - done) * frame_bytes,
                       big_endian, 2, 1, &section);
    if (got == OV_HOLE) continue;  // a gap in the stream: keep reading
    const vorbis_info* now = got > 0 ? ov_info(&file_->vf, -1) : nullptr;
    if (!now || now->channels != channels_ || now->rate != rate_) {
      // The piece just decoded may already be in out, but done leaves it uncounted.
      ended_ = true;  // the end, an error, or a chained link that differs
      break;
    }
    done += static_cast<int>(got / frame_bytes);
  }
  return done;
}

bool OggReader::seek(int64_t frame) {
  if (!file_ || ov_pcm_seek(&file_->vf, frame) != 0) return false;
  ended_ = false;
  return true;
}

}  // namespace mopli
