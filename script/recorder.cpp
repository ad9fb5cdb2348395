#include "script/recorder.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "script/key_names.h"

namespace {

constexpr int32_t modifier_codes[3] = {17, 16, 18};  // Ctrl, Shift, Alt
constexpr int modifier_bits[3] = {KeyEventModifiers::Ctrl, KeyEventModifiers::Shift, KeyEventModifiers::Alt};
constexpr int32_t tab_key = 9;
constexpr int32_t wheel_delta = 120;

// Shorter pauses are the time it takes to move on, not something a replay needs.
constexpr int64_t shortest_wait_ms = 20;

int modifier_index(int32_t code) {
  for (int i = 0; i < 3; ++i)
    if (modifier_codes[i] == code) return i;
  return -1;
}

std::string_view button_name(int32_t button) {
  switch (button) {
    case 1: return "左键";
    case 2: return "右键";
    case 3: return "中键";
    default: return {};
  }
}

bool contains(const std::vector<int32_t>& v, int32_t x) { return std::find(v.begin(), v.end(), x) != v.end(); }
bool remove(std::vector<int32_t>& v, int32_t x) {
  auto it = std::find(v.begin(), v.end(), x);
  if (it == v.end()) return false;
  v.erase(it);
  return true;
}

bool within(ScreenPoint a, ScreenPoint b, int32_t width, int32_t height) {
  return std::abs(a.x - b.x) <= width / 2 && std::abs(a.y - b.y) <= height / 2;
}

Step move_to(ScreenPoint p) { return Steps::mouse_move(std::to_string(p.x), std::to_string(p.y)); }

}  // namespace

int32_t recorded_key_code(int32_t virtual_key) {
  switch (virtual_key) {
    case 160: case 161: return 16;
    case 162: case 163: return 17;
    case 164: case 165: return 18;
    case 92: return 91;  // the right Windows key does what the left one does
    default: return normalize_key_event(virtual_key, false, false, false).key_code;
  }
}

Recorder::Recorder(RecordingRules rules) : rules_(std::move(rules)) {}

void Recorder::set_hotkeys(std::vector<RecordedHotkey> hotkeys) { rules_.hotkeys = std::move(hotkeys); }

void Recorder::add(const HookedInput& event) {
  if (event.own_injection) return;
  if (event.kind == HookedInput::Kind::Wheel) {
    if (!event.over_own_window) wheel(event.code, event.point, event.time_ms);
    return;
  }
  flush_wheel();
  switch (event.kind) {
    case HookedInput::Kind::MouseDown:
      // A press on the program's windows is the person working the program.
      if (!event.over_own_window && !button_name(event.code).empty())
        mouse_down(event.code, event.point, event.time_ms);
      break;
    case HookedInput::Kind::MouseUp:
      // Wherever it happens: its press may have been recorded.
      if (!button_name(event.code).empty()) mouse_up(event.code, event.point, event.time_ms);
      break;
    default: key_event(event); break;
  }
}

void Recorder::key_event(const HookedInput& event) {
  const int32_t vk = event.code;
  const int64_t time_ms = event.time_ms;
  const bool down = event.kind == HookedInput::Kind::KeyDown;
  const bool repeat = down && contains(person_keys_, vk);
  if (down && !repeat) person_keys_.push_back(vk);
  if (!down) remove(person_keys_, vk);
  // The hotkey's own repeats and release.
  if (down ? contains(hotkey_keys_down_, vk) : remove(hotkey_keys_down_, vk)) return;
  if (down && !repeat) {
    if (const RecordedHotkey* hotkey = hotkey_pressed(vk)) {
      hotkey_keys_down_.push_back(vk);
      // Modifiers down with the hotkey's key are the hotkey's: their release is left out too.
      for (Modifier& m : modifiers_)
        if (m.state == ModifierState::Latent) m.state = ModifierState::Used;
      if (hotkey->ends_recording) {
        at_end_hotkey_.reset();
        at_end_hotkey_ = std::make_shared<const Recorder>(*this);
      } else {
        capture_press_ms_ = time_ms;
      }
      return;
    }
  }
  int32_t key = recorded_key_code(vk);
  // A key without a name could not be replayed.
  if (KeyNameTable::name_for_code(key).empty()) return;
  int m = modifier_index(key);
  if (down && event.over_own_window) {
    if (m >= 0) {
      if (!repeat) modifier_down(m, time_ms, true);
      return;
    }
    // Alt + Tab leaves the program's window: recorded, so that a replay comes back.
    if (key != tab_key || !(person_modifiers() & RecordedHotkey::Alt)) {
      // A key for the program: the modifiers held with it are the program's too.
      for (Modifier& mod : modifiers_)
        if (mod.state == ModifierState::Latent) mod.state = ModifierState::Used;
      return;
    }
  }
  if (m >= 0) {
    if (!down) modifier_up(m, time_ms);
    else if (!repeat) modifier_down(m, time_ms, false);
  } else if (!down) {
    key_up(key, time_ms);
  } else if (repeat) {
    key_repeat(key, time_ms);
  } else {
    key_down(key, time_ms);
  }
}

