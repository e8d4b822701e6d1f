#include "level/before_after.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "ui/ui_kit.h"

namespace mopli {

namespace {

constexpr float LINE_W = 4;
constexpr float KNOB = 52;
constexpr Color TAG_FILL{0.15f, 0.12f, 0.1f, 0.55f};
constexpr Vec2 BEFORE_TAG_AT{10, 10};
constexpr float AFTER_TAG_FROM_RIGHT = 106;  // the "after" tag's left edge, from the view's right edge

constexpr int CORNER_R = 21;  // the frame's inner corner radius: 26 less its border and a pixel

// White over one corner of the box outside a quarter circle, so that the pictures' corners
// round off into the frame (0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right).
TexturePtr corner_mask(int corner) {
  static TexturePtr made[4];
  if (made[corner]) return made[corner];
  constexpr int r = CORNER_R;
  std::vector<uint8_t> px(size_t(r) * r * 4, 255);
  float cx = corner & 1 ? 0 : r, cy = corner & 2 ? 0 : r;
  for (int y = 0; y < r; ++y)
    for (int x = 0; x < r; ++x) {
      float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
      px[(size_t(y) * r + x) * 4 + 3] = static_cast<uint8_t>(std::clamp(d - r + 0.5f, 0.0f, 1.0f) * 255);
    }
  return made[corner] = Texture::from_bytes(r, r, PixelFormat::RGBA8, px.data());
}

int bytes_per_pixel(PixelFormat f) { return f == PixelFormat::RGBA8 ? 4 : f == PixelFormat::RGB8 ? 3 : 1; }

std::unique_ptr<Panel> tag(const std::string& text) {
  auto p = std::make_unique<Panel>(UIKit::box(TAG_FILL, 18, UIKit::CLEAR, 0, false, {16, 5, 16, 7}));
  p->filter = Filter::Ignore;
  p->add(UIKit::label(text, 19, Color{1, 1, 1}, 2));
  return p;
}

}  // namespace

TexturePtr crop_picture(const TexturePtr& picture, float aspect, float centre) {
  if (!picture || picture->width() <= 0 || picture->height() <= 0 || aspect <= 0) return nullptr;
  int w = picture->width(), h = picture->height();
  int cw = w, ch = static_cast<int>(w / aspect);
  if (ch > h) {
    ch = h;
    cw = static_cast<int>(h * aspect);
  }
  cw = std::max(cw, 1);
  ch = std::max(ch, 1);
  int top = std::clamp(static_cast<int>(h * centre - ch / 2.0f), 0, h - ch);
  int left = (w - cw) / 2;
  int bpp = bytes_per_pixel(picture->format());
  const std::vector<uint8_t>& src = picture->pixels();
  std::vector<uint8_t> out(static_cast<size_t>(cw) * ch * bpp);
  for (int y = 0; y < ch; ++y)
    std::memcpy(&out[static_cast<size_t>(y) * cw * bpp], &src[(static_cast<size_t>(top + y) * w + left) * bpp],
                static_cast<size_t>(cw) * bpp);
  return Texture::from_bytes(cw, ch, picture->format(), out.data());
}

// The box of the view: a press or a drag in it moves the divider to the finger.
class DividerBox : public Widget {
 public:
  explicit DividerBox(BeforeAfterView& v) : view_(v) { layout.clip_contents = true; }
  void on_press(Vec2 local) override { move(local); }
  void on_drag(Vec2 local) override { move(local); }

 private:
  void move(Vec2 local) {
    view_.taken();
    view_.set_divider(local.x);
  }
  BeforeAfterView& view_;
};

BeforeAfterView::BeforeAfterView(const TexturePtr& before, const TexturePtr& after, float w, float h)
    : Panel(UIKit::box(Color{1, 1, 1}, 26, Color{1, 1, 1}, 4, true, Sides(FRAME))),
      box_w_(std::max(0.0f, w - 2 * FRAME)),
      box_h_(h),
      x_(box_w_ / 2) {
  float aspect = h > 0 ? w / h : 1;
  box = &add<DividerBox>(*this);
  box->layout.min_size = {box_w_, box_h_};
  after_pic = &box->add<Picture>(crop_picture(after, aspect), Picture::Fit::Cover);
  after_pic->layout.min_size = {box_w_, box_h_};
  strip = &box->add<Widget>();
  strip->filter = Filter::Pass;
  strip->layout.clip_contents = true;
  before_pic = &strip->add<Picture>(crop_picture(before, aspect), Picture::Fit::Cover);
  before_pic->layout.min_size = {box_w_, box_h_};

  line = &box->add<ColorBlock>(Color{1, 1, 1});
  line->filter = Filter::Pass;
  line->layout.min_size = {LINE_W, box_h_};
  for (int corner = 0; corner < 4; ++corner) {
    auto& mask = box->add<Picture>(corner_mask(corner), Picture::Fit::Stretch);
    mask.layout.min_size = {float(CORNER_R), float(CORNER_R)};
    mask.position = {corner & 1 ? box_w_ - CORNER_R : 0, corner & 2 ? box_h_ - CORNER_R : 0};
  }
  knob = &box->add<Panel>(UIKit::box(Color{1, 1, 1}, KNOB / 2, UIKit::TEAL, 4, true, Sides(0)));
  knob->filter = Filter::Pass;
  knob->layout.min_size = {KNOB, KNOB};
  auto& arrows = knob->add(UIKit::label("‹ ›", 24, UIKit::TEAL_DARK, 3));
  arrows.set_text_align(Align::Center);
  knob->position.y = (box_h_ - KNOB) / 2;

  box->add(tag("Trước")).position = BEFORE_TAG_AT;
  box->add(tag("Sau")).position = {w - AFTER_TAG_FROM_RIGHT, BEFORE_TAG_AT.y};
  apply();
}

void BeforeAfterView::entered() {
  Panel::entered();
  float mid = box_w_ / 2;
  sweep_ = animate(seq({wait(SWEEP_DELAY_SEC), to(&x_, 0.92f * box_w_, 0.7, ease_sine_in_out),
                        to(&x_, 0.08f * box_w_, 1.2, ease_sine_in_out), to(&x_, mid, 0.7, ease_sine_in_out)}));
}

void BeforeAfterView::set_divider(float x) {
  x_ = std::clamp(x, 0.0f, box_w_);
  apply();
}

void BeforeAfterView::taken() {
  if (sweep_ && tree()) tree()->stop_anim(sweep_);
  sweep_ = 0;
}

void BeforeAfterView::update(double /*dt_sec*/) {
  if (x_ != shown_x_) apply();
}

void BeforeAfterView::apply() {
  shown_x_ = x_;
  strip->layout.min_size = {x_, box_h_};
  line->position.x = x_ - LINE_W / 2;
  knob->position.x = x_ - KNOB / 2;
}

}  // namespace mopli
