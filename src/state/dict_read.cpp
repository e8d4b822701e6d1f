#include "state/dict_read.h"

#include <cmath>

namespace mopli {

namespace {
const Dict* find(const Dict& d, std::string_view key) {
  if (!d.is_object()) return nullptr;
  auto it = d.find(key);
  return it == d.end() ? nullptr : &*it;
}
}  // namespace

std::string text_at(const Dict& d, std::string_view key, std::string_view fallback) {
  const Dict* v = find(d, key);
  return v && v->is_string() ? v->get<std::string>() : std::string(fallback);
}

std::optional<int64_t> as_int(const Dict& v) {
  if (v.is_number_unsigned()) {
    auto u = v.get<uint64_t>();
    if (u <= static_cast<uint64_t>(INT64_MAX)) return static_cast<int64_t>(u);
  } else if (v.is_number_integer()) {
    return v.get<int64_t>();
  } else if (v.is_number_float()) {
    double f = v.get<double>();
    if (std::isfinite(f) && f == std::floor(f) && std::fabs(f) < 9.2e18) return static_cast<int64_t>(f);
  }
  return std::nullopt;
}

int64_t int_at(const Dict& d, std::string_view key, int64_t fallback) {
  const Dict* v = find(d, key);
  return v ? as_int(*v).value_or(fallback) : fallback;
}

double num_at(const Dict& d, std::string_view key, double fallback) {
  const Dict* v = find(d, key);
  return v && v->is_number() ? v->get<double>() : fallback;
}

bool bool_at(const Dict& d, std::string_view key, bool fallback) {
  const Dict* v = find(d, key);
  return v && v->is_boolean() ? v->get<bool>() : fallback;
}

const Dict& array_at(const Dict& d, std::string_view key) {
  static const Dict empty = Dict::array();
  const Dict* v = find(d, key);
  return v && v->is_array() ? *v : empty;
}

}  // namespace mopli
