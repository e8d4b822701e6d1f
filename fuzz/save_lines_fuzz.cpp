// The save's line reader on arbitrary bytes: whatever it salvages writes back to a text that
// the strict reading takes whole and that reads back to the same contents; every dropped line
// is a line of the input.
#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/config_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const mopli::ConfigFile::Salvage s = mopli::ConfigFile::salvage(text);
  const size_t lines = static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
  if (!std::is_sorted(s.dropped.begin(), s.dropped.end())) __builtin_trap();
  if (!s.dropped.empty() && (s.dropped.front() < 1 || s.dropped.back() > lines)) __builtin_trap();
  if (s.dropped.empty() != mopli::ConfigFile::parse(text).has_value()) __builtin_trap();
  const std::string once = s.cfg.text();
  auto again = mopli::ConfigFile::parse(once);
  if (!again || !(*again == s.cfg) || again->text() != once) __builtin_trap();
  return 0;
}
