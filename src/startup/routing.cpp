#include "startup/routing.h"

#include <algorithm>
#include <array>
#include <string>

#include "state/game_state.h"

namespace mopli {

namespace {

constexpr std::array<std::string_view, 3> LEVEL_RUN_SWITCHES = {"--bot", "--probe", "--tutorial-probe"};
constexpr std::string_view ZONES_SWITCH = "--bot-zones=";

bool any_level_switch(const Switches& sw) {
  return std::any_of(LEVEL_RUN_SWITCHES.begin(), LEVEL_RUN_SWITCHES.end(), [&](auto s) { return sw.has(s); });
}

std::vector<std::string> split_commas(std::string_view text) {
  std::vector<std::string> out;
  while (!text.empty()) {
    size_t cut = text.find(',');
    std::string_view part = text.substr(0, cut);
    if (!part.empty()) out.emplace_back(part);
    text.remove_prefix(cut == std::string_view::npos ? text.size() : cut + 1);
  }
  return out;
}

// The full-run record, replaced, in command-line order, by a zen or an order record.
Dict level_run(const GameState& gs, const Switches& sw) {
  const std::string level = sw.value("--bot-level=").value_or("level01");
  Dict pending = {{"level", level}, {"mode", "full"}};
  for (const auto& arg : sw.args()) {
    if (arg == "--bot-mode=zen")
      pending = {{"level", level}, {"mode", "zen"}, {"seed", 3}};
    else if (arg.starts_with(ZONES_SWITCH))
      pending = {{"level", level},
                 {"mode", "order"},
                 {"task", test_order_record(gs, level, split_commas(std::string_view(arg).substr(ZONES_SWITCH.size())))}};
  }
  return pending;
}

}  // namespace

Dict test_order_record(const GameState& gs, std::string_view level, const std::vector<std::string>& zones) {
  const HouseEntry* house = gs.house_of(level);
  return {
      {"id", "otest"},
      {"seed", 7},
      {"level", level},
      {"zones", zones},
      {"customer", house ? house->owner : "npc_mai"},
      {"cname", house ? house->owner_name : ""},
      {"line", 0},
      {"thanks", 1},
      {"bonus", "speed"},
      {"limit", 400},
      {"hard", 1.2},
      {"coins", 90},
      {"bonus_coins", 45},
      {"xp", 60},
  };
}

Route route_start(const GameState& gs, const Switches& sw) {
  // The hub's capture run skips the name dialog, whatever the save holds.
  if (sw.has("--hub") || sw.has("--hub-shots")) return {StartScreen::hub};
  if (sw.has("--studio")) return {StartScreen::studio};
  const bool shots = sw.has("--name-shots");
  const bool bot = any_level_switch(sw);
  if (shots || (gs.is_first_run() && gs.player_name.empty() && !bot)) return {StartScreen::name_dialog, shots};
  if (gs.is_first_run() || bot) return {StartScreen::game, false, level_run(gs, sw)};
  return {StartScreen::hub};
}

}  // namespace mopli
