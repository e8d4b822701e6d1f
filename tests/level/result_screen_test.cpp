// The result screen: what each run mode shows (title, greeting, criteria stars, subtitle,
// owner row, pills, buttons), the coin count-up, scaling to fit a short screen, the
// before-and-after view with its divider, the confetti, and the preparation that readies its
// pictures and texts ahead of it.
#include <gmock/gmock.h>

#include "level/before_after.h"
#include "level/confetti.h"
#include "level/result_prep.h"
#include "level/result_screen.h"
#include "level_helpers.h"
#include "platform/input.h"
#include "platform/widgets/panel.h"
#include "ui/ui_kit.h"

namespace mopli::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Result : public LevelTest {
 protected:
  ResultContext full_ctx() {
    ResultContext c;
    c.level_id = FIXTURE_LEVEL;
    c.run_mode = RunMode::full;
    c.coins_earned = 235;
    c.owner = "npc_mai";
    c.thanks = "Cảm ơn cháu nhiều lắm!";
    return c;
  }
  static ResultRecord record(XpGain res = {.xp = 45, .level = 1}) {
    ResultRecord r;
    r.res = res;
    return r;
  }
  ResultScreen& show(ResultContext ctx, ResultRecord rec, GameState* state = nullptr) {
    ctx.leave_to_town = [this] { ++left; };
    ctx.reload = [this] { ++reloads; };
    auto& host = app->tree().root().add<Layer>();
    auto& r = host.add<ResultScreen>(std::move(ctx), std::move(rec), ScreenServices{state ? *state : *gs, *sound, *app});
    step();  // laid out after one frame
    return r;
  }
  static std::vector<std::string> texts(const std::vector<Button*>& bs) {
    std::vector<std::string> out;
    for (Button* b : bs) out.push_back(b->text());
    return out;
  }
  static std::vector<std::string> texts(const std::vector<Label*>& ls) {
    std::vector<std::string> out;
    for (Label* l : ls) out.push_back(l->text());
    return out;
  }
  int left = 0, reloads = 0;
};

TEST_F(Result, AFullRunLightsTheStarsOfItsCriteria) {
  struct Case {
    int rework, wrong_hits;
    bool lit[3];
  };
  const Case cases[] = {
      {0, 3, {true, true, true}}, {0, 4, {true, true, false}}, {1, 3, {true, false, true}}, {2, 9, {true, false, false}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rework << " rework, " << c.wrong_hits << " wrong hits");
    ResultContext ctx = full_ctx();
    ctx.rework = c.rework;
    ctx.wrong_hits = c.wrong_hits;
    auto& r = show(ctx, record());
    EXPECT_EQ(r.title->text(), "Hoàn thành!");
    ASSERT_EQ(r.criteria.size(), 3u);
    step(int(1.6 / App::FRAME_SEC));  // the last star has grown
    for (int i = 0; i < 3; ++i) {
      const auto& cr = r.criteria[i];
      EXPECT_EQ(cr.lit, c.lit[i]) << i;
      EXPECT_EQ(cr.star->layout.min_size.x, i == 1 ? 118 : 96);  // the middle star stands out
      EXPECT_NEAR(cr.star->scale.x, 1, 1e-4);
      EXPECT_NEAR(cr.glow->modulate.a, cr.lit ? 0.75f : 0, 1e-4);
      EXPECT_EQ(cr.star->modulate.a, cr.lit ? 1 : 0.45f);
    }
    EXPECT_EQ(r.criteria[1].note->text(), c.lit[1] ? "✓" : "Dọn từ trên xuống để không phải làm lại");
    EXPECT_EQ(r.criteria[2].note->text(), c.lit[2] ? "✓" : "Chọn dụng cụ theo gợi ý");
    EXPECT_NE(r.owner_row, nullptr);
    EXPECT_EQ(r.owner_line->text(), "Cảm ơn cháu nhiều lắm!");
    EXPECT_THAT(texts(r.buttons), ElementsAre("Về thị trấn", "↻  Chơi lại"));
  }
}

TEST_F(Result, TheGreetingFollowsTheRoomAndTheExperienceTotal) {
  auto greeting = [&](const std::string& name, int64_t xp) {
    gs->player_name = name;
    gs->cleaner_xp = xp;
    ResultScreen& r = show(full_ctx(), record());
    return r.greeting ? r.greeting->text() : std::string("(none)");
  };
  EXPECT_EQ(greeting("", 40), "(none)");
  std::string first = greeting("Lan", 40);
  EXPECT_THAT(first, testing::HasSubstr("Lan"));
  EXPECT_EQ(greeting("Lan", 40), first);
  EXPECT_NE(greeting("Lan", 41), first);
}

