#include "state/lang_table.h"

#include "platform/json.h"

namespace mopli {

std::optional<LangTable> parse_lang_table(std::string_view text) {
  auto table = read_json(text);
  if (!table || !table->is_object()) return std::nullopt;
  LangTable out;
  out.reserve(table->size());
  for (auto& [vi, other] : table->items())
    if (other.is_string()) out.emplace(vi, std::move(other.get_ref<std::string&>()));
  return out;
}

}  // namespace mopli
