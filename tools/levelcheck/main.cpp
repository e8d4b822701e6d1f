// mopli_levelcheck: reports every content error of level description files, one line each,
// "<file>: <key path>: <problem>", and exits with 1 when there is any.
//
//   mopli_levelcheck [--content DIR] [--verbose] FILE_OR_FOLDER...
//
// A folder stands for its *.json files. Pictures and sounds are looked up in DIR/assets/; by
// default DIR is the folder above the level file's own (content/ for content/levels/x.json).
// --verbose also prints, for each layer, its starting dirt and whether the auto-play bot
// finished it.
#include <algorithm>
#include <cstdio>

#include "checks.h"
#include "platform/user_dir.h"

namespace fs = std::filesystem;
using namespace mopli;

namespace {

std::vector<LevelProblem> check_file(const fs::path& file, const fs::path& content_root, bool verbose) {
  user_dir::ReadError why = user_dir::ReadError::none;
  auto text = user_dir::read(file.string(), LevelLimits::file_bytes, &why);
  if (why == user_dir::ReadError::too_large)
    return {{"(file)", "larger than " + std::to_string(LevelLimits::file_bytes) + " bytes"}};
  if (!text) return {{"(file)", std::string("cannot be read: ") + user_dir::describe(why)}};
  Dict j = parse_json(*text);
  if (j.is_discarded()) return {{"(file)", "not valid JSON"}};
  LevelRead r = read_level(j);
  if (!j.is_object()) return r.problems;
  levelcheck::ContentDir content{content_root};
  levelcheck::check_assets(r.level, content, r.problems);
  levelcheck::check_catalogue(r.level, file.stem().string(), r.problems);
  levelcheck::check_playable(r.level, content, r.problems);
  if (r.problems.empty()) levelcheck::check_bot_run(r.level, content, verbose, r.problems);
  return r.problems;
}

std::vector<fs::path> level_files(const std::vector<std::string>& args) {
  std::vector<fs::path> files;
  for (const auto& a : args) {
    std::error_code ec;
    if (!fs::is_directory(a, ec)) {
      files.emplace_back(a);
      continue;
    }
    std::vector<fs::path> in_dir;
    for (const auto& e : fs::directory_iterator(a, ec))
      if (e.path().extension() == ".json") in_dir.push_back(e.path());
    std::sort(in_dir.begin(), in_dir.end());
    files.insert(files.end(), in_dir.begin(), in_dir.end());
  }
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  std::string content_root;
  bool verbose = false;
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--content" && i + 1 < argc) content_root = argv[++i];
    else if (a == "--verbose") verbose = true;
    else args.push_back(a);
  }
  if (args.empty()) {
    std::fprintf(stderr, "usage: mopli_levelcheck [--content DIR] [--verbose] FILE_OR_FOLDER...\n");
    return 2;
  }
  auto files = level_files(args);
  size_t count = 0;
  for (const auto& file : files) {
    fs::path root = content_root.empty() ? file.parent_path().parent_path() : fs::path(content_root);
    if (verbose) std::printf("%s\n", file.string().c_str());
    for (const auto& p : check_file(file, root, verbose)) {
      std::printf("%s: %s: %s\n", file.string().c_str(), p.path.c_str(), p.what.c_str());
      ++count;
    }
  }
  std::printf("levelcheck: %zu files, %zu problems\n", files.size(), count);
  return files.empty() || count ? 1 : 0;
}
