#include "engine/typist.h"

#include <vector>

#include "engine/key_syntax.h"
#include "script/key_names.h"

namespace {

// Typed keys go to the system in pieces of about this many events (32 characters),
// each piece whole: a stop ends the wait after a piece or refuses the next one, so it
// cuts a text within a millisecond or two, and memory stays bounded whatever the
// repeat counts.
constexpr size_t piece_size = 64;

// The wait that follows each event handed over: no faster than a window under Wine
// on a loaded machine takes them (docs/benchmarks.md, "Typing at a pace").
constexpr int64_t microseconds_per_event = 500;

// The Windows key, beside KeyEventModifiers' bits.
constexpr int win_bit = 8;

// The modifiers among the keys that our input holds down, left, right or either.
int held_modifiers(const std::bitset<256>& held) {
  auto any = [&](std::initializer_list<size_t> keys) {
    for (size_t k : keys)
      if (held[k]) return true;
    return false;
  };
  int bits = 0;
  if (any({16, 160, 161})) bits |= KeyEventModifiers::Shift;
  if (any({17, 162, 163})) bits |= KeyEventModifiers::Ctrl;
  if (any({18, 164, 165})) bits |= KeyEventModifiers::Alt;
  if (any({91, 92})) bits |= win_bit;
  return bits;
}

// The events of one typed text, in order.
class KeyBatch {
 public:
  KeyBatch(InputSink& sink, Waiter& waiter) : sink_(sink), waiter_(waiter), outside_(held_modifiers(sink.held_keys())) {
    batch_.reserve(piece_size + 16);
  }

  // False once the sink has refused a piece or a stop has cut a wait short: the rest
  // of the text is dropped.
  bool stroke(const KeyStroke& s) {
    for (int32_t n = 0; n < s.repeat && !ended_; ++n) {
      if (s.virtual_key != 0) key(s.virtual_key, s.extended);
      else character(s.character);
      end_group();
    }
    return !ended_;
  }

  void finish() { flush(); }

 private:
  void key(uint8_t virtual_key, bool extended) {
    uint16_t scan = scan_of(virtual_key);
    uint32_t ext = extended ? KeyFlags::ExtendedKey : 0;
    put({virtual_key, scan, ext});
    put({virtual_key, scan, ext | KeyFlags::KeyUp});
  }

  void character(char32_t c) {
    // What the run holds applies to the character, as it would to a person's key.
    if (outside_ != 0) {
      if (std::optional<KeyScan> k = layout_key(c)) {
        layout_press(*k);
        return;
      }
    }
    if (c >= 0x10000) {
      unit(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      unit(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    } else {
      unit(static_cast<char16_t>(c));
    }
  }

  // A key that needs Ctrl or Alt of its own (AltGr characters) would mix with the
  // held ones; such a character goes as Unicode.
  std::optional<KeyScan> layout_key(char32_t c) const {
    if (c >= 0x10000) return std::nullopt;
    std::optional<KeyScan> k = sink_.key_for_char(static_cast<char16_t>(c));
    if (!k || (k->shift_state & ~KeyScanShift::Shift) != 0) return std::nullopt;
    return k;
  }

  void layout_press(const KeyScan& k) {
    bool add_shift = (k.shift_state & KeyScanShift::Shift) && !(outside_ & KeyEventModifiers::Shift);
    if (add_shift) put({16, scan_of(16), 0});
    key(k.virtual_key, false);
    if (add_shift) put({16, scan_of(16), KeyFlags::KeyUp});
  }

  void unit(char16_t u) {
    put({0, u, KeyFlags::Unicode});
    put({0, u, KeyFlags::Unicode | KeyFlags::KeyUp});
  }

  uint16_t scan_of(uint8_t key) const { return static_cast<uint16_t>(sink_.map_virtual_key(key)); }

  void put(KeyInput input) { batch_.push_back(input); }

  // A key's events never straddle two pieces, so nothing can come between a Shift
  // that the typist adds and the key it is for.
  void end_group() {
    if (batch_.size() >= piece_size) flush();
  }

  void flush() {
    if (!batch_.empty() && !ended_) ended_ = !sink_.send_keys(batch_) || !pace(batch_.size());
    batch_.clear();
  }

  // Waits in proportion to what went out; the fractions of a millisecond add up.
  bool pace(size_t events) {
    owed_us_ += static_cast<int64_t>(events) * microseconds_per_event;
    const auto ms = static_cast<int32_t>(owed_us_ / 1000);
    owed_us_ %= 1000;
    return waiter_.paced_wait(ms);
  }

  InputSink& sink_;
  Waiter& waiter_;
  const int outside_;  // modifiers held before the text, by this run or another
  std::vector<KeyInput> batch_;
  int64_t owed_us_ = 0;  // waited for at the next piece
  bool ended_ = false;
};

}  // namespace

void type_keys(InputSink& sink, Waiter& waiter, std::u16string_view text) {
  KeyBatch batch(sink, waiter);
  for (const KeyStroke& s : KeySyntax::parse(text)) {
    if (!batch.stroke(s)) return;
  }
  batch.finish();
}
