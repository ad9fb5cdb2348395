/*
 * Checks each script row as a pass would read it and turns the findings into a console report.
 * check_script_rows sends every row through check_row with one shared JsonDocument, which is
 * emptied before each parse. check_row stops at the first stage that fails (empty, not JSON,
 * unknown keyword) and otherwise asks element_fault about each element its kind declares. Only a
 * row whose elements all pass goes on to strict_row_fault, so a row gets either element findings
 * or one row finding. check_report groups the findings under their line.
 */
#include "engine/scheme_check.h"

#include <string_view>

#include "engine/key_combination.h"
#include "json/json_document.h"
#include "platform/codepage.h"
#include "platform/split_text.h"
#include "script/key_names.h"
#include "script/screen_step_fields.h"
#include "script/step_kind.h"
#include "script/text_to_int.h"
#include "script/window_step_fields.h"

namespace {

constexpr std::string_view element_paths[max_step_elements] = {"[1]", "[2]", "[3]", "[4]", "[5]"};
constexpr size_t longest_row_shown = 120;

std::string quoted(std::string_view text) { return "“" + std::string(text) + "”"; }

// A zero as a person writes it: blanks, a sign, then only zeros (full-width too).
bool written_zero(std::string_view text) {
  // An empty text, or blanks only, is no written zero.
  size_t i = text.find_first_not_of(" \t\r\n\v\f");
  if (i == std::string_view::npos) return false;
  // A sign with nothing after it leaves any false, so "+" alone is no zero.
  if (text[i] == '+' || text[i] == '-') ++i;
  bool any = false;
  while (i < text.size()) {
    if (text[i] == '0') {
      ++i;
    } else if (text.substr(i, 2) == "\xA3\xB0") {
      i += 2;
    } else {
      return false;
    }
    any = true;
  }
  return any;
}

bool in_table(std::span<const StepWord> words, std::string_view text) {
  for (const StepWord& w : words)
    if (w.word == text) return true;
  return false;
}

std::string word_list(std::span<const StepWord> words) {
  std::string list;
  for (const StepWord& w : words) list += (list.empty() ? "" : "、") + quoted(w.word);
  return list;
}

// What is wrong with one element as its kind reads it; empty when nothing.
std::string element_fault(const StepElement& e, const JsonDocument& doc, std::string_view path) {
  const std::string text = doc.get_text(path);
  const std::string label(e.label);
  const std::string given = label + quoted(text);
  switch (e.reading) {
    case ElementReading::Number:
    case ElementReading::TextNumber: {
      // A value of 0 cannot tell a written zero from text that read as nothing, so 0 passes only
      // when written_zero agrees: "-00" passes, an empty text does not.
      const int32_t value = e.reading == ElementReading::Number ? doc.get_int(path) : text_to_int(text);
      if (value != 0 || written_zero(text)) return {};
      return (text.empty() ? "缺少" + label : given + "不是数") + "，读作 0";
    }
    case ElementReading::Word:
      if (in_table(e.words, text)) return {};
      return (text.empty() ? "缺少" + label : given + "不是" + word_list(e.words) + "之一") +
             "，沿用本次执行中前面一行给的" + label;
    case ElementReading::UnitWord:
      // An empty unit passes. Only a word outside the table is reported, and the message names the
      // table's first word as the one counted.
      if (text.empty() || in_table(e.words, text)) return {};
      return given + "不起作用，总是按" + quoted(e.words.front().word) + "计";
    case ElementReading::KeyName:
      if (KeyNameTable::code_for_name(text) != 0) return {};
      return (text.empty() ? "缺少" + label : given + "不是认识的键名") + "，按下的是键码 0";
    case ElementReading::KeyCombination: {
      if (text.empty()) return label + "是空的，什么也不按";
      // Pieces and keys are paired by index up to the shorter list, so each key code of 0 is
      // reported with the text piece at its place.
      const std::vector<std::string> pieces = split_text(text, " + ");
      const std::vector<CombinationKey> keys = combination_keys(text);
      std::string unknown;
      for (size_t i = 0; i < keys.size() && i < pieces.size(); ++i)
        if (keys[i].key_code == 0) unknown += (unknown.empty() ? "" : "、") + quoted(pieces[i]);
      if (unknown.empty()) return {};
      return given + "里的" + unknown + "不是认识的键名，按下的是键码 0";
    }
    case ElementReading::TypedText:
      return text.empty() ? label + "是空的，什么也不输入" : std::string();
    case ElementReading::Colour:
      if (ScreenStepFields::read_colour(text)) return {};
      return (text.empty() ? "缺少" + label : given + "不是 #RRGGBB 形式的颜色") + "，这一行什么也不做";
    // Read strictly with the rest of their row: strict_row_fault says when the row fails.
    case ElementReading::Integer:
    case ElementReading::ImageSize:
    case ElementReading::Pixels:
    case ElementReading::Tolerance:
    case ElementReading::Timeout:
    case ElementReading::WindowTitle:
    case ElementReading::None: return {};
  }
  return {};
}

// The rows that look at the screen or follow a window read all their elements
// strictly, or nothing.
std::string strict_row_fault(const StepKind& kind, const JsonDocument& doc) {
  auto at = [&](int i) { return doc.get_text(element_paths[i]); };
  const std::string_view keyword = kind.keyword;
  const bool screen_read_fails =
      (keyword == StepKinds::ColourWait.keyword && !ScreenStepFields::read_colour_wait(at(0), at(1), at(2), at(3), at(4))) ||
      (keyword == StepKinds::ImageSearch.keyword && !ScreenStepFields::read_image_search(at(0), at(1), at(2), at(3)));
  if (screen_read_fails)
    return "坐标、大小、像素、容差或超时不合格式（容差 0 到 255，超时不小于 0，像素须填满大小），这一行什么也不做";
  if (keyword == StepKinds::WindowWait.keyword) {
    const auto fields = WindowStepFields::read_window_wait(at(0), at(1));
    if (!fields) return "超时不合格式（不小于 0 的整数毫秒），这一行什么也不做";
    // A readable wait with an empty title is still reported, since it can only end by timeout or
    // stop.
    if (fields->title.empty()) return "标题是空的，等不到任何窗口，直到超时或停止执行";
  }
  if (keyword == StepKinds::WindowMove.keyword && !WindowStepFields::read_window_move(at(0), at(1)))
    return "坐标不合格式（整数，可带负号），这一行什么也不做";
  return {};
}

void check_row(std::string_view line, int number, JsonDocument& doc, std::vector<RowFinding>& out) {
  auto add = [&](std::string why) { out.push_back({number, std::move(why)}); };
  if (line.empty()) {
    add("空行，执行时跳过");
    return;
  }
  doc.parse();  // each row alone: a pass never lets one row's elements stand in for another's
  if (!doc.parse_into(line)) {
    add("不是 JSON 代码行，这一行什么也不做");
    return;
  }
  const std::string keyword = doc.get_text("[0]");
  const StepKind* kind = StepKinds::find(keyword);
  if (!kind) {
    add(keyword.empty() ? "没有关键字，这一行什么也不做" : "不认识的关键字" + quoted(keyword) + "，这一行什么也不做");
    return;
  }
  // Counting findings before the element checks tells whether any element failed; strict_row_fault
  // runs only when none did.
  const size_t before = out.size();
  for (size_t e = 0; e < kind->elements().size(); ++e) {
    std::string fault = element_fault(kind->elements()[e], doc, element_paths[e]);
    if (!fault.empty()) add(std::move(fault));
  }
  if (out.size() == before) {
    std::string fault = strict_row_fault(*kind, doc);
    if (!fault.empty()) add(std::move(fault));
  }
}

// At most `longest_row_shown` bytes, never half a character.
std::string shown_row(std::string_view row) {
  if (row.size() <= longest_row_shown) return std::string(row);
  // Walks character by character: a lead byte takes two bytes unless it is the row's last byte.
  // Example: a lead byte at 119 would end at 121, past 120, so the cut falls at 119 and no half
  // character is kept.
  size_t end = 0;
  while (end < row.size()) {
    const size_t width = codepage::is_lead_byte(static_cast<unsigned char>(row[end])) && end + 1 < row.size() ? 2 : 1;
    if (end + width > longest_row_shown) break;
    end += width;
  }
  return std::string(row.substr(0, end)) + "……";
}

}  // namespace

