// Line breaking, ellipsis and labels measured from the font alone (headless).
#include "platform/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/widgets/containers.h"
#include "platform/widgets/label.h"
#include "platform/widgets/text_layout.h"
#include "widget_fixture.h"

using namespace mopli;

namespace {

// Ten pixels a character (code point), whatever it is.
float ten_per_char(std::string_view s) {
  float n = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and add nothing, so an accented letter of
  // several bytes still counts as 10.
  for (unsigned char c : s) n += (c & 0xC0) != 0x80 ? 10.0f : 0.0f;
  return n;
}

using Lines = std::vector<std::string>;

TEST(TextLayout, WrapsAtSpacesAndLineBreaks) {
  struct Case {
    const char* text;
    float width;
    Lines lines;
  };
  // Widths are inclusive: "dọn dẹp" has 7 characters and fits in 70, but at 69 every word gets its
  // own line. Runs of spaces shrink to one. A hyphen is no place to break, so the 19-character
  // word stays whole even though 190 is far over 50. Empty text still gives one empty line.
  const Case cases[] = {
      {"dọn dẹp nhà cửa", 150, {"dọn dẹp nhà cửa"}},
      {"dọn dẹp nhà cửa", 70, {"dọn dẹp", "nhà cửa"}},
      {"dọn dẹp nhà cửa", 69, {"dọn", "dẹp", "nhà", "cửa"}},
      {"dọn   dẹp", 200, {"dọn dẹp"}},
      {"Chương 1\nLá thư", 300, {"Chương 1", "Lá thư"}},
      {"siêu-dài-không-cách a", 50, {"siêu-dài-không-cách", "a"}},
      {"", 100, {""}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(wrap_text(c.text, c.width, ten_per_char), c.lines) << c.text << " @ " << c.width;
}

TEST(TextLayout, ALineIsMeasuredWholeNotAsTheSumOfItsWords) {
  // Fractional advances, truncated per measured piece, as a font's sizes are: "abc" measures
  // 19 and " " 6, but "abc abc" 45, more than 19 + 6 + 19.
  auto truncated = [](std::string_view s) { return std::floor(6.5f * float(s.size())); };
  // Adding up the pieces would give 19 + 6 + 19 = 44 and wrongly keep both words on this line;
  // measured whole they need 45.
  EXPECT_EQ(wrap_text("abc abc", 44, truncated), (Lines{"abc", "abc"}));
  EXPECT_EQ(wrap_text("abc abc", 45, truncated), (Lines{"abc abc"}));
}

TEST(TextLayout, EllipsisKeepsTheLongestStartThatFits) {
  struct Case {
    const char* line;
    float width;
    const char* shown;
  };
  // The ellipsis itself takes 10. At 100 there is room for nine characters and the ellipsis; at 70
  // for six, the last of which is the space. When not even the ellipsis fits, it is shown all the
  // same, so a cut text never turns out empty.
  const Case cases[] = {
      {"Phòng khách", 110, "Phòng khách"},
      {"Phòng khách", 100, "Phòng khá…"},
      {"Phòng khách", 70, "Phòng…"},  // the space before the cut is dropped
      {"Phòng khách", 5, "…"},
      {"Phòng khách", 0, "…"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ellipsize(c.line, c.width, ten_per_char), c.shown) << c.line << " @ " << c.width;
}

TEST(TextLayout, CutsNeverSplitACharacterOrItsAccent) {
  // "ễ" written as e + circumflex (U+0302) + tilde (U+0303): one cut before it, one after.
  std::string decomposed = "Nh\x65\xCC\x82\xCC\x83n";
  // The letter "e" starts at byte 2 and its two marks fill bytes 3 to 6, so 3 and 5 are missing
  // from the cuts and the next one is 7.
  EXPECT_EQ(cut_points(decomposed), (std::vector<size_t>{0, 1, 2, 7, 8}));
  EXPECT_EQ(cut_points("ồ"), (std::vector<size_t>{0, 3}));
  // By this measure the "e" with its marks counts as three code points, 30 wide. It is kept or
  // dropped as one, and "Nh" with the ellipsis already fills the 30.
  EXPECT_EQ(ellipsize(decomposed, 30, ten_per_char), "Nh…");
}

TEST(Text, PictureSizeIsTheMeasuredSizeInEveryWeightAndOutline) {
  for (FontWeight w : {FontWeight::Regular, FontWeight::Bold, FontWeight::Black})
    for (float outline : {0.0f, 6.0f}) {
      TextStyle s;
      s.size = 30;
      s.weight = w;
      s.outline = outline;
      Vec2 measured = text_size("Giỏi lắm ★ ✓", s);
      Image img = render_text("Giỏi lắm ★ ✓", s);
      // Guards the comparisons below, which would also hold if both measuring and drawing gave
      // nothing.
      ASSERT_GT(measured.x, 100);
      EXPECT_EQ(img.w, int(measured.x));
      EXPECT_EQ(img.h, int(measured.y));
    }
}

TEST(Text, HeavierWeightsCoverMorePixels) {
  auto ink = [](FontWeight w) {
    TextStyle s;
    s.size = 40;
    s.weight = w;
    Image img = render_text("Sạch bong", s);
    double sum = 0;
    // Starting at 3 in steps of 4 picks the alpha byte of each RGBA pixel, so the sum grows with
    // the covered area, partly covered edge pixels included.
    for (size_t i = 3; i < img.rgba.size(); i += 4) sum += img.rgba[i];
    return sum;
  };
  double regular = ink(FontWeight::Regular), bold = ink(FontWeight::Bold), black = ink(FontWeight::Black);
  EXPECT_GT(bold, regular * 1.15);
  EXPECT_GT(black, bold * 1.1);
}

// A count that moves on (a percentage, coins counting up) makes a texture per value: the cache
// must let the old ones go, GPU copies with them, and keep the ones still shown.
TEST(Text, CacheKeepsTextNobodyHoldsWithinItsBudgetAndNeverDropsAHeldOne) {
  TextStyle s;
  s.size = 30;
  TexturePtr held = text_texture("Sạch bong", s);
  // Weak pointers watch the textures without holding them; shared ones would keep every texture
  // alive and hide what the cache lets go.
  std::weak_ptr<Texture> oldest, newest;
  std::string last;
  for (size_t i = 0, made = 0; made <= 2 * TEXT_CACHE_BUDGET; ++i) {  // twice the budget's worth
    last = std::to_string(i) + "%";
    // `count` ends with each round, so from then on this texture is one that only the cache may
    // keep.
    TexturePtr count = text_texture(last, s);
    ASSERT_TRUE(count);
    made += count->byte_size();
    (i == 0 ? oldest : newest) = count;
    ASSERT_LE(text_cache_unheld_bytes(), TEXT_CACHE_BUDGET) << "after " << i + 1 << " counts";
  }
  EXPECT_TRUE(oldest.expired());
  EXPECT_FALSE(newest.expired());
  // Asking again for the same text and style must give the very same texture, not a new one that
  // looks alike.
  EXPECT_EQ(text_texture(last, s), newest.lock());
  EXPECT_EQ(text_texture("Sạch bong", s), held);
}

using Labels = WidgetFixture;

TEST_F(Labels, SizeComesFromTheFontWithoutDrawing) {
  TextStyle s;
  s.size = 27;
  auto& l = tree.root().add<Label>("Bàn uống nước", s);
  frame();
  EXPECT_GT(l.size.x, 100);
  EXPECT_GT(l.size.y, 27);
  EXPECT_FLOAT_EQ(l.size.x, text_size("Bàn uống nước", s).x);  // no padding without outline or weight
  TextStyle outlined = s;
  outlined.outline = 8;
  l.set_style(outlined);
  frame();
  // The height is compared with the line height of the style without the outline.
  EXPECT_FLOAT_EQ(l.size.y, line_height(s)) << "an outline overhangs; it takes no room";
}

TEST_F(Labels, WrappedAndEllipsisedLinesFitTheirWidth) {
  auto& col = tree.root().add<Column>(0);
  col.layout.min_size.x = 300;
  TextStyle s;
  s.size = 24;
  auto& wrapped = col.add<Label>("Vết cà phê khô rất cứng đầu. Chọn Bình xịt rồi chạm vào vết bẩn.", s);
  wrapped.set_wrap(true);
  auto& cut = col.add<Label>("Phòng khách nhà bà Mai · Bàn uống nước", s);
  cut.set_overrun(Label::Overrun::Ellipsis);
  frame();
  ASSERT_GT(wrapped.lines().size(), 2u);
  for (const auto& line : wrapped.lines()) EXPECT_LE(text_size(line, s).x, 300) << line;
  // The label's height follows from the number of lines after wrapping, which depends on the width
  // the column gave it.
  EXPECT_FLOAT_EQ(wrapped.size.y, wrapped.block_height(wrapped.lines().size()));
  ASSERT_EQ(cut.lines().size(), 1u);
  EXPECT_TRUE(cut.lines()[0].ends_with("…"));
  EXPECT_LE(text_size(cut.lines()[0], s).x, 300);
  EXPECT_FLOAT_EQ(cut.minimum_size().x, 0) << "a cut label may shrink";

  col.layout.min_size.x = 2000;  // room enough: one line each, nothing cut
  frame();
  EXPECT_EQ(wrapped.lines().size(), 1u);
  EXPECT_EQ(cut.lines()[0], "Phòng khách nhà bà Mai · Bàn uống nước");
}

TEST_F(Labels, EveryWrappedLineDrawsWithinTheLabelAtAnyWidth) {
  TextStyle s;
  s.size = 22;
  auto& box = tree.root().add<Column>(0);
  auto& l = box.add<Label>("Có thể nó đang nằm dưới một món đồ nào đó… Chìa khóa đồng của ông Phúc.", s);
  l.set_wrap(true);
  // The widths run from 180 to 719 in steps of 7, so line breaks fall in many different places.
  // The check draws each line instead of trusting the measurement that chose the breaks.
  for (float width = 180; width <= 720; width += 7) {
    box.layout.min_size.x = width;
    frame();
    ASSERT_FLOAT_EQ(l.size.x, width);
    for (const auto& line : l.lines())
      if (line.find(' ') != std::string::npos)  // a lone word wider than the label may overrun
        EXPECT_LE(float(render_text(line, s).w), width) << line << " @ " << width;
  }
}

TEST_F(Labels, TranslatorAppliesToEveryTextSet) {
  auto& l = tree.root().add<Label>();
  l.set_text("Dọn");
  // The translator comes after the first text and still applies to it at once. It changes only
  // what is shown: text() keeps returning the text as it was set, and a text the translator does
  // not know passes through unchanged.
  l.set_translator([](const std::string& t) { return t == "Dọn" ? std::string("Clean") : t; });
  EXPECT_EQ(l.shown_text(), "Clean");
  l.set_text("Về");
  EXPECT_EQ(l.shown_text(), "Về");
  EXPECT_EQ(l.text(), "Về");
}

}  // namespace
