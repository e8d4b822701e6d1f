#include "platform/json.h"

#include <unordered_map>
#include <vector>

namespace mopli {

namespace {

// Builds the value from the parser's events. An object's keys are looked up in a hash index
// once it is past a handful of them, so that a large object costs a constant per key.
class Builder {
 public:
  using Int = Dict::number_integer_t;
  using Uint = Dict::number_unsigned_t;
  using Real = Dict::number_float_t;
  using Text = Dict::string_t;

  explicit Builder(int max_depth) : max_depth_(max_depth) {}

  bool null() { return put(nullptr); }
  bool boolean(bool v) { return put(v); }
  bool number_integer(Int v) { return put(v); }
  bool number_unsigned(Uint v) { return put(v); }
  bool number_float(Real v, const Text&) { return put(v); }
  bool string(Text& v) { return put(std::move(v)); }
  bool binary(Dict::binary_t&) { return false; }
  bool start_object(std::size_t) { return open(Dict::object()); }
  bool start_array(std::size_t) { return open(Dict::array()); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

  bool key(Text& k) {
    Frame& f = stack_.back();
    auto& items = static_cast<Dict::object_t::Container&>(f.node->get_ref<Dict::object_t&>());
    size_t at = find(f, items, k);
    if (at == items.size()) {
      items.emplace_back(k, nullptr);
      if (!f.index.empty() || items.size() > LINEAR_KEYS) index(f, items);
    }
    slot_ = &items[at].second;
    return true;
  }

  Dict result() { return std::move(root_); }

 private:
  static constexpr size_t LINEAR_KEYS = 16;
  struct Frame {
    Dict* node;
    std::unordered_map<std::string, size_t> index;  // key -> place, once past LINEAR_KEYS
  };

  static size_t find(const Frame& f, const Dict::object_t::Container& items, const Text& k) {
    if (!f.index.empty()) {
      auto it = f.index.find(k);
      return it == f.index.end() ? items.size() : it->second;
    }
    for (size_t i = 0; i < items.size(); ++i)
      if (items[i].first == k) return i;
    return items.size();
  }

  static void index(Frame& f, const Dict::object_t::Container& items) {
    for (size_t i = f.index.size(); i < items.size(); ++i) f.index.emplace(items[i].first, i);
  }

  // Where the next value goes: the root, the slot a key opened, or the end of an array.
  Dict* target() {
    if (stack_.empty()) return &root_;
    Dict* node = stack_.back().node;
    if (node->is_array()) {
      node->get_ref<Dict::array_t&>().emplace_back();
      return &node->back();
    }
    return slot_;
  }

  template <class V>
  bool put(V&& v) {
    *target() = Dict(std::forward<V>(v));
    return true;
  }

  bool open(Dict empty) {
    if (max_depth_ > 0 && static_cast<int>(stack_.size()) >= max_depth_) return false;
    Dict* at = target();
    *at = std::move(empty);
    stack_.push_back({at, {}});
    return true;
  }

  bool close() {
    stack_.pop_back();
    return true;
  }

  int max_depth_;
  Dict root_;
  Dict* slot_ = nullptr;
  std::vector<Frame> stack_;
};

}  // namespace

std::optional<Dict> read_json(std::string_view text, int max_depth) {
  Builder b(max_depth);
  if (!Dict::sax_parse(text.begin(), text.end(), &b)) return std::nullopt;
  return b.result();
}

}  // namespace mopli
