#pragma once
// The step kinds: each kind's keyword, the elements of its code line and how each is
// read, and its display text. The editor, the interpreter (engine/step_actions.cpp)
// and any checker take a kind from here, so it is declared once.
//
// To add a kind: declare it below and list it in `all`, then give it its action in
// engine/step_actions.cpp (the build stops while a kind has none). A keyword that is
// not here does nothing, so a file holding a newer kind still loads and runs.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "script/step_words.h"

// How the interpreter reads an element, and so what a checker may say of it.
enum class ElementReading : uint8_t {
  None,            // no element: the end of a kind's list
  Number,          // the JSON reader's integer (get_int); text that is no number reads as 0
  TextNumber,      // text_to_int of the text; no digits read as 0
  Word,            // one of `words`; any other leaves the pass's current code as it was
  KeyName,         // a KeyNameTable name; any other sends key code 0
  KeyCombination,  // KeyNameTable names joined by " + "
  TypedText,       // free text in the typed-text key syntax
  UnitWord,        // one of `words`, written after a number and read by nobody
  // The rows that look at the screen read strictly (script/screen_step_fields.h): one
  // malformed element and the row does nothing.
  Integer,    // decimal digits, an optional leading '-'
  Colour,     // "#RRGGBB"
  ImageSize,  // "WxH", 1 to 256 each
  Pixels,     // base64 of W x H x 3 bytes: red, green, blue, rows from the top
  Tolerance,  // 0 to 255, for each of red, green and blue
  Timeout,    // milliseconds; 0 waits until the run is stopped
  // The rows that follow a window read strictly too (script/window_step_fields.h).
  WindowTitle,  // any text, a part of a window's title; the empty text matches no window
};

struct StepElement {
  std::string_view label;  // what the element is, for the user
  ElementReading reading = ElementReading::None;
  std::span<const StepWord> words = {};  // for Word and UnitWord
};

// A code line holds at most the keyword and five elements (CodeLine::build).
inline constexpr int max_step_elements = 5;

struct StepKind {
  std::string_view keyword;
  // The list's display text: %N is the Nth element as given, #N its text_to_int value.
  std::string_view display;
  StepElement element_slots[max_step_elements] = {};

  // The elements in code line order, after the keyword.
  constexpr std::span<const StepElement> elements() const {
    int n = 0;
    while (n < max_step_elements && element_slots[n].reading != ElementReading::None) ++n;
    return {element_slots, static_cast<size_t>(n)};
  }
};

namespace StepKinds {

using R = ElementReading;

inline constexpr StepKind MouseMove{
    "鼠标移动", "鼠标移动 %1,%2 ", {{"横坐标", R::Number}, {"纵坐标", R::Number}}};
inline constexpr StepKind MouseButton{"鼠标按键",
                                      "鼠标 -  %1%2 ",
                                      {{"按钮", R::Word, StepWords::mouse_buttons},
                                       {"动作", R::Word, StepWords::mouse_actions}}};
inline constexpr StepKind Key{"键盘按键",
                              "按键 - [ %1 ] \"%2\"",
                              {{"动作", R::Word, StepWords::key_actions}, {"键名", R::KeyName}}};
inline constexpr StepKind Wait{"等待时间",
                               "等待时间 -  #1",
                               {{"毫秒数", R::TextNumber}, {"单位", R::UnitWord, StepWords::milliseconds}}};
inline constexpr StepKind KeyCombination{"组合按键", "按键 - [ 组合 ] \"%1\"", {{"组合键", R::KeyCombination}}};
inline constexpr StepKind TypeText{"输入文本", "按键 - [ 输入 ] \"%1\"", {{"文本", R::TypedText}}};
inline constexpr StepKind MouseTrajectory{
    "鼠标轨迹", "鼠标轨迹 %1,%2 ", {{"横坐标", R::Number}, {"纵坐标", R::Number}}};

inline constexpr StepKind ColourWait{"等待颜色",
                                     "等待颜色 -  %1,%2 %3 容差%4 超时%5",
                                     {{"横坐标", R::Integer},
                                      {"纵坐标", R::Integer},
                                      {"颜色", R::Colour},
                                      {"容差", R::Tolerance},
                                      {"超时毫秒数", R::Timeout}}};
inline constexpr StepKind ImageSearch{
    "查找图片",
    "查找图片 -  %1 容差%3 超时%4",
    {{"大小", R::ImageSize}, {"像素", R::Pixels}, {"容差", R::Tolerance}, {"超时毫秒数", R::Timeout}}};

// Notches of the wheel at the cursor, as WHEEL_DELTA counts them: positive away from
// the person. A kind of its own, so a file holding it still loads in older versions.
inline constexpr StepKind MouseWheel{"鼠标滚轮", "鼠标滚轮 -  #1", {{"格数", R::TextNumber}}};

// Waits until a visible top-level window whose title holds the text exists, and brings
// it to the front; the move that follows goes to a place of the window in front,
// counted from its client area's top-left corner.
inline constexpr StepKind WindowWait{
    "等待窗口", "等待窗口 -  \"%1\" 超时%2", {{"标题", R::WindowTitle}, {"超时毫秒数", R::Timeout}}};
inline constexpr StepKind WindowMove{
    "窗口内移动", "窗口内移动 %1,%2 ", {{"横坐标", R::Integer}, {"纵坐标", R::Integer}}};

inline constexpr const StepKind* all[] = {&MouseMove,       &MouseButton, &Key,        &Wait,
                                          &KeyCombination,  &TypeText,    &MouseTrajectory, &ColourWait,
                                          &ImageSearch,     &MouseWheel,  &WindowWait, &WindowMove};

// Null for a keyword of no kind.
constexpr const StepKind* find(std::string_view keyword) {
  for (const StepKind* kind : all)
    if (kind->keyword == keyword) return kind;
  return nullptr;
}

// The display text of a row of `kind` made of `elements` (missing ones read as empty).
std::string display_text(const StepKind& kind, std::span<const std::string_view> elements);

}  // namespace StepKinds