int32_t Recorder::person_modifiers() const {
  int32_t bits = 0;
  for (int32_t k : person_keys_) {
    switch (k) {
      case 18: case 164: case 165: bits |= RecordedHotkey::Alt; break;
      case 17: case 162: case 163: bits |= RecordedHotkey::Ctrl; break;
      case 16: case 160: case 161: bits |= RecordedHotkey::Shift; break;
      case 91: bits |= RecordedHotkey::Win; break;  // the one Windows key hotkeys count
      default: break;
    }
  }
  return bits;
}

// As the hotkeys fire: the main key with exactly the hotkey's modifiers.
const RecordedHotkey* Recorder::hotkey_pressed(int32_t virtual_key) const {
  for (const RecordedHotkey& h : rules_.hotkeys)
    if (h.key_code == virtual_key && h.modifiers == person_modifiers()) return &h;
  return nullptr;
}

void Recorder::emit_at(int64_t time_ms, std::initializer_list<Step> steps) {
  if (last_ms_) {
    int64_t pause = time_ms - *last_ms_;
    if (pause >= shortest_wait_ms) rows_.push_back(Steps::wait(std::to_string((pause + 5) / 10 * 10)));
  }
  rows_.insert(rows_.end(), steps);
  last_ms_ = time_ms;
}

void Recorder::add_rows(std::span<const Step> rows) {
  flush_wheel();
  commit_pending();
  std::optional<int64_t> before = last_ms_;
  int64_t at = capture_press_ms_.value_or(before.value_or(0));
  for (const Step& row : rows) emit_at(at, {row});
  last_ms_ = std::max(at, before.value_or(at));
}

void Recorder::commit_pending() {
  if (!pending_) return;
  Press p = *pending_;
  pending_.reset();
  if (p.mouse) {
    emit_at(p.time_ms, {move_to(p.point), Steps::mouse_button(button_name(p.code), "按下")});
    buttons_held_.push_back(p.code);
  } else {
    emit_at(p.time_ms, {Steps::key("按住", KeyNameTable::name_for_code(p.code))});
    keys_held_.push_back(p.code);
  }
}

// In the order they went down; those pressed at or after `before_ms` stay latent.
void Recorder::commit_latent_modifiers(int64_t before_ms) {
  for (;;) {
    int first = -1;
    for (int i = 0; i < 3; ++i) {
      const Modifier& m = modifiers_[i];
      if (m.state == ModifierState::Latent && m.down_ms < before_ms &&
          (first < 0 || m.down_ms < modifiers_[first].down_ms))
        first = i;
    }
    if (first < 0) return;
    emit_at(modifiers_[first].down_ms, {Steps::key("按住", KeyNameTable::name_for_code(modifier_codes[first]))});
    modifiers_[first].state = ModifierState::Held;
  }
}

void Recorder::hold_modifiers(int64_t time_ms) {
  commit_latent_modifiers(time_ms + 1);
  // A modifier still down from a combination must be held too.
  for (int i = 0; i < 3; ++i) {
    if (modifiers_[i].state != ModifierState::Used) continue;
    emit_at(time_ms, {Steps::key("按住", KeyNameTable::name_for_code(modifier_codes[i]))});
    modifiers_[i].state = ModifierState::Held;
  }
}