TEST_F(Result, EachRunModeShowsItsOwnParts) {
  gs->player_name = "Lan";
  struct Case {
    const char* name;
    ResultContext ctx;
    ResultRecord rec;
    std::string title, subtitle, owner_line;
    std::vector<std::string> buttons;
    bool greeting;
  };
  ResultContext daily_ctx = full_ctx();
  daily_ctx.run_mode = RunMode::daily;
  daily_ctx.task = {{"id", "tidy"}, {"kind", "tidy"}, {"title", "Thử thách: Khu cao"}};
  ResultRecord met = record(), failed = record();
  met.daily = failed.daily = true;
  met.ok = true;
  ResultContext order_ctx = full_ctx();
  order_ctx.run_mode = RunMode::order;
  order_ctx.task = {{"customer", "npc_baker"}, {"thanks", 4}, {"bonus", "speed"}, {"bonus_coins", 50}};
  ResultRecord ord = record();
  ord.order = ord.ok = true;
  ResultContext zen_ctx = full_ctx();
  zen_ctx.run_mode = RunMode::zen;
  ResultRecord zen = record();
  zen.zen = zen.ok = true;
  const Case cases[] = {
      {"daily failed", daily_ctx, failed, "Đã dọn xong!",
       "Thử thách: Khu cao\n(Thử thách cần dọn mà không cần gợi ý)", "", {"Về thị trấn"}, true},
      {"daily met", daily_ctx, met, "Xong việc hôm nay!", "Thử thách: Khu cao", "", {"Về thị trấn"}, true},
      {"order", order_ctx, ord, "Giao đơn thành công!", "", "Cảm ơn nhé, lần sau lại nhờ bạn!",
       {"Nhận đơn tiếp", "Về thị trấn"}, false},
      {"zen", zen_ctx, zen, "Thật thư thái", "Không sao, không vội. Chỉ có tiếng dọn dẹp và một căn phòng sạch.", "",
       {"Phòng khác", "Về thị trấn"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& r = show(c.ctx, c.rec);
    EXPECT_EQ(r.title->text(), c.title);
    EXPECT_EQ(r.subtitle ? r.subtitle->text() : "", c.subtitle);
    EXPECT_EQ(r.owner_line ? r.owner_line->text() : "", c.owner_line);
    EXPECT_EQ(r.greeting != nullptr, c.greeting);
    EXPECT_THAT(r.criteria, IsEmpty());
    EXPECT_THAT(texts(r.buttons), testing::ElementsAreArray(c.buttons));
    if (r.buttons.size() == 2) {  // the way back to town is the smaller one, centred
      Rect2 main = r.buttons[0]->rect(), back = r.buttons[1]->rect();
      EXPECT_LT(back.size.y, main.size.y);
      EXPECT_LT(back.size.x, main.size.x);
      EXPECT_NEAR(back.center().x, main.center().x, 0.5);
    }
  }
}

TEST_F(Result, PillsListCoinsFindsBonusExperienceLevelAndWeek) {
  gs->add_week_zone();
  gs->add_week_zone();
  ResultContext ctx = full_ctx();
  ctx.run_mode = RunMode::order;
  ctx.task = {{"bonus", "no_hint"}, {"bonus_coins", 50}};
  ResultRecord rec = record({.xp = 60, .level = 3, .leveled = true, .level_coins = 120});
  rec.order = rec.ok = rec.bonus_ok = true;
  rec.found = {"col_photo", "col_unknown"};
  auto& r = show(ctx, rec);
  EXPECT_THAT(texts(r.pills), ElementsAre("+0", gs->T(find_entry(GameState::COLLECTIBLES, "col_photo")->name),
                                          "col_unknown", "Thưởng thêm ✓ +50", "+60 KN · Cấp 3", "Lên cấp 3! +120 xu",
                                          "Tuần này: 2 khu"));
  rec.bonus_ok = false;
  EXPECT_THAT(texts(show(ctx, rec).pills), Contains("Thưởng thêm ✗"));

  // While an event runs it has a pill of its own.
  StateInputs in;
  in.data_dir = dir + "/xmas";
  in.locale_language = "vi";
  in.switches = Switches({"--event=xmas"});
  in.local_date = [] { return std::string("2026-12-10"); };
  in.unix_time = [] { return int64_t(1796904000); };
  GameState xmas(std::move(in));
  ASSERT_FALSE(xmas.current_event().empty());
  EXPECT_THAT(texts(show(ctx, rec, &xmas).pills), Contains("Sự kiện +1"));
}

TEST_F(Result, TheCoinPillCountsUpAfterAWait) {
  auto& r = show(full_ctx(), record());
  step(int(0.75 / App::FRAME_SEC));
  EXPECT_EQ(r.coin_label->text(), "+0");
  step(int(0.6 / App::FRAME_SEC));
  int shown = std::stoi(r.coin_label->text().substr(1));
  EXPECT_GT(shown, 0);
  EXPECT_LT(shown, 235);
  step(int(0.8 / App::FRAME_SEC));
  EXPECT_EQ(r.coin_label->text(), "+235");
}

TEST_F(Result, TheCardFitsAShortScreenAndTheRibbonOverlapsItsTop) {
  ResultScreen* last = nullptr;
  for (float h : {1920.0f, 1100.0f}) {
    SCOPED_TRACE(h);
    app->tree().set_visible_size({1080, h});
    ResultContext ctx = full_ctx();
    ctx.top_h = 216;
    ResultRecord rec = record();
    std::vector<uint8_t> px(64 * 64 * 4, 200);
    rec.before = rec.after = Texture::from_bytes(64, 64, PixelFormat::RGBA8, px.data());
    auto& r = show(ctx, rec);
    last = &r;
    settle();
    ASSERT_NE(r.view, nullptr);
    ASSERT_TRUE(r.laid_out);
    float ph = r.panel->size.y;
    float expect = std::min(1.0f, (h - 0.3f * 216 - 40) / (ph + 40));
    EXPECT_NEAR(r.layout_scale, expect, 1e-4);
    EXPECT_EQ(r.layout_scale < 1, h < 1500);
    Rect2 card = r.panel->screen_rect(), ribbon = r.ribbon->screen_rect();
    EXPECT_NEAR(card.pos.x + card.end().x, 1080, 0.5);  // centred
    EXPECT_NEAR(card.pos.y, std::max(40.0f, (h - ph * r.layout_scale) / 2 + 10), 0.5);
    EXPECT_LE(card.end().y, h);
    EXPECT_NEAR(ribbon.pos.x + ribbon.end().x, 1080, 0.5);
    EXPECT_NEAR(ribbon.pos.y, card.pos.y - 0.45f * ribbon.size.y, 0.5);
    EXPECT_EQ(r.panel->modulate.a, 1);
    // The dimmer takes every press, so nothing under it reacts.
    InputEvent press;
    press.kind = InputEvent::Kind::Press;
    press.pos = {10, h - 10};
    EXPECT_TRUE(app->tree().dispatch_input(press));
    press.kind = InputEvent::Kind::Release;
    app->tree().dispatch_input(press);
  }
  // Shown on the short screen, the card grows back to full size on a taller one.
  app->tree().set_visible_size({1080, 1920});
  step();
  EXPECT_EQ(last->layout_scale, 1);
  EXPECT_EQ(last->panel->scale.x, 1);
}

TEST_F(Result, CroppingKeepsTheMiddleAtTheAspect) {
  struct Case {
    int w, h;
    float aspect, centre;
    int cw, ch, top, left;
  };
  const Case cases[] = {
      {100, 200, 1, 0.5f, 100, 100, 50, 0},   {200, 100, 1, 0.5f, 100, 100, 0, 50},
      {100, 200, 1, 0.1f, 100, 100, 0, 0},    {100, 200, 1, 0.9f, 100, 100, 100, 0},
      {1080, 1920, 608.0f / 470, 0.5f, 1080, 834, 543, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " at " << c.aspect);
    // Each pixel holds its own row and column.
    std::vector<uint8_t> px(size_t(c.w) * c.h * 4);
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        uint8_t* p = &px[(size_t(y) * c.w + x) * 4];
        p[0] = uint8_t(y % 256), p[1] = uint8_t(y / 256), p[2] = uint8_t(x % 256), p[3] = uint8_t(x / 256);
      }
    TexturePtr cut = crop_picture(Texture::from_bytes(c.w, c.h, PixelFormat::RGBA8, px.data()), c.aspect, c.centre);
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->width(), c.cw);
    EXPECT_EQ(cut->height(), c.ch);
    const uint8_t* first = cut->pixels().data();
    EXPECT_EQ(first[0] + 256 * first[1], c.top);
    EXPECT_EQ(first[2] + 256 * first[3], c.left);
  }
  EXPECT_EQ(crop_picture(nullptr, 1), nullptr);
}

