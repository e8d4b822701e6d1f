#include "platform/audio/sound_cache.h"

#include "platform/audio/sound_decode.h"

namespace mopli {

const std::optional<Sound>& SoundCache::get(const std::string& content_path) {
  auto it = entries_.find(content_path);
  if (it == entries_.end()) it = entries_.emplace(content_path, load_sound(content_path)).first;
  return it->second;
}

}  // namespace mopli