bool Recorder::modifier_pressed_since(int64_t time_ms) const {
  for (const Modifier& m : modifiers_)
    if (m.state == ModifierState::Latent && m.down_ms >= time_ms) return true;
  return false;
}

// Whether a press under way becomes a hold is decided by what comes next: a
// modifier alone may yet be a hotkey's, which leaves the press as it was.
void Recorder::modifier_down(int index, int64_t time_ms, bool in_own_window) {
  Modifier& m = modifiers_[index];
  if (m.state != ModifierState::Up) return;
  m = {ModifierState::Latent, time_ms, in_own_window};
}

void Recorder::modifier_up(int index, int64_t time_ms) {
  Modifier& m = modifiers_[index];
  std::string_view name = KeyNameTable::name_for_code(modifier_codes[index]);
  switch (m.state) {
    case ModifierState::Up: return;
    case ModifierState::Used: break;
    case ModifierState::Latent:
      if (m.in_own_window) break;  // tapped for the program
      commit_pending();
      commit_latent_modifiers(m.down_ms);
      tap(name, m.down_ms, time_ms);
      break;
    case ModifierState::Held:
      commit_pending();
      commit_latent_modifiers(time_ms + 1);
      emit_at(time_ms, {Steps::key("松开", name)});
      break;
  }
  m.state = ModifierState::Up;
}

void Recorder::key_down(int32_t key, int64_t time_ms) {
  if (contains(keys_down_, key)) {
    key_repeat(key, time_ms);  // another key of the same name
    return;
  }
  keys_down_.push_back(key);
  int bits = 0;
  for (int i = 0; i < 3; ++i)
    if (modifiers_[i].state == ModifierState::Latent || modifiers_[i].state == ModifierState::Used)
      bits |= modifier_bits[i];
  commit_pending();
  if (bits) {
    // Modifiers recorded as held are already down in a replay; the combination
    // names only the others.
    emit_at(time_ms, {Steps::key_combination(KeyNameTable::hotkey_text(key, bits, true))});
    for (Modifier& m : modifiers_)
      if (m.state == ModifierState::Latent) m.state = ModifierState::Used;
    combination_keys_.push_back(key);
    rows_after_combination_ = rows_.size();
    return;
  }
  commit_latent_modifiers(time_ms + 1);
  pending_ = Press{false, key, {}, time_ms};
}

// The keyboard's repeat of a held key: another press of it, as the target gets it.
// A combination's key repeats as the combination did not: its repeats are left out.
void Recorder::key_repeat(int32_t key, int64_t time_ms) {
  if (!contains(keys_down_, key) || contains(combination_keys_, key)) return;
  commit_pending();
  commit_latent_modifiers(time_ms + 1);
  emit_at(time_ms, {Steps::key("按住", KeyNameTable::name_for_code(key))});
}

void Recorder::key_up(int32_t key, int64_t time_ms) {
  if (!remove(keys_down_, key)) return;
  std::string_view name = KeyNameTable::name_for_code(key);
  if (remove(combination_keys_, key)) {
    if (rows_.size() == rows_after_combination_) last_ms_ = time_ms;
    return;
  }
  if (pending_ && !pending_->mouse && pending_->code == key && !modifier_pressed_since(pending_->time_ms)) {
    const int64_t down_ms = pending_->time_ms;
    pending_.reset();
    tap(name, down_ms, time_ms);
    return;
  }
  commit_pending();
  commit_latent_modifiers(time_ms + 1);
  remove(keys_held_, key);
  emit_at(time_ms, {Steps::key("松开", name)});
}

// A "单按" goes down and up at once: a key held long enough for a pause to be a wait
// is held as long on replay, for a target that acts while the key is down.
void Recorder::tap(std::string_view name, int64_t down_ms, int64_t up_ms) {
  if (up_ms - down_ms < shortest_wait_ms) {
    emit_at(down_ms, {Steps::key("单按", name)});
    last_ms_ = up_ms;
    return;
  }
  emit_at(down_ms, {Steps::key("按住", name)});
  emit_at(up_ms, {Steps::key("松开", name)});
}

