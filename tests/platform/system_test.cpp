#include "platform/system.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

using namespace mopli::sys;

namespace {
struct Moment {
  int64_t unix_sec;
  DateTime utc;
};
const Moment MOMENTS[] = {
    {0, {1970, 1, 1, 0, 0, 0, 4}},
    {-1, {1969, 12, 31, 23, 59, 59, 3}},
    {-2208988800, {1900, 1, 1, 0, 0, 0, 1}},
    {951782400, {2000, 2, 29, 0, 0, 0, 2}},       // 2000 is a leap year (divisible by 400)
    {951868800, {2000, 3, 1, 0, 0, 0, 3}},
    {1709164800, {2024, 2, 29, 0, 0, 0, 4}},
    {1735689599, {2024, 12, 31, 23, 59, 59, 2}},  // day 366 of a leap year
    {2147483647, {2038, 1, 19, 3, 14, 7, 2}},
    {4107456000, {2100, 2, 28, 0, 0, 0, 0}},
    {4107542400, {2100, 3, 1, 0, 0, 0, 1}},       // 2100 is not (divisible by 100 only)
};

void expect_same(const DateTime& got, const DateTime& want) {
  EXPECT_EQ(format_date(got), format_date(want));
  EXPECT_EQ(got.hour, want.hour);
  EXPECT_EQ(got.minute, want.minute);
  EXPECT_EQ(got.second, want.second);
  EXPECT_EQ(got.weekday, want.weekday);
}
}  // namespace

TEST(Calendar, UtcConversionBothWays) {
  for (const auto& m : MOMENTS) {
    SCOPED_TRACE(m.unix_sec);
    expect_same(utc_from_unix(m.unix_sec), m.utc);
    EXPECT_EQ(unix_from_utc(m.utc), m.unix_sec);
  }
}

TEST(Calendar, FieldsOutOfRangeCarryOver) {
  const std::pair<DateTime, DateTime> cases[] = {
      {{2024, 13, 1}, {2025, 1, 1}},
      {{2024, 0, 1}, {2023, 12, 1}},
      {{2024, -11, 1}, {2023, 1, 1}},
      {{2024, 3, 0}, {2024, 2, 29}},
      {{2023, 2, 29}, {2023, 3, 1}},
      {{2024, 1, 31, 24, 0, 0}, {2024, 2, 1}},
  };
  for (const auto& [given, same] : cases) EXPECT_EQ(unix_from_utc(given), unix_from_utc(same)) << format_date(same);
}

TEST(Calendar, DateTextFormatAndParse) {
  EXPECT_EQ(format_date({2026, 3, 7}), "2026-03-07");
  EXPECT_EQ(format_date({987, 12, 31}), "0987-12-31");

  auto leap = parse_date("2000-02-29");
  ASSERT_TRUE(leap);
  expect_same(*leap, MOMENTS[3].utc);
  for (const char* bad : {"2023-02-29", "1900-02-29", "2100-02-29", "2024-13-01", "2024-00-10", "2024-04-31",
                          "2024-4-01", "2024-04-1", "2024/04/01", "2024-04-01x", "+024-04-01", "", "abcd-ef-gh"})
    EXPECT_FALSE(parse_date(bad)) << bad;
}

TEST(Calendar, LocalDateFollowsTheTimeZone) {
  const char* old = std::getenv("TZ");
  std::string saved = old ? old : "";
  for (int offset_h : {14, -12}) {
    // POSIX TZ offsets count west of Greenwich: "XYZ-14" is fourteen hours ahead of UTC.
    std::string tz = "XYZ" + std::to_string(-offset_h);
    setenv("TZ", tz.c_str(), 1);
    tzset();
    int64_t before = unix_time();
    std::string got = local_date();
    int64_t after = unix_time();
    EXPECT_TRUE(got == format_date(utc_from_unix(before + offset_h * 3600)) ||
                got == format_date(utc_from_unix(after + offset_h * 3600)))
        << tz << " gave " << got;
  }
  old ? setenv("TZ", saved.c_str(), 1) : unsetenv("TZ");
  tzset();
}

TEST(System, LocaleLanguageOrEnglish) {
  const std::pair<const char*, const char*> cases[] = {
      {"vi_VN.UTF-8", "vi"}, {"en_GB", "en"}, {"FR_fr@euro", "fr"}, {"C", "en"}, {"POSIX", "en"}, {"", "en"},
  };
  const char* vars[] = {"LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE"};
  std::vector<std::pair<const char*, std::optional<std::string>>> saved;
  for (const char* var : vars) {
    const char* v = std::getenv(var);
    saved.emplace_back(var, v ? std::optional<std::string>(v) : std::nullopt);
    unsetenv(var);
  }
  EXPECT_EQ(locale_language(), "en");
  for (const auto& [lang, want] : cases) {
    setenv("LANG", lang, 1);
    EXPECT_EQ(locale_language(), want) << lang;
  }
  for (const auto& [var, value] : saved) value ? setenv(var, value->c_str(), 1) : unsetenv(var);
}

namespace {
// This process's arguments, each followed by a newline.
std::string own_command_line() {
  std::ifstream f("/proc/self/cmdline", std::ios::binary);
  std::string raw{std::istreambuf_iterator<char>(f), {}};
  std::replace(raw.begin(), raw.end(), '\0', '\n');
  return raw;
}
}  // namespace

// The test re-runs its own executable through a restart and checks, in the new process,
// that the command line arrived unchanged.
TEST(System, RestartRunsTheSameCommandLine) {
  if (const char* want = std::getenv("MOPLI_RESTART_CMDLINE")) _exit(own_command_line() == want ? 42 : 43);

  EXPECT_FALSE(restart_requested());
  EXPECT_FALSE(exec_pending_restart());  // nothing requested: returns at once
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    std::string cmdline = own_command_line();
    setenv("MOPLI_RESTART_CMDLINE", cmdline.c_str(), 1);
    setenv("GTEST_FILTER", "System.RestartRunsTheSameCommandLine", 1);
    std::vector<char*> argv;
    for (size_t at = 0, end; at < cmdline.size(); at = end + 1) {
      end = cmdline.find('\n', at);
      cmdline[end] = '\0';
      argv.push_back(&cmdline[at]);
    }
    remember_command_line(static_cast<int>(argv.size()), argv.data());
    if (!request_restart() || !restart_requested()) _exit(1);
    exec_pending_restart();
    _exit(2);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 42);
}
