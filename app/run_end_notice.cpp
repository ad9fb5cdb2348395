/*
 * Reports a timed-out step. tell selects the row and scrolls it into view, then opens the modeless
 * notice, wiring its close button, and writes the row's message into its label.
 */
#include "app/run_end_notice.h"

#include <array>

#include "app/main_form.h"

namespace {

namespace C = RunEndNoticeControls;

constexpr std::array controls{
    ControlLayout{C::Text, ControlKind::Label, {16, 16, 272, 40}, ""},
    ControlLayout{C::CloseButton, ControlKind::Button, {112, 64, 80, 26}, "确定"},
};

constexpr FormLayout form{"RunEndNotice", {120, 260, 316, 142}, product_title, controls};

}  // namespace

const FormLayout& run_end_notice_form() { return form; }

// Row is zero-based: row 4 gives "第 5 行".
std::string timed_out_text(int32_t row) { return "第 " + std::to_string(row + 1) + " 行等待超时，已停止执行。"; }

RunEndNotice::RunEndNotice(ScriptList& list, ModelessWindow& window) : list_(list), window_(window) {}

void RunEndNotice::tell(const RunEnd& end) {
  // A row outside the list, such as -1, leaves the list alone, but the notice still opens.
  if (end.row >= 0 && end.row < list_.row_count()) {
    list_.select(end.row);
    list_.ensure_visible(end.row);
  }
  Form& notice = window_.open([this](Form&, FormEvents& events) {
    events.on_click(C::CloseButton, [this] { window_.close(); });
  });
  notice.set_text(C::Text, timed_out_text(end.row));
}
