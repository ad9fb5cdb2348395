#include "engine/typist.h"

#include <vector>

#include "engine/key_syntax.h"
#include "script/key_names.h"

namespace {

// Typed keys go to the system in batches of this many events, which keeps memory
// bounded whatever the repeat counts.
constexpr size_t batch_size = 512;

struct Modifier {
  int bit;
  uint8_t key;
};
constexpr Modifier modifier_keys[] = {
    {KeyEventModifiers::Shift, 16}, {KeyEventModifiers::Ctrl, 17}, {KeyEventModifiers::Alt, 18}};

bool has_own_key(char32_t c) { return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z'); }

// The events of one typed text, in order.
class KeyBatch {
 public:
  explicit KeyBatch(InputSink& sink) : sink_(sink) { batch_.reserve(batch_size); }

  void stroke(const KeyStroke& s) {
    hold(s.modifiers);
    for (int32_t n = 0; n < s.repeat; ++n) {
      if (s.virtual_key != 0) key(s.virtual_key, s.extended);
      else character(s.character, s.modifiers);
    }
  }

  void finish() {
    hold(0);
    if (!batch_.empty()) sink_.send_keys(batch_);
    batch_.clear();
  }

 private:
  void key(uint8_t virtual_key, bool extended) {
    auto scan = static_cast<uint16_t>(sink_.map_virtual_key(virtual_key));
    uint32_t ext = extended ? KeyFlags::ExtendedKey : 0;
    put({virtual_key, scan, ext});
    put({virtual_key, scan, ext | KeyFlags::KeyUp});
  }

  void character(char32_t c, int modifiers) {
    if (modifiers != 0 && has_own_key(c)) {
      key(static_cast<uint8_t>(c >= U'a' ? c - 32 : c), false);
    } else if (c >= 0x10000) {
      unit(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      unit(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    } else {
      unit(static_cast<char16_t>(c));
    }
  }

  void unit(char16_t u) {
    put({0, u, KeyFlags::Unicode});
    put({0, u, KeyFlags::Unicode | KeyFlags::KeyUp});
  }

  // Releases the modifiers no longer wanted, then presses the new ones.
  void hold(int modifiers) {
    for (const Modifier& m : modifier_keys) {
      if ((held_ & m.bit) && !(modifiers & m.bit)) put({m.key, scan_of(m.key), KeyFlags::KeyUp});
    }
    for (const Modifier& m : modifier_keys) {
      if (!(held_ & m.bit) && (modifiers & m.bit)) put({m.key, scan_of(m.key), 0});
    }
    held_ = modifiers;
  }

  uint16_t scan_of(uint8_t key) const { return static_cast<uint16_t>(sink_.map_virtual_key(key)); }

  void put(KeyInput input) {
    batch_.push_back(input);
    if (batch_.size() == batch_size) {
      sink_.send_keys(batch_);
      batch_.clear();
    }
  }

  InputSink& sink_;
  std::vector<KeyInput> batch_;
  int held_ = 0;
};

}  // namespace

bool type_keys(InputSink& sink, std::u16string_view text) {
  std::optional<std::vector<KeyStroke>> strokes = KeySyntax::parse(text);
  if (!strokes) return false;
  KeyBatch batch(sink);
  for (const KeyStroke& s : *strokes) batch.stroke(s);
  batch.finish();
  return true;
}
