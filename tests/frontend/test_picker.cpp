// The character picker: centring, the drag, the snap, the ends of the row, locked and
// unlocked choices, the jelly bean's tint, a turn of the device, and a character file
// that goes bad while the picker is open.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

#include "engine/gfx/recording_canvas.h"
#include "front_fixture.h"
#include "frontend/picker/btn_cha_pick.h"
#include "frontend/picker/obj_swipe_item.h"
#include "frontend/picker/obj_swipe_menu.h"
#include "frontend/title/btn_charater.h"
#include "frontend/title/obj_achieve.h"
#include "harness_run.h"

namespace {

using frontend::obj_swipe_item;
using frontend::obj_swipe_menu;
using zh_test::FrontWorld;
using zh_test::TempDir;

constexpr double kPitch = 72;

// Owns the characters of `owned` (and Zorbel) in the character file, selects `selected`.
void own(FrontWorld& w, std::initializer_list<int> owned, int selected) {
  auto& g = w.ctl();
  engine::ds::Map m = w.characters();
  for (int i : owned) m.set(g.chars.c[static_cast<std::size_t>(i)], 1);
  engine::ds::save_map(w.workdir() / "chardata.dat", m);
  g.chars.selected = selected;
}

// Taps the characters button and waits, a bounded number of frames, until the carousel
// stands and the opening touch has ended.
obj_swipe_menu& open_picker(FrontWorld& w) {
  w.frames(120);
  const auto* b = w.room().first<frontend::btn_charater>();
  EXPECT_NE(b, nullptr);
  if (b) w.tap_room(b->x, b->y);
  for (int i = 0; i < 10 && !w.room().first<obj_swipe_menu>(); ++i) w.frame();
  obj_swipe_menu* menu = w.room().first<obj_swipe_menu>();
  EXPECT_NE(menu, nullptr) << "no carousel after the characters button";
  w.frame();
  EXPECT_EQ(menu->f, 0);
  return *menu;
}

obj_swipe_item& item(FrontWorld& w, int i) {
  return *w.room().get<obj_swipe_item>(w.room().first<obj_swipe_menu>()->items[static_cast<std::size_t>(i)]);
}

TEST(Picker, OpensCentredOnTheSelectionDrawnLargeAndTheRestSmall) {
  for (int selected : {0, 7, 39}) {
    TempDir dir;
    FrontWorld w(dir.path());
    own(w, {}, selected);
    obj_swipe_menu& menu = open_picker(w);
    EXPECT_EQ(menu.current, selected);
    EXPECT_DOUBLE_EQ(item(w, selected).x, menu.xCenter_real);
    EXPECT_DOUBLE_EQ(item(w, selected).image_xscale, 4);
    for (int i = 0; i < 40; ++i) {
      if (i == selected) continue;
      EXPECT_DOUBLE_EQ(item(w, i).image_xscale, 2) << i;
      EXPECT_EQ(item(w, i).image_speed, 0) << i << " animates off centre";
    }
    EXPECT_EQ(item(w, selected).image_speed, 0.25);
    EXPECT_EQ(w.ctl().chars.selected, selected);
  }
}

TEST(Picker, TheOpeningTouchNeverDragsTheRow) {
  TempDir dir;
  FrontWorld w(dir.path());
  w.frames(120);
  const auto* b = w.room().first<frontend::btn_charater>();
  ASSERT_NE(b, nullptr);
  w.press_room(b->x, b->y);
  w.hold(3);
  obj_swipe_menu* menu = w.room().first<obj_swipe_menu>();
  ASSERT_NE(menu, nullptr);
  const double start = menu->xMenu;
  w.drag_room(b->x + 150, b->y);
  w.drag_room(b->x + 250, b->y);
  EXPECT_EQ(menu->xMenu, start);
  EXPECT_EQ(menu->f, -1);
  w.release_room(b->x + 250, b->y);
  EXPECT_EQ(menu->f, 0);
}

TEST(Picker, TheRowFollowsADragOneToOneAndStopsAtBothEnds) {
  struct Case {
    int selected;
    double drag;      // px, right is positive
    double expected;  // how far the row moved
  };
  const Case cases[] = {
      {10, -50, -50}, {10, 130, 130}, {0, 60, 0}, {0, -60, -60}, {39, -60, 0}, {39, 60, 60}, {1, 200, 72},
  };
  for (const Case& c : cases) {
    TempDir dir;
    FrontWorld w(dir.path());
    own(w, {}, c.selected);
    obj_swipe_menu& menu = open_picker(w);
    const double start = menu.xMenu, y = w.player()->y;
    w.press_room(200, y);
    EXPECT_EQ(menu.f, 1);
    // In small steps, each followed exactly.
    const int steps = 5;
    for (int s = 1; s <= steps; ++s) {
      w.drag_room(200 + c.drag * s / steps, y);
      if (c.expected == c.drag) {
        EXPECT_NEAR(menu.xMenu, start + c.drag * s / steps, 1e-9);
      }
    }
    EXPECT_NEAR(menu.xMenu, start + c.expected, 1e-9) << "selected " << c.selected << ", drag " << c.drag;
    EXPECT_GE(menu.xMenu, menu.min_s);
    EXPECT_LE(menu.xMenu, menu.max_s);
  }
}

TEST(Picker, AReleaseSnapsToTheNearestSlotWithASineEaseOverHalfASecond) {
  struct Case {
    double past;         // px past the slot, leftward drag
    double slot_change;  // slots the row ends up moved by, leftward
  };
  for (const Case c : {Case{40, 1}, Case{30, 0}, Case{-40, -1}, Case{-30, 0}}) {
    TempDir dir;
    FrontWorld w(dir.path());
    own(w, {}, 10);
    obj_swipe_menu& menu = open_picker(w);
    const double start = menu.xMenu, y = w.player()->y;
    w.press_room(300, y);
    w.drag_room(300 - c.past, y);
    const double released_at = menu.xMenu;
    w.release_room(300 - c.past, y);
    const double idle = start - kPitch * c.slot_change;
    EXPECT_DOUBLE_EQ(menu.xMenuIdle, idle) << c.past;
    ASSERT_EQ(menu.trackDuration, 30);
    // The release step itself stands at the release position (the sine of 0).
    EXPECT_DOUBLE_EQ(menu.xMenu, released_at);
    for (int t = 1; t <= 30; ++t) {
      w.frame();
      const double expected = released_at + (idle - released_at) * std::sin(std::numbers::pi / 2 * t / 30);
      EXPECT_NEAR(menu.xMenu, expected, 1e-9) << c.past << " px, step " << t;
    }
    EXPECT_DOUBLE_EQ(menu.xMenu, idle);
    w.frames(10);
    EXPECT_DOUBLE_EQ(menu.xMenu, idle) << "it stays once there";
    w.frames(2);
    EXPECT_EQ(w.ctl().chars.selected, static_cast<int>(10 + c.slot_change)) << "the selection follows";
  }
}

TEST(Picker, ALockedSelectionIsASilhouetteAndCannotBeChosen) {
  TempDir dir;
  FrontWorld w(dir.path());
  own(w, {}, 5);  // donut..pres locked, 5 among them
  engine::RecordingCanvas canvas(true);
  w.room().set_canvas(&canvas);
  obj_swipe_menu& menu = open_picker(w);
  (void)menu;
  const auto* choose = w.room().first<frontend::btn_cha_pick>();
  ASSERT_NE(choose, nullptr);
  w.frames(60);
  bool silhouette = false, coloured_zorbel = false;
  for (const auto& call : canvas.calls_of(engine::DrawCall::Kind::sprite)) {
    if (call.sprite == "s_sushi") silhouette = silhouette || call.fog;
    if (call.sprite == "s_zorbel" && !call.fog) coloured_zorbel = true;
  }
  EXPECT_TRUE(silhouette) << "the locked selection is not drawn black";
  EXPECT_TRUE(coloured_zorbel) << "the owned default character is not drawn in colour";
  EXPECT_FALSE(canvas.calls_of(engine::DrawCall::Kind::sprite, "s_locked").empty());
  EXPECT_TRUE(canvas.calls_of(engine::DrawCall::Kind::sprite, "s_choose_btn").empty());

  const auto before = std::filesystem::last_write_time(w.workdir() / "chardata.dat");
  w.take_haptics();
  w.take_sounds();
  w.press_room(choose->x, choose->y);
  EXPECT_EQ(w.take_haptics(), std::vector<int>{2});
  EXPECT_EQ(w.take_sounds(), std::vector<std::string>{"sound_click@2"});
  w.release_room(choose->x, choose->y);
  w.frames(5);
  EXPECT_EQ(w.ctl().screen.game_mode, runner::mode_picker);
  EXPECT_EQ(std::filesystem::last_write_time(w.workdir() / "chardata.dat"), before)
      << "saved a locked choice";
  EXPECT_EQ(w.characters().number_or("c", -1), 0);
}

TEST(Picker, ChoosingAnOwnedCharacterSavesItAndBringsBackTheTitleWithoutARestart) {
  TempDir dir;
  FrontWorld w(dir.path());
  own(w, {3, 8}, 3);
  open_picker(w);
  const int rooms = w.room().rooms_started();
  const auto* choose = w.room().first<frontend::btn_cha_pick>();
  ASSERT_NE(choose, nullptr);
  w.frames(60);
  w.tap_room(choose->x, choose->y);
  EXPECT_EQ(w.ctl().screen.game_mode, runner::mode_title);
  EXPECT_EQ(w.characters().number_or("c", -1), 3);
  EXPECT_EQ(w.characters().number_or("taco", -1), 1) << "the other owned characters stay owned";
  EXPECT_EQ(w.room().count<obj_swipe_menu>(), 0);
  EXPECT_EQ(w.room().count<obj_swipe_item>(), 0);
  EXPECT_EQ(w.ctl().picker.chaa, 0);
  w.frames(120);
  EXPECT_EQ(w.room().rooms_started(), rooms);
  EXPECT_EQ(w.room().count<frontend::btn_charater>(), 1);
  EXPECT_EQ(w.room().count<frontend::obj_achieve>(), 1);
  EXPECT_EQ(w.room().count<frontend::btn_cha_pick>(), 0) << "the choose button slid out";
  EXPECT_EQ(w.ctl().chars.selected, 3);
  EXPECT_EQ(w.player()->pick_cha, "icecream");
}

// The title of the selection above the row and the count of owned characters in the HUD;
// the title and its tick change together as the row moves, and coming back to the same
// character plays no tick.
TEST(Picker, TheTitleLineAndTheCountFollowTheSelection) {
  TempDir dir;
  FrontWorld w(dir.path());
  own(w, {3, 8}, 3);
  engine::RecordingCanvas canvas(true);
  w.room().set_canvas(&canvas);
  open_picker(w);
  w.take_sounds();
  w.frame();
  auto text_drawn = [&](const std::string& text) -> const engine::DrawCall* {
    for (const auto& call : canvas.calls())
      if (call.kind == engine::DrawCall::Kind::text && call.text == text) return &call;
    return nullptr;
  };
  EXPECT_NE(text_drawn("3/40"), nullptr) << "zorbel, icecream and taco are owned";
  const engine::DrawCall* title = text_drawn("INDIE#ICECREAM");
  ASSERT_NE(title, nullptr);
  const auto* choose = w.room().first<frontend::btn_cha_pick>();
  ASSERT_NE(choose, nullptr);
  const double view_x = w.room().view(1).x, view_y = w.room().view(1).y;
  EXPECT_DOUBLE_EQ(title->x + view_x, choose->x);
  EXPECT_DOUBLE_EQ(title->y + view_y, w.player()->y - 128);
  EXPECT_TRUE(w.take_sounds().empty()) << "the opening selection ticked";

  // One slot on: the title and the tick change in the same frame.
  const double y = w.player()->y;
  w.press_room(300, y);
  w.drag_room(300 - kPitch, y);
  std::vector<std::string> ticks;
  bool together = false;
  for (int i = 0; i < 5 && !together; ++i) {
    w.hold();
    const auto sounds = w.take_sounds();
    const bool ticked = std::find(sounds.begin(), sounds.end(), "snd_ui_tick@3") != sounds.end();
    const bool renamed = text_drawn("FRIENDZONED#FRANKFURT") != nullptr;
    EXPECT_EQ(ticked, renamed) << "frame " << i;
    together = ticked && renamed;
  }
  EXPECT_TRUE(together) << "no tick with the new title";
  // Back to the first character, chosen, and the picker opened again: no tick.
  w.drag_room(300, y);
  w.release_room(300, y);
  w.frames(40);
  w.tap_room(choose->x, choose->y);
  ASSERT_EQ(w.ctl().screen.game_mode, runner::mode_title);
  w.frames(120);
  w.take_sounds();
  open_picker(w);
  w.frames(3);
  const auto sounds = w.take_sounds();
  EXPECT_EQ(std::find(sounds.begin(), sounds.end(), "snd_ui_tick@3"), sounds.end()) << "ticked on re-entry";
}

TEST(Picker, TheJellyBeanIsTintedWithTheRoomsColourUnderItsFace) {
  TempDir dir;
  FrontWorld w(dir.path());
  own(w, {26}, 26);
  engine::RecordingCanvas canvas(true);
  w.room().set_canvas(&canvas);
  open_picker(w);
  w.frame();
  const auto bodies = canvas.calls_of(engine::DrawCall::Kind::sprite, "s_jellybean");
  const auto faces = canvas.calls_of(engine::DrawCall::Kind::sprite, "s_jellybean_face");
  ASSERT_FALSE(bodies.empty());
  ASSERT_FALSE(faces.empty());
  EXPECT_EQ(bodies.back().color, engine::Color::from_bgr(w.ctl().chars.pick_color));
  EXPECT_EQ(faces.back().color, engine::kWhite);
  EXPECT_FALSE(bodies.back().fog);
}

TEST(Picker, ATurnOfTheDeviceTakesTheSlotsAgainAndKeepsTheCentre) {
  TempDir dir;
  FrontWorld w(dir.path());
  own(w, {}, 10);
  obj_swipe_menu& menu = open_picker(w);
  const double centre = menu.xCenter_real;
  w.room().set_display_size(960, 540);
  w.frames(3);
  const frontend::ViewTerms v = frontend::view_terms(w.room());
  EXPECT_DOUBLE_EQ(menu.xCenter, v.L + std::floor(v.W / 2) - kPitch * 10);
  EXPECT_DOUBLE_EQ(menu.max_s, menu.xCenter + kPitch * 10);
  EXPECT_DOUBLE_EQ(menu.min_s, menu.xCenter - kPitch * 29);
  EXPECT_DOUBLE_EQ(menu.xCenter_real, centre);
  EXPECT_EQ(menu.p_l, 0);
}

TEST(Picker, ACharacterFileThatGoesBadWhileThePickerIsOpenLosesNothing) {
  for (bool remove : {true, false}) {
    TempDir dir;
    FrontWorld w(dir.path());
    own(w, {3, 8}, 8);
    open_picker(w);
    const auto file = w.workdir() / "chardata.dat";
    if (remove) {
      std::filesystem::remove(file);
    } else {
      std::ofstream(file, std::ios::trunc) << "not a character file";
    }
    const auto* choose = w.room().first<frontend::btn_cha_pick>();
    ASSERT_NE(choose, nullptr);
    w.frames(60);
    w.tap_room(choose->x, choose->y);
    const auto loaded = engine::ds::load_map(file);
    ASSERT_TRUE(loaded.ok()) << (remove ? "missing" : "damaged") << ": no valid file after the choice";
    EXPECT_EQ(loaded.map.number_or("c", -1), 8);
    EXPECT_EQ(loaded.map.number_or("icecream", -1), 1);
    EXPECT_EQ(loaded.map.number_or("taco", -1), 1);
    EXPECT_EQ(loaded.map.number_or("zorbel", -1), 1);
    EXPECT_EQ(w.ctl().screen.game_mode, runner::mode_title);
  }
}

// The picker through the harness, with a finger at view positions, in both orientations.
struct Display {
  int w, h;
  const char* name;
};
constexpr Display kDisplays[] = {{540, 960, "portrait"}, {960, 540, "landscape"}};

// A first run makes the save files and shows where things stand on the settled title; the
// character file is then given `owned` and the selection `selected`, and the game is played
// again from those files with `script`, in which {chars} is the characters button, {row}
// the height of the row in the view and {choose} that of the choose button, 100 px under it.
zh_test::HarnessRun picker_run(const TempDir& dir, const Display& d, std::initializer_list<const char*> owned,
                               int selected, std::string script, long long frames) {
  zh_test::HarnessRun probe(dir.path() / "probe", d.w, d.h, 150);
  const zh_test::Json& line = probe.frame(149);
  const zh_test::Json& v = line["view"];
  const zh_test::Json& b = zh_test::button(line, "btn_charater");
  const std::string chars =
      std::to_string(b["x"].num() - v["x"].num()) + " " + std::to_string(b["y"].num() - v["y"].num());
  const double row = line["player"]["y"].num() - v["y"].num();
  for (const auto& [key, value] : {std::pair<std::string, std::string>{"{chars}", chars},
                                   {"{row}", std::to_string(row)},
                                   {"{choose}", std::to_string(row + frontend::kChooseBelowRunner)}})
    for (std::size_t at; (at = script.find(key)) != std::string::npos;) script.replace(at, key.size(), value);
  const auto work = dir.path() / "run" / "work";
  std::filesystem::create_directories(work.parent_path());
  std::filesystem::copy(dir.path() / "probe" / "work", work, std::filesystem::copy_options::recursive);
  auto loaded = engine::ds::load_map(work / "chardata.dat");
  EXPECT_TRUE(loaded.ok());
  for (const char* id : owned) loaded.map.set(id, 1);
  loaded.map.set("c", selected);
  engine::ds::save_map(work / "chardata.dat", loaded.map);
  return zh_test::HarnessRun(dir.path() / "run", d.w, d.h, frames, script);
}

// "F move X Y" lines: the finger from x0 by `step` per frame for `n` frames at height {row}.
std::string moves(long long from, double x0, double step, int n) {
  std::string out;
  for (int k = 1; k <= n; ++k)
    out += std::to_string(from + k) + " move " + std::to_string(x0 + step * k) + " {row}\n";
  return out;
}

TEST(PickerByTouch, TheRowFollowsTheFingerSnapsRefusesALockedCharacterAndTakesAnOwnedOne) {
  for (const Display& d : kDisplays) {
    TempDir dir;
    const double x0 = 300;
    std::string script = "150 press {chars}\n151 release {chars}\n";
    // The first character is selected: the row does not follow a drag to the right.
    script += "170 press 300 {row}\n" + moves(170, x0, 20, 5) + "176 release 400 {row}\n";
    // 100 px to the left, one to one, then the snap to the next slot (72 px on).
    script += "200 press 300 {row}\n" + moves(200, x0, -10, 10) + "212 release 200 {row}\n";
    // The second character is locked: the choose button gives its feedback and nothing else.
    script += "260 press 50% {choose}\n261 release 50% {choose}\n";
    // Another slot on: the third character, owned, is taken.
    script += "280 press 300 {row}\n" + moves(280, x0, -8, 9) + "290 release 228 {row}\n";
    script += "340 press 50% {choose}\n341 release 50% {choose}\n";
    zh_test::HarnessRun run = picker_run(dir, d, {"pancake"}, 0, script, 360);

    const zh_test::Json& open = run.frame(165)["front"]["picker"];
    ASSERT_FALSE(open.is_null()) << d.name << ": no picker";
    const double start = open["xMenu"].num();
    EXPECT_EQ(open["xCenter"].num(), start) << d.name << ": the selection is not centred";
    EXPECT_NEAR(open["scales"][0].num(), 4, 1e-9) << d.name;
    EXPECT_NEAR(open["scales"][1].num(), 2, 1e-9) << d.name;
    for (long long f = 170; f <= 180; ++f)
      EXPECT_EQ(run.frame(f)["front"]["picker"]["xMenu"].num(), start) << d.name << " frame " << f;
    for (int k = 1; k <= 10; ++k)
      EXPECT_NEAR(run.frame(200 + k)["front"]["picker"]["xMenu"].num(), start - 10 * k, 1e-9)
          << d.name << ": the row does not follow the finger at frame " << 200 + k;
    const double released = run.frame(212)["front"]["picker"]["xMenu"].num();
    EXPECT_NEAR(released, start - 100, 1e-9) << d.name;
    const double slot = start - kPitch;
    for (int t = 1; t <= 30; ++t)
      EXPECT_NEAR(run.frame(212 + t)["front"]["picker"]["xMenu"].num(),
                  released + (slot - released) * std::sin(std::numbers::pi / 2 * t / 30), 1e-9)
          << d.name << " snap step " << t;
    EXPECT_NEAR(run.frame(250)["front"]["picker"]["xMenu"].num(), slot, 1e-9) << d.name;
    EXPECT_EQ(run.frame(250)["selected"].num(), 1) << d.name;

    // The locked character: the click and the tap, no choice.
    const zh_test::Json& locked = run.frame(260);
    EXPECT_EQ(locked["haptics"][0].num(), 2) << d.name;
    ASSERT_FALSE(locked["sounds"].arr().empty()) << d.name;
    EXPECT_EQ(locked["sounds"][0][0].str(), "sound_click") << d.name;
    for (long long f = 261; f < 341; ++f)
      ASSERT_EQ(run.frame(f)["mode"].num(), 2) << d.name << " frame " << f;

    // The owned one: taken in the frame of the release, saved, and the title comes back.
    EXPECT_EQ(run.frame(340)["selected"].num(), 2) << d.name;
    const zh_test::Json& chosen = run.frame(341);
    EXPECT_EQ(chosen["mode"].num(), 0) << d.name;
    EXPECT_EQ(chosen["rooms"].num(), 1) << d.name << ": the room restarted";
    EXPECT_EQ(zh_test::count_of(chosen, "btn_charater"), 1) << d.name;
    const auto saved = engine::ds::load_map(dir.path() / "run" / "work" / "chardata.dat");
    ASSERT_TRUE(saved.ok()) << d.name;
    EXPECT_EQ(saved.map.number_or("c", -1), 2) << d.name;
  }
}

TEST(PickerByTouch, TheLastCharacterStopsTheRowAndAShortDragSnapsBack) {
  for (const Display& d : kDisplays) {
    TempDir dir;
    std::string script = "150 press {chars}\n151 release {chars}\n";
    script += "170 press 300 {row}\n" + moves(170, 300, -20, 5) + "176 release 200 {row}\n";
    script += "200 press 300 {row}\n" + moves(200, 300, 10, 3) + "204 release 330 {row}\n";
    zh_test::HarnessRun run = picker_run(dir, d, {"pres"}, 39, script, 240);
    const double start = run.frame(165)["front"]["picker"]["xMenu"].num();
    EXPECT_NEAR(run.frame(165)["front"]["picker"]["scales"][39].num(), 4, 1e-9) << d.name;
    for (long long f = 170; f <= 180; ++f)
      EXPECT_EQ(run.frame(f)["front"]["picker"]["xMenu"].num(), start) << d.name << " frame " << f;
    EXPECT_NEAR(run.frame(203)["front"]["picker"]["xMenu"].num(), start + 30, 1e-9) << d.name;
    EXPECT_NEAR(run.frame(234)["front"]["picker"]["xMenu"].num(), start, 1e-9) << d.name << ": no snap back";
    EXPECT_EQ(run.frame(239)["selected"].num(), 39) << d.name;
  }
}

}  // namespace
