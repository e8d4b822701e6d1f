/*
 * Answers questions about the device through SDL, the system clocks and, on Android, JNI. Calendar
 * conversion splits a time into whole days since 1970 and seconds within the day. A desktop
 * restart takes three steps sharing the globals below: the command line is remembered, a request
 * raises the flag and posts a quit event, and the exec follows after shutdown. On Android the
 * request itself relaunches the activity and ends the process.
 */
#include "platform/system.h"

#include <SDL.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <vector>

#ifdef __ANDROID__
#include <jni.h>
#endif
#include <unistd.h>

namespace mopli::sys {

namespace chr = std::chrono;

std::string locale_language() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  std::string lang;
  if (locales && locales[0].language) lang = locales[0].language;
  // The language was copied into lang above, since this frees the list together with its strings.
  SDL_free(locales);
  bool letters = lang.size() >= 2 && lang.size() <= 3;
  for (char& c : lang) {
    letters = letters && std::isalpha(static_cast<unsigned char>(c));
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return letters ? lang : "en";  // "C", "POSIX" and unset locales name no language
}

// --- Clock and calendar -------------------------------------------------------------------

namespace {
// Division rounding down, where C++ rounds toward zero: for -1 / 86400 the quotient 0 has a
// remainder of opposite sign to the divisor, so the result is -1.
int64_t floor_div(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
}  // namespace

int64_t unix_time() {
  return chr::duration_cast<chr::seconds>(chr::system_clock::now().time_since_epoch()).count();
}

DateTime utc_from_unix(int64_t unix_sec) {
  // Rounding down keeps secs in 0..86399 before 1970 too: -1 gives day -1 and second 86399, which
  // is 1969-12-31 23:59:59.
  int64_t days = floor_div(unix_sec, 86400);
  int64_t secs = unix_sec - days * 86400;
  chr::sys_days day{chr::days{days}};
  chr::year_month_day ymd{day};
  DateTime t;
  t.year = static_cast<int>(ymd.year());
  t.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
  t.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
  t.hour = static_cast<int>(secs / 3600);
  t.minute = static_cast<int>(secs / 60 % 60);
  t.second = static_cast<int>(secs % 60);
  t.weekday = static_cast<int>(chr::weekday{day}.c_encoding());
  return t;
}

int64_t unix_from_utc(const DateTime& t) {
  // Months count from 0 here so that the carry is a plain division: month 13 becomes 12, one year
  // on and January; month 0 becomes -1, one year back and December.
  int64_t months = int64_t{t.month} - 1;
  int64_t year = t.year + floor_div(months, 12);
  auto month = static_cast<unsigned>(months - floor_div(months, 12) * 12 + 1);
  chr::sys_days first = chr::year{static_cast<int>(year)} / chr::month{month} / chr::day{1};
  // The day is added as an offset from the first of the month, so day 0 or 32 runs into the
  // neighbouring month without a special case.
  int64_t days = first.time_since_epoch().count() + t.day - 1;
  return days * 86400 + int64_t{t.hour} * 3600 + int64_t{t.minute} * 60 + t.second;
}

std::string format_date(const DateTime& t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", t.year, t.month, t.day);
  return buf;
}

std::optional<DateTime> parse_date(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  // Reads len digits from at, or gives -1 at the first other character, so signs and spaces are
  // refused.
  auto number = [&](size_t at, size_t len) {
    int n = 0;
    for (size_t i = at; i < at + len; ++i) {
      if (!std::isdigit(static_cast<unsigned char>(text[i]))) return -1;
      n = n * 10 + (text[i] - '0');
    }
    return n;
  };
  int y = number(0, 4), m = number(5, 2), d = number(8, 2);
  if (y < 0 || m < 0 || d < 0) return std::nullopt;
  chr::year_month_day ymd{chr::year{y}, chr::month{static_cast<unsigned>(m)}, chr::day{static_cast<unsigned>(d)}};
  // Needed because sys_days would turn 2023-02-30 into 2 March instead of refusing it.
  if (!ymd.ok()) return std::nullopt;
  // The round trip through Unix time fills in the weekday.
  return utc_from_unix(chr::sys_days{ymd}.time_since_epoch().count() * int64_t{86400});
}

std::string local_date() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  DateTime t;
  t.year = tm.tm_year + 1900;
  t.month = tm.tm_mon + 1;
  t.day = tm.tm_mday;
  return format_date(t);
}

// --- Device --------------------------------------------------------------------------------

bool is_phone() {
#if defined(__ANDROID__) || defined(__IPHONEOS__)
  return true;
#else
  return false;
#endif
}

// --- Restart -------------------------------------------------------------------------------

namespace {
std::string g_program;
std::vector<std::string> g_args;
bool g_restart = false;

#ifdef __ANDROID__
// Starts the app's own launch activity as a new task replacing this one, then ends the
// process. Returns false, with nothing started, when any step is refused.
bool relaunch_activity() {
  auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
  auto activity = static_cast<jobject>(SDL_AndroidGetActivity());
  if (!env || !activity) return false;
  // Reports and clears a pending Java exception; most JNI calls are not allowed while one is
  // pending.
  auto failed = [env] {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
  };
  jclass activity_cls = env->GetObjectClass(activity);
  jmethodID get_pm = env->GetMethodID(activity_cls, "getPackageManager", "()Landroid/content/pm/PackageManager;");
  jmethodID get_name = env->GetMethodID(activity_cls, "getPackageName", "()Ljava/lang/String;");
  jmethodID start = env->GetMethodID(activity_cls, "startActivity", "(Landroid/content/Intent;)V");
  jclass intent_cls = env->FindClass("android/content/Intent");
  if (failed() || !intent_cls) return false;
  jmethodID get_component = env->GetMethodID(intent_cls, "getComponent", "()Landroid/content/ComponentName;");
  // This intent clears the existing task and starts the component as the root of a new one.
  jmethodID make_restart = env->GetStaticMethodID(
      intent_cls, "makeRestartActivityTask", "(Landroid/content/ComponentName;)Landroid/content/Intent;");
  jobject pm = env->CallObjectMethod(activity, get_pm);
  jobject name = env->CallObjectMethod(activity, get_name);
  if (failed() || !pm || !name) return false;
  jclass pm_cls = env->GetObjectClass(pm);
  jmethodID get_launch =
      env->GetMethodID(pm_cls, "getLaunchIntentForPackage", "(Ljava/lang/String;)Landroid/content/Intent;");
  jobject launch = env->CallObjectMethod(pm, get_launch, name);
  if (failed() || !launch) return false;
  jobject component = env->CallObjectMethod(launch, get_component);
  jobject restart = env->CallStaticObjectMethod(intent_cls, make_restart, component);
  if (failed() || !restart) return false;
  env->CallVoidMethod(activity, start, restart);
  if (failed()) return false;
  // Reached only when startActivity raised no exception. _exit skips static destructors and atexit
  // handlers.
  _exit(0);
}
#endif
}  // namespace

void remember_command_line(int argc, char** argv) {
  g_args.assign(argv, argv + argc);
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);  // argv[0] may be a bare name
  // Where /proc cannot be read, the program falls back to argv[0] as it was given.
  g_program = !ec ? self.string() : (g_args.empty() ? std::string{} : g_args[0]);
}

bool request_restart() {
#ifdef __ANDROID__
  return relaunch_activity();
#else
  if (g_program.empty()) return false;
  g_restart = true;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  return true;
#endif
}

bool restart_requested() { return g_restart; }

bool exec_pending_restart() {
  if (!g_restart || g_program.empty()) return false;
  std::vector<char*> argv;
  // These pointers lead into g_args, which must stay unchanged until execv has read them.
  for (auto& a : g_args) argv.push_back(a.data());
  argv.push_back(nullptr);
  // exec discards the process's memory, and with it any stdio output still buffered.
  std::fflush(nullptr);
  execv(g_program.c_str(), argv.data());
  // A successful execv does not return, so reaching this line means the program could not be
  // started.
  return false;
}

}  // namespace mopli::sys
