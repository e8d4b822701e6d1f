#pragma once
// Calendar dates written as "YYYY-MM-DD" (four, two and two digits), which compare correctly as
// texts, and their conversion to Unix time. Dates carry no time zone: a date's Unix time is
// that of its midnight in UTC.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mopli {

// The date, or nothing when the text is not of that form or names no real day.
std::optional<std::chrono::year_month_day> parse_date(std::string_view text);
std::string format_date(std::chrono::year_month_day d);
int64_t date_unix(std::chrono::year_month_day d);
// The UTC calendar date of a Unix time.
std::chrono::year_month_day utc_date(int64_t unix_seconds);

}  // namespace mopli
