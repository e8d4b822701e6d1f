#include "platform/widgets/containers.h"

#include <algorithm>
#include <numeric>

namespace mopli {

namespace {

float align_offset(Align a, float room) { return a == Align::Center ? room / 2 : a == Align::End ? room : 0.0f; }

float total(const std::vector<float>& v) { return std::accumulate(v.begin(), v.end(), 0.0f); }

float gaps(size_t n, float sep) { return n > 1 ? sep * static_cast<float>(n - 1) : 0.0f; }

// The width a child takes in a cell of the given width.
float width_in(Widget& c, float cell) {
  float mn = c.minimum_size().x;
  return c.layout.h_align == Align::Fill ? std::max(cell, mn) : mn;
}

// Shares `spare` out equally among the flagged entries.
void share_equally(std::vector<float>& sizes, const std::vector<bool>& flagged, float spare) {
  auto n = std::count(flagged.begin(), flagged.end(), true);
  if (n == 0 || spare <= 0) return;
  for (size_t i = 0; i < sizes.size(); ++i)
    if (flagged[i]) sizes[i] += spare / static_cast<float>(n);
}

}  // namespace

// ---- Row and Column ----

BoxContainer::BoxContainer(bool vertical, float separation) : vertical_(vertical), separation_(separation) {
  filter = Filter::Pass;
}

void BoxContainer::set_separation(float px) {
  if (px == separation_) return;
  separation_ = px;
  queue_layout();
}

void BoxContainer::set_alignment(Align a) {
  if (a == alignment_) return;
  alignment_ = a;
  queue_layout();
}

float BoxContainer::child_width(Widget& c, float width) const { return width_in(c, width); }

std::vector<float> BoxContainer::column_mins(const std::vector<Widget*>& kids, float width) const {
  std::vector<float> mins;
  for (Widget* c : kids) mins.push_back(c->height_for_width(child_width(*c, width)));
  return mins;
}

std::vector<float> BoxContainer::line_sizes(const std::vector<Widget*>& kids, const std::vector<float>& mins,
                                            float room) const {
  std::vector<float> sizes = mins;
  std::vector<bool> pool(kids.size());
  float spare = room;
  for (size_t i = 0; i < kids.size(); ++i) {
    pool[i] = vertical_ ? kids[i]->layout.v_expand : kids[i]->layout.h_expand;
    if (!pool[i]) spare -= mins[i];
  }
  // Expanders whose share would be below their minimum keep the minimum; the rest re-share.
  for (;;) {
    float ratio = 0;
    for (size_t i = 0; i < kids.size(); ++i)
      if (pool[i]) ratio += std::max(0.0f, kids[i]->layout.stretch);
    if (ratio <= 0) break;
    bool refit = false;
    for (size_t i = 0; i < kids.size(); ++i)
      if (pool[i] && spare * kids[i]->layout.stretch / ratio < mins[i]) {
        pool[i] = false;
        spare -= mins[i];
        refit = true;
      }
    if (refit) continue;
    for (size_t i = 0; i < kids.size(); ++i)
      if (pool[i]) sizes[i] = spare * std::max(0.0f, kids[i]->layout.stretch) / ratio;
    break;
  }
  return sizes;
}

Vec2 BoxContainer::content_min_size() {
  std::vector<Widget*> kids = arranged_children();
  float w = 0;
  for (Widget* c : kids) w = vertical_ ? std::max(w, c->minimum_size().x) : w + c->minimum_size().x;
  if (!vertical_) w += gaps(kids.size(), separation_);
  return {w, 0};  // heights come from content_height_for_width
}

float BoxContainer::content_height_for_width(float width) {
  std::vector<Widget*> kids = arranged_children();
  if (vertical_) return total(column_mins(kids, width)) + gaps(kids.size(), separation_);
  std::vector<float> mins;
  for (Widget* c : kids) mins.push_back(c->minimum_size().x);
  std::vector<float> widths = line_sizes(kids, mins, width - gaps(kids.size(), separation_));
  float h = 0;
  for (size_t i = 0; i < kids.size(); ++i) h = std::max(h, kids[i]->height_for_width(width_in(*kids[i], widths[i])));
  return h;
}

void BoxContainer::layout_children() {
  std::vector<Widget*> kids = arranged_children();
  const float along = vertical_ ? size.y : size.x;
  const float room = along - gaps(kids.size(), separation_);
  std::vector<float> mins;
  if (vertical_)
    mins = column_mins(kids, size.x);
  else
    for (Widget* c : kids) mins.push_back(c->minimum_size().x);
  std::vector<float> sizes = line_sizes(kids, mins, room);
  float at = align_offset(alignment_, std::max(0.0f, room - total(sizes)));
  for (size_t i = 0; i < kids.size(); ++i) {
    Rect2 cell = vertical_ ? Rect2{0, at, size.x, sizes[i]} : Rect2{at, 0, sizes[i], size.y};
    place_in_cell(*kids[i], cell);
    at += sizes[i] + separation_;
  }
  place_floating();
}

// ---- Grid ----

Grid::Grid(int columns, float h_separation, float v_separation)
    : columns_(std::max(1, columns)), h_sep_(h_separation), v_sep_(v_separation) {
  filter = Filter::Pass;
}

void Grid::set_columns(int n) {
  columns_ = std::max(1, n);
  queue_layout();
}

void Grid::set_separation(float h, float v) {
  h_sep_ = h;
  v_sep_ = v;
  queue_layout();
}

std::vector<float> Grid::column_widths(const std::vector<Widget*>& kids, float width) {
  size_t cols = std::min<size_t>(columns_, kids.size());
  std::vector<float> w(cols, 0.0f);
  std::vector<bool> expand(cols, false);
  for (size_t i = 0; i < kids.size(); ++i) {
    w[i % cols] = std::max(w[i % cols], kids[i]->minimum_size().x);
    expand[i % cols] = expand[i % cols] || kids[i]->layout.h_expand;
  }
  share_equally(w, expand, width - total(w) - gaps(cols, h_sep_));
  return w;
}

std::vector<float> Grid::row_heights(const std::vector<Widget*>& kids, const std::vector<float>& cols) {
  std::vector<float> h((kids.size() + cols.size() - 1) / std::max<size_t>(1, cols.size()), 0.0f);
  for (size_t i = 0; i < kids.size(); ++i)
    h[i / cols.size()] =
        std::max(h[i / cols.size()], kids[i]->height_for_width(width_in(*kids[i], cols[i % cols.size()])));
  return h;
}

Vec2 Grid::content_min_size() {
  std::vector<Widget*> kids = arranged_children();
  std::vector<float> cols = column_widths(kids, 0);
  float w = total(cols) + gaps(cols.size(), h_sep_);
  return {w, 0};  // heights come from content_height_for_width
}

float Grid::content_height_for_width(float width) {
  std::vector<Widget*> kids = arranged_children();
  if (kids.empty()) return 0;
  std::vector<float> rows = row_heights(kids, column_widths(kids, width));
  return total(rows) + gaps(rows.size(), v_sep_);
}

void Grid::layout_children() {
  std::vector<Widget*> kids = arranged_children();
  if (!kids.empty()) {
    std::vector<float> cols = column_widths(kids, size.x);
    std::vector<float> rows = row_heights(kids, cols);
    std::vector<bool> tall(rows.size(), false);
    for (size_t i = 0; i < kids.size(); ++i) tall[i / cols.size()] = tall[i / cols.size()] || kids[i]->layout.v_expand;
    share_equally(rows, tall, size.y - total(rows) - gaps(rows.size(), v_sep_));
    float y = 0;
    for (size_t r = 0; r < rows.size(); ++r) {
      float x = 0;
      for (size_t c = 0; c < cols.size() && r * cols.size() + c < kids.size(); ++c) {
        place_in_cell(*kids[r * cols.size() + c], {x, y, cols[c], rows[r]});
        x += cols[c] + h_sep_;
      }
      y += rows[r] + v_sep_;
    }
  }
  place_floating();
}

// ---- Flow ----

Flow::Flow(float h_separation, float v_separation) : h_sep_(h_separation), v_sep_(v_separation) {
  filter = Filter::Pass;
}

void Flow::set_separation(float h, float v) {
  h_sep_ = h;
  v_sep_ = v;
  queue_layout();
}

void Flow::set_alignment(Align a) {
  alignment_ = a;
  queue_layout();
}

std::vector<Flow::Line> Flow::lines_at(const std::vector<Widget*>& kids, float width) {
  std::vector<Line> lines;
  Line line;
  for (size_t i = 0; i < kids.size(); ++i) {
    float w = kids[i]->minimum_size().x, h = kids[i]->height_for_width(w);
    if (line.count > 0 && line.width + h_sep_ + w > width) {
      lines.push_back(line);
      line = {i, 0, 0, 0};
    }
    line.width += (line.count > 0 ? h_sep_ : 0) + w;
    line.height = std::max(line.height, h);
    ++line.count;
  }
  if (line.count > 0) lines.push_back(line);
  return lines;
}

Vec2 Flow::content_min_size() {
  float w = 0;
  for (Widget* c : arranged_children()) w = std::max(w, c->minimum_size().x);
  return {w, 0};  // heights come from content_height_for_width
}

float Flow::content_height_for_width(float width) {
  std::vector<Line> lines = lines_at(arranged_children(), width);
  float h = 0;
  for (const Line& l : lines) h += l.height;
  return h + gaps(lines.size(), v_sep_);
}

void Flow::layout_children() {
  std::vector<Widget*> kids = arranged_children();
  float y = 0;
  for (const Line& l : lines_at(kids, size.x)) {
    float x = align_offset(alignment_, std::max(0.0f, size.x - l.width));
    for (size_t i = l.first; i < l.first + l.count; ++i) {
      float w = kids[i]->minimum_size().x;
      place_in_cell(*kids[i], {x, y, w, l.height});
      x += w + h_sep_;
    }
    y += l.height + v_sep_;
  }
  place_floating();
}

}  // namespace mopli
