/*
 * Opens the shared modeless window, wiring the modify button only when the form is built anew. It
 * fills the text box with the selected row's code line. Modify writes the edited text back to
 * whichever row is selected at that moment, then closes the window.
 */
#include "script/code_edit_dialog.h"

#include "script/code_edit_controls.h"
#include "script/code_line_breaks.h"
#include "platform/code_point_spelling.h"
#include "script/trim_spaces.h"

CodeEditDialog::CodeEditDialog(ScriptList& list, ModelessWindow& window) : list_(list), window_(window) {}

void CodeEditDialog::open() {
  // The wiring callback runs only when the window is created, so an already open window keeps its
  // first handler.
  Form& dialog = window_.open([this](Form& form, FormEvents& events) {
    events.on_click(CodeEditControls::ModifyButton, [this, &form] { modify(form); });
  });
  dialog.set_text(CodeEditControls::TextBox, list_.code_line(list_.selection()));
  dialog.focus(CodeEditControls::TextBox);
}

void CodeEditDialog::modify(Form& dialog) {
  int row = list_.selection();
  std::string typed = spell_outside_code_page(dialog.wide_text(CodeEditControls::TextBox));
  // The text is stored only when a row is selected; with no selection (-1) the window still
  // closes.
  if (row >= 0) list_.set_code_line(row, trim_spaces(without_line_breaks(typed)));
  window_.close();
}