// The snapshots are whole frames; once the view has cut what it shows, nothing keeps them.
TEST_F(Result, TheViewKeepsItsCutsAndLetsTheWholeSnapshotsGo) {
  ResultRecord rec = record();
  std::vector<uint8_t> px(64 * 96 * 4, 200);
  rec.before = Texture::from_bytes(64, 96, PixelFormat::RGBA8, px.data());
  rec.after = Texture::from_bytes(64, 96, PixelFormat::RGBA8, px.data());
  std::weak_ptr<Texture> before = rec.before, after = rec.after;
  auto& r = show(full_ctx(), rec);
  rec.before = rec.after = nullptr;
  settle();
  ASSERT_NE(r.view, nullptr);
  EXPECT_TRUE(before.expired());
  EXPECT_TRUE(after.expired());
  for (Picture* p : {r.view->before_pic, r.view->after_pic}) {
    ASSERT_TRUE(p->texture);
    EXPECT_EQ(p->texture->pixels()[0], 200);
  }
}

TEST_F(Result, TheDividerSweepsOnceAndFollowsTheFinger) {
  std::vector<uint8_t> px(64 * 64 * 4, 200);
  TexturePtr pic = Texture::from_bytes(64, 64, PixelFormat::RGBA8, px.data());
  auto& host = app->tree().root().add<Layer>();
  auto& v = host.add<BeforeAfterView>(pic, pic, 608, 470);
  v.position = {100, 300};
  step();
  const float bw = 598;
  EXPECT_EQ(v.box_width(), bw);
  EXPECT_EQ(v.divider(), bw / 2);
  struct Mark {
    double at_sec;
    float x;
  };
  double t0 = app->tree().now_sec() - App::FRAME_SEC;
  for (Mark m : {Mark{1.6 + 0.7, 0.92f * bw}, Mark{1.6 + 0.7 + 1.2, 0.08f * bw}, Mark{1.6 + 2.6, bw / 2}}) {
    while (app->tree().now_sec() - t0 < m.at_sec + 0.02) step();
    EXPECT_NEAR(v.divider(), m.x, 6) << m.at_sec;
  }
  EXPECT_NEAR(v.strip->size.x, bw / 2, 1);

  // A press and a drag through the screen's input move it, clamped to the box.
  Vec2 box = v.box->screen_rect().pos;
  auto send = [&](InputEvent::Kind k, Vec2 p) {
    InputEvent e;
    e.kind = k;
    e.pos = p;
    e.pressed = k != InputEvent::Kind::Release;
    app->tree().dispatch_input(e);
    step();
  };
  send(InputEvent::Kind::Press, box + Vec2{200, 100});
  EXPECT_NEAR(v.divider(), 200, 0.5);
  send(InputEvent::Kind::Motion, box + Vec2{-80, 100});
  EXPECT_EQ(v.divider(), 0);
  EXPECT_EQ(v.strip->size.x, 0);  // the after picture alone
  send(InputEvent::Kind::Motion, box + Vec2{900, 100});
  EXPECT_EQ(v.divider(), bw);
  EXPECT_EQ(v.strip->size.x, bw);  // the before picture alone
  EXPECT_NEAR(v.line->position.x + 2, bw, 1e-3);
  EXPECT_NEAR(v.knob->position.x + 26, bw, 1e-3);
  send(InputEvent::Kind::Release, box + Vec2{900, 100});
}

