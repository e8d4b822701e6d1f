#include "platform/unicode.h"

#include <utf8proc.h>

#include <cstdlib>
#include <memory>

namespace mopli::unicode {

std::string composed(std::string_view utf8) {
  utf8proc_uint8_t* out = nullptr;
  const auto n = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(utf8.data()),
                              static_cast<utf8proc_ssize_t>(utf8.size()), &out,
                              static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
  std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> held(out, &std::free);
  if (n < 0) return std::string(utf8);
  return std::string(reinterpret_cast<const char*>(out), static_cast<size_t>(n));
}

bool is_combining(char32_t cp) {
  const utf8proc_property_t* p = utf8proc_get_property(static_cast<utf8proc_int32_t>(cp));
  return p->combining_class != 0 || p->category == UTF8PROC_CATEGORY_MN;
}

}  // namespace mopli::unicode
