// The one-line text entry: typing, the length limit, pasted text, editing keys and submit.
#include "platform/widgets/text_entry.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include "widget_fixture.h"

using namespace mopli;

namespace {

// Typing is tested by sending text and key events through the widget tree, as real input would
// arrive. SetUp limits the entry to 14 characters, records its two signals in `changes` and
// `submits`, and taps it, since without focus it would receive no keys. Tests then compare the
// text, the caret and the recorded signals.
struct Entry : WidgetFixture {
  TextEntry* entry = nullptr;
  std::vector<std::string> changes, submits;

  void SetUp() override {
    entry = &tree.root().add<TextEntry>();
    entry->layout.min_size = {600, 84};
    entry->set_max_length(14);
    entry->text_changed.connect([this](const std::string& t) { changes.push_back(t); });
    entry->submitted.connect([this](const std::string& t) { submits.push_back(t); });
    frame();
    tap({300, 40});
  }
  bool type(const std::string& s) {
    InputEvent ev;
    ev.kind = InputEvent::Kind::Text;
    ev.text = s;
    return tree.dispatch_input(ev);
  }
  void key(int k) {
    InputEvent ev;
    ev.kind = InputEvent::Kind::Key;
    ev.key = k;
    ev.key_down = true;
    tree.dispatch_input(ev);
  }
};

TEST_F(Entry, TypingStopsAtTheLimitCountingAccentedLettersOnce) {
  ASSERT_TRUE(entry->has_focus());
  EXPECT_TRUE(type("Nguyễn Thị "));
  // The first piece has 11 characters, spaces included, so only three of the second fit. The piece
  // is cut to what fits, not refused as a whole.
  EXPECT_TRUE(type("Hồng Nhung"));
  EXPECT_EQ(entry->text(), "Nguyễn Thị Hồn");
  EXPECT_EQ(entry->length(), 14u);
  type("g");
  EXPECT_EQ(entry->text(), "Nguyễn Thị Hồn");
  EXPECT_EQ(changes.size(), 2u) << "a keystroke that adds nothing changes nothing";
}

TEST_F(Entry, PastedLineBreaksBecomeSpacesAndControlsGo) {
  // Carriage return, line feed and tab each become one space, hence two spaces after "Mai"; the
  // control character \x01 vanishes.
  entry->insert("Mai\r\nAnh\t\x01!");
  EXPECT_EQ(entry->text(), "Mai  Anh !");
}

TEST_F(Entry, EditingKeysWorkOnWholeCharacters) {
  type("Bé Hà");
  key(SDLK_BACKSPACE);
  EXPECT_EQ(entry->text(), "Bé H");
  key(SDLK_HOME);
  key(SDLK_RIGHT);
  key(SDLK_RIGHT);
  // The caret is a byte offset, not a character count: two steps right pass "B" and the two-byte
  // "é" and end at 3.
  EXPECT_EQ(entry->caret(), std::string("Bé").size());
  key(SDLK_BACKSPACE);
  EXPECT_EQ(entry->text(), "B H");
  // Backspace removed the "é" before the caret; Delete takes the space after it.
  key(SDLK_DELETE);
  EXPECT_EQ(entry->text(), "BH");
  key(SDLK_END);
  type("oa");
  EXPECT_EQ(entry->text(), "BHoa");
  key(SDLK_RETURN);
  EXPECT_EQ(submits, std::vector<std::string>{"BHoa"});
}

TEST_F(Entry, SetTextIsCutToTheLimitAndPutsTheCaretAtTheEnd) {
  entry->set_text("Một cái tên thật là dài");
  EXPECT_EQ(entry->text(), "Một cái tên th");
  EXPECT_EQ(entry->caret(), entry->text().size());
  // Setting the text from code does not emit text_changed, unlike typing.
  EXPECT_TRUE(changes.empty());
  key(SDLK_ESCAPE);
  EXPECT_FALSE(entry->has_focus());
}

}  // namespace
