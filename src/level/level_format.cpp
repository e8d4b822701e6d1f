#include "level/level_format.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "dirt/dirt_layer.h"

namespace mopli {

Rect2 LevelProp::displayed(Vec2 picture_px) const {
  float scale = 1;
  if (width > 0 && picture_px.x > 0)
    scale = width / picture_px.x;
  else if (height > 0 && picture_px.y > 0)
    scale = height / picture_px.y;
  Vec2 size = picture_px * scale;
  return {center - size * 0.5f, size};
}

Vec2 LevelLayer::tile_for(Vec2 rect_size) const {
  if (tile_px && *tile_px > 0)
    return {static_cast<float>(rect_size.x / *tile_px), static_cast<float>(rect_size.y / *tile_px)};
  return tile;
}

double LevelLayer::edge_px_for(Vec2 rect_size) const {
  constexpr double MAX_EDGE_PX = 70, EDGE_SHARE = 0.3;
  if (edge_px) return *edge_px;
  if (picture_layer()) return 0;
  return std::min(MAX_EDGE_PX, EDGE_SHARE * std::min(rect_size.x, rect_size.y));
}

double LevelLayer::coverage_value() const {
  constexpr double TILED_COVERAGE = 0.88;
  return coverage.value_or(tiled() && !empty && !hidden ? TILED_COVERAGE : 1.0);
}

std::optional<Rect2> LevelLayer::world_rect_on(const std::optional<Rect2>& prop_rect) const {
  if (world_rect) return world_rect;
  if (!rect || !prop_rect) return std::nullopt;
  // Worked out in single precision from the fractions on.
  std::array<float, 4> r;
  std::copy(rect->begin(), rect->end(), r.begin());
  Vec2 ps = prop_rect->size;
  return Rect2{prop_rect->pos + Vec2(r[0], r[1]) * ps, Vec2(r[2] - r[0], r[3] - r[1]) * ps};
}

namespace {

template <class T>
const T* find_by_id(const std::vector<T>& v, const std::string& id) {
  auto it = std::find_if(v.begin(), v.end(), [&](const T& e) { return e.id == id; });
  return it == v.end() ? nullptr : &*it;
}

// One JSON object being read. Getters leave the target at its default when the key is absent
// or holds a value of the wrong type; a required key that is absent, and any value of the
// wrong shape, is reported under the object's path.
class Entry {
 public:
  Entry(const Dict& obj, std::string path, std::vector<LevelProblem>& out)
      : obj_(obj), path_(std::move(path)), out_(out) {}

  const std::string& path() const { return path_; }
  std::string at(const char* key) const { return path_.empty() ? key : path_ + "." + key; }
  void problem(const char* key, std::string what) const { out_.push_back({at(key), std::move(what)}); }

  // The value under key, or null when absent (reported when required).
  const Dict* get(const char* key, bool required) const {
    auto it = obj_.find(key);
    if (it == obj_.end() || it->is_null()) {
      if (required) problem(key, "missing key");
      return nullptr;
    }
    return &*it;
  }

  bool text(const char* key, std::string& v, bool required = false) const {
    const Dict* j = get(key, required);
    if (!j) return false;
    if (!j->is_string()) return problem(key, "expected a text"), false;
    v = j->get<std::string>();
    if (required && v.empty()) return problem(key, "empty text"), false;
    return true;
  }

  template <class T>
  bool number(const char* key, T& v, bool required = false) const {
    const Dict* j = get(key, required);
    if (!j) return false;
    if (!j->is_number()) return problem(key, "expected a number"), false;
    double d = j->get<double>();
    if (!std::isfinite(d) || std::fabs(d) > 1e7) return problem(key, "number out of range"), false;
    v = static_cast<T>(d);
    return true;
  }

  template <class T>
  bool positive(const char* key, T& v, bool required = false) const {
    T x = v;
    if (!number(key, x, required)) return false;
    if (x <= 0) return problem(key, "must be above 0"), false;
    v = x;
    return true;
  }

  bool flag(const char* key, bool& v) const {
    const Dict* j = get(key, false);
    if (!j) return false;
    if (!j->is_boolean()) return problem(key, "expected true or false"), false;
    v = j->get<bool>();
    return true;
  }

