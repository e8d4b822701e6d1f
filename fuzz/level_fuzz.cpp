// The level file reader on arbitrary bytes: JSON parse, the translation walk and the zone
// lookups that daily tasks and orders make.
#include <cstdint>
#include <string>

#include "state/dict_read.h"
#include "state/level_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto desc = mopli::parse_level(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!desc) return 0;
  mopli::translate_level(*desc, [](const std::string& s) { return s + " (en)"; });
  for (const auto& id : mopli::zone_ids(*desc))
    if (const auto* zone = mopli::find_zone(*desc, id)) (void)mopli::text_at(*zone, "name");
  (void)mopli::array_at(*desc, "layers");
  (void)desc->dump(-1, ' ', false, mopli::Dict::error_handler_t::replace);
  return 0;
}
