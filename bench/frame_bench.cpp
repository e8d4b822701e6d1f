// One headless frame of the loop: 2000 nodes (each processed and drawn as a quad) with 200
// running animations, recorded into a draw list and counted by the null renderer.
#include <benchmark/benchmark.h>

#include "platform/renderer.h"
#include "platform/scene_tree.h"
#include "platform/sprite.h"

using namespace mopli;

static void BM_Frame_2000Nodes_200Anims(benchmark::State& state) {
  SceneTree tree;
  auto renderer = make_null_renderer();
  std::vector<ColorRect*> rects;
  for (int group = 0; group < 40; ++group) {
    auto& g = tree.root().add<Node>();
    g.position = {float(group % 8) * 130, float(group / 8) * 380};
    for (int i = 0; i < 49; ++i) rects.push_back(&g.add<ColorRect>(Vec2{60, 60}, Color::hex(0x6FB3AC)));
  }
  for (int i = 0; i < 200; ++i) {
    ColorRect& r = *rects[i * 9];
    tree.animate(r, loop(seq({to(&r.position, Vec2{80, 40}, 0.6, ease_sine_in_out),
                              to(&r.position, Vec2{0, 0}, 0.6, ease_back_out)})));
  }
  DrawList dl;
  for (auto _ : state) {
    tree.frame(1.0 / 60.0);
    tree.record(dl);
    renderer->draw(dl, tree.visible_size(), 1080, 1920, Color{});
    tree.mark_drawn();
    benchmark::DoNotOptimize(renderer->stats().fill_px);
  }
  state.counters["nodes"] = double(rects.size() + 40);
  state.counters["anims"] = double(tree.running_anims());
}
BENCHMARK(BM_Frame_2000Nodes_200Anims)->Unit(benchmark::kMicrosecond);
