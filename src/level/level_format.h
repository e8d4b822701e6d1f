#pragma once
// The level description: one JSON object per room that places the room picture, the props,
// the dirt layers, the loose items, the finds, the zones and the toolbar.
//
// read_level turns a parsed description into typed entries with every optional key at its
// default, and lists every content error it meets as a key path and a problem. It never
// fails: a value of the wrong type counts as absent (and is reported), an entry without its
// required keys is reported and kept with what could be read, so one reading shows all the
// errors of a file. Besides types and required keys it checks what the file itself can
// answer: unique ids, that every id a key names (zone, prop, layer, item, drop target, tool)
// exists in the same file, and that the level can be finished (every layer, residues
// included, has a tool on the toolbar that cleans it, and every zone holds a layer or an item). A description beyond LevelLimits is not read at all: its problems are those of
// the limits, and the level is empty.
//
// Numbers that a dirt layer computes with in double precision (hardness, coverage, tile size,
// rect fractions, ...) are kept as the file gives them; the rest are floats.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "level/tool.h"
#include "platform/json.h"
#include "platform/math2d.h"

namespace mopli {

struct LevelZone {
  std::string id, name;
  Vec2 marker;
  Rect2 view;
  std::string icon;  // "" when absent: the pip shows "ui_ring"
  std::string material = "wood";
  std::string tip;
};

struct LevelProp {
  std::string id, tex;
  float width = 0;   // 0 when absent
  float height = 0;  // read only when width is absent
  Vec2 center;
  bool flip = false;
  // Displayed rectangle for a picture of the given size in pixels.
  Rect2 displayed(Vec2 picture_px) const;
};

struct LevelLayer {
  std::string id, zone, tex, label;  // label defaults to the id
  std::string on = "bg";
  std::optional<Rect2> world_rect;            // [x, y, width, height] in world pixels
  std::optional<std::array<double, 4>> rect;  // [left, top, right, bottom] of the prop, as drawn
  bool clip = false;
  std::vector<Vec2> poly;
  std::string shape;
  std::vector<Tool> tools{Tool::cloth};  // the first is the recommended tool
  double hardness = 1;
  bool needs_wet = false;
  bool hidden = false;
  std::string material = "wood";
  std::string locked_by, under, falls_to;
  double fall_gain = 0.5;
  std::shared_ptr<LevelLayer> residue;  // none, or the residue with its id, zone, material and empty set
  std::string reopen_msg;
  bool empty = false;
  Vec2 tile{1, 1};
  std::optional<double> tile_px;
  Vec2 uv_offset;
  float edge_fade = 0.06f;
  std::optional<double> edge_px;
  std::optional<double> coverage;  // as the file gives it; coverage_value() has the default
  double density = 1;

  bool tiled() const { return tile_px.has_value(); }
  bool picture_layer() const { return !tiled() && edge_fade == 0; }
  // How often the dirt picture repeats over a rectangle of this size.
  Vec2 tile_for(Vec2 rect_size) const;
  // Width of the ragged border over a rectangle of this size.
  double edge_px_for(Vec2 rect_size) const;
  // Share of the rectangle the dirt may cover: the file's value, or by default 0.88 for a
  // tiled layer that starts dirty and in sight, else 1. Read when the layer is built, so that
  // a preparation that empties a layer or retiles it gets the default a file saying so gets.
  double coverage_value() const;
  // World rectangle: world_rect, or rect over the prop's displayed rectangle.
  std::optional<Rect2> world_rect_on(const std::optional<Rect2>& prop_rect) const;
};

struct LevelItem {
  std::string id, tex;
  float width = 0;
  Vec2 pos;
  float rot = 0;
  std::string zone, target, name;
  std::string material = "paper";
  std::string reveals;
};

struct LevelCollectible {
  std::string id, under;
};

struct LevelDrop {
  std::string id, tex, name;
  std::string sound;  // defaults to the id
};

struct LevelDesc {
  Vec2 world;
  std::string background, title, intro;
  std::vector<Tool> tools;  // the toolbar; unknown ids are reported and left out
  std::vector<LevelProp> props;
  std::vector<LevelLayer> layers;
  std::vector<LevelItem> items;
  std::vector<LevelZone> zones;
  std::vector<LevelCollectible> collectibles;
  // The drop targets: the file's "drop", or the bin and the basin.
  std::vector<LevelDrop> drops;
  std::string basin_tex = "basin";
  std::string basin_name = "Thau rửa";
  std::string owner, thanks;

  const LevelZone* zone(const std::string& id) const;
  const LevelProp* prop(const std::string& id) const;
  // A layer by id, residues included under their "_res" ids.
  const LevelLayer* layer(const std::string& id) const;
  const LevelItem* item(const std::string& id) const;
  const LevelDrop* drop(const std::string& id) const;
};

struct LevelProblem {
  std::string path;  // "layers[table_coffee].residue.tex"
  std::string what;  // "missing key"
};

struct LevelRead {
  LevelDesc level;
  std::vector<LevelProblem> problems;
  bool ok() const { return problems.empty(); }
};

// Limits far above any real room (one has some 15 layers, 12 items, 6 props and polygons of a
// dozen points), so that a hostile file costs bounded memory and time.
struct LevelLimits {
  static constexpr size_t file_bytes = size_t{2} << 20;  // a room's file is under 10 kB
  static constexpr size_t layers = 256, items = 256, props = 256;
  static constexpr size_t poly_points = 64;  // of one layer's polygon
  // Cells of all dirt grids together (a residue shares its parent's). A layer on a prop counts
  // the most its grid can take along the side that the prop's picture decides.
  static constexpr int64_t grid_cells = 4'000'000;
};
// Every limit the description goes beyond, one problem each on its key; none within them.
std::vector<LevelProblem> limit_problems(const Dict& description);

LevelRead read_level(const Dict& description);

}  // namespace mopli
