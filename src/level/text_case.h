#pragma once
// Letter case of shown texts in UTF-8, for the letters of Vietnamese and the other Latin
// scripts (ASCII, Latin-1, Latin Extended-A, ơ and ư, and Latin Extended Additional); every
// other character is left as it is.
#include <string>
#include <string_view>

namespace mopli {

// The text with its first letter in upper case ("đĩa bẩn" -> "Đĩa bẩn").
std::string upper_first(std::string_view text);
// The text in lower case ("Thùng Rác" -> "thùng rác").
std::string lower_text(std::string_view text);

}  // namespace mopli
