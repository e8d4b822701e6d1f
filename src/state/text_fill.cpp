/*
 * Walks the format once, so text inserted from an argument is not scanned again for placeholders.
 */
#include "state/text_fill.h"

namespace mopli {

std::string fill_text(std::string_view fmt, std::initializer_list<std::string_view> args) {
  std::string out;
  auto next = args.begin();
  for (size_t i = 0; i < fmt.size(); ++i) {
    char c = fmt[i];
    char n = i + 1 < fmt.size() ? fmt[i + 1] : '\0';
    if (c == '%' && (n == 's' || n == 'd')) {
      if (next != args.end()) out += *next++;
      ++i;
    } else if (c == '%' && n == '%') {
      out += '%';
      ++i;
    } else {
      // A lone percent sign, even at the end, is copied.
      out += c;
    }
  }
  return out;
}

}  // namespace mopli
