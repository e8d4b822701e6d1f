#pragma once
// The decoding side of one streamed voice: it decodes the voice's encoded sound a little ahead
// of playback into a StreamRing, wrapping at the loop end to the loop beginning, so the ring
// holds the sound as a whole-file decode would play it. Main loop only; the mix reads the ring.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/sound.h"
#include "platform/audio/stream_ring.h"

namespace mopli {

class OggReader;
class PcmConverter;

class SoundStream {
 public:
  static constexpr int64_t RING_FRAMES = 65536;  // 1.37 s
  static constexpr int64_t LEAD = 48000;         // 1 s decoded ahead, a margin for slow frames
  static constexpr int64_t START_LEAD = 9600;    // 0.2 s decoded when a run starts

  // A stream for a streamed sound; nothing when its file does not open.
  static std::unique_ptr<SoundStream> open(const Sound& sound);
  ~SoundStream();
  SoundStream(const SoundStream&) = delete;
  SoundStream& operator=(const SoundStream&) = delete;

  StreamRing& ring() { return ring_; }
  const StreamRing& ring() const { return ring_; }
  // Begins a run at a frame of the sound (wrapped into its loop) and decodes START_LEAD of it.
  // Returns the ring frame where the run begins.
  int64_t start(int64_t sound_frame);
  // No more decoding until the next start.
  void halt() { running_ = false; }
  // Decodes until `lead` frames are ahead of the mix, at most `budget` frames in this call.
  void feed(int64_t lead, int64_t budget);
  size_t memory_bytes() const;

 private:
  SoundStream(const Sound& sound, std::unique_ptr<OggReader> reader);
  bool _seek(int64_t sound_frame);
  bool _convert_more();

  Sound sound_;
  int64_t pass_end_;  // where the sound stops or wraps
  std::unique_ptr<OggReader> reader_;
  std::unique_ptr<PcmConverter> converter_;
  StreamRing ring_;
  std::vector<int16_t> chunk_;
  int64_t frame_ = 0;        // the sound's frame that is written next
  int64_t pass_frames_ = 0;  // frames written since the last wrap or start
  bool running_ = false;
  bool finishing_ = false;  // the file is read to its end; the converter empties
};

}  // namespace mopli
