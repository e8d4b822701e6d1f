#include "platform/audio/sound_stream.h"

#include <algorithm>

#include "platform/audio/ogg_reader.h"
#include "platform/audio/pcm_converter.h"

namespace mopli {

namespace {
constexpr int CHUNK_FRAMES = 2048;  // read from the file at a time
}

std::unique_ptr<SoundStream> SoundStream::open(const Sound& sound) {
  if (!sound.encoded) return nullptr;
  auto reader = std::make_unique<OggReader>();
  if (!reader->open(sound.encoded->bytes)) return nullptr;
  return std::unique_ptr<SoundStream>(new SoundStream(sound, std::move(reader)));
}

SoundStream::SoundStream(const Sound& sound, std::unique_ptr<OggReader> reader)
    : sound_(sound),
      pass_end_(sound.loop ? sound.loop_end : sound.frames()),
      reader_(std::move(reader)),
      converter_(std::make_unique<PcmConverter>(reader_->channels(), reader_->rate())),
      ring_(converter_->channels(), RING_FRAMES),
      chunk_(static_cast<size_t>(CHUNK_FRAMES * reader_->channels())) {}

SoundStream::~SoundStream() = default;

size_t SoundStream::memory_bytes() const {
  return ring_.memory_bytes() + converter_->memory_bytes() + chunk_.capacity() * sizeof(int16_t);
}

bool SoundStream::_seek(int64_t sound_frame) {
  finishing_ = false;
  frame_ = sound_frame;
  pass_frames_ = 0;
  return reader_->seek(converter_->restart(sound_frame));
}

int64_t SoundStream::start(int64_t sound_frame) {
  if (sound_.loop && sound_frame >= sound_.loop_end)
    sound_frame = sound_.loop_begin + (sound_frame - sound_.loop_begin) % (sound_.loop_end - sound_.loop_begin);
  running_ = _seek(sound_frame);
  int64_t run = ring_.begin_run();
  if (!running_) ring_.end_run();
  feed(START_LEAD, START_LEAD);
  return run;
}

// Puts the next piece of the file into the converter, or its end; false when nothing more
// will come out of it.
bool SoundStream::_convert_more() {
  if (finishing_) return false;
  int got = reader_->read(chunk_.data(), CHUNK_FRAMES);
  if (got > 0) {
    converter_->put(chunk_.data(), got);
  } else {
    finishing_ = true;
    converter_->finish();
  }
  return true;
}

void SoundStream::feed(int64_t lead, int64_t budget) {
  while (running_ && budget > 0) {
    int64_t want = std::min({lead - ring_.ahead(), budget, pass_end_ - frame_, ring_.contiguous_free()});
    if (want <= 0 && frame_ < pass_end_) return;  // far enough ahead, or the ring is full
    int got = want > 0 ? converter_->get(ring_.write_ptr(), static_cast<int>(want)) : 0;
    ring_.commit(got);
    frame_ += got;
    pass_frames_ += got;
    budget -= got;
    if (got > 0 || (frame_ < pass_end_ && _convert_more())) continue;
    // The pass is over: at the loop end, or where the file ran out of frames.
    if (!sound_.loop || pass_frames_ == 0 || !_seek(sound_.loop_begin)) {
      running_ = false;
      ring_.end_run();
    }
  }
}

}  // namespace mopli
