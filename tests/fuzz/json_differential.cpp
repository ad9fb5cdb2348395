// Differential check: for standard JSON arrays of plain strings, every read of the
// reader agrees with cJSON's. Arrays are random (seeded, so a failure repeats): ASCII,
// Chinese characters of code page 936, the escapes both readers resolve alike (\" \\
// \/ \b \f \t \r), empty strings, and white space between the tokens. Prints the
// first mismatches and a closing count; exits non-zero on any mismatch.
#include <cjson/cJSON.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "json/json_document.h"
#include "platform/codepage.h"
#include "testkit/utf8.h"

namespace {

struct Generated {
  std::string json936;                // the array as the program would hold it
  std::vector<std::u16string> values;  // what each element should read as
};

class ArrayGenerator {
 public:
  explicit ArrayGenerator(unsigned seed) : rng_(seed) {}

  Generated next() {
    Generated g;
    std::u16string json = u"[" + blanks();
    int count = pick(0, 8);
    for (int k = 0; k < count; ++k) {
      std::u16string value;
      json += u"\"" + string_body(value) + u"\"" + blanks();
      if (k + 1 < count) json += u"," + blanks();
      g.values.push_back(value);
    }
    json += u"]";
    g.json936 = codepage::from_utf16(json);
    return g;
  }

 private:
  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

  std::u16string blanks() {
    static const char16_t white[] = {u' ', u'\t', u'\n', u'\r'};
    std::u16string out;
    for (int n = pick(-3, 2); n > 0; --n) out += white[pick(0, 3)];
    return out;
  }

  // A string's JSON form; its value is appended to `value`.
  std::u16string string_body(std::u16string& value) {
    static const std::u16string escapes = u"\"\\/bftr";
    static const std::u16string resolved = u"\"\\/\b\f\t\r";
    std::u16string body;
    for (int n = pick(0, 12); n > 0; --n) {
      int what = pick(0, 9);
      if (what < 5) {
        char16_t c = static_cast<char16_t>(pick(0x20, 0x7E));
        if (c == u'"' || c == u'\\') c = u'x';
        body += c;
        value += c;
      } else if (what < 8) {
        char16_t c = chinese();
        body += c;
        value += c;
      } else {
        size_t e = static_cast<size_t>(pick(0, static_cast<int>(escapes.size()) - 1));
        body += u"\\";
        body += escapes[e];
        value += resolved[e];
      }
    }
    return body;
  }

  // A character of code page 936's double-byte range (GB2312 level 1 and 2 hanzi).
  char16_t chinese() {
    std::string bytes = {static_cast<char>(pick(0xB0, 0xF7)), static_cast<char>(pick(0xA1, 0xFE))};
    std::u16string wide = codepage::to_utf16(bytes);
    return wide.size() == 1 ? wide[0] : u'z';
  }

  std::mt19937 rng_;
};

// Empty when they agree, else what differs.
std::string compare(const Generated& g) {
  std::string utf8 = utf16_to_utf8(codepage::to_utf16(g.json936));
  cJSON* reference = cJSON_Parse(utf8.c_str());
  if (reference == nullptr) return "cJSON rejects it";
  std::string why;
  if (cJSON_GetArraySize(reference) != static_cast<int>(g.values.size())) why = "cJSON element count";
  JsonDocument doc;
  doc.parse();
  if (!doc.parse_into(g.json936)) why = "the reader rejects it";
  for (int k = 0; why.empty() && k <= cJSON_GetArraySize(reference); ++k) {
    std::string path = "[" + std::to_string(k) + "]";
    cJSON* item = cJSON_GetArrayItem(reference, k);
    std::string expected = item == nullptr ? "" : item->valuestring;
    if (utf16_to_utf8(codepage::to_utf16(doc.get_text(path))) != expected) why = "text at " + path;
    if (why.empty() && item != nullptr && codepage::to_utf16(doc.get_text(path)) != g.values[static_cast<size_t>(k)]) {
      why = "value at " + path;
    }
  }
  cJSON_Delete(reference);
  return why;
}

}  // namespace

int main() {
  constexpr int cases = 20000;
  ArrayGenerator generator(20240611);
  int failed = 0;
  for (int k = 0; k < cases; ++k) {
    Generated g = generator.next();
    std::string why = compare(g);
    if (why.empty()) continue;
    if (++failed <= 5) std::printf("mismatch (%s): %s\n", why.c_str(), utf16_to_utf8(codepage::to_utf16(g.json936)).c_str());
  }
  std::printf("json_differential: %d arrays, %d agree, %d differ\n", cases, cases - failed, failed);
  return failed == 0 ? 0 : 1;
}
