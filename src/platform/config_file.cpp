/*
 * Reads and writes a text format of "[section]" headers followed by "key=value" lines whose values
 * are JSON. Both load() and parse() go through salvage(), which keeps each line it can read and
 * numbers the others; parse() then refuses any loss, while load() grades it. Sections and entries
 * sit in vectors that fix their order in the file, beside indexes from name to position that every
 * insertion or removal must keep in step. Each entry also caches its written line, which text()
 * fills and set() clears.
 */
#include "platform/config_file.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "platform/user_dir.h"

namespace mopli {

namespace {

std::string_view trim_cr(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// The name of a "[name]" line, or nothing.
std::optional<std::string_view> section_name(std::string_view line) {
  // The caller has already seen the opening bracket; the size test keeps a lone "[" from
  // underflowing the length below, and "[]" fails as an empty name.
  if (line.size() < 2 || line.back() != ']') return std::nullopt;
  std::string_view name = line.substr(1, line.size() - 2);
  if (!ConfigFile::valid_name(name)) return std::nullopt;
  return name;
}

// Whether two values are written the same: of one type, keys in one order, reals bit for bit
// (JSON's own equality takes 1 for 1.0 and 0.0 for -0.0, which are written differently).
bool same_value(const Dict& a, const Dict& b) {
  // Equal sizes are needed before the std::equal calls below, which take no end for the second
  // range.
  if (a.type() != b.type() || a.size() != b.size()) return false;
  switch (a.type()) {
    case Dict::value_t::array:
      return std::equal(a.begin(), a.end(), b.begin(), same_value);
    case Dict::value_t::object:
      return std::equal(a.items().begin(), a.items().end(), b.items().begin(),
                        [](const auto& x, const auto& y) { return x.key() == y.key() && same_value(x.value(), y.value()); });
    case Dict::value_t::number_float:
      // Comparing bits also makes a NaN equal to itself, which == would not.
      return std::bit_cast<uint64_t>(a.get<double>()) == std::bit_cast<uint64_t>(b.get<double>());
    default:
      return a == b;
  }
}

}  // namespace

// Names cannot contain "=", brackets or line breaks, so a written line splits back into the same
// key and value.
bool ConfigFile::valid_name(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
  });
}

ConfigFile::Load ConfigFile::load(const std::string& path, LoadReport* report) {
  // Emptied first, so a missing or unreadable file does not leave earlier settings behind.
  clear();
  user_dir::ReadError why = user_dir::ReadError::none;
  auto text = user_dir::read(path, MAX_BYTES, &why);
  if (!text) {
    if (why == user_dir::ReadError::missing) return Load::missing;
    if (report) report->problem = user_dir::describe(why);
    return Load::unreadable;
  }
  Salvage s = salvage(*text);
  if (s.dropped.empty()) {
    *this = std::move(s.cfg);
    return Load::ok;
  }
  if (report) report->dropped = std::move(s.dropped);
  // Reached only when some line was dropped: an empty file has already returned ok, while one with
  // nothing but unreadable lines ends here.
  if (s.keys == 0) {
    if (report) report->problem = "no line can be read";
    return Load::unreadable;
  }
  if (report) report->original = std::move(*text);
  *this = std::move(s.cfg);
  return Load::damaged;
}

bool ConfigFile::save(const std::string& path) const { return user_dir::write_atomic(path, text()); }

ConfigFile::Salvage ConfigFile::salvage(std::string_view text) {
  Salvage out;
  std::optional<std::string> section;  // nothing before the first section, or in a broken one
  // Blank lines are counted too, so the dropped numbers start at 1 and match the lines of the
  // file.
  for (size_t number = 1; !text.empty(); ++number) {
    size_t end = text.find('\n');
    std::string_view line = trim_cr(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.empty()) continue;
    bool read = false;
    if (line.front() == '[') {
      auto name = section_name(line);
      // A broken header clears the section, so the keys under it are dropped instead of landing in
      // the section before.
      section = name ? std::optional<std::string>(*name) : std::nullopt;
      // A repeated header adds nothing here; its keys join the section already present.
      if (name && !out.cfg.find(*name)) {
        out.cfg.section_index_.emplace(std::string(*name), out.cfg.sections_.size());
        out.cfg.sections_.push_back({std::string(*name), {}, {}});
      }
      read = name.has_value();
    } else if (size_t eq = line.find('='); section && eq != std::string_view::npos) {
      // Only the first "=" separates, so the value may contain more of them. A repeated key keeps
      // its first position and takes the last value, and each of its lines counts in keys.
      auto value = read_json(line.substr(eq + 1), MAX_DEPTH);
      read = value && out.cfg.set(*section, line.substr(0, eq), std::move(*value));
      out.keys += read;
    }
    if (!read) out.dropped.push_back(number);
  }
  return out;
}

