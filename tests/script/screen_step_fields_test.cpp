/*
 * Checks Base64 encoding and decoding, and the readers that turn step text into typed values:
 * "#RRGGBB" colours, colour waits of five fields, and image searches given as a "WxH" size, Base64
 * pixel bytes and two numbers. Each reader gives std::nullopt unless every field parses, so one
 * bad field rejects the whole step. Image pixels pass through Base64 at three bytes a pixel, which
 * is what ties the two halves of the file together.
 */
#include "script/screen_step_fields.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "script/base64.h"

namespace {

using namespace ScreenStepFields;

TEST(Base64, KnownTextsRoundTrip) {
  // The cases leave one, two or no bytes over a group of three, giving "==", "=" or no padding;
  // the high bytes check that characters are taken as unsigned.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},     {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xFF\xFE\xFD", "//79"},
  };
  for (const auto& [plain, coded] : cases) {
    std::vector<uint8_t> bytes(plain.begin(), plain.end());
    EXPECT_EQ(Base64::encode(bytes), coded);
    EXPECT_EQ(Base64::decode(coded), bytes) << coded;
  }
}

TEST(Base64, MalformedTextsGiveNothing) {
  // Decoding is strict: a wrong length, misplaced or extra padding, whitespace, URL-safe
  // characters and two padded blocks joined together all give nothing rather than a partial
  // result.
  for (std::string_view text : {"Zg=", "Zg", "Z===", "====", "Zh==", "Zm9=", "Zg==Zg==", "Zm9v\n", " Zm9v", "Zm-v",
                                "Zm_v", "Zm9v=", "Z=g="}) {
    EXPECT_EQ(Base64::decode(text), std::nullopt) << text;
  }
}

TEST(ScreenStepFields, ColoursReadAsSixHexDigitsAfterAHash) {
  // A colour is exactly '#' and six hex digits in either case, with no sign, space, missing hash
  // or seventh digit.
  const std::pair<std::string, std::optional<uint32_t>> cases[] = {
      {"#000000", 0u},       {"#FFFFFF", 0xFFFFFFu}, {"#12aBcD", 0x12ABCDu}, {"#FF0080", 0xFF0080u},
      {"FF0080", std::nullopt}, {"#FF008", std::nullopt}, {"#FF00800", std::nullopt}, {"#FF00G0", std::nullopt},
      {"", std::nullopt},   {"# FF008", std::nullopt}, {"#-F0080", std::nullopt},
  };
  for (const auto& [text, colour] : cases) EXPECT_EQ(read_colour(text), colour) << text;
  // colour_text writes upper case and keeps leading zeros.
  EXPECT_EQ(colour_text(0x12ABCD), "#12ABCD");
  EXPECT_EQ(colour_text(0x0000FF), "#0000FF");
}

