// The typed level reader on arbitrary JSON: every key of every entry with its default, and the
// content errors as key paths; then the run-mode preparations of what it read. None of it may
// crash, whatever the file holds.
#include <cstdint>
#include <string>
#include <vector>

#include "level/level_format.h"
#include "level/run_prep.h"
#include "platform/json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  mopli::Dict d = mopli::parse_json(std::string(reinterpret_cast<const char*>(data), size));
  if (d.is_discarded()) return 0;
  mopli::LevelRead r = mopli::read_level(d);
  mopli::Rng rng(size);
  (void)mopli::prepare_zen(r.level, rng);
  std::vector<std::string> zones;
  for (const auto& z : r.level.zones) zones.push_back(z.id);
  (void)mopli::prepare_job(r.level, {zones, 2.0, "col_key"}, rng);
  return 0;
}
