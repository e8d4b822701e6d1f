/*
 * Fills the orders board with finished texts from GameState and writes the request for the next
 * run into its `pending`. board() reads level, progress and open orders and has _card() make a
 * card from each record. Commands look the order up again by id, because the card pressed may be
 * out of date. take() and start_relaxed() set leaving_ once a request is written; nothing here
 * resets it, so later commands, swap() included, leave the state alone.
 */
#include "hub/orders_model.h"

#include <algorithm>

#include "state/dict_read.h"
#include "state/game_state.h"
#include "state/text_fill.h"

namespace mopli {

namespace {

constexpr const char* FALLBACK_PORTRAIT = "logo_mascot";

std::string num(int64_t n) { return std::to_string(n); }

}  // namespace

OrdersModel::OrdersModel(GameState& gs, std::function<bool(const std::string&)> picture_exists)
    : gs_(gs), picture_exists_(std::move(picture_exists)) {}

OrdersBoard OrdersModel::board() {
  OrdersBoard b;
  const int64_t lv = gs_.cleaner_level();
  const auto [into, need] = gs_.cleaner_progress();
  b.cleaner.level_line = fill_text(gs_.T("Cấp %d"), {num(lv)}) + "  ·  " + gs_.T(gs_.player_title(lv));
  b.cleaner.done_line =
      fill_text(gs_.T("Đã giao %d đơn · còn %d KN để lên cấp"), {num(gs_.orders_done), num(need - into)});
  // With 30 gained of 120 needed the bar stands at 0.25 and the line above names 90 as missing. A
  // need of 0 gives an empty bar instead of a division by zero.
  b.cleaner.progress = need > 0 ? static_cast<float>(into) / static_cast<float>(need) : 0;
  for (const Dict& o : gs_.orders()) b.orders.push_back(_card(o));
  b.relaxed_open = !gs_.played_levels().empty();
  return b;
}

OrderCard OrdersModel::_card(const Dict& o) {
  OrderCard c;
  c.id = text_at(o, "id");
  c.level_id = text_at(o, "level");
  const std::string face = text_at(o, "customer");
  // The function is tested before it is called, since calling an empty std::function throws. It is
  // empty when the constructor's default is used.
  c.portrait = !face.empty() && picture_exists_ && picture_exists_(face) ? face : FALLBACK_PORTRAIT;
  const LevelEntry* room = gs_.level_info(c.level_id);
  // A level that is not found gives an empty room name, and the card is still made.
  const std::string room_name = room ? gs_.T(room->name) : "";
  const std::string cname = text_at(o, "cname");
  // A house without an owner's name gives an order without one: the room alone is the title.
  c.title = cname.empty() ? room_name : fill_text(gs_.T("%s · %s"), {gs_.T(cname), room_name});
  c.line = fill_text(gs_.T("“%s”"), {gs_.order_line(o)});
  c.zones = fill_text(gs_.T("Dọn: %s"), {gs_.order_zone_names(o)});
  if (std::string bonus = gs_.order_bonus_text(o); !bonus.empty())
    c.bonus = fill_text(gs_.T("★ Thưởng thêm: %s (+%d xu)"), {bonus, num(int_at(o, "bonus_coins"))});
  c.reward = fill_text(gs_.T("+%d xu · +%d KN"), {num(int_at(o, "coins")), num(int_at(o, "xp"))});
  if (!gs_.order_keepsake(o).empty()) c.reward += gs_.T(" · 1 kỷ vật");
  return c;
}

SwapResult OrdersModel::swap(const std::string& order_id) {
  if (leaving_) return SwapResult::leaving;
  const auto on_board = [&] {
    return std::any_of(gs_.order_board.begin(), gs_.order_board.end(),
                       [&](const Dict& o) { return text_at(o, "id") == order_id; });
  };
  if (!on_board()) return SwapResult::gone;
  gs_.swap_order(order_id);
  // The outcome is read off the board: an id still there after the call means that nothing was
  // replaced.
  return on_board() ? SwapResult::kept : SwapResult::swapped;
}

StartResult OrdersModel::take(const std::string& order_id) {
  if (leaving_) return StartResult::leaving;
  const auto& board = gs_.orders();
  auto it = std::find_if(board.begin(), board.end(), [&](const Dict& o) { return text_at(o, "id") == order_id; });
  if (it == board.end()) return StartResult::gone;
  // The whole record is copied into the request, so the run does not depend on the order staying
  // on the board.
  gs_.pending = Dict{{"level", text_at(*it, "level")}, {"mode", "order"}, {"task", *it}};
  leaving_ = true;
  return StartResult::started;
}

StartResult OrdersModel::start_relaxed() {
  if (leaving_) return StartResult::leaving;
  // Checked again at the press, and before `pending` is touched, so a refusal leaves an earlier
  // request as it was.
  if (gs_.played_levels().empty()) return StartResult::closed;
  gs_.pending = gs_.zen_pending();
  leaving_ = true;
  return StartResult::started;
}

}  // namespace mopli
