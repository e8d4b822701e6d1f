#pragma once
// The game's string hash: 32-bit FNV-1a over the UTF-8 bytes of a text.
// It seeds dirt layers, daily tasks, orders and greetings, so it must never change:
// the same text gives the same value on every run and device.
#include <cstdint>
#include <string_view>

namespace mopli {

constexpr uint32_t str_hash(std::string_view s) {
  uint32_t h = 2166136261u;
  for (unsigned char c : s) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}

}  // namespace mopli
