#include "devtools/widget_walk.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/widgets/widget.h"

namespace mopli {

namespace {

constexpr const char* FILTER_NAME[] = {"stop", "pass", "ignore"};

std::string class_name(const Widget& w) {
  const char* raw = typeid(w).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> nice(abi::__cxa_demangle(raw, nullptr, nullptr, &status), std::free);
  std::string n = status == 0 && nice ? nice.get() : raw;
  if (n.rfind("mopli::", 0) == 0) n.erase(0, 7);
  return n;
}

void walk(const Node& n, const std::string& path, Vec2 p, std::vector<WidgetHit>& out) {
  if (!n.visible || n.is_queued_for_deletion()) return;
  if (const auto* w = dynamic_cast<const Widget*>(&n); w && w->filter != Filter::Ignore) {
    Rect2 r = w->screen_rect();
    if (r.has_point(p))
      out.push_back({path, class_name(*w) + " " + FILTER_NAME[static_cast<int>(w->filter)], r});
  }
  // Siblings in drawing order, so that the last hit is the one on top.
  std::vector<std::pair<const Node*, size_t>> kids;
  for (size_t i = 0; i < n.children().size(); ++i) kids.emplace_back(n.children()[i].get(), i);
  std::stable_sort(kids.begin(), kids.end(),
                   [](const auto& a, const auto& b) { return a.first->draw_above < b.first->draw_above; });
  for (const auto& [c, i] : kids) walk(*c, path + "/" + (c->name.empty() ? "#" + std::to_string(i) : c->name), p, out);
}

}  // namespace

std::vector<WidgetHit> widgets_at(const Node& root, Vec2 screen_pt) {
  std::vector<WidgetHit> out;
  walk(root, root.name, screen_pt, out);
  return out;
}

std::string describe(Vec2 p) {
  char s[64];
  std::snprintf(s, sizeof s, "(%.0f, %.0f)", static_cast<double>(p.x), static_cast<double>(p.y));
  return s;
}

std::string describe(Rect2 r) {
  char s[96];
  std::snprintf(s, sizeof s, "(%.0f, %.0f, %.0f, %.0f)", static_cast<double>(r.pos.x), static_cast<double>(r.pos.y),
                static_cast<double>(r.size.x), static_cast<double>(r.size.y));
  return s;
}

}  // namespace mopli