TEST_F(Result, ConfettiFallsInSixColoursAndFadesAtTheEnd) {
  struct Case {
    float t, opacity;
  };
  for (Case c : {Case{0, 1}, Case{0.79f, 1}, Case{0.9f, 0.5f}, Case{1, 0}})
    EXPECT_NEAR(Confetti::opacity_at(c.t), c.opacity, 1e-5) << c.t;

  auto& r = show(full_ctx(), record());
  std::vector<Confetti*> flakes;
  for (const auto& n : r.children())
    if (auto* c = dynamic_cast<Confetti*>(n.get())) flakes.push_back(c);
  ASSERT_EQ(flakes.size(), 6u);
  EXPECT_EQ(flakes[0]->alive(), size_t(Confetti::FLAKES));
  step(int((Confetti::LIFE_SEC * 1.5 + 0.2) / App::FRAME_SEC));  // the last flake starts at half a life
  size_t left_over = 0;
  for (const auto& n : r.children()) left_over += dynamic_cast<Confetti*>(n.get()) != nullptr;
  EXPECT_EQ(left_over, 0u);
}

void collect(Node& n, std::vector<Picture*>& pictures, std::vector<Label*>& labels, const Node* skip) {
  if (!n.visible || &n == skip) return;
  if (auto* p = dynamic_cast<Picture*>(&n)) pictures.push_back(p);
  if (auto* l = dynamic_cast<Label*>(&n)) labels.push_back(l);
  for (const auto& c : n.children()) collect(*c, pictures, labels, skip);
}

