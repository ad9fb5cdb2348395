#include "engine/held_input_tracker.h"

namespace {

struct ButtonFlags {
  uint32_t down, up;
};
constexpr ButtonFlags buttons[] = {{MouseFlags::LeftDown, MouseFlags::LeftUp},
                                   {MouseFlags::RightDown, MouseFlags::RightUp},
                                   {MouseFlags::MiddleDown, MouseFlags::MiddleUp}};

}  // namespace

HeldInputTracker::HeldInputTracker(InputSink& system) : system_(system) {}

std::optional<ScreenPoint> HeldInputTracker::cursor_position() const { return system_.cursor_position(); }

uint32_t HeldInputTracker::map_virtual_key(uint32_t virtual_key) const { return system_.map_virtual_key(virtual_key); }

void HeldInputTracker::set_cursor_position(ScreenPoint position) { system_.set_cursor_position(position); }

void HeldInputTracker::mouse_event(uint32_t flags, int32_t dx, int32_t dy) {
  std::lock_guard lock(mutex_);
  system_.mouse_event(flags, dx, dy);
  for (const ButtonFlags& b : buttons) {
    if (flags & b.down) buttons_ |= b.down;
    if (flags & b.up) buttons_ &= ~b.down;
  }
}

void HeldInputTracker::keybd_event(uint8_t virtual_key, uint8_t scan_code, uint32_t flags) {
  std::lock_guard lock(mutex_);
  system_.keybd_event(virtual_key, scan_code, flags);
  note_key(virtual_key, flags);
}

void HeldInputTracker::send_keys(std::span<const KeyInput> keys) {
  std::lock_guard lock(mutex_);
  system_.send_keys(keys);
  for (const KeyInput& k : keys) {
    if (!(k.flags & KeyFlags::Unicode)) note_key(k.virtual_key, k.flags);
  }
}

void HeldInputTracker::note_key(uint16_t virtual_key, uint32_t flags) {
  Key& state = keys_[virtual_key & 0xFF];
  if (flags & KeyFlags::KeyUp) state = Key::Up;
  else state = (flags & KeyFlags::ExtendedKey) ? Key::DownExtended : Key::Down;
}

void HeldInputTracker::release_all() {
  std::lock_guard lock(mutex_);
  for (size_t vk = 0; vk < keys_.size(); ++vk) {
    if (keys_[vk] == Key::Up) continue;
    uint32_t flags = KeyFlags::KeyUp | (keys_[vk] == Key::DownExtended ? KeyFlags::ExtendedKey : 0);
    auto code = static_cast<uint8_t>(vk);
    system_.keybd_event(code, static_cast<uint8_t>(system_.map_virtual_key(code)), flags);
    keys_[vk] = Key::Up;
  }
  for (const ButtonFlags& b : buttons) {
    if (buttons_ & b.down) system_.mouse_event(b.up, 0, 0);
  }
  buttons_ = 0;
}

void HeldInputTracker::forget() {
  std::lock_guard lock(mutex_);
  keys_.fill(Key::Up);
  buttons_ = 0;
}