  // A fixed-length array of numbers; shape names the form in the problem ("[x, y]").
  template <class T>
  bool numbers(const char* key, T* out, size_t n, const char* shape, bool required = false) const {
    const Dict* j = get(key, required);
    if (!j) return false;
    return read_numbers(*j, out, n, [&](std::string what) { problem(key, what + shape); });
  }

  template <class T>
  static bool read_numbers(const Dict& j, T* out, size_t n, const std::function<void(std::string)>& bad) {
    if (!j.is_array() || j.size() != n) return bad("expected "), false;
    for (size_t i = 0; i < n; ++i) {
      if (!j[i].is_number() || !(std::fabs(j[i].get<double>()) <= 1e7)) return bad("expected numbers in "), false;
    }
    for (size_t i = 0; i < n; ++i) out[i] = static_cast<T>(j[i].get<double>());
    return true;
  }

  bool point(const char* key, Vec2& v, bool required = false) const {
    float p[2];
    if (!numbers(key, p, 2, "[x, y]", required)) return false;
    v = {p[0], p[1]};
    return true;
  }

  bool world_rect(const char* key, std::optional<Rect2>& v, bool required = false) const {
    float r[4];
    if (!numbers(key, r, 4, "[x, y, width, height]", required)) return false;
    if (r[2] <= 0 || r[3] <= 0) return problem(key, "width and height must be above 0"), false;
    v = Rect2{r[0], r[1], r[2], r[3]};
    return true;
  }

  std::vector<std::string> texts(const char* key, bool required = false) const {
    std::vector<std::string> v;
    const Dict* j = get(key, required);
    if (!j) return v;
    if (!j->is_array()) return problem(key, "expected an array of texts"), v;
    for (size_t i = 0; i < j->size(); ++i) {
      if (!(*j)[i].is_string())
        problem(key, "expected an array of texts");
      else
        v.push_back((*j)[i].get<std::string>());
    }
    return v;
  }

  // The array under key; absent or wrong type gives an empty one.
  const Dict* array(const char* key, bool required) const {
    const Dict* j = get(key, required);
    if (j && !j->is_array()) return problem(key, "expected an array"), nullptr;
    return j;
  }

  const Dict& obj() const { return obj_; }
  std::vector<LevelProblem>& out() const { return out_; }

