/*
 * Keeps the arguments as a plain list and answers each question by scanning it again. The
 * constructor cuts the list at the separator, has() compares whole arguments, value() compares
 * beginnings, and the two run tests match against fixed tables.
 */
#include "platform/switches.h"

#include <algorithm>
#include <array>

namespace mopli {

namespace {
// Compared with the whole prefix passed to value(), so the "=" belongs to each entry.
constexpr std::array FIRST_WINS = {std::string_view("--date="), std::string_view("--event="),
                                   std::string_view("--fake-cutout=")};
constexpr std::array TEST_SAVE = {std::string_view("--bot"),           std::string_view("--probe"),
                                  std::string_view("--hub-shots"),     std::string_view("--tutorial-probe"),
                                  std::string_view("--studio-shots"),  std::string_view("--name-shots")};
constexpr std::array TEST_RUN = {std::string_view("--probe"),        std::string_view("--hub-shots"),
                                 std::string_view("--tutorial-probe"), std::string_view("--studio-shots"),
                                 std::string_view("--name-shots"),   std::string_view("--hub"),
                                 std::string_view("--studio")};
}  // namespace

Switches::Switches(std::vector<std::string> args) {
  auto sep = std::find(args.begin(), args.end(), "--");
  // Drops the first "--" and all before it: "--x -- --hub" keeps only "--hub". A later "--" stays
  // as an argument.
  if (sep != args.end()) args.erase(args.begin(), sep + 1);
  args_ = std::move(args);
}

Switches Switches::from_argv(int argc, char** argv) {
  std::vector<std::string> a;
  for (int i = 1; i < argc; ++i) a.emplace_back(argv[i]);
  return Switches(std::move(a));
}

bool Switches::has(std::string_view exact) const {
  return std::find(args_.begin(), args_.end(), exact) != args_.end();
}

std::optional<std::string> Switches::value(std::string_view prefix) const {
  bool first_wins = std::find(FIRST_WINS.begin(), FIRST_WINS.end(), prefix) != FIRST_WINS.end();
  std::optional<std::string> found;
  for (const auto& a : args_) {
    if (!a.starts_with(prefix)) continue;
    // Later matches overwrite earlier ones: "--bot-level=3 --bot-level=5" gives "5". A bare
    // "--bot-level=" gives an empty text, not nullopt.
    found = a.substr(prefix.size());
    if (first_wins) break;
  }
  return found;
}

bool Switches::uses_test_save() const {
  return std::any_of(TEST_SAVE.begin(), TEST_SAVE.end(), [&](auto s) { return has(s); });
}

bool Switches::is_test_run() const {
  return std::any_of(args_.begin(), args_.end(), [](const std::string& a) {
    // The prefix test also accepts "--bot-level=3", which on its own does not select the test
    // save.
    return a.starts_with("--bot") || std::find(TEST_RUN.begin(), TEST_RUN.end(), a) != TEST_RUN.end();
  });
}

}  // namespace mopli
