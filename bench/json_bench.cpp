// parse_into plus the reads of a pass, per code line, against cJSON and RapidJSON
// parsing the same lines in UTF-8 and reading the same elements.
#include <benchmark/benchmark.h>
#include <cjson/cJSON.h>
#include <rapidjson/document.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "json/json_document.h"
#include "platform/codepage.h"
#include "script/code_line.h"
#include "testkit/utf8.h"

namespace {

enum class Read { None, Text, Int };

// A code line and how the interpreter reads its elements 1 and 2 (element 0 is
// always read as text).
struct Line {
  std::string text;  // code page 936, as the list holds it
  Read first;
  Read second;
  std::string utf8;  // the same line for the reference parsers
};

Line line(std::string text, Read first, Read second) {
  std::string utf8 = utf16_to_utf8(codepage::to_utf16(text));
  return Line{std::move(text), first, second, std::move(utf8)};
}

// The editor's seven kinds, as a script holds them.
const std::vector<Line>& typical_lines() {
  static const std::vector<Line> lines = {
      line(CodeLine::build("鼠标移动", "1024", "768"), Read::Int, Read::Int),
      line(CodeLine::build("鼠标按键", "左键", "单击"), Read::Text, Read::Text),
      line(CodeLine::build("键盘按键", "单按", "Enter"), Read::Text, Read::Text),
      line(CodeLine::build("等待时间", "200", "毫秒"), Read::Text, Read::None),
      line(CodeLine::build("组合按键", "Ctrl + Shift + A"), Read::Text, Read::None),
      line(CodeLine::build("输入文本", "你好，世界 hello"), Read::Text, Read::None),
      line(CodeLine::build("鼠标轨迹", "300", "400"), Read::Int, Read::Int),
  };
  return lines;
}

// One line holding a 10 KB text of Chinese and ASCII.
const std::vector<Line>& long_line() {
  static const std::vector<Line> lines = [] {
    std::string text;
    while (text.size() < 10 * 1024) text += "自动化测试 typed text 1234, ";
    return std::vector<Line>{line(CodeLine::build("输入文本", text), Read::Text, Read::None)};
  }();
  return lines;
}

// Sums what was read, so that the reads cannot be optimised away.
struct Sink {
  size_t bytes = 0;
  long value = 0;
  void text(const std::string& s) { bytes += s.size(); }
  void number(long v) { value += v; }
};

void read_ours(const JsonDocument& doc, const Line& l, Sink& sink) {
  static const char* const paths[] = {"[0]", "[1]", "[2]"};
  sink.text(doc.get_text(paths[0]));
  const Read reads[] = {l.first, l.second};
  for (int k = 0; k < 2; ++k) {
    if (reads[k] == Read::Text) sink.text(doc.get_text(paths[k + 1]));
    if (reads[k] == Read::Int) sink.number(doc.get_int(paths[k + 1]));
  }
}

template <typename Element>
void read_reference(Element element, const Line& l, Sink& sink) {
  sink.text(std::string(element(0)));
  const Read reads[] = {l.first, l.second};
  for (int k = 0; k < 2; ++k) {
    if (reads[k] == Read::Text) sink.text(std::string(element(k + 1)));
    if (reads[k] == Read::Int) sink.number(std::strtol(element(k + 1), nullptr, 10));
  }
}

// The three parsers, each taking one line and making the reads of a pass.
class Ours {
 public:
  Ours() { doc_.parse(); }
  void line(const Line& l, Sink& sink) {
    doc_.parse_into(l.text);
    read_ours(doc_, l, sink);
  }

 private:
  JsonDocument doc_;
};

struct CJson {
  void line(const Line& l, Sink& sink) {
    cJSON* root = cJSON_Parse(l.utf8.c_str());
    read_reference([&](int i) { return cJSON_GetArrayItem(root, i)->valuestring; }, l, sink);
    cJSON_Delete(root);
  }
};

struct RapidJsonDom {
  void line(const Line& l, Sink& sink) {
    rapidjson::Document doc;
    doc.Parse(l.utf8.c_str());
    read_reference([&](int i) { return doc[static_cast<rapidjson::SizeType>(i)].GetString(); }, l, sink);
  }
};

// One line per iteration, cycling through the set: the time is per line.
template <typename Parser>
void per_line(benchmark::State& state, const std::vector<Line>* lines) {
  Parser parser;
  Sink sink;
  size_t k = 0;
  for (auto _ : state) parser.line((*lines)[k++ % lines->size()], sink);
  benchmark::DoNotOptimize(sink);
}

// Exactly `count` lines, for instruction counts under callgrind, where the number of
// iterations Google Benchmark chose is not known.
template <typename Parser>
void count_lines(const std::vector<Line>* lines, long count) {
  Parser parser;
  Sink sink;
  for (long k = 0; k < count; ++k) parser.line((*lines)[static_cast<size_t>(k) % lines->size()], sink);
  benchmark::DoNotOptimize(sink);
}

struct Case {
  const char* name;
  void (*timed)(benchmark::State&, const std::vector<Line>*);
  void (*counted)(const std::vector<Line>*, long);
  const std::vector<Line>* lines;
};

const std::vector<Case>& cases() {
  static const std::vector<Case> all = {
      {"ours/code_lines", per_line<Ours>, count_lines<Ours>, &typical_lines()},
      {"cjson/code_lines", per_line<CJson>, count_lines<CJson>, &typical_lines()},
      {"rapidjson_dom/code_lines", per_line<RapidJsonDom>, count_lines<RapidJsonDom>, &typical_lines()},
      {"ours/line_of_10kb", per_line<Ours>, count_lines<Ours>, &long_line()},
      {"cjson/line_of_10kb", per_line<CJson>, count_lines<CJson>, &long_line()},
      {"rapidjson_dom/line_of_10kb", per_line<RapidJsonDom>, count_lines<RapidJsonDom>, &long_line()},
  };
  return all;
}

}  // namespace

// `json_bench --lines=N NAME` runs N lines of the benchmark NAME without timing them;
// any other arguments go to Google Benchmark.
int main(int argc, char** argv) {
  std::string_view lines_flag = "--lines=";
  if (argc == 3 && std::string_view(argv[1]).starts_with(lines_flag)) {
    long count = std::strtol(argv[1] + lines_flag.size(), nullptr, 10);
    for (const Case& c : cases()) {
      if (c.name == std::string_view(argv[2])) {
        c.counted(c.lines, count);
        return 0;
      }
    }
    return 2;
  }
  for (const Case& c : cases()) benchmark::RegisterBenchmark(c.name, c.timed, c.lines);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
