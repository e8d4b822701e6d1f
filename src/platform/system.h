#pragma once
// What the game asks of the device: its language, the clock and calendar, whether it is a
// phone, and restarting the application after a content patch has been downloaded.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mopli::sys {

// The language code of the device's first preferred locale in lower case ("vi", "en");
// "en" when the system names none.
std::string locale_language();

// --- Clock and calendar -------------------------------------------------------------------

// A moment of the calendar; weekday 0 is Sunday .. 6 Saturday.
struct DateTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int weekday = 4;
};

// Seconds since 1970-01-01 00:00:00 UTC, from the system clock.
int64_t unix_time();
// The UTC calendar time of a Unix time (negative times are before 1970).
DateTime utc_from_unix(int64_t unix_sec);
// The Unix time of a UTC calendar time; weekday is ignored. Fields out of range carry over
// like a calendar counts on (month 13 is January of the next year, day 0 the last of the
// month before).
int64_t unix_from_utc(const DateTime& t);

// "YYYY-MM-DD" with four, two and two digits.
std::string format_date(const DateTime& t);
// A date written exactly as format_date writes it and naming a real day (midnight, with its
// weekday); nothing otherwise.
std::optional<DateTime> parse_date(std::string_view text);
// Today in the device's time zone, as format_date writes it.
std::string local_date();

// --- Device --------------------------------------------------------------------------------

// True on phones and tablets (Android, iOS), where the safe area and vibration apply.
bool is_phone();

// --- Restart -------------------------------------------------------------------------------
// main() records its command line at start-up. request_restart() asks for the application
// to be started again with it: on Android the activity relaunches the app and the process
// ends at once; on the desktop a quit event is posted, and main, once the loop has ended and
// everything is shut down, calls exec_pending_restart(), which replaces the process.

void remember_command_line(int argc, char** argv);
// False when no restart can be made (no command line recorded, or the activity refused).
bool request_restart();
bool restart_requested();
// Runs the recorded command line in place of this process when a restart was requested.
// Returns only when none was requested or the program could not be started (false).
bool exec_pending_restart();

}  // namespace mopli::sys
