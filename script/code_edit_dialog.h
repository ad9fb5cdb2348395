#pragma once
// The modeless dialog that shows the selected row's code line for editing.
#include "platform/modeless_window.h"
#include "script/script_list.h"

class CodeEditDialog {
 public:
  CodeEditDialog(ScriptList& list, ModelessWindow& window);

  // Opens the dialog, or brings the open one forward, filled anew with the code line
  // of the row selected now (empty when none is).
  void open();

 private:
  // "修改": stores the trimmed text, on one line and with characters outside code
  // page 936 spelled as code points, into the row selected at this moment, which may
  // differ from the one the dialog was filled from, then closes. The close box
  // stores nothing.
  void modify(Form& dialog);

  ScriptList& list_;
  ModelessWindow& window_;
};
