#pragma once
// An input sink for native engine tests: records every event with the fake clock's
// time, keeps a cursor that the "system" clamps to its screen, looks up scan codes
// in a US-layout table (0 for keys it does not know), counting the lookups, and
// characters' keys in the US layout.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input_sink.h"
#include "tests/engine/fake_waits.h"

struct InputRecord {
  std::string kind;  // "mouse", "wheel", "key", "cursor" (placed), "typed"
  uint32_t flags = 0;
  int32_t a = 0;  // mouse dx, key code, cursor x, typed key code or UTF-16 unit
  int32_t b = 0;  // mouse dy, scan code, cursor y
  bool operator==(const InputRecord&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const InputRecord& r) {
  return os << r.kind << "(0x" << std::hex << r.flags << std::dec << ", " << r.a << ", " << r.b << ")";
}

inline InputRecord mouse(uint32_t flags, int32_t dx = 0, int32_t dy = 0) { return {"mouse", flags, dx, dy}; }
inline InputRecord key(int32_t code, int32_t scan, uint32_t flags) { return {"key", flags, code, scan}; }
inline InputRecord cursor(int32_t x, int32_t y) { return {"cursor", 0, x, y}; }
inline InputRecord wheel(int32_t delta) { return {"wheel", 0, delta, 0}; }
inline InputRecord unit_down(char16_t u) { return {"typed", KeyFlags::Unicode, u, 0}; }
inline InputRecord unit_up(char16_t u) { return {"typed", KeyFlags::Unicode | KeyFlags::KeyUp, u, 0}; }

// Each UTF-16 unit typed as a Unicode key, down and up.
inline std::vector<InputRecord> units(std::u16string_view text) {
  std::vector<InputRecord> out;
  for (char16_t u : text) {
    out.push_back(unit_down(u));
    out.push_back(unit_up(u));
  }
  return out;
}
inline std::vector<InputRecord> join(std::initializer_list<std::vector<InputRecord>> pieces) {
  std::vector<InputRecord> out;
  for (const std::vector<InputRecord>& p : pieces) out.insert(out.end(), p.begin(), p.end());
  return out;
}

class RecordingSink : public InputSink {
 public:
  explicit RecordingSink(FakeClock& clock, int32_t screen_width = 1920, int32_t screen_height = 1080)
      : clock_(clock), width_(screen_width), height_(screen_height) {}

  std::optional<ScreenPoint> cursor_position() const override {
    std::lock_guard lock(mutex_);
    if (!readable_) return std::nullopt;
    return cursor_;
  }
  void mouse_event(uint32_t flags, int32_t dx, int32_t dy) override { record({"mouse", flags, dx, dy}); }
  void mouse_wheel(int32_t delta) override { record(wheel(delta)); }
  void keybd_event(uint8_t virtual_key, uint8_t scan_code, uint32_t flags) override {
    record({"key", flags, virtual_key, scan_code});
  }
  uint32_t map_virtual_key(uint32_t virtual_key) const override {
    std::lock_guard lock(mutex_);
    ++lookups_;
    auto it = scan_codes().find(virtual_key);
    return it == scan_codes().end() ? 0 : it->second;
  }
  void set_cursor_position(ScreenPoint p) override {
    std::lock_guard lock(mutex_);
    cursor_ = {std::clamp(p.x, 0, width_ - 1), std::clamp(p.y, 0, height_ - 1)};
    events_.push_back({"cursor", 0, cursor_.x, cursor_.y});
    times_.push_back(clock_.now_ms());
  }
  bool send_keys(std::span<const KeyInput> keys) override {
    std::lock_guard lock(mutex_);
    ++offered_;
    if (batches_ >= accepted_pieces_) return false;
    ++batches_;
    pieces_.push_back(keys.size());
    for (const KeyInput& k : keys) {
      bool unicode = k.flags & KeyFlags::Unicode;
      events_.push_back({"typed", k.flags, unicode ? k.scan : k.virtual_key, unicode ? 0 : k.scan});
      times_.push_back(clock_.now_ms());
    }
    return true;
  }
  std::optional<KeyScan> key_for_char(char16_t c) const override { return us_layout_key(c); }

