#include "platform/form_shortcuts.h"

std::optional<std::size_t> find_shortcut(const FormLayout& form, KeyEvent key, std::string_view focused) {
  if (const ControlLayout* c = form.find(focused); c && (c->style & ControlStyle::KeyCapture)) return std::nullopt;
  for (std::size_t i = 0; i < form.shortcuts.size(); ++i) {
    const ShortcutLayout& s = form.shortcuts[i];
    if (s.key == key && (s.focus.empty() || s.focus == focused)) return i;
  }
  return std::nullopt;
}
