// The comfort settings on the hub: reduced motion stills the pins and fades sheets in place;
// larger text raises every text of the hub and its sheets to the larger size.
#include <gtest/gtest.h>

#include "hub_helpers.h"
#include "platform/widgets/containers.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_area.h"
#include "ui/ui_kit.h"

namespace mopli::test {
namespace {

class ComfortTest : public HubTest {
 protected:
  void TearDown() override {
    UIKit::large_text = nullptr;
    HubTest::TearDown();
  }
  // The smallest text size under a node, over the labels shown.
  static float smallest_text(const Node& n) {
    float least = 1e9f;
    if (auto* l = dynamic_cast<const Label*>(&n); l && l->visible && !l->shown_text().empty())
      least = l->style().size;
    for (const auto& c : n.children())
      if (!c->is_queued_for_deletion()) least = std::min(least, smallest_text(*c));
    return least;
  }
};

TEST_F(ComfortTest, ReducedMotionStillsThePinsAndFadesSheetsInPlace) {
  for (bool reduced : {false, true}) {
    SCOPED_TRACE(reduced ? "reduced" : "default");
    gs->reduced_motion = reduced;
    enter();
    step(20);
    EXPECT_EQ(pin("mai")->scale == Vec2(1, 1), reduced);  // an open pin pulses by default
    model().open(HubSheet::settings);
    step(2);
    const float final_top = parts().sheet_panel->layout.offsets.top;
    const float alpha = parts().sheet_panel->modulate.a;
    settle();
    EXPECT_EQ(parts().sheet_panel->layout.offsets.top == final_top, reduced);  // no rise from below
    EXPECT_LT(alpha, 1);  // both fade in
    EXPECT_EQ(parts().sheet_panel->modulate.a, 1);
  }
}

TEST_F(ComfortTest, LargerTextRaisesEveryTextOfTheHubAndItsSheets) {
  UIKit::large_text = [this] { return gs->large_text; };
  set_stars("level01", 1);
  enter();
  EXPECT_LT(smallest_text(*hub), UIKit::LARGE_TEXT);  // the usual sizes by default
  gs->toggle_large_text();
  enter();
  EXPECT_GE(smallest_text(*hub), UIKit::LARGE_TEXT);
  for (HubSheet s : {HubSheet::settings, HubSheet::profile, HubSheet::whats_new}) {
    model().open(s);
    settle();
    EXPECT_GE(smallest_text(*parts().sheet_content), UIKit::LARGE_TEXT) << HubModel::sheet_title(s);
  }
  model().press_pin("mai");
  settle();
  EXPECT_GE(smallest_text(*parts().sheet_content), UIKit::LARGE_TEXT);
}

// Turning larger text on from the settings builds the hub anew, so the top panel and the
// navigation bar follow at once.
TEST_F(ComfortTest, LargerTextSwitchRebuildsTheHub) {
  UIKit::large_text = [this] { return gs->large_text; };
  enter();
  model().open(HubSheet::settings);
  settle();
  const int entries = entered_calls;
  Button* b = nullptr;
  for (auto& [key, btn] : parts().settings.switches)
    if (key == "large_text") b = btn;
  ASSERT_NE(b, nullptr);
  parts().sheet_scroll->set_scroll_offset({0, 5000});
  step(2);
  tap(*b);
  step();
  hub = dynamic_cast<HubScreen*>(app->tree().current_screen());
  EXPECT_EQ(entered_calls, entries + 1);  // entered anew
  EXPECT_TRUE(reload()->large_text);
  EXPECT_GE(smallest_text(*hub), UIKit::LARGE_TEXT);
}

}  // namespace
}  // namespace mopli::test
