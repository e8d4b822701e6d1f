// Pictures on arbitrary bytes: the header's size check, then the decoding of what it lets
// through, which the limits keep within the fuzzer's memory whatever the header says.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  auto header = mopli::png_size(bytes);
  mopli::Image img = mopli::decode_image(bytes, "fuzz.png");
  if (!img.empty()) {
    // A decoded picture is the size its header gave, within the limits.
    if (!header || img.w != header->w || img.h != header->h) __builtin_trap();
    if (int64_t{img.w} * img.h > mopli::MAX_PICTURE_PIXELS) __builtin_trap();
    if (img.rgba.size() != static_cast<size_t>(img.w) * img.h * 4) __builtin_trap();
  }
  return 0;
}
