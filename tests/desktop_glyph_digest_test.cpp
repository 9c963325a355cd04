// The glyphs a window shows stay the same to the byte, however the work of
// drawing them is arranged: for each way the game's fonts are loaded, a
// digest of the glyph set and of its atlas at a table of cell boxes, from a
// box of a pixel to far beyond the window's own cells, and one digest over
// every box the window takes in practice, asked for in a scrambled order so
// that nothing one size leaves behind in the font can change the next.
//
// The digests hold for the FreeType and the font files they were taken
// with; elsewhere FreeType may draw other pixels, and the test is skipped.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "font_files.h"
#include "platform/desktop/glyph_set.h"
#include "platform/desktop/text_geometry.h"

namespace grimewell::platform::desktop {
namespace {

using test_fonts::kDejaVu;
using test_fonts::kDejaVuBold;
using test_fonts::read_file;
constexpr int kFontHeightPx = 18;
// The boxes of the sweep: every cell box of an 80x50 grid in a window of up
// to 2560x3000 pixels.
constexpr int kSweepWidthsPx = 32;
constexpr int kSweepHeightsPx = 60;
// Coprime with the number of boxes, so that stepping by it visits each once.
constexpr int kSweepStride = 7919;

// 64-bit FNV-1a.
class Digest {
 public:
  void add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    for (std::size_t i = 0; i < size; ++i) {
      value_ = (value_ ^ bytes[i]) * 0x100000001b3ULL;
    }
  }
  template <typename T>
  void add_value(const T& value) {
    add(&value, sizeof value);
  }
  uint64_t value() const { return value_; }

