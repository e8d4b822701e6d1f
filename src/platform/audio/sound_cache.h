#pragma once
// Sounds by content path, each file read once for the whole run: effects decoded whole, music
// kept encoded (get_encoded) for its voices to decode as they play. A missing or undecodable
// file is remembered as none and never looked up again.
#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/audio/sound.h"

namespace mopli {

class SoundCache {
 public:
  const std::optional<Sound>& get(const std::string& content_path);
  const std::optional<Sound>& get_encoded(const std::string& content_path);
  bool contains(const std::string& content_path) const { return entries_.count(content_path) > 0; }
  size_t size() const { return entries_.size(); }
  // Bytes of sound data the cache holds.
  size_t memory_bytes() const;

 private:
  template <class Load>
  const std::optional<Sound>& _get(const std::string& content_path, Load load);
  std::unordered_map<std::string, std::optional<Sound>> entries_;
};

}  // namespace mopli
