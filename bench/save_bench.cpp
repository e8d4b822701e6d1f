// Reading the save file: a 1 MB save of 64 000 keys loaded into its in-memory image (read
// within its size cap, checked line by line and indexed), as every start of the game does.
// Saving a long-played store: what the main loop pays, and what writing in place paid.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/config_file.h"
#include "state/game_state.h"

using namespace mopli;

namespace {

void BM_ReadSave1MB(benchmark::State& state) {
  std::string dir = (std::filesystem::temp_directory_path() / "mopli_save_bench").string();
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  {
    std::ofstream f(dir + "/save.cfg");
    f << "[p]\ncoins=1\n";
    for (int i = 0; i < 64000; ++i) f << "key" << 100000 + i << "=" << i << "\n";
  }
  state.counters["bytes"] = double(std::filesystem::file_size(dir + "/save.cfg"));
  for (auto _ : state) {
    ConfigFile cfg;
    benchmark::DoNotOptimize(cfg.load(dir + "/save.cfg"));
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ReadSave1MB)->Unit(benchmark::kMillisecond);

}  // namespace

// A long-played store: a year of visits and daily tasks, every level starred, a full album.
void fill_store(GameState& gs) {
  for (int d = 0; d < 365; ++d) {
    std::string day = "2025-" + std::to_string(10 + d / 28) + "-" + std::to_string(10 + d % 28);
    gs.visit_days.push_back(day);
    gs.daily_done[day] = {"quick", "mystery", "tidy"};
  }
  for (int i = 1; i <= 17; ++i) gs.stars["level" + std::to_string(100 + i).substr(1)] = 3;
  for (int i = 0; i < 120; ++i) gs.collection.push_back("col_item_" + std::to_string(i));
  for (int w = 0; w < 52; ++w) gs.week_count["2025-W" + std::to_string(w)] = 40;
  for (int i = 0; i < 3; ++i) gs.order_board.push_back({{"id", "o" + std::to_string(i)}, {"level", "level03"}, {"reward", 120}});
  for (int i = 0; i < 30; ++i) gs.studio["piece_" + std::to_string(i)] = {{"x", 0.5}, {"y", 0.25}, {"flip", false}};
  gs.player_name = "Người chơi";
}

StateInputs store_inputs(const std::string& dir, BackgroundWriter::WriteFn write) {
  StateInputs in;
  in.data_dir = dir;
  in.local_date = [] { return std::string("2026-03-10"); };
  in.unix_time = [] { return int64_t{1773144000}; };
  in.write_file = std::move(write);
  return in;
}

// What a save costs the main loop: the fields into the file's image and its snapshot, handed
// to a writer that drops it.
void BM_SaveSnapshot(benchmark::State& state) {
  std::string dir = (std::filesystem::temp_directory_path() / "mopli_save_bench_snapshot").string();
  std::filesystem::remove_all(dir);
  GameState gs(store_inputs(dir, [](const std::string&, std::string_view) { return true; }));
  fill_store(gs);
  for (auto _ : state) gs.save();
  state.counters["bytes"] = double(gs.cfg.text().size());
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveSnapshot)->Unit(benchmark::kMicrosecond);

// What the same save cost when the main loop wrote it itself: snapshot, temporary file, fsync,
// rename and the folder's fsync.
void BM_SaveWrittenInPlace(benchmark::State& state) {
  std::string dir = (std::filesystem::temp_directory_path() / "mopli_save_bench_in_place").string();
  std::filesystem::remove_all(dir);
  GameState gs(store_inputs(dir, {}));
  fill_store(gs);
  for (auto _ : state) {
    gs.save();
    gs.flush_saves();
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveWrittenInPlace)->Unit(benchmark::kMillisecond);
