#pragma once
// OrdersModel: the orders board without a screen. It turns the game state into what the board
// shows (the cleaner's level panel, one card per open order, the relaxed mode) and carries out
// the board's presses: swapping an order, taking one, starting a relaxed run. The rules of
// orders and experience are GameState's; this only reads them and calls them.
//
// Shown texts come out translated with their placeholders filled. Commands name an order by
// its id, so a press on a card whose order has gone (swapped, or taken in the same frame)
// changes nothing. Once a run has been started, every further command is refused: the hub is
// leaving for the level screen.
#include <functional>
#include <string>
#include <vector>

#include "platform/json.h"

namespace mopli {

class GameState;

struct CleanerPanel {
  std::string level_line;  // "Cấp 3  ·  Thợ dọn tập sự"
  std::string done_line;   // orders delivered and experience still missing
  float progress = 0;      // 0..1 into the current level
};

struct OrderCard {
  std::string id, level_id;
  std::string portrait;  // picture name: the customer's, or "logo_mascot"
  std::string title;     // customer · room
  std::string line;      // the customer's request, in quotation marks
  std::string zones;     // "Dọn: ..."
  std::string bonus;     // the bonus line, "" without a bonus
  std::string reward;    // coins, experience and the keepsake
};

struct OrdersBoard {
  CleanerPanel cleaner;
  std::vector<OrderCard> orders;  // board order; empty before the first room is finished
  bool relaxed_open = false;      // a relaxed run can start: some room has a star
};

// kept: no new order could be made (no room has a star any more).
enum class SwapResult { swapped, gone, kept, leaving };
enum class StartResult { started, gone, closed, leaving };

class OrdersModel {
 public:
  // `picture_exists` answers whether a picture of that name can be loaded (customers without
  // one show the mascot).
  OrdersModel(GameState& gs, std::function<bool(const std::string&)> picture_exists = {});

  // Reads the board afresh; topping it up may save.
  OrdersBoard board();

  // Replaces the order by a new one in its place; saved.
  SwapResult swap(const std::string& order_id);
  // Writes the order run's request into `pending` with a copy of the order's record.
  StartResult take(const std::string& order_id);
  // Writes a relaxed run's request into `pending`; closed while no room has a star.
  StartResult start_relaxed();
  bool leaving() const { return leaving_; }

 private:
  OrderCard _card(const Dict& o);

  GameState& gs_;
  std::function<bool(const std::string&)> picture_exists_;
  bool leaving_ = false;
};

}  // namespace mopli
