#pragma once
// One patch of dirt over a rectangle of a room. A grid of 9-pixel cells records how much dirt,
// water and ultraviolet reveal each cell holds; a gw × gh RGB8 mask texture (red dirt, green
// water, blue reveal) carries the grid to the dirt shader, which draws the dirt picture over the
// rectangle wherever the grid holds dirt. Tools, the spray and the UV lamp change the grid;
// scrubbing feeds a residue layer and drops dirt onto the layer below.
//
// The grid works headless: pictures are read from their CPU pixels, and nothing but draw()
// needs a renderer. Signals are delivered synchronously inside the operation that raises them.
// Links between layers (residue, source, falls_to, blocker) are plain pointers to sibling
// layers that the level screen owns and that live as long as this one.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "level/level_format.h"
#include "platform/gfx.h"
#include "platform/math2d.h"
#include "platform/node.h"
#include "platform/rng.h"
#include "platform/signal.h"

namespace mopli {

// Why a layer refused a stamp, or nearly did.
enum class Refusal { none, locked, under, hidden, needs_wet, wrong_tool };

// What one stamp of a tool did to a layer.
struct StampResult {
  double removed = 0;  // dirt taken, in cells
  Refusal blocked = Refusal::none;
};

class DirtLayer : public Node {
 public:
  static constexpr float CELL = 9.0f;          // side of one cell, in world pixels
  static constexpr double DONE_RATIO = 0.06;   // share of dirt left below which a layer is finished
  static constexpr int CLIP_RES = 3;           // clip samples per cell side
  static constexpr double FADE_SEC = 0.45;     // fade of the last dirt when a layer finishes
  // Cells of the grid along a side of size_px world pixels: MIN_CELLS to MAX_CELLS. The cap
  // guards the allocation against absurd rectangles in a malformed level file; a room is about
  // 1080 × 1920 pixels, some 120 × 214 cells.
  static constexpr int MIN_CELLS = 4, MAX_CELLS = 1024;
  static int cells_for(float size_px);

  // Configuration, from the layer entry.
  std::string id;
  std::string zone;
  std::string label;
  std::string material_kind = "wood";
  std::vector<Tool> tools;  // the first is the recommended tool
  double hardness = 1.0;
  bool needs_wet = false;
  DirtLayer* residue = nullptr;
  DirtLayer* source = nullptr;
  DirtLayer* falls_to = nullptr;
  double fall_gain = 0.5;
  std::string locked_by;
  DirtLayer* blocker = nullptr;
  Vec2 uv_offset;
  bool is_hidden = false;
  double edge_px = 70.0;
  double coverage = 1.0;
  Vec2 noise_seed;
  TexturePtr _noise_img;  // the shared noise picture; its CPU pixels shape the grid

  // Grid and state.
  Rect2 rect;
  TexturePtr tex;  // the dirt picture
  int gw = 1, gh = 1;
  std::vector<float> amount;    // dirt per cell, 0..1
  std::vector<float> wet;       // water per cell, 0..1
  std::vector<float> revealed;  // ultraviolet reveal per cell, 0..1
  std::vector<uint8_t> surface; // 1: the cell may hold dirt; 0: it never does
  double total = 0.0;           // sum of amount, kept up to date
  double initial_sum = 0.0;
  double peak_sum = 0.0;        // the most dirt the layer has held
  bool done = false;
  std::vector<uint8_t> _bytes;  // mask pixels, RGB8 in cell order
  TexturePtr _mask;
  TexturePtr _clip_tex;         // (3 gw) × (3 gh) grey coverage, shared with a residue layer
  bool _dirty = true;           // _bytes changed since the last upload
  std::set<int> _wet_cells;
  double _wet_timer = 0.0;
  Rng _rng{0};
  MaterialPtr material;         // the dirt shader and its parameters
  double _fade_left = 0.0;      // seconds of the finishing fade still to run

  // Both carry the layer itself.
  Signal<DirtLayer&> finished;
  Signal<DirtLayer&> reopened;

  // Builds the layer from its entry of the level description over world_rect. texture is the
  // dirt picture and noise the shared noise picture; both are read on the processor and drawn.
  // clip_img, clip_rect and clip_flip limit the layer to the opaque pixels of the prop it lies
  // on (ignored while clip_rect has no width); poly, with 3 or more world points, limits it to
  // that outline.
  void setup(const LevelLayer& cfg, Rect2 world_rect, TexturePtr texture, TexturePtr noise, ShaderPtr shader,
             TexturePtr clip_img = nullptr, Rect2 clip_rect = {}, bool clip_flip = false,
             const std::vector<Vec2>& poly = {});
  // For a residue layer, right after its own setup: takes over src's grid size, surface and clip.
  void share_grid(const DirtLayer& src);

  // One stamp of a tool: the dirt taken, and why the layer refused the stamp or nearly did
  // (too dry, germs unseen). Allocates nothing.
  StampResult apply_tool(Tool tool, Vec2 p, float radius, double strength);
  // UV lamp: reveals germ cells for good; returns how many newly revealed cells hold dirt.
  int reveal(Vec2 p, float radius);
  // Wets the dirty cells under the disc; false when no cell got water.
  bool spray(Vec2 p, float radius, double amt);
  // Share of dirt left, 0..1, against the most dirt the layer has held.
  double remaining() const;
  // World centres of the cells that still show dirt (more than a trace; germs only once seen),
  // at most `max`, spread evenly over the grid in row order.
  std::vector<Vec2> dirty_spots(int max) const;
  bool is_locked() const;
  // p inside rect grown by margin; left and top edges inside, right and bottom outside.
  bool contains(Vec2 p, float margin = 0) const;
  // Finishes the layer if it qualifies (called on a residue when its source finishes).
  void recheck();
  void unlock() { locked_by.clear(); }
  // Adds dirt to cell i (residue and falling dirt); reopens a finished layer.
  void _add_cell(int i, double v);

  // Dries wet cells, runs the finishing fade and uploads the mask when it changed.
  void process(double dt_sec) override;
  // Draws tex over rect in the parent's coordinates (the level's world) through the material;
  // nothing while the layer is clean and not fading.
  void draw(DrawList& dl) override;

 private:
  void _alloc(int w, int h);
  bool _build_clip(bool by_ellipse, const Texture* clip_img, Rect2 clip_rect, bool clip_flip,
                   const std::vector<Vec2>& poly);
  void _apply_shape();
  void _init_from_texture(Vec2 tile, double density);
  // Stores cell i's dirt, water and reveal as mask bytes: clamped to 0..1, times 255, truncated.
  void _write_cell(int i) {
    auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f); };
    uint8_t* b = &_bytes[static_cast<size_t>(i) * 3];
    b[0] = byte(amount[i]);
    b[1] = byte(wet[i]);
    b[2] = byte(revealed[i]);
    _dirty = true;
  }
  void _write_all();
  void _add_splat(int tx, int ty, double v);
  // Calls fn(cell index, weight) for every cell under the disc, row by row from the top.
  template <class Fn>
  void _for_cells(Vec2 p, float radius, Fn&& fn) const;
  bool _wrong_tool_hit(Vec2 p, float radius) const;
  void _fall(int i, double v);
  void _check_done();
  void _finish();
};

}  // namespace mopli
