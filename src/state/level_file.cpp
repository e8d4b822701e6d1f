#include "state/level_file.h"

#include <algorithm>

#include "state/dict_read.h"

namespace mopli {

namespace {
constexpr int MAX_DEPTH = 64;

bool is_text_key(std::string_view key) {
  return std::find(std::begin(LEVEL_TEXT_KEYS), std::end(LEVEL_TEXT_KEYS), key) != std::end(LEVEL_TEXT_KEYS);
}
}  // namespace

std::optional<Dict> parse_level(std::string_view text) {
  auto d = read_json(text, MAX_DEPTH);
  if (!d || !d->is_object()) return std::nullopt;
  return d;
}

void translate_level(Dict& desc, const std::function<std::string(const std::string&)>& translate) {
  std::vector<Dict*> todo{&desc};
  while (!todo.empty()) {
    Dict* node = todo.back();
    todo.pop_back();
    if (node->is_array()) {
      for (auto& v : *node) todo.push_back(&v);
    } else if (node->is_object()) {
      for (auto& [key, v] : node->items()) {
        if (v.is_string() && is_text_key(key))
          v = translate(v.get<std::string>());
        else
          todo.push_back(&v);
      }
    }
  }
}

std::vector<std::string> zone_ids(const Dict& desc) {
  std::vector<std::string> ids;
  for (const auto& z : array_at(desc, "zones")) {
    std::string id = text_at(z, "id");
    if (!id.empty()) ids.push_back(std::move(id));
  }
  return ids;
}

const Dict* find_zone(const Dict& desc, std::string_view zone_id) {
  for (const auto& z : array_at(desc, "zones"))
    if (z.is_object() && text_at(z, "id") == zone_id) return &z;
  return nullptr;
}

}  // namespace mopli
