#pragma once
// Decoded sounds by content path, each file decoded once for the whole run. A missing or
// undecodable file is remembered as none and never looked up again.
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/audio/sound.h"

namespace mopli {

class SoundCache {
 public:
  const std::optional<Sound>& get(const std::string& content_path);
  bool contains(const std::string& content_path) const { return entries_.count(content_path) > 0; }
  size_t size() const { return entries_.size(); }

 private:
  std::unordered_map<std::string, std::optional<Sound>> entries_;
};

}  // namespace mopli
