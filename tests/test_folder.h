#pragma once
// A fresh, empty folder for the running test: <$MOPLI_DATA_DIR or the temp folder>/<group>/
// <suite>.<test>.<pid>, so that tests running side by side never share one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace mopli::test {

inline std::string fresh_test_folder(const char* group) {
  namespace fs = std::filesystem;
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const char* base = std::getenv("MOPLI_DATA_DIR");
  fs::path root = fs::path(base && *base ? base : fs::temp_directory_path().c_str()) / group;
  std::string dir =
      (root / (std::string(info->test_suite_name()) + "." + info->name() + "." + std::to_string(getpid()))).string();
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

}  // namespace mopli::test