 private:
  const Dict& obj_;
  std::string path_;
  std::vector<LevelProblem>& out_;
};

// Calls read(entry) for every element of the array under key; elements that are not objects
// are reported. An entry's path names it by its "id" when it has one.
template <class F>
void each_entry(const Entry& parent, const char* key, bool required, F read) {
  const Dict* arr = parent.array(key, required);
  if (!arr) return;
  for (size_t i = 0; i < arr->size(); ++i) {
    const Dict& e = (*arr)[i];
    auto id = e.is_object() && e.contains("id") && e["id"].is_string() ? e["id"].get<std::string>() : "";
    std::string path = parent.at(key) + "[" + (id.empty() ? std::to_string(i) : id) + "]";
    if (!e.is_object()) {
      parent.problem(key, "element " + std::to_string(i) + " is not an object");
      continue;
    }
    read(Entry(e, path, parent.out()));
  }
}

std::vector<Vec2> read_poly(const Entry& e) {
  std::vector<Vec2> poly;
  const Dict* arr = e.array("poly", false);
  if (!arr) return poly;
  for (const Dict& p : *arr) {
    float xy[2];
    if (!Entry::read_numbers(p, xy, 2, [&](const std::string& what) { e.problem("poly", what + "[x, y] points"); }))
      return {};
    poly.emplace_back(xy[0], xy[1]);
  }
  return poly;
}

// The tools listed under "tools"; an unknown id is reported and left out.
void read_tools(const Entry& e, std::vector<Tool>& tools, bool required) {
  if (!e.get("tools", required)) return;
  auto v = e.texts("tools");
  if (v.empty()) return e.problem("tools", "no tools");
  tools.clear();
  for (const auto& t : v) {
    if (auto tool = parse_tool(t))
      tools.push_back(*tool);
    else
      e.problem("tools", "unknown tool \"" + t + "\"");
  }
}

// A layer entry; a residue entry takes the same keys but has its id, zone and rectangle from
// its parent.
LevelLayer read_layer(const Entry& e, const LevelLayer* parent) {
  LevelLayer l;
  bool own = parent == nullptr;
  e.text("id", l.id, own);
  e.text("zone", l.zone, own);
  e.text("tex", l.tex, true);
  l.label = l.id;
  e.text("label", l.label);
  e.text("on", l.on);
  e.world_rect("world_rect", l.world_rect);
  double r[4];
  if (e.numbers("rect", r, 4, "[left, top, right, bottom]")) {
    bool fractions = std::all_of(r, r + 4, [](double f) { return f >= 0 && f <= 1; });
    if (!fractions)
      e.problem("rect", "fractions must lie within 0 to 1");
    else if (r[0] >= r[2] || r[1] >= r[3])
      e.problem("rect", "left must be below right and top below bottom");
    else
      l.rect = std::array<double, 4>{r[0], r[1], r[2], r[3]};
  }
  e.flag("clip", l.clip);
  l.poly = read_poly(e);
  if (e.text("shape", l.shape) && !l.shape.empty() && l.shape != "ellipse")
    e.problem("shape", "unknown shape \"" + l.shape + "\"");
  read_tools(e, l.tools, false);
  e.positive("hardness", l.hardness);
  e.flag("needs_wet", l.needs_wet);
  e.flag("hidden", l.hidden);
  e.text("material", l.material);
  e.text("locked_by", l.locked_by);
  e.text("under", l.under);
  e.text("falls_to", l.falls_to);
  if (e.number("fall_gain", l.fall_gain) && l.fall_gain < 0) e.problem("fall_gain", "must not be below 0");
  e.text("reopen_msg", l.reopen_msg);
  e.flag("empty", l.empty);
  float t[2];
  if (e.numbers("tile", t, 2, "[tx, ty]")) {
    if (t[0] <= 0 || t[1] <= 0)
      e.problem("tile", "must be above 0");
    else
      l.tile = {t[0], t[1]};
  }
  double tile_px = 0;
  if (e.positive("tile_px", tile_px)) l.tile_px = tile_px;
  e.point("uv_offset", l.uv_offset);
  e.number("edge_fade", l.edge_fade);
  double edge_px = 0;
  if (e.number("edge_px", edge_px)) {
    if (edge_px < 0)
      e.problem("edge_px", "must not be below 0");
    else
      l.edge_px = edge_px;
  }
  double coverage = 1;
  if (e.number("coverage", coverage)) {
    if (coverage < 0 || coverage > 1)
      e.problem("coverage", "must lie within 0 to 1");
    else
      l.coverage = coverage;
  }
  e.positive("density", l.density);

  if (parent) {
    l.id = parent->id + "_res";
    l.zone = parent->zone;
    l.empty = true;
    l.material = parent->material;
    if (!e.get("label", false)) l.label = l.id;
    return l;
  }
  if (const Dict* res = e.get("residue", false)) {
    if (!res->is_object())
      e.problem("residue", "expected an object");
    else
      l.residue = std::make_shared<LevelLayer>(read_layer(Entry(*res, e.at("residue"), e.out()), &l));
  }
  if (!l.world_rect && !l.rect) {
    e.problem(l.on == "bg" ? "world_rect" : "rect",
              l.on == "bg" ? "missing key (required for a layer on \"bg\")" : "missing key (or world_rect)");
  }
  return l;
}

LevelZone read_zone(const Entry& e) {
  LevelZone z;
  e.text("id", z.id, true);
  e.text("name", z.name, true);
  e.point("marker", z.marker, true);
  std::optional<Rect2> view;
  if (e.world_rect("view", view, true)) z.view = *view;
  e.text("icon", z.icon);
  e.text("material", z.material);
  e.text("tip", z.tip);
  return z;
}

LevelProp read_prop(const Entry& e) {
  LevelProp p;
  e.text("id", p.id, true);
  e.text("tex", p.tex, true);
  bool has_width = e.positive("width", p.width);
  bool has_height = e.positive("height", p.height);
  if (!has_width && !has_height && !e.get("width", false) && !e.get("height", false))
    e.problem("width", "missing key (or height)");
  e.point("center", p.center, true);
  e.flag("flip", p.flip);
  return p;
}

LevelItem read_item(const Entry& e) {
  LevelItem it;
  e.text("id", it.id, true);
  e.text("tex", it.tex, true);
  e.positive("width", it.width, true);
  e.point("pos", it.pos, true);
  e.number("rot", it.rot);
  e.text("zone", it.zone, true);
  e.text("target", it.target, true);
  e.text("name", it.name, true);
  e.text("material", it.material);
  e.text("reveals", it.reveals);
  return it;
}

LevelDrop read_drop(const Entry& e) {
  LevelDrop d;
  e.text("id", d.id, true);
  e.text("tex", d.tex, true);
  e.text("name", d.name, true);
  d.sound = d.id;
  e.text("sound", d.sound);
  return d;
}

// Reports the second and later entries that repeat an id.
template <class T>
void check_unique(const std::vector<T>& v, const char* key, std::vector<LevelProblem>& out) {
  std::set<std::string> seen;
  for (const auto& e : v)
    if (!e.id.empty() && !seen.insert(e.id).second)
      out.push_back({std::string(key) + "[" + e.id + "]", "duplicate id"});
}

// Follows one link ("under" or "falls_to") from a layer and reports a chain that comes back.
void check_chain(const LevelDesc& d, const LevelLayer& start, std::string LevelLayer::*link, const char* key,
                 std::vector<LevelProblem>& out) {
  if (start.*link == start.id) return;  // reported as naming itself
  std::set<std::string> seen{start.id};
  for (const LevelLayer* l = d.layer(start.*link); l; l = d.layer(l->*link)) {
    if (l->id == start.id) {
      out.push_back(
          {"layers[" + start.id + "]." + key, "the chain of \"" + std::string(key) + "\" loops back to this layer"});
      return;
    }
    if (!seen.insert(l->id).second) return;  // a loop further on, reported from its own layers
  }
}

void check_references(const LevelDesc& d, std::vector<LevelProblem>& out) {
  auto bad = [&](const std::string& path, const std::string& what) { out.push_back({path, what}); };
  std::vector<LevelLayer> all_layers;
  for (const auto& l : d.layers) {
    all_layers.push_back(l);
    if (l.residue) all_layers.push_back(*l.residue);
  }
  check_unique(d.zones, "zones", out);
  check_unique(d.props, "props", out);
  check_unique(all_layers, "layers", out);
  check_unique(d.items, "items", out);
  check_unique(d.drops, "drop", out);
  check_unique(d.collectibles, "collectibles", out);
  std::set<Tool> toolbar;
  for (Tool t : d.tools)
    if (!toolbar.insert(t).second) bad("tools", "tool \"" + std::string(tool_id(t)) + "\" listed twice");

  for (const auto& l : d.layers) {
    std::string at = "layers[" + l.id + "].";
    if (!l.zone.empty() && !d.zone(l.zone)) bad(at + "zone", "unknown zone \"" + l.zone + "\"");
    if (l.on != "bg" && !d.prop(l.on)) bad(at + "on", "unknown prop \"" + l.on + "\"");
    if (l.on == "bg" && l.rect && !l.world_rect) bad(at + "rect", "a layer on \"bg\" is placed by world_rect");
    if (l.on == "bg" && l.clip) bad(at + "clip", "only a layer on a prop can be clipped");
    if (!l.poly.empty() && l.poly.size() < 3) bad(at + "poly", "fewer than 3 points");
    for (auto [key, ref] : {std::pair{"under", &l.under}, std::pair{"falls_to", &l.falls_to}}) {
      if (ref->empty()) continue;
      if (*ref == l.id)
        bad(at + key, "names the layer itself");
      else if (!d.layer(*ref))
        bad(at + key, "unknown layer \"" + *ref + "\"");
    }
    check_chain(d, l, &LevelLayer::under, "under", out);
    check_chain(d, l, &LevelLayer::falls_to, "falls_to", out);
  }
  for (const auto& it : d.items) {
    std::string at = "items[" + it.id + "].";
    if (!it.zone.empty() && !d.zone(it.zone)) bad(at + "zone", "unknown zone \"" + it.zone + "\"");
    if (!it.target.empty() && !d.drop(it.target)) bad(at + "target", "unknown drop target \"" + it.target + "\"");
    if (!it.reveals.empty() && !d.layer(it.reveals)) bad(at + "reveals", "unknown layer \"" + it.reveals + "\"");
  }
  for (const auto& c : d.collectibles) {
    std::string at = "collectibles[" + c.id + "].under";
    if (c.under.empty())
      bad(at, "missing key (a find needs a host item)");
    else if (!d.item(c.under))
      bad(at, "unknown item \"" + c.under + "\"");
  }
}

// What keeps the level from being finished with its own toolbar.
void check_finishable(const LevelDesc& d, std::vector<LevelProblem>& out) {
  auto on_bar = [&](Tool t) { return std::find(d.tools.begin(), d.tools.end(), t) != d.tools.end(); };
  auto cleanable = [&](const LevelLayer& l, const std::string& at) {
    if (!l.tools.empty() && std::none_of(l.tools.begin(), l.tools.end(), on_bar))
      out.push_back({at + "tools", "no tool of the level's toolbar cleans this layer"});
  };
  std::set<std::string> used_zones;
  for (const auto& l : d.layers) {
    std::string at = "layers[" + l.id + "].";
    used_zones.insert(l.zone);
    cleanable(l, at);
    if (l.residue) cleanable(*l.residue, at + "residue.");
  }
  for (const auto& it : d.items) used_zones.insert(it.zone);
  for (const auto& z : d.zones)
    if (!used_zones.count(z.id)) out.push_back({"zones[" + z.id + "]", "the zone holds no layer and no item"});
}

}  // namespace

const LevelZone* LevelDesc::zone(const std::string& id) const { return find_by_id(zones, id); }
const LevelProp* LevelDesc::prop(const std::string& id) const { return find_by_id(props, id); }
const LevelItem* LevelDesc::item(const std::string& id) const { return find_by_id(items, id); }
const LevelDrop* LevelDesc::drop(const std::string& id) const { return find_by_id(drops, id); }

const LevelLayer* LevelDesc::layer(const std::string& id) const {
  if (id.empty()) return nullptr;
  for (const auto& l : layers) {
    if (l.id == id) return &l;
    if (l.residue && l.residue->id == id) return l.residue.get();
  }
  return nullptr;
}

namespace {

// The numbers of an array of n numbers, or nothing.
std::optional<std::vector<double>> raw_numbers(const Dict& obj, const char* key, size_t n) {
  auto it = obj.find(key);
  if (it == obj.end() || !it->is_array() || it->size() != n) return std::nullopt;
  std::vector<double> v;
  for (const Dict& e : *it) {
    if (!e.is_number()) return std::nullopt;
    v.push_back(e.get<double>());
  }
  return v;
}

double raw_positive(const Dict& obj, const char* key) {
  auto it = obj.find(key);
  return it != obj.end() && it->is_number() && it->get<double>() > 0 ? it->get<double>() : 0;
}

// The most cells the grid of a layer entry can take, from the file alone.
int64_t grid_cells(const Dict& layer, const Dict& props) {
  auto cells = [](double px) { return static_cast<int64_t>(DirtLayer::cells_for(static_cast<float>(px))); };
  if (auto r = raw_numbers(layer, "world_rect", 4)) return cells((*r)[2]) * cells((*r)[3]);
  auto r = raw_numbers(layer, "rect", 4);
  auto on = layer.find("on");
  if (!r || on == layer.end() || !on->is_string() || !props.is_array()) return 0;
  for (const Dict& p : props) {
    if (!p.is_object() || p.value("id", Dict()) != *on) continue;
    auto share = [](double a, double b) { return std::clamp(b - a, 0.0, 1.0); };
    if (double w = raw_positive(p, "width")) return cells(w * share((*r)[0], (*r)[2])) * DirtLayer::MAX_CELLS;
    if (double h = raw_positive(p, "height")) return cells(h * share((*r)[1], (*r)[3])) * DirtLayer::MAX_CELLS;
    return int64_t{DirtLayer::MAX_CELLS} * DirtLayer::MAX_CELLS;
  }
  return 0;
}

std::string more_than(size_t limit, size_t n, const char* what) {
  return std::to_string(n) + " " + what + ", more than the " + std::to_string(limit) + " a level may have";
}

}  // namespace

std::vector<LevelProblem> limit_problems(const Dict& description) {
  std::vector<LevelProblem> out;
  if (!description.is_object()) return out;
  auto array = [&](const char* key) -> const Dict& {
    static const Dict none = Dict::array();
    auto it = description.find(key);
    return it != description.end() && it->is_array() ? *it : none;
  };
  struct Count {
    const char* key;
    size_t limit;
  };
  for (Count c : {Count{"layers", LevelLimits::layers}, Count{"items", LevelLimits::items},
                  Count{"props", LevelLimits::props}})
    if (array(c.key).size() > c.limit) out.push_back({c.key, more_than(c.limit, array(c.key).size(), "entries")});
  if (!out.empty()) return out;  // the rest walks the entries

  int64_t cells = 0;
  const Dict& layers = array("layers");
  for (size_t i = 0; i < layers.size(); ++i) {
    const Dict& l = layers[i];
    if (!l.is_object()) continue;
    auto poly = l.find("poly");
    if (poly != l.end() && poly->is_array() && poly->size() > LevelLimits::poly_points) {
      auto id = l.find("id");
      std::string name = id != l.end() && id->is_string() ? id->get<std::string>() : std::to_string(i);
      out.push_back({"layers[" + name + "].poly", more_than(LevelLimits::poly_points, poly->size(), "points")});
    }
    cells += grid_cells(l, array("props"));
  }
  if (cells > LevelLimits::grid_cells)
    out.push_back({"layers", "the dirt grids would take " + std::to_string(cells) + " cells, more than the " +
                                 std::to_string(LevelLimits::grid_cells) + " a level may have"});
  return out;
}

LevelRead read_level(const Dict& description) {
  LevelRead r;
  LevelDesc& d = r.level;
  if (!description.is_object()) {
    r.problems.push_back({"(file)", "not a JSON object"});
    return r;
  }
  r.problems = limit_problems(description);
  if (!r.problems.empty()) return r;
  Entry top(description, "", r.problems);
  float world[2];
  if (top.numbers("world", world, 2, "[width, height]", true)) {
    if (world[0] <= 0 || world[1] <= 0)
      top.problem("world", "must be above 0");
    else
      d.world = {world[0], world[1]};
  }
  top.text("background", d.background, true);
  top.text("title", d.title, true);
  top.text("intro", d.intro);
  read_tools(top, d.tools, true);
  each_entry(top, "zones", true, [&](const Entry& e) { d.zones.push_back(read_zone(e)); });
  each_entry(top, "props", true, [&](const Entry& e) { d.props.push_back(read_prop(e)); });
  each_entry(top, "layers", true, [&](const Entry& e) { d.layers.push_back(read_layer(e, nullptr)); });
  each_entry(top, "items", true, [&](const Entry& e) { d.items.push_back(read_item(e)); });
  each_entry(top, "collectibles", false, [&](const Entry& e) {
    LevelCollectible c;
    e.text("id", c.id, true);
    e.text("under", c.under);
    d.collectibles.push_back(c);
  });
  if (const Dict* targets = top.get("targets", false)) {
    if (!targets->is_object())
      top.problem("targets", "expected an object");
    else
      Entry(*targets, "targets", r.problems).text("basin", d.basin_tex);
  }
  top.text("basin_name", d.basin_name);
  if (top.get("drop", false)) {
    each_entry(top, "drop", false, [&](const Entry& e) { d.drops.push_back(read_drop(e)); });
  } else {
    d.drops = {{"bin", "bin", "Thùng rác", "bin"}, {"basin", d.basin_tex, d.basin_name, "basin"}};
  }
  top.text("owner", d.owner);
  top.text("thanks", d.thanks);
  check_references(d, r.problems);
  check_finishable(d, r.problems);
  return r;
}

}  // namespace mopli
