/*
 * Every input call goes the same way: take the mutex once no release is waiting, drop it if the
 * calling thread's innermost run was stopped, forward it to the wrapped sink, then note which keys
 * and buttons went down and for which run. Runs are set per thread by RunScope and kept in runs_.
 * release sends up events for a run's held input and refuses its later input, and end only takes a
 * run's keys away from take_own_keys. take_own_keys hands the hotkeys which keys were sent
 * recently and which are still held.
 */
#include "engine/held_input_tracker.h"

namespace {

struct ButtonFlags {
  uint32_t down, up;
};
// Indexed like buttons_: 0 left, 1 right, 2 middle.
constexpr ButtonFlags buttons[] = {{MouseFlags::LeftDown, MouseFlags::LeftUp},
                                   {MouseFlags::RightDown, MouseFlags::RightUp},
                                   {MouseFlags::MiddleDown, MouseFlags::MiddleUp}};

}  // namespace

// operator[] inserts 0 for a thread outside any scope, so outer_ is 0 only for an outermost scope.
// Example: scope 5, then a nested scope 7 on the same thread: the map holds 7 and outer_ is 5;
// when 7 ends the map holds 5 again, and when 5 ends the entry is erased.
HeldInputTracker::RunScope::RunScope(HeldInputTracker& tracker, uint64_t run) : tracker_(tracker) {
  std::lock_guard lock(tracker_.mutex_);
  uint64_t& innermost = tracker_.runs_[std::this_thread::get_id()];
  outer_ = innermost;
  innermost = run;
}

HeldInputTracker::RunScope::~RunScope() {
  std::lock_guard lock(tracker_.mutex_);
  if (outer_ == 0) tracker_.runs_.erase(std::this_thread::get_id());
  else tracker_.runs_[std::this_thread::get_id()] = outer_;
}

uint64_t HeldInputTracker::current_run() const {
  auto it = runs_.find(std::this_thread::get_id());
  return it == runs_.end() ? 0 : it->second;
}

// Spins with yields instead of sleeping, since releases hold the mutex only briefly.
std::unique_lock<std::mutex> HeldInputTracker::lock_after_releases() const {
  while (releases_waiting_.load() != 0) std::this_thread::yield();
  return std::unique_lock(mutex_);
}

// Run 0 can never be refused, because release never inserts 0 into stopped_.
bool HeldInputTracker::refused() const {
  uint64_t run = current_run();
  return run != 0 && stopped_.contains(run);
}

HeldInputTracker::HeldInputTracker(InputSink& system) : system_(system) {}

std::optional<ScreenPoint> HeldInputTracker::cursor_position() const { return system_.cursor_position(); }

uint32_t HeldInputTracker::map_virtual_key(uint32_t virtual_key) const { return system_.map_virtual_key(virtual_key); }

std::optional<KeyScan> HeldInputTracker::key_for_char(char16_t c) const { return system_.key_for_char(c); }

std::bitset<256> HeldInputTracker::held_keys() const {
  std::lock_guard lock(mutex_);
  std::bitset<256> held;
  for (size_t vk = 0; vk < keys_.size(); ++vk) held[vk] = keys_[vk].down;
  return held;
}

void HeldInputTracker::set_cursor_position(ScreenPoint position) {
  auto lock = lock_after_releases();
  if (refused()) return;
  system_.set_cursor_position(position);
}

void HeldInputTracker::mouse_event(uint32_t flags, int32_t dx, int32_t dy) {
  auto lock = lock_after_releases();
  if (refused()) return;
  system_.mouse_event(flags, dx, dy);
  for (size_t i = 0; i < buttons_.size(); ++i) {
    // A press records the current run; a lift clears only down, so the run is kept.
    if (flags & buttons[i].down) buttons_[i] = {true, false, current_run()};
    if (flags & buttons[i].up) buttons_[i].down = false;
  }
}

void HeldInputTracker::mouse_wheel(int32_t delta) {
  auto lock = lock_after_releases();
  if (refused()) return;
  system_.mouse_wheel(delta);
}

void HeldInputTracker::keybd_event(uint8_t virtual_key, uint8_t scan_code, uint32_t flags) {
  auto lock = lock_after_releases();
  if (refused()) return;
  system_.keybd_event(virtual_key, scan_code, flags);
  note_key(virtual_key, flags);
}

bool HeldInputTracker::send_keys(std::span<const KeyInput> keys) {
  auto lock = lock_after_releases();
  // false tells the caller the keys were refused. Unicode keys carry no real virtual key and are
  // not noted.
  if (refused()) return false;
  system_.send_keys(keys);
  for (const KeyInput& k : keys) {
    if (!(k.flags & KeyFlags::Unicode)) note_key(k.virtual_key, k.flags);
  }
  return true;
}

void HeldInputTracker::note_key(uint16_t virtual_key, uint32_t flags) {
  // The mask keeps the index within the 256 entries.
  Held& key = keys_[virtual_key & 0xFF];
  sent_.set(virtual_key & 0xFF);
  if (flags & KeyFlags::KeyUp) key.down = false;
  else key = {true, (flags & KeyFlags::ExtendedKey) != 0, current_run()};
}

void HeldInputTracker::release(uint64_t run) {
  // Raised before waiting on the mutex, so senders in lock_after_releases hold off until this
  // release has taken it.
  ++releases_waiting_;
  std::lock_guard lock(mutex_);
  --releases_waiting_;
  if (run != 0) stopped_.insert(run);
  for (size_t vk = 0; vk < keys_.size(); ++vk) {
    Held& key = keys_[vk];
    // Only keys whose latest press was by `run`: a key pressed by run 3 and then by run 4 is run
    // 4's.
    if (!key.down || key.run != run) continue;
    auto code = static_cast<uint8_t>(vk);
    uint32_t flags = KeyFlags::KeyUp | (key.extended ? KeyFlags::ExtendedKey : 0);
    // The extended flag is kept so an arrow is lifted as the same key that went down.
    system_.keybd_event(code, static_cast<uint8_t>(system_.map_virtual_key(code)), flags);
    key.down = false;
    sent_.set(vk);
  }
  for (size_t i = 0; i < buttons_.size(); ++i) {
    if (!buttons_[i].down || buttons_[i].run != run) continue;
    system_.mouse_event(buttons[i].up, 0, 0);
    buttons_[i].down = false;
  }
}

void HeldInputTracker::end(uint64_t run) {
  std::lock_guard lock(mutex_);
  if (run != 0) ended_.insert(run);
}

OwnKeyState HeldInputTracker::take_own_keys() {
  std::lock_guard lock(mutex_);
  // Keys sent in one period are reported by the next two calls: once from sent_, once from
  // sent_before_.
  OwnKeyState own{sent_ | sent_before_, {}};
  sent_before_ = sent_;
  sent_.reset();
  for (size_t vk = 0; vk < keys_.size(); ++vk) {
    if (keys_[vk].down && !ended_.contains(keys_[vk].run)) own.held.set(vk);
  }
  return own;
}
