// A hub-like sheet of 60 cards (picture, wrapped title and sub text, a button) in a scroll
// area, headless: building it, laying it all out again, and a steady frame with drawing
// recorded and counted by the null renderer.
#include <benchmark/benchmark.h>

#include "platform/renderer.h"
#include "platform/scene_tree.h"
#include "platform/widgets/containers.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_area.h"
#include "ui/ui_kit.h"

using namespace mopli;

namespace {

constexpr int CARDS = 60;

struct Sheet {
  Layer* layer = nullptr;
  std::vector<Widget*> cards;
};

Sheet build_sheet(SceneTree& tree) {
  Sheet s;
  s.layer = &tree.root().add<Layer>();
  auto& panel = s.layer->add<Panel>(UIKit::box(UIKit::CREAM, 40, UIKit::BORDER, 4));
  panel.anchor(Anchors::full(), {10, 170, -10, -150});
  auto& body = panel.add<Column>(10);
  auto& head = body.add<Row>(10);
  head.add(UIKit::label("Cửa hàng", 34, UIKit::INK, 3)).layout.h_expand = true;
  head.add(UIKit::round_button("×", Color::hex(0xD9A79F), 56, 36));
  auto& scroll = body.add<ScrollArea>();
  scroll.layout.v_expand = true;
  auto& list = scroll.add<Column>(14);
  for (int i = 0; i < CARDS; ++i) {
    auto& card = list.add<Panel>(UIKit::box(UIKit::CARD, 28, UIKit::BORDER, 3, false, {16, 14, 16, 14}));
    auto& row = card.add<Row>(14);
    row.add(UIKit::icon(picture_texture(i % 2 ? "star" : "coin"), 80));
    auto& text = row.add<Column>(4);
    text.layout.h_expand = true;
    auto& title = text.add(UIKit::label("Khăn lau  ★★☆ · cấp " + std::to_string(i + 1), 26, UIKit::INK, 2));
    title.set_wrap(true);
    auto& sub = text.add(UIKit::label("Lên cấp: vùng làm sạch +18%, sạch nhanh hơn (hiện +" + std::to_string(i) + "%)",
                                      21, UIKit::INK_SOFT, 1));
    sub.set_wrap(true);
    auto& buy = row.add(UIKit::button(std::to_string(100 + 10 * i) + " xu", UIKit::GOLD, 22, 64));
    buy.layout.min_size.x = 150;
    buy.layout.v_align = Align::Center;
    s.cards.push_back(&card);
  }
  return s;
}

void draw_frame(SceneTree& tree, Renderer& r, DrawList& dl) {
  tree.frame(1.0 / 60.0);
  tree.record(dl);
  r.draw(dl, tree.visible_size(), 1080, 1920, Color{});
  tree.mark_drawn();
}

}  // namespace

// Building the sheet and its first laid-out, recorded frame (a sheet opening or rebuilt).
static void BM_Sheet60_BuildAndFirstFrame(benchmark::State& state) {
  auto renderer = make_null_renderer();
  DrawList dl;
  for (auto _ : state) {
    SceneTree tree;
    Sheet s = build_sheet(tree);
    draw_frame(tree, *renderer, dl);
    benchmark::DoNotOptimize(s.cards.back()->size.y);
  }
}
BENCHMARK(BM_Sheet60_BuildAndFirstFrame)->Unit(benchmark::kMicrosecond);

// Laying every card out again (each one changed), then a frame.
static void BM_Sheet60_RelayoutAll(benchmark::State& state) {
  SceneTree tree;
  Sheet s = build_sheet(tree);
  auto renderer = make_null_renderer();
  DrawList dl;
  draw_frame(tree, *renderer, dl);
  for (auto _ : state) {
    for (Widget* c : s.cards) c->queue_layout();
    draw_frame(tree, *renderer, dl);
    benchmark::DoNotOptimize(dl.cmds().size());
  }
  state.counters["draw_cmds"] = double(dl.cmds().size());
}
BENCHMARK(BM_Sheet60_RelayoutAll)->Unit(benchmark::kMicrosecond);

// A steady frame: nothing changed, so the sheet is only watched for changes and drawn.
static void BM_Sheet60_SteadyFrame(benchmark::State& state) {
  SceneTree tree;
  Sheet s = build_sheet(tree);
  auto renderer = make_null_renderer();
  DrawList dl;
  draw_frame(tree, *renderer, dl);
  for (auto _ : state) {
    draw_frame(tree, *renderer, dl);
    benchmark::DoNotOptimize(dl.cmds().size());
  }
  state.counters["draw_cmds"] = double(dl.cmds().size());
}
BENCHMARK(BM_Sheet60_SteadyFrame)->Unit(benchmark::kMicrosecond);
