// Reading the save file: a 1 MB save of 64 000 keys loaded into its in-memory image (read
// within its size cap, checked line by line and indexed), as every start of the game does.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/config_file.h"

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