std::optional<ConfigFile> ConfigFile::parse(std::string_view text) {
  Salvage s = salvage(text);
  if (!s.dropped.empty()) return std::nullopt;
  return std::move(s.cfg);
}

std::string ConfigFile::text() const {
  std::string out;
  for (const Section& s : sections_) {
    out += "[" + s.name + "]\n";
    for (const Entry& e : s.entries) {
      // Only entries without a cached line are serialized, so saving after one change formats one
      // value again. The replace handler substitutes invalid UTF-8, where the default one would
      // throw.
      if (e.line.empty())
        e.line = e.key + '=' + e.value.dump(-1, ' ', false, Dict::error_handler_t::replace) + '\n';
      out += e.line;
    }
    out += "\n";
  }
  return out;
}

const ConfigFile::Section* ConfigFile::find(std::string_view section) const {
  auto it = section_index_.find(section);
  // Points into the sections_ vector, so adding a section can invalidate it.
  return it == section_index_.end() ? nullptr : &sections_[it->second];
}

const Dict* ConfigFile::get(std::string_view section, std::string_view key) const {
  const Section* s = find(section);
  if (!s) return nullptr;
  auto k = s->index.find(key);
  return k == s->index.end() ? nullptr : &s->entries[k->second].value;
}

bool ConfigFile::set(std::string_view section, std::string_view key, Dict value) {
  if (!valid_name(section) || !valid_name(key)) return false;
  // The size before the push is the position the new section will take; try_emplace leaves an
  // existing index alone.
  auto [si, new_section] = section_index_.try_emplace(std::string(section), sections_.size());
  if (new_section) sections_.push_back({std::string(section), {}, {}});
  Section& s = sections_[si->second];
  auto [ki, new_key] = s.index.try_emplace(std::string(key), s.entries.size());
  if (new_key) {
    s.entries.push_back({std::string(key), std::move(value), {}});
    return true;
  }
  Entry& e = s.entries[ki->second];
  if (!same_value(e.value, value)) {  // an unchanged value keeps the line already written for it
    e.value = std::move(value);
    e.line.clear();
  }
  return true;
}

void ConfigFile::erase(std::string_view section, std::string_view key) {
  auto si = section_index_.find(section);
  if (si == section_index_.end()) return;
  Section& s = sections_[si->second];
  auto ki = s.index.find(key);
  if (ki == s.index.end()) return;
  s.entries.erase(s.entries.begin() + static_cast<std::ptrdiff_t>(ki->second));
  // Later entries have moved down by one: erasing b from a, b, c takes c from 2 to 1, so the
  // positions are rebuilt. The section stays even when it has no entries left.
  s.index.clear();
  for (size_t i = 0; i < s.entries.size(); ++i) s.index.emplace(s.entries[i].key, i);
}

std::vector<std::string> ConfigFile::sections() const {
  std::vector<std::string> out;
  for (const Section& s : sections_) out.push_back(s.name);
  return out;
}

std::vector<std::string> ConfigFile::keys(std::string_view section) const {
  std::vector<std::string> out;
  if (const Section* s = find(section))
    for (const Entry& e : s->entries) out.push_back(e.key);
  return out;
}

bool ConfigFile::operator==(const ConfigFile& other) const {
  // Order counts: the same sections in another order compare unequal.
  return std::equal(sections_.begin(), sections_.end(), other.sections_.begin(), other.sections_.end(),
                    [](const Section& a, const Section& b) { return a.name == b.name && a.entries == b.entries; });
}

}  // namespace mopli
