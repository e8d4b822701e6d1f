/*
 * Builds sounds from raw samples and makes looping copies that share them.
 */
#include "platform/audio/sound.h"

#include <utility>

namespace mopli {

Sound Sound::from_samples(std::vector<float> samples, int channels) {
  auto data = std::make_shared<PcmData>();
  data->channels = channels == 2 ? 2 : 1;
  // Drops a trailing partial frame: 5 stereo samples become 4.
  samples.resize(samples.size() - samples.size() % data->channels);
  data->samples = std::move(samples);
  Sound s;
  s.pcm = std::move(data);
  return s;
}

size_t Sound::memory_bytes() const {
  return (pcm ? pcm->samples.capacity() * sizeof(float) : 0) + (encoded ? encoded->bytes.capacity() : 0);
}

Sound Sound::looped() const {
  Sound s = *this;
  // An empty sound stays unlooped, as its loop would span nothing.
  s.loop = frames() > 0;
  s.loop_begin = 0;
  s.loop_end = frames();
  return s;
}

}  // namespace mopli
