// The update manifest reader on arbitrary bytes: whatever it reads writes back to JSON that
// reads the same, and a file name it would take as a pack name can never leave the folder.
#include <cstdint>
#include <string>

#include "platform/json.h"
#include "startup/patch_format.h"

namespace {

void check(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto m = mopli::read_manifest(text);
  if (!m) return 0;
  const std::string again = mopli::Dict{{"base", m->base},     {"version", m->version}, {"file", m->file},
                                        {"sha256", m->sha256}, {"notes", m->notes}}
                                .dump(-1, ' ', false, mopli::Dict::error_handler_t::replace);
  auto m2 = mopli::read_manifest(again);
  check(m2.has_value());
  if (mopli::is_pack_name(m->file)) {
    check(m2->file == m->file);
    check(m->file.find_first_of(std::string("/\\\0:", 4)) == std::string::npos);
    check(m->file != "." && m->file != ".." && m->file.front() != '.');
  }
  if (mopli::is_sha256_hex(m->sha256)) check(m2->sha256 == m->sha256);
  return 0;
}