TEST(ScreenStepFields, ColoursMatchWhenEachChannelIsWithinTheTolerance) {
  struct Case {
    uint32_t a, b;
    int32_t tolerance;
    bool match;
  };
  // Each channel is compared on its own, with the limit inclusive: 0x10 against 0x20 differs by 16
  // and matches at tolerance 16, against 0x21 by 17 and fails; black against white needs 255 on
  // every channel.
  const Case cases[] = {
      {0x102030, 0x102030, 0, true},   {0x102030, 0x102031, 0, false},  {0x102030, 0x112030, 0, false},
      {0x102030, 0x202030, 16, true},  {0x102030, 0x212030, 16, false}, {0x102030, 0x102040, 16, true},
      {0x102030, 0x102041, 16, false}, {0x102030, 0x001030, 16, true},  {0x102030, 0x0F1F2F, 0, false},
      {0x000000, 0xFFFFFF, 254, false}, {0x000000, 0xFFFFFF, 255, true}, {0x203040, 0x30404F, 16, true},
      {0x203040, 0x103030, 16, true},  {0x203040, 0x10302F, 16, false}, {0x203040, 0x20305E, 30, true},
      {0x203040, 0x20305F, 30, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(colours_match(c.a, c.b, c.tolerance), c.match) << std::hex << c.a << " " << c.b << " " << c.tolerance;
    // Swapping the colours must not change the answer.
    EXPECT_EQ(colours_match(c.b, c.a, c.tolerance), c.match) << "swapped";
  }
}

TEST(ScreenStepFields, AColourWaitReadsEveryElementOrNothing) {
  // By position the fields are two full-range int32 values, a colour, a value from 0 to 255 and a
  // non-negative int32.
  EXPECT_EQ(read_colour_wait("10", "-20", "#0A0B0C", "255", "0"), (ColourWaitFields{10, -20, 0x0A0B0C, 255, 0}));
  EXPECT_EQ(read_colour_wait("-2147483648", "2147483647", "#000000", "0", "2147483647"),
            (ColourWaitFields{INT32_MIN, INT32_MAX, 0, 0, INT32_MAX}));
  const std::array<std::string, 5> good{"10", "20", "#0A0B0C", "16", "500"};
  const std::pair<int, std::string> bad[] = {
      {0, ""},     {0, "1x"},      {0, "2147483648"}, {0, "+1"},  {1, " 20"}, {1, "-"},
      {2, "red"},  {2, "#0A0B0"},  {3, "256"},        {3, "-1"},  {3, ""},    {4, "-1"},
      {4, "2147483648"}, {4, "1.5"}, {4, ""},
  };
  // Each bad text replaces one field of an otherwise good set, so a rejection can only come from
  // that field.
  for (const auto& [index, text] : bad) {
    auto e = good;
    e[index] = text;
    EXPECT_EQ(read_colour_wait(e[0], e[1], e[2], e[3], e[4]), std::nullopt) << index << " '" << text << "'";
  }
}

TEST(ScreenStepFields, AnImageReadsWhenItsPixelsFillItsSize) {
  // Six pixels fill a 2 by 3 image, so pixels_text carries 6 × 3 = 18 bytes, which is 24 Base64
  // characters.
  const RgbImage image{2, 3, {0xFF0000, 0x00FF00, 0x0000FF, 0x010203, 0xFFFFFF, 0x000000}};
  ASSERT_EQ(size_text(image), "2x3");
  const std::string pixels = pixels_text(image);
  EXPECT_EQ(pixels, "/wAAAP8AAAD/AQID////AAAA");
  EXPECT_EQ(read_image_search("2x3", pixels, "16", "1000"), (ImageSearchFields{image, 16, 1000}));
  EXPECT_EQ(read_image_search("1x1", "AQID", "0", "0"), (ImageSearchFields{{1, 1, {0x010203}}, 0, 0}));

  // 256 × 3 zero bytes: 256 is accepted as either side, while 257 is rejected below.
  const std::string side_256(Base64::encode(std::vector<uint8_t>(256 * 3)));
  EXPECT_NE(read_image_search("256x1", side_256, "0", "0"), std::nullopt);
  EXPECT_NE(read_image_search("1x256", side_256, "0", "0"), std::nullopt);

  // Rejected: pixel bytes that do not equal width × height × 3, zero, signed or zero-padded sides,
  // a capital X, a trailing space, a missing side and a character outside Base64.
  const std::pair<std::string, std::string> bad[] = {
      {"3x2", pixels + "AAAA"},  // a pixel too many
      {"2x3", pixels.substr(0, 20)},
      {"3x3", pixels},
      {"1x6", pixels + "AA=="},
      {"2x2", pixels},
      {"0x3", ""},
      {"257x1", Base64::encode(std::vector<uint8_t>(257 * 3))},
      {"02x3", pixels},
      {"2X3", pixels},
      {"2x3 ", pixels},
      {"x3", pixels},
      {"2x", pixels},
      {"-2x-3", pixels},
      {"2x3", pixels.substr(0, 23) + "!"},
      {"1x1", "AQI="},  // two bytes for three
      {"1x1", "AQIDBA=="},
  };
  for (const auto& [size, text] : bad) EXPECT_EQ(read_image_search(size, text, "0", "0"), std::nullopt) << size << " " << text;
  // The tolerance stops at 255 and the last field cannot be negative.
  EXPECT_EQ(read_image_search("2x3", pixels, "256", "0"), std::nullopt);
  EXPECT_EQ(read_image_search("2x3", pixels, "0", "-5"), std::nullopt);
}

}  // namespace
