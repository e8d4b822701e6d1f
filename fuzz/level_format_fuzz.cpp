// The typed level reader on arbitrary JSON: every key of every entry with its default, and the
// content errors as key paths. It must never crash, whatever the file holds.
#include <cstdint>
#include <string>

#include "level/level_format.h"
#include "platform/json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  mopli::Dict d = mopli::parse_json(std::string(reinterpret_cast<const char*>(data), size));
  if (d.is_discarded()) return 0;
  mopli::LevelRead r = mopli::read_level(d);
  (void)r;
  return 0;
}
