#pragma once
// The result screen, shown over the finished room once a run is scored: a dimmer that takes
// every press, confetti, and a card under a title ribbon holding the greeting, the run's
// criteria stars (full runs) or its subtitle (zen and daily runs), a word from the room's
// owner or the order's customer, the before-and-after view, a row of reward pills and the
// buttons that lead on. The card is scaled down to fit short screens, and card and ribbon pop
// in once laid out.
//
// It is built from the result record and what the level screen knew of the run (the
// context); the buttons change the game state's run request or hub sheet and then call the
// context's leave_to_town or reload.
#include <functional>
#include <string>
#include <vector>

#include "level/result_record.h"
#include "platform/json.h"
#include "platform/widgets/box_style.h"
#include "platform/widgets/button.h"
#include "platform/widgets/containers.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/picture.h"
#include "state/run_mode.h"
#include "ui/screen_services.h"

namespace mopli {

class BeforeAfterView;
class GameState;

struct ResultContext {
  std::string level_id;
  RunMode run_mode = RunMode::full;
  int rework = 0, wrong_hits = 0;
  int64_t coins_earned = 0;
  float top_h = 176;
  std::string owner, thanks;  // the level's owner picture and thank-you line
  Dict task = Dict::object();
  std::function<void()> leave_to_town, reload;
};

class ResultScreen : public ColorBlock {
 public:
  static constexpr Color DIM{0.13f, 0.1f, 0.08f, 0};
  static constexpr float DIM_OPACITY = 0.6f;
  static constexpr float PANEL_W = 660, VIEW_H = 470;
  static constexpr double COIN_DELAY_SEC = 0.8, COIN_COUNT_SEC = 1.2;

  ResultScreen(ResultContext ctx, ResultRecord rec, ScreenServices sv);

  // The packaged pictures the screen shows for this run and record.
  static std::vector<std::string> pictures(const ResultContext& ctx, const ResultRecord& rec, const GameState& gs);

  // One criterion of a full run: its column, star and glow, and whether it is lit.
  struct Criterion {
    Widget* column = nullptr;
    Picture* star = nullptr;
    Picture* glow = nullptr;
    Label* note = nullptr;  // "✓" when lit, else the advice
    bool lit = false;
  };

  // What it shows (null when left out), for tests and the bot.
  Panel* panel = nullptr;
  Panel* ribbon = nullptr;
  Label* title = nullptr;
  Label* greeting = nullptr;
  Label* subtitle = nullptr;
  std::vector<Criterion> criteria;
  Widget* owner_row = nullptr;
  Label* owner_line = nullptr;
  BeforeAfterView* view = nullptr;
  Flow* rewards = nullptr;
  Label* coin_label = nullptr;
  std::vector<Label*> pills;      // every pill's text, in order
  std::vector<Button*> buttons;   // in order, the main one first
  float layout_scale = 1;         // of the card, once laid out
  bool laid_out = false;

  // Adds a pill to row and returns its text label.
  Label& _reward_pill(Flow& row, TexturePtr icon, const std::string& text, Color bg, Color border, Color ink);
  // Six colours of confetti falling over a screen of the given size.
  void _confetti(Node& parent, Vec2 screen);
  // A one-shot burst of count sparkles at a screen point.
  void _ui_burst(Vec2 screen_pt, int count);
  static BoxStyle _ribbon_style();

  void entered() override;
  // Fits the card to a screen of this size (done by itself once shown, and on a new size).
  void lay_out_for(Vec2 screen);

 protected:
  void update(double dt_sec) override;

 private:
  void _build_panel();
  std::string _title_text() const;
  void _add_greeting(Column& col);
  void _add_criteria(Column& col);
  void _add_subtitle(Column& col);
  void _add_owner_row(Column& col);
  void _add_view(Column& col);
  void _add_rewards(Column& col);
  void _add_buttons(Column& col);
  Button& _main_button(Column& col, const std::string& text);
  Button& _secondary_button(Column& col, const std::string& text);
  void _pop_in(Widget& w, float sc);
  void _animate_criteria();

  ResultContext ctx_;
  ResultRecord rec_;
  GameState& gs_;
  Sfx& sfx_;
  float coin_shown_ = 0;
  int64_t coin_text_ = -1;
};

}  // namespace mopli
