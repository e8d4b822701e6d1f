/*
 * Loads a sound on the first request for its path and keeps the result in one map behind both
 * getters, so the first getter asked decides the form kept.
 */
#include "platform/audio/sound_cache.h"

#include "platform/audio/sound_decode.h"

namespace mopli {

template <class Load>
const std::optional<Sound>& SoundCache::_get(const std::string& content_path, Load load) {
  auto it = entries_.find(content_path);
  if (it == entries_.end()) it = entries_.emplace(content_path, load(content_path)).first;
  // The reference survives later insertions, because a rehash of unordered_map does not move its
  // elements.
  return it->second;
}

const std::optional<Sound>& SoundCache::get(const std::string& content_path) { return _get(content_path, load_sound); }

const std::optional<Sound>& SoundCache::get_encoded(const std::string& content_path) {
  return _get(content_path, load_encoded);
}

size_t SoundCache::memory_bytes() const {
  size_t bytes = 0;
  for (const auto& [path, sound] : entries_)
    if (sound) bytes += sound->memory_bytes();
  return bytes;
}

}  // namespace mopli
