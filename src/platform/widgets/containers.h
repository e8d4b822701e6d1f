#pragma once
// Containers that arrange their children (hidden and floating children take no part):
//   Row, Column — side by side / one under another, `separation` apart. Spare room along the
//                 line goes to the children that expand, in proportion to their stretch (none
//                 shrinks below its minimum); without any, the line sits at `alignment`.
//   Grid        — `columns` columns filled row by row; a column is as wide as its widest child
//                 and takes a share of spare width when one of its children expands (rows the
//                 same, downwards).
//   Flow        — a row that wraps: children at their minimum sizes, a new line when the next
//                 one would pass the right edge; each line placed at `alignment`.
// Containers pass presses on to their parents (filter Pass).
#include "platform/widgets/widget.h"

namespace mopli {

class BoxContainer : public Widget {
 public:
  void set_separation(float px);
  void set_alignment(Align a);
  float separation() const { return separation_; }

 protected:
  explicit BoxContainer(bool vertical, float separation);
  Vec2 content_min_size() override;
  float content_height_for_width(float w) override;
  void layout_children() override;

 private:
  // Sizes along the line for the children, given the room along it.
  std::vector<float> line_sizes(const std::vector<Widget*>& kids, const std::vector<float>& mins, float room) const;
  std::vector<float> column_mins(const std::vector<Widget*>& kids, float width) const;
  float child_width(Widget& c, float width) const;

  bool vertical_;
  float separation_;
  Align alignment_ = Align::Begin;
};

class Row : public BoxContainer {
 public:
  explicit Row(float separation = 4) : BoxContainer(false, separation) {}
};

class Column : public BoxContainer {
 public:
  explicit Column(float separation = 4) : BoxContainer(true, separation) {}
};

class Grid : public Widget {
 public:
  explicit Grid(int columns = 1, float h_separation = 4, float v_separation = 4);
  void set_columns(int n);
  void set_separation(float h, float v);

 protected:
  Vec2 content_min_size() override;
  float content_height_for_width(float w) override;
  void layout_children() override;

 private:
  std::vector<float> column_widths(const std::vector<Widget*>& kids, float width);
  std::vector<float> row_heights(const std::vector<Widget*>& kids, const std::vector<float>& cols);

  int columns_;
  float h_sep_, v_sep_;
};

class Flow : public Widget {
 public:
  explicit Flow(float h_separation = 4, float v_separation = 4);
  void set_separation(float h, float v);
  void set_alignment(Align a);

 protected:
  Vec2 content_min_size() override;
  float content_height_for_width(float w) override;
  void layout_children() override;

 private:
  struct Line {
    size_t first = 0, count = 0;
    float width = 0, height = 0;
  };
  std::vector<Line> lines_at(const std::vector<Widget*>& kids, float width);

  float h_sep_, v_sep_;
  Align alignment_ = Align::Begin;
};

}  // namespace mopli