void Recorder::mouse_down(int32_t button, ScreenPoint point, int64_t time_ms) {
  if (contains(buttons_down_, button)) return;
  buttons_down_.push_back(button);
  commit_pending();
  hold_modifiers(time_ms);
  pending_ = Press{true, button, point, time_ms};
}

void Recorder::mouse_up(int32_t button, ScreenPoint point, int64_t time_ms) {
  if (!remove(buttons_down_, button)) return;
  if (pending_ && pending_->mouse && pending_->code == button && !modifier_pressed_since(pending_->time_ms)) {
    Press press = *pending_;
    pending_.reset();
    if (within(press.point, point, rules_.drag_width, rules_.drag_height)) {
      click(press, time_ms);
    } else {
      std::string_view name = button_name(button);
      emit_at(press.time_ms, {move_to(press.point), Steps::mouse_button(name, "按下")});
      emit_at(time_ms, {move_to(point), Steps::mouse_button(name, "放开")});
    }
    return;
  }
  commit_pending();
  commit_latent_modifiers(time_ms + 1);
  remove(buttons_held_, button);
  emit_at(time_ms, {move_to(point), Steps::mouse_button(button_name(button), "放开")});
}

void Recorder::click(const Press& press, int64_t release_ms) {
  std::string_view name = button_name(press.code);
  if (last_click_ && last_click_->button == press.code && last_click_->rows_after == rows_.size() &&
      press.time_ms - last_click_->down_ms <= rules_.double_click_ms &&
      within(last_click_->point, press.point, rules_.double_click_width, rules_.double_click_height)) {
    rows_[last_click_->row] = Steps::mouse_button(name, "双击");
    last_click_.reset();  // a third click starts over, as the system counts it
    last_ms_ = release_ms;
    return;
  }
  emit_at(press.time_ms, {move_to(press.point), Steps::mouse_button(name, "单击")});
  last_click_ = Click{press.code, press.point, press.time_ms, rows_.size() - 1, rows_.size()};
  last_ms_ = release_ms;
}

// Notches that follow each other closely are one turn, replayed where it began.
void Recorder::wheel(int32_t delta, ScreenPoint point, int64_t time_ms) {
  if (wheel_ && time_ms - wheel_->last_ms <= wheel_merge_ms) {
    wheel_->delta += delta;
    wheel_->last_ms = time_ms;
    return;
  }
  flush_wheel();
  commit_pending();
  hold_modifiers(time_ms);
  wheel_ = WheelTurn{point, time_ms, time_ms, delta};
}

void Recorder::flush_wheel() {
  if (!wheel_) return;
  WheelTurn turn = *wheel_;
  wheel_.reset();
  // A fine wheel's parts of a notch count to the nearest notch.
  int32_t notches = (turn.delta + (turn.delta < 0 ? -wheel_delta / 2 : wheel_delta / 2)) / wheel_delta;
  if (notches == 0) return;
  emit_at(turn.first_ms, {move_to(turn.point), Steps::mouse_wheel(notches)});
  last_ms_ = turn.last_ms;
}

std::vector<Step> Recorder::finish(Ending ending) const {
  if (ending == Ending::ByHotkey && at_end_hotkey_) return at_end_hotkey_->finish(Ending::ByButton);
  Recorder r = *this;
  r.flush_wheel();
  std::vector<Step> rows = std::move(r.rows_);
  for (int32_t button : r.buttons_held_) rows.push_back(Steps::mouse_button(button_name(button), "放开"));
  for (int32_t key : r.keys_held_) rows.push_back(Steps::key("松开", KeyNameTable::name_for_code(key)));
  for (int i = 0; i < 3; ++i)
    if (r.modifiers_[i].state == ModifierState::Held)
      rows.push_back(Steps::key("松开", KeyNameTable::name_for_code(modifier_codes[i])));
  return rows;
}

std::vector<Step> record_steps(std::span<const HookedInput> events, const RecordingRules& rules,
                               Recorder::Ending ending) {
  Recorder recorder(rules);
  for (const HookedInput& e : events) recorder.add(e);
  return recorder.finish(ending);
}
