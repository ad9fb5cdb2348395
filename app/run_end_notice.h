#pragma once
// Tells the person about a run that a step ended: the row that timed out is selected
// and brought into view, and a small window says which row it was. Nothing waits for
// the person to read it: a later run starts while it is open, and a later end puts
// its text in the same window.
#include <string>

#include "engine/run_end.h"
#include "platform/form_layout.h"
#include "platform/modeless_window.h"
#include "script/script_list.h"

namespace RunEndNoticeControls {
inline constexpr std::string_view Text = "标签执行结果";
inline constexpr std::string_view CloseButton = "按钮确定";
}  // namespace RunEndNoticeControls

const FormLayout& run_end_notice_form();

// Rows counted from 1, as the list numbers them.
std::string timed_out_text(int32_t row);

class RunEndNotice {
 public:
  RunEndNotice(ScriptList& list, ModelessWindow& window);
  // On the GUI thread, once the run is over; `end` is a timeout (the one end a step
  // makes).
  void tell(const RunEnd& end);

 private:
  ScriptList& list_;
  ModelessWindow& window_;
};