 private:
  uint64_t value_ = 0xcbf29ce484222325ULL;
};

uint64_t glyphs_digest(const GlyphSet& set) {
  Digest digest;
  digest.add_value(set.cell_width_px);
  digest.add_value(set.cell_height_px);
  digest.add_value(set.font_height_px);
  digest.add(set.coverage.data(), set.coverage.size());
  return digest.value();
}

uint64_t atlas_digest(const GlyphAtlas& atlas) {
  Digest digest;
  digest.add_value(atlas.cell_width_px);
  digest.add_value(atlas.cell_height_px);
  digest.add_value(atlas.width_px);
  digest.add_value(atlas.height_px);
  digest.add(atlas.coverage.data(), atlas.coverage.size());
  for (const bool inked : atlas.has_ink) digest.add_value(inked);
  for (const std::array<int, 4>& box : atlas.ink_box) digest.add(box.data(), sizeof box);
  return digest.value();
}

std::string hex(uint64_t value) {
  char text[24] = {};
  std::snprintf(text, sizeof text, "0x%016llxULL", static_cast<unsigned long long>(value));
  return text;
}

struct BoxDigest {
  CellSize box;
  CellSize cell;
  uint64_t glyphs = 0;
  uint64_t atlas = 0;
};

struct FontDigests {
  const char* name;
  const char* path;
  const char* options;
  uint64_t font_file = 0;  // digest of the font file the others were taken with
  std::vector<BoxDigest> boxes;
  uint64_t sweep = 0;
};

const FontDigests kFonts[] = {
    {"GameFont",
     kDejaVuBold,
     "monospace, bold",
     0x043929f9a80df8b8ULL,
     {
         {{1, 1}, {1, 1}, 0x94079ae035006978ULL, 0x58088c1da3f6ef35ULL},
         {{1, 2}, {1, 1}, 0x94079ae035006978ULL, 0x58088c1da3f6ef35ULL},
         {{3, 6}, {3, 6}, 0x70e0d81ca2379ba0ULL, 0x4162949c6a0a8e74ULL},
         {{4, 8}, {4, 8}, 0x6df216ec790d5d3eULL, 0x5eac6c01fb6f9755ULL},
         {{5, 9}, {5, 9}, 0x2ee7958c74c769f1ULL, 0x31af4772459c74d4ULL},
         {{7, 14}, {7, 13}, 0xa9116281d6ab8e0cULL, 0xc4a1e4ed0854edc1ULL},
         {{10, 19}, {10, 19}, 0xb2cb9066f56ef665ULL, 0x70ddda5129c35cf0ULL},
         {{11, 21}, {11, 21}, 0x933561aaf121ef75ULL, 0xe361461e7f975833ULL},
         {{13, 27}, {13, 25}, 0xadc384007f92a1dbULL, 0x466280ea46589c5aULL},
         {{16, 31}, {16, 30}, 0x270a97c88256268eULL, 0x52618bde3e4c28daULL},
         {{17, 31}, {16, 31}, 0x83dd948b6027f697ULL, 0x8a15c2d0db77c80cULL},
         {{18, 14}, {7, 14}, 0x2aa0a88479926ebaULL, 0xb0d10370e78510d9ULL},
         {{25, 48}, {25, 48}, 0x4970e18c6059fba5ULL, 0xe2df7afe4b50d587ULL},
         {{40, 80}, {39, 76}, 0x821311a3fb8e21d6ULL, 0x1f7a8204fbf50301ULL},
         {{125, 200}, {103, 200}, 0x6a0e689bfb0ebb3cULL, 0xdcf22dd46bc54c07ULL},
     },
     0x6c82269c5c05dad6ULL},
    {"RegularFaceMadeBold",
     kDejaVu,
     "monospace, bold",
     0xa8dfa66d4275dcaeULL,
     {
         {{1, 2}, {1, 1}, 0xca1d23aa147920b8ULL, 0x2e37d50b9dc95495ULL},
         {{3, 6}, {3, 6}, 0x3807c8f02a95eee7ULL, 0xfe3ba3dda988255fULL},
         {{7, 14}, {7, 13}, 0xd2978036178525c1ULL, 0x6be0f0693bb3f871ULL},
         {{11, 21}, {11, 21}, 0xf505c3a7aacd6e1eULL, 0xac8b82c96991014fULL},
         {{16, 31}, {16, 30}, 0x2f2dbb38a08d3156ULL, 0x0817d9493d7a2e4fULL},
         {{17, 31}, {16, 31}, 0x0e2f35565ce939d4ULL, 0x3c5d734fc6fdc423ULL},
         {{25, 48}, {25, 48}, 0xb38c3b58d0f6eca8ULL, 0x8189c20826b1485bULL},
     },
     0x2361f8ff368c7ed2ULL},
    {"RegularFace",
     kDejaVu,
     "monospace",
     0xa8dfa66d4275dcaeULL,
     {
         {{1, 2}, {1, 1}, 0x237ae4164c3bb5ecULL, 0x7a73d4cd410f8265ULL},
         {{3, 6}, {3, 6}, 0x05360a3962199cb6ULL, 0x4199acf160e12ab4ULL},
         {{7, 14}, {7, 13}, 0x5e6af0409774299cULL, 0x9cc2d14273803bc5ULL},
         {{11, 21}, {11, 21}, 0x999f2e59aaa01f5cULL, 0xab6f6b09c64963daULL},
         {{16, 31}, {16, 30}, 0xae091d3efd3ff3cfULL, 0xafe0fac82c64ac3aULL},
         {{17, 31}, {16, 31}, 0x9551f7e12d6fcb6cULL, 0x002bfa14b9ca00dfULL},
         {{25, 48}, {25, 48}, 0x1cbd5f8e973554c2ULL, 0xa1e3ac3a6b3adf81ULL},
     },
     0x43df0555ab0ae553ULL},
};

class GlyphDigestTest : public testing::TestWithParam<FontDigests> {
 protected:
  void SetUp() override {
    if (FREETYPE_MAJOR != 2 || FREETYPE_MINOR != 12 || FREETYPE_PATCH != 1) {
      GTEST_SKIP() << "the digests were taken with FreeType 2.12.1";
    }
    const std::vector<uint8_t> bytes = read_file(GetParam().path);
    if (bytes.empty()) GTEST_SKIP() << "missing " << GetParam().path;
    Digest file;
    file.add(bytes.data(), bytes.size());
    if (file.value() != GetParam().font_file) {
      GTEST_SKIP() << GetParam().path << " is not the font the digests were taken with (it is "
                   << hex(file.value()) << ")";
    }
    font_ = truetype_font(bytes, kFontHeightPx, GetParam().options);
    ASSERT_NE(font_, nullptr);
  }

