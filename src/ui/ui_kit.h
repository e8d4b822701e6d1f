#pragma once
// UIKit: the game's shared look. A palette, the two heavier weights of the interface font, a
// factory of rounded panel styles, factories of labels, pictures, buttons and round buttons, a
// small bounce, and the screen's safe-area insets. It keeps no state but two hooks that the
// start-up code sets: the translation of shown texts and the sound of a button press.
//
// Factories hand back new widgets that the caller adds to a parent:
//   auto& b = row.add(UIKit::button("Dọn"));
#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "platform/gfx.h"
#include "platform/safe_area.h"
#include "platform/scene_tree.h"
#include "platform/switches.h"
#include "platform/text.h"
#include "platform/widgets/box_style.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"

namespace mopli {

class UIKit {
 public:
  UIKit() = delete;

  // --- Palette ---
  static constexpr Color CREAM = Color::hex(0xFBF6EC);        // page background
  static constexpr Color CARD = Color::hex(0xFFFDF8);         // cards and panels
  static constexpr Color BORDER = Color::hex(0xEADBC4);       // neutral borders
  static constexpr Color INK = Color::hex(0x4A3F37);          // main text
  static constexpr Color INK_SOFT = Color::hex(0x8C7B6B);     // secondary text
  static constexpr Color TEAL = Color::hex(0x6FB3AC);         // current or selected, round buttons
  static constexpr Color TEAL_DARK = Color::hex(0x4E938C);    // numbers, percentages, selected tabs
  static constexpr Color GREEN = Color::hex(0x86C59A);        // default button colour, done
  static constexpr Color GOLD = Color::hex(0xF2C14E);         // claimable rewards, highlights
  static constexpr Color GOLD_DARK = Color::hex(0xC98F1E);    // prices and reward texts
  static constexpr Color PINK = Color::hex(0xE8A9A2);         // story and owner cards
  static constexpr Color LAVENDER = Color::hex(0xF3EEFF);     // the player's own things: avatar, studio
  static constexpr Color LAVENDER_EDGE = Color::hex(0xB9A3E3);
  static constexpr Color LAVENDER_INK = Color::hex(0x6B4FA0);
  static constexpr Color SHADOW{0.35f, 0.25f, 0.15f, 0.16f};  // drop shadow of panels
  static constexpr Color CLEAR{0, 0, 0, 0};
  static constexpr Color OUTLINE{0.25f, 0.22f, 0.2f, 0.85f};  // default text outline
  static constexpr Color DISABLED{0.78f, 0.75f, 0.7f};
  static constexpr Color DISABLED_EDGE{0.65f, 0.62f, 0.58f};
  static constexpr float SHADOW_SIZE = 12;
  static constexpr Vec2 SHADOW_OFFSET{0, 5};
  static constexpr Sides PAD{18, 10, 18, 10};  // default content margins of box
  static constexpr float BUTTON_RADIUS = 30;

  // Red, green and blue multiplied by 1 - p; alpha kept.
  static constexpr Color darkened(Color c, float p) { return {c.r * (1 - p), c.g * (1 - p), c.b * (1 - p), c.a}; }

  // --- Hooks, set once at start-up ---
  // Translates a shown text (identity until set).
  static inline std::function<std::string(const std::string&)> translate;
  static std::string T(const std::string& text) { return translate ? translate(text) : text; }
  // Whether the player asked for larger text (off until set): every text of the factories is
  // then at least LARGE_TEXT px of the design size.
  static constexpr int LARGE_TEXT = 28;
  static inline std::function<bool()> large_text;
  static int text_size(int size) { return large_text && large_text() ? std::max(size, LARGE_TEXT) : size; }

  // --- Fonts: the two emboldened weights of the interface font ---
  static FontWeight bold() { return FontWeight::Bold; }
  static FontWeight black() { return FontWeight::Black; }
  // Weight 1 is the regular font, 2 bold, 3 or more black.
  static FontWeight weight(int w);

  // --- Factories ---
  // A flat rounded panel style filled with col; a border of bw on every side when bw > 0;
  // with shadow, a SHADOW drop shadow of size 12 offset by (0, 5); content margins pad.
  static BoxStyle box(Color col, float radius = 28, Color border = CLEAR, float bw = 0, bool shadow = true,
                      Sides pad = PAD);
  // A label showing T(text) (and translating later texts too); pointer input passes through.
  static std::unique_ptr<Label> label(const std::string& text, int size, Color col = INK, int weight = 1);
  // The same label with a text outline.
  static Label& outline(Label& l, Color col = OUTLINE, float size = 8);
  static std::unique_ptr<Label> outline(std::unique_ptr<Label> l, Color col = OUTLINE, float size = 8);
  // A picture at least size x size, fitted inside with its aspect kept; passes input through.
  static std::unique_ptr<Picture> icon(TexturePtr tex, float size);
  // A push button with caption T(text) in the black weight, white, outlined in col darkened.
  static std::unique_ptr<Button> button(const std::string& text, Color col = GREEN, int size = 30, float min_h = 84);
  // A button at least diameter x diameter with fully rounded corners.
  static std::unique_ptr<Button> round_button(const std::string& text, Color col = TEAL, float diameter = 68,
                                              int font_size = 40);
  // Bounces a widget about its centre: up to `amount` in 0.35 t, back to 1 in t, elastic.
  static void pop(Widget& c, float amount = 1.18f, float t = 0.22f);
  // The margins the screen's content keeps clear of status bar, notch and rounded corners.
  static Insets safe_insets(const SceneTree& view, const Switches& sw);
};

}  // namespace mopli