  void place_cursor(ScreenPoint p) {
    std::lock_guard lock(mutex_);
    cursor_ = p;
  }
  void make_cursor_unreadable() {
    std::lock_guard lock(mutex_);
    readable_ = false;
  }

  std::vector<InputRecord> events() const {
    std::lock_guard lock(mutex_);
    return events_;
  }
  std::vector<int64_t> times() const {
    std::lock_guard lock(mutex_);
    return times_;
  }
  void clear() {
    std::lock_guard lock(mutex_);
    events_.clear();
    times_.clear();
  }
  int lookups() const {
    std::lock_guard lock(mutex_);
    return lookups_;
  }
  int batches() const {
    std::lock_guard lock(mutex_);
    return batches_;
  }
  // The number of events of each typed piece, in order.
  std::vector<size_t> pieces() const {
    std::lock_guard lock(mutex_);
    return pieces_;
  }
  // Refuses typed pieces once it has taken that many, as a stopped run's are.
  void accept_only(int pieces) {
    std::lock_guard lock(mutex_);
    accepted_pieces_ = pieces;
  }
  // Typed pieces handed to it, refused ones included.
  int offered() const {
    std::lock_guard lock(mutex_);
    return offered_;
  }

  // The US layout's keys for printable ASCII, as VkKeyScanW gives them there.
  static std::optional<KeyScan> us_layout_key(char16_t c) {
    if (c >= u'a' && c <= u'z') return KeyScan{static_cast<uint8_t>(c - u'a' + 'A'), 0};
    if (c >= u'A' && c <= u'Z') return KeyScan{static_cast<uint8_t>(c), KeyScanShift::Shift};
    if (c >= u'0' && c <= u'9') return KeyScan{static_cast<uint8_t>(c), 0};
    if (c == u' ') return KeyScan{32, 0};
    static const std::u16string_view plain = u"-=[]\\;',./`", shifted = u"_+{}|:\"<>?~";
    static const uint8_t keys[] = {189, 187, 219, 221, 220, 186, 222, 188, 190, 191, 192};
    static const std::u16string_view shifted_digits = u")!@#$%^&*(";
    if (size_t i = plain.find(c); i != plain.npos) return KeyScan{keys[i], 0};
    if (size_t i = shifted.find(c); i != shifted.npos) return KeyScan{keys[i], KeyScanShift::Shift};
    if (size_t i = shifted_digits.find(c); i != shifted_digits.npos)
      return KeyScan{static_cast<uint8_t>('0' + i), KeyScanShift::Shift};
    return std::nullopt;
  }

  static const std::map<uint32_t, uint32_t>& scan_codes() {
    static const std::map<uint32_t, uint32_t> table{
        {8, 0x0E},   {9, 0x0F},   {13, 0x1C},  {16, 0x2A},  {17, 0x1D},  {18, 0x38},  {27, 0x01},  {32, 0x39},
        {37, 0x4B},  {38, 0x48},  {39, 0x4D},  {40, 0x50},  {46, 0x53},  {48, 0x0B},  {49, 0x02},  {50, 0x03},
        {65, 0x1E},  {66, 0x30},  {67, 0x2E},  {86, 0x2F},  {91, 0x5B},  {107, 0x4E}, {112, 0x3B}, {115, 0x3E}};
    return table;
  }

 private:
  void record(InputRecord r) {
    std::lock_guard lock(mutex_);
    events_.push_back(std::move(r));
    times_.push_back(clock_.now_ms());
  }

  FakeClock& clock_;
  const int32_t width_, height_;
  mutable std::mutex mutex_;
  ScreenPoint cursor_{};
  bool readable_ = true;
  std::vector<InputRecord> events_;
  std::vector<int64_t> times_;
  mutable int lookups_ = 0;
  int batches_ = 0;
  int offered_ = 0;
  int accepted_pieces_ = INT32_MAX;
  std::vector<size_t> pieces_;
};
