#include "script/recorder.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "script/key_names.h"

namespace {

constexpr int32_t modifier_codes[3] = {17, 16, 18};  // Ctrl, Shift, Alt
constexpr int modifier_bits[3] = {KeyEventModifiers::Ctrl, KeyEventModifiers::Shift, KeyEventModifiers::Alt};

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
    default: return normalize_key_event(virtual_key, false, false, false).key_code;
  }
}

Recorder::Recorder(RecordingRules rules) : rules_(std::move(rules)) {}

void Recorder::add(const HookedInput& event) {
  if (event.over_own_window || event.own_injection) return;
  switch (event.kind) {
    case HookedInput::Kind::MouseDown:
      if (!button_name(event.code).empty()) mouse_down(event.code, event.point, event.time_ms);
      break;
    case HookedInput::Kind::MouseUp:
      if (!button_name(event.code).empty()) mouse_up(event.code, event.point, event.time_ms);
      break;
    case HookedInput::Kind::KeyDown:
    case HookedInput::Kind::KeyUp: {
      int32_t key = recorded_key_code(event.code);
      // A key without a name could not be replayed.
      if (KeyNameTable::name_for_code(key).empty()) return;
      if (contains(rules_.skipped_keys, key)) {
        // Modifiers down with a hotkey's key are the hotkey's: their release is left out too.
        if (event.kind == HookedInput::Kind::KeyDown)
          for (Modifier& m : modifiers_)
            if (m.state == ModifierState::Latent) m.state = ModifierState::Used;
        return;
      }
      int m = modifier_index(key);
      bool down = event.kind == HookedInput::Kind::KeyDown;
      if (m >= 0) down ? modifier_down(m, event.time_ms) : modifier_up(m, event.time_ms);
      else down ? key_down(key, event.time_ms) : key_up(key, event.time_ms);
      break;
    }
  }
}

void Recorder::emit_at(int64_t time_ms, std::initializer_list<Step> steps) {
  if (last_ms_) {
    int64_t pause = time_ms - *last_ms_;
    if (pause >= shortest_wait_ms) rows_.push_back(Steps::wait(std::to_string((pause + 5) / 10 * 10)));
  }
  rows_.insert(rows_.end(), steps);
  last_ms_ = time_ms;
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

void Recorder::modifier_down(int index, int64_t time_ms) {
  Modifier& m = modifiers_[index];
  if (m.state != ModifierState::Up) return;  // the key's repeat
  commit_pending();
  m = {ModifierState::Latent, time_ms};
}

void Recorder::modifier_up(int index, int64_t time_ms) {
  Modifier& m = modifiers_[index];
  std::string_view name = KeyNameTable::name_for_code(modifier_codes[index]);
  switch (m.state) {
    case ModifierState::Up: return;
    case ModifierState::Used: break;
    case ModifierState::Latent:
      commit_latent_modifiers(m.down_ms);
      emit_at(m.down_ms, {Steps::key("单按", name)});
      last_ms_ = time_ms;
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
  if (contains(keys_down_, key)) return;  // the key's repeat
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

void Recorder::key_up(int32_t key, int64_t time_ms) {
  if (!remove(keys_down_, key)) return;
  std::string_view name = KeyNameTable::name_for_code(key);
  if (remove(combination_keys_, key)) {
    if (rows_.size() == rows_after_combination_) last_ms_ = time_ms;
    return;
  }
  if (pending_ && !pending_->mouse && pending_->code == key) {
    emit_at(pending_->time_ms, {Steps::key("单按", name)});
    pending_.reset();
    last_ms_ = time_ms;
    return;
  }
  commit_pending();
  commit_latent_modifiers(time_ms + 1);
  remove(keys_held_, key);
  emit_at(time_ms, {Steps::key("松开", name)});
}

void Recorder::mouse_down(int32_t button, ScreenPoint point, int64_t time_ms) {
  if (contains(buttons_down_, button)) return;
  buttons_down_.push_back(button);
  commit_pending();
  commit_latent_modifiers(time_ms + 1);
  // A modifier still down from a combination must be held for the click too.
  for (int i = 0; i < 3; ++i) {
    if (modifiers_[i].state != ModifierState::Used) continue;
    emit_at(time_ms, {Steps::key("按住", KeyNameTable::name_for_code(modifier_codes[i]))});
    modifiers_[i].state = ModifierState::Held;
  }
  pending_ = Press{true, button, point, time_ms};
}

void Recorder::mouse_up(int32_t button, ScreenPoint point, int64_t time_ms) {
  if (!remove(buttons_down_, button)) return;
  if (pending_ && pending_->mouse && pending_->code == button) {
    Press press = *pending_;
    pending_.reset();
    if (within(press.point, point, rules_.drag_width, rules_.drag_height)) {
      click(press, point, time_ms);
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

void Recorder::click(const Press& press, ScreenPoint, int64_t release_ms) {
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

std::vector<Step> Recorder::finish() const {
  std::vector<Step> rows = rows_;
  for (int32_t button : buttons_held_) rows.push_back(Steps::mouse_button(button_name(button), "放开"));
  for (int32_t key : keys_held_) rows.push_back(Steps::key("松开", KeyNameTable::name_for_code(key)));
  for (int i = 0; i < 3; ++i)
    if (modifiers_[i].state == ModifierState::Held)
      rows.push_back(Steps::key("松开", KeyNameTable::name_for_code(modifier_codes[i])));
  return rows;
}

std::vector<Step> record_steps(std::span<const HookedInput> events, const RecordingRules& rules) {
  Recorder recorder(rules);
  for (const HookedInput& e : events) recorder.add(e);
  return recorder.finish();
}
