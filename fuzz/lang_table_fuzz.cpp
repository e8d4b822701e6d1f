// The translation table on arbitrary bytes: read as a table, then every entry filled as the
// interface fills its texts, whatever placeholders the values hold.
#include <cstdint>
#include <string>

#include "state/lang_table.h"
#include "state/text_fill.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto table = mopli::parse_lang_table(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!table) return 0;
  for (const auto& [vi, other] : *table) {
    (void)mopli::fill_text(other, {"12", "Bà Mai"});
    (void)mopli::fill_text(vi, {});
  }
  return 0;
}
