#pragma once
// Command-line switches of development runs, parsed once at start-up.
// A switch without a value matches a whole argument exactly ("--hub"); a switch with a value
// matches by prefix ("--bot-level=") and its value is the rest of the argument. When a valued
// switch is given more than once the last one counts, except "--date=", "--event=" and
// "--fake-cutout=", where the first one counts. Arguments after a "--" separator are the
// program's own when the separator is present.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mopli {

class Switches {
 public:
  Switches() = default;
  explicit Switches(std::vector<std::string> argv_without_program);
  static Switches from_argv(int argc, char** argv);

  bool has(std::string_view exact) const;
  // The value of a prefix switch ("--bot-level="), by the first/last rule above.
  std::optional<std::string> value(std::string_view prefix) const;
  // The program's arguments in order (after the separator when there is one).
  const std::vector<std::string>& args() const { return args_; }

  // Runs that write "save_test.cfg" instead of "save.cfg".
  bool uses_test_save() const;
  // Runs the updater treats as test runs (no update check).
  bool is_test_run() const;

 private:
  std::vector<std::string> args_;
};

}  // namespace mopli