  std::shared_ptr<const ScalableFont> font_;
};

TEST_P(GlyphDigestTest, EachBoxOfTheTableDrawsTheGlyphsItAlwaysDrew) {
  for (const BoxDigest& expected : GetParam().boxes) {
    const GlyphSet set = font_->glyphs_fitting(expected.box, /*smooth=*/false);
    const BoxDigest actual{expected.box, set.cell(), glyphs_digest(set),
                           atlas_digest(make_atlas(set))};
    EXPECT_TRUE(actual.cell == expected.cell && actual.glyphs == expected.glyphs &&
                actual.atlas == expected.atlas)
        << "box " << expected.box.width_px << "x" << expected.box.height_px << " now gives\n"
        << "{{" << actual.box.width_px << ", " << actual.box.height_px << "}, {"
        << actual.cell.width_px << ", " << actual.cell.height_px << "}, " << hex(actual.glyphs)
        << ", " << hex(actual.atlas) << "},";
  }
}

TEST_P(GlyphDigestTest, EveryBoxOfTheSweepDrawsTheGlyphsItAlwaysDrew) {
  constexpr int kBoxes = kSweepWidthsPx * kSweepHeightsPx;
  std::vector<uint64_t> digests(kBoxes, 0);
  for (int step = 0; step < kBoxes; ++step) {
    const int index = static_cast<int>((static_cast<long long>(step) * kSweepStride) % kBoxes);
    const CellSize box{1 + index / kSweepHeightsPx, 1 + index % kSweepHeightsPx};
    const GlyphSet set = font_->glyphs_fitting(box, /*smooth=*/false);
    Digest digest;
    digest.add_value(glyphs_digest(set));
    digest.add_value(atlas_digest(make_atlas(set)));
    digests[static_cast<std::size_t>(index)] = digest.value();
  }
  Digest sweep;
  sweep.add(digests.data(), digests.size() * sizeof digests[0]);
  EXPECT_EQ(sweep.value(), GetParam().sweep) << "now " << hex(sweep.value());
}

void PrintTo(const FontDigests& font, std::ostream* out) { *out << font.name; }

INSTANTIATE_TEST_SUITE_P(Fonts, GlyphDigestTest, testing::ValuesIn(kFonts),
                         [](const testing::TestParamInfo<FontDigests>& font) {
                           return std::string(font.param.name);
                         });

// One font drawing size after size, and from two threads at once, as the
// window does; fresh fonts draw what it should.
class SharedFontTest : public testing::Test {
 protected:
  void SetUp() override {
    bytes_ = read_file(kDejaVuBold);
    ASSERT_FALSE(bytes_.empty()) << "missing " << kDejaVuBold;
    shared_ = fresh_font();
    ASSERT_NE(shared_, nullptr);
  }

  std::shared_ptr<const ScalableFont> fresh_font() const {
    return truetype_font(bytes_, kFontHeightPx, "monospace, bold");
  }

  std::vector<uint8_t> bytes_;
  std::shared_ptr<const ScalableFont> shared_;
};

// Whatever sizes a font has drawn before, and in whatever order, it draws a
// size as a font loaded for that size alone would: nothing a size leaves
// behind in the font changes the next. Boxes that differ only on the side
// that does not limit the cell (16x31 to 16x33, 17x31 to 19x31) come one
// after another, as a window resized along that side asks for them. Holds
// with any FreeType.
TEST_F(SharedFontTest, AFontThatDrewOtherSizesDrawsAsAFreshOne) {
  const CellSize boxes[] = {{16, 31}, {3, 6},   {25, 48}, {17, 31}, {18, 31}, {19, 31},
                            {7, 14},  {16, 31}, {16, 32}, {16, 33}, {10, 19}, {11, 21},
                            {17, 31}, {40, 80}, {16, 33}, {12, 14}};
  for (const CellSize box : boxes) {
    SCOPED_TRACE(testing::Message() << "box " << box.width_px << "x" << box.height_px);
    const GlyphSet expected = fresh_font()->glyphs_fitting(box, /*smooth=*/false);
    const GlyphSet drawn = shared_->glyphs_fitting(box, /*smooth=*/false);
    EXPECT_EQ(drawn.cell(), expected.cell());
    EXPECT_EQ(drawn.font_height_px, expected.font_height_px);
    EXPECT_TRUE(drawn.coverage == expected.coverage);
  }
}

// The window thread and another may draw from one font at the same time:
// each gets what it would alone.
TEST_F(SharedFontTest, TwoThreadsDrawingAtOnceGetWhatEachWouldAlone) {
  constexpr int kRounds = 6;
  const std::vector<CellSize> boxes[2] = {{{16, 31}, {7, 14}, {25, 48}},
                                          {{17, 31}, {10, 19}, {3, 6}}};
  std::vector<GlyphSet> expected[2];
  for (int thread = 0; thread < 2; ++thread) {
    for (const CellSize box : boxes[thread]) {
      expected[thread].push_back(fresh_font()->glyphs_fitting(box, /*smooth=*/false));
    }
  }
  std::atomic<int> differing{0};
  const auto draw = [&](int thread) {
    for (int round = 0; round < kRounds; ++round) {
      for (std::size_t i = 0; i < boxes[thread].size(); ++i) {
        const GlyphSet drawn = shared_->glyphs_fitting(boxes[thread][i], /*smooth=*/false);
        const GlyphSet& alone = expected[thread][i];
        if (drawn.cell() != alone.cell() || drawn.coverage != alone.coverage) ++differing;
      }
    }
  };
  std::thread other(draw, 1);
  draw(0);
  other.join();
  EXPECT_EQ(differing.load(), 0);
}

}  // namespace
}  // namespace grimewell::platform::desktop