// Prepared with the record it then shows, the screen finds every packaged picture it shows
// among the prepared ones, and every line of its texts already drawn by the preparation.
TEST_F(Result, ThePreparationReadiesEveryPictureAndTextTheScreenShows) {
  gs->player_name = "Lan";
  auto picture = [] {
    std::vector<uint8_t> px(64 * 48 * 4, 200);
    return Texture::from_bytes(64, 48, PixelFormat::RGBA8, px.data());
  };
  ResultRecord full = record();
  full.found = {"col_photo"};
  full.before = picture();
  full.after = picture();
  ResultContext order_ctx = full_ctx();
  order_ctx.run_mode = RunMode::order;
  order_ctx.task = {{"customer", "npc_baker"}, {"thanks", 4}, {"bonus", "speed"}, {"bonus_coins", 50}};
  ResultRecord ord = record({.xp = 60, .level = 3, .leveled = true, .level_coins = 120});
  ord.order = ord.ok = ord.bonus_ok = true;
  ResultContext daily_ctx = full_ctx();
  daily_ctx.run_mode = RunMode::daily;
  daily_ctx.task = {{"id", "tidy"}, {"kind", "tidy"}, {"title", "Thử thách: Khu cao"}};
  ResultRecord daily = record();
  daily.daily = true;
  const struct {
    const char* name;
    ResultContext ctx;
    ResultRecord rec;
    Vec2 screen;
  } cases[] = {
      {"full, with a find and pictures", full_ctx(), full, {1080, 1920}},
      {"order with a level-up, short screen", order_ctx, ord, {1080, 1100}},
      {"daily challenge failed", daily_ctx, daily, {1080, 1920}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    app->tree().set_visible_size(c.screen);
    ResultPrep prep(c.ctx, c.rec, ScreenServices{*gs, *sound, *app}, c.screen);
    int steps = 1;
    while (prep.step()) ASSERT_LT(++steps, 100);
    EXPECT_FALSE(prep.step());

    ResultScreen& r = show(c.ctx, c.rec);
    step();  // the card is laid out
    std::vector<TexturePtr> prepared;
    for (const std::string& name : ResultScreen::pictures(c.ctx, c.rec, *gs)) prepared.push_back(picture_texture(name));
    std::vector<Picture*> pictures;
    std::vector<Label*> labels;
    collect(r, pictures, labels, r.view);  // the view shows the run's own pictures
    ASSERT_FALSE(pictures.empty());
    for (Picture* p : pictures) {
      if (p->texture) {
        EXPECT_THAT(prepared, Contains(p->texture));
      }
    }
    EXPECT_EQ(r.view != nullptr, c.rec.before != nullptr);
    if (r.view) collect(*r.view, pictures, labels, nullptr);
    size_t lines = 0;
    for (Label* l : labels)
      for (const std::string& line : l->lines()) {
        if (line.empty()) continue;
        ++lines;
        EXPECT_THAT(prep.texts(), Contains(text_texture(line, l->style()))) << line;
      }
    EXPECT_GT(lines, 6u);
  }
}

TEST_F(Result, ButtonsSetTheNextRequestOrSheetBeforeLeading) {
  gs->stars = {{"level01", 3}, {FIXTURE_LEVEL, 2}};
  auto press = [](ResultScreen& r, const std::string& text) {
    for (Button* b : r.buttons)
      if (b->text() == text) b->pressed.emit();
  };
  press(show(full_ctx(), record()), "↻  Chơi lại");
  EXPECT_EQ(gs->pending, (Dict{{"level", FIXTURE_LEVEL}, {"mode", "full"}}));
  EXPECT_EQ(reloads, 1);

  ResultContext zen_ctx = full_ctx();
  zen_ctx.run_mode = RunMode::zen;
  ResultRecord zen = record();
  zen.zen = zen.ok = true;
  press(show(zen_ctx, zen), "Phòng khác");
  EXPECT_EQ(gs->pending["mode"], "zen");
  EXPECT_EQ(gs->pending["level"], "level01");  // another played room
  EXPECT_TRUE(gs->pending.contains("seed"));
  EXPECT_EQ(reloads, 2);

  ResultContext order_ctx = full_ctx();
  order_ctx.run_mode = RunMode::order;
  ResultRecord ord = record();
  ord.order = ord.ok = true;
  press(show(order_ctx, ord), "Nhận đơn tiếp");
  EXPECT_EQ(gs->hub_open, "orders");
  EXPECT_EQ(left, 1);
  press(show(order_ctx, ord), "Về thị trấn");
  EXPECT_EQ(left, 2);
}

}  // namespace
}  // namespace mopli::test
