#include "platform/config_file.h"

#include <algorithm>

#include "platform/user_dir.h"

namespace mopli {

namespace {

// Deeper values are refused: writing a value back walks it recursively.
constexpr int MAX_DEPTH = 64;

std::optional<Dict> parse_value(std::string_view text) {
  bool too_deep = false;
  Dict::parser_callback_t limit = [&](int depth, Dict::parse_event_t, Dict&) {
    if (depth > MAX_DEPTH) too_deep = true;
    return true;
  };
  Dict v = Dict::parse(text.begin(), text.end(), limit, false);
  if (v.is_discarded() || too_deep) return std::nullopt;
  return v;
}

std::string_view trim_cr(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

}  // namespace

bool ConfigFile::valid_name(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
  });
}

ConfigFile::Load ConfigFile::load(const std::string& path) {
  clear();
  if (!user_dir::exists(path)) return Load::missing;
  auto text = user_dir::read(path);
  if (!text) return Load::unreadable;
  auto parsed = parse(*text);
  if (!parsed) return Load::unreadable;
  *this = std::move(*parsed);
  return Load::ok;
}

bool ConfigFile::save(const std::string& path) const { return user_dir::write_atomic(path, text()); }

std::optional<ConfigFile> ConfigFile::parse(std::string_view text) {
  ConfigFile cfg;
  std::string section;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = trim_cr(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.empty()) continue;
    if (line.front() == '[') {
      if (line.back() != ']' || !valid_name(line.substr(1, line.size() - 2))) return std::nullopt;
      section = line.substr(1, line.size() - 2);
      if (!cfg.data_.contains(section)) cfg.data_[section] = Dict::object();
      continue;
    }
    size_t eq = line.find('=');
    if (section.empty() || eq == std::string_view::npos) return std::nullopt;
    auto value = parse_value(line.substr(eq + 1));
    if (!value || !cfg.set(section, line.substr(0, eq), std::move(*value))) return std::nullopt;
  }
  return cfg;
}

std::string ConfigFile::text() const {
  std::string out;
  for (const auto& [section, keys] : data_.items()) {
    out += "[" + section + "]\n";
    for (const auto& [key, value] : keys.items())
      out += key + "=" + value.dump(-1, ' ', false, Dict::error_handler_t::replace) + "\n";
    out += "\n";
  }
  return out;
}

const Dict* ConfigFile::get(std::string_view section, std::string_view key) const {
  auto s = data_.find(section);
  if (s == data_.end()) return nullptr;
  auto k = s->find(key);
  return k == s->end() ? nullptr : &*k;
}

bool ConfigFile::set(std::string_view section, std::string_view key, Dict value) {
  if (!valid_name(section) || !valid_name(key)) return false;
  data_[std::string(section)][std::string(key)] = std::move(value);
  return true;
}

void ConfigFile::erase(std::string_view section, std::string_view key) {
  auto s = data_.find(section);
  if (s != data_.end()) s->erase(std::string(key));
}

std::vector<std::string> ConfigFile::sections() const {
  std::vector<std::string> out;
  for (const auto& [name, _] : data_.items()) out.push_back(name);
  return out;
}

std::vector<std::string> ConfigFile::keys(std::string_view section) const {
  std::vector<std::string> out;
  auto s = data_.find(section);
  if (s == data_.end()) return out;
  for (const auto& [name, _] : s->items()) out.push_back(name);
  return out;
}

}  // namespace mopli
