#pragma once
// Ogg Vorbis read from memory through the reference decoder (vorbisfile), as interleaved
// host-order 16-bit PCM at the file's own rate. Only files of one or two channels at 8 to
// 192 kHz open; a chained file ends where a link of another format begins.
#include <cstdint>
#include <memory>
#include <string_view>

namespace mopli {

class OggReader {
 public:
  OggReader();
  ~OggReader();
  OggReader(const OggReader&) = delete;
  OggReader& operator=(const OggReader&) = delete;

  // Opens the file held in `bytes`, which must outlive the reader. False for anything else.
  bool open(std::string_view bytes);
  int channels() const { return channels_; }
  int rate() const { return rate_; }
  // Frames of the whole file at its rate, as the file declares them; 0 when unknown.
  int64_t declared_frames() const;
  // Reads up to `max_frames` frames into `out`; fewer only at the end. 0 once the file has
  // ended, failed to decode or changed format, until the next seek.
  int read(int16_t* out, int max_frames);
  // Moves to a frame of the file (sample-exact); false when it cannot.
  bool seek(int64_t frame);

 private:
  struct File;
  std::unique_ptr<File> file_;
  int channels_ = 0;
  int rate_ = 0;
  bool ended_ = false;
};

}  // namespace mopli
