#pragma once
// Fills the placeholders of an already translated text: each "%s" or "%d" takes the next
// argument in order ("%%" is a percent sign). Missing arguments leave their placeholder empty.
#include <initializer_list>
#include <string>
#include <string_view>

namespace mopli {

std::string fill_text(std::string_view fmt, std::initializer_list<std::string_view> args);

}  // namespace mopli
