#pragma once
// Screenshot tests: the last drawn frame, saved into $MOPLI_SHOT_DIR (when set) under a name
// for review, with a console line of what it cost to fill.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/app.h"
#include "platform/image.h"

namespace mopli::test {

inline Image review_shot(App& app, const std::string& name) {
  Image img = app.capture();
  if (const char* d = std::getenv("MOPLI_SHOT_DIR"); d && !img.empty()) {
    std::filesystem::create_directories(d);
    save_png(img, std::string(d) + "/" + name + ".png");
  }
  const FrameStats& st = app.renderer().stats();
  std::printf("[shot] %s overdraw=%.2f quads=%d\n", name.c_str(), st.overdraw(), st.quads);
  return img;
}

}  // namespace mopli::test