std::vector<RowFinding> check_script_rows(std::span<const std::string> rows) {
  std::vector<RowFinding> findings;
  JsonDocument doc;
  // Findings number rows from 1, as an editor does.
  for (size_t i = 0; i < rows.size(); ++i) check_row(rows[i], static_cast<int>(i + 1), doc, findings);
  return findings;
}

std::string check_report(std::span<const std::string> rows, std::span<const RowFinding> findings) {
  std::string report;
  int shown_line = 0;
  for (const RowFinding& f : findings) {
    // Findings come in line order, so each line's row is printed once above all its findings.
    // shown_line starts at 0, which no line number takes.
    if (f.line != shown_line) {
      shown_line = f.line;
      const size_t index = static_cast<size_t>(f.line - 1);
      // The index check keeps a finding whose line lies past the rows from reading outside them;
      // such a line shows an empty row.
      report += "第 " + std::to_string(f.line) + " 行：" + (index < rows.size() ? shown_row(rows[index]) : "") + "\r\n";
    }
    report += "    " + f.why + "\r\n";
  }
  // With no findings, the built report is set aside for a single sentence.
  if (findings.empty()) return "没有发现问题：每一行都会照它看上去的样子执行。\r\n";
  return report + "共 " + std::to_string(findings.size()) + " 处问题。\r\n";
}
