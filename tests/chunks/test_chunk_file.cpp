// The text form of a chunk: read, written in its one canonical form, and compiled into the
// column-delta form the streamer runs.
#include <gtest/gtest.h>

#include "chunks/chunk_file.h"
#include "chunks/grid.h"
#include "chunks/legend.h"

namespace {

using chunks::Cell;
using chunks::Grid;

// Flat ground at row 17 with the stone line at row 22, `columns` wide.
Grid flat(int columns) {
  Grid g(columns);
  for (int c = 0; c < columns; ++c) {
    g.set(17, c, 12);
    g.set(22, c, 17);
  }
  return g;
}

// The one note and the default name give the text header parts that must survive reading back, so
// a round trip tests more than the rows of cells.
std::string text_of(const Grid& g, const std::string& name = "level_480_480_1") {
  chunks::ChunkFile f;
  f.name = name;
  f.notes = {"a note"};
  f.grid = g;
  return chunks::format_chunk_file(f);
}

TEST(ChunkFile, AFormattedFileReadsBackToTheSameGridAndIsCanonical) {
  Grid g = flat(31);
  g.set(16, 10, 28);
  g.set(12, 20, 25);
  const std::string text = text_of(g);
  auto parsed = chunks::parse_chunk_file(text);
  ASSERT_TRUE(parsed.file) << parsed.error;
  EXPECT_EQ(parsed.file->name, "level_480_480_1");
  EXPECT_EQ(parsed.file->notes, std::vector<std::string>{"a note"});
  EXPECT_EQ(parsed.file->grid, g);
  // Formatting the parsed file again must give the same characters, not just an equal grid; this
  // is what makes the form canonical.
  EXPECT_EQ(chunks::format_chunk_file(*parsed.file), text);
}

TEST(ChunkFile, FillsAreShownButReadAsEmptyAndFiguresAreRegenerated) {
  Grid g = flat(30);
  std::string text = text_of(g);
  // The formatter draws the dirt below the ground top as fill.
  EXPECT_NE(text.find("18 ::::::"), std::string::npos);
  // Stale figures and a missing ruler do not matter when reading.
  auto stale = text;
  // Both strings are ten characters, so no other text moves. The rows still hold 30 cells, and the
  // grid takes its width from them, not from the figure.
  stale.replace(stale.find("columns 30"), 10, "columns 99");
  auto parsed = chunks::parse_chunk_file(stale);
  ASSERT_TRUE(parsed.file) << parsed.error;
  // Row 18 is drawn as ':' in the text but comes back as an empty cell. If fills were stored as
  // cells, reading and writing a file would change its chunk.
  EXPECT_EQ(parsed.file->grid.at(18, 0), chunks::kCellNone);
  EXPECT_EQ(chunks::format_chunk_file(*parsed.file), text);
}

TEST(ChunkFile, FaultsAreReportedWithTheirLine) {
  const std::string good = text_of(flat(30));
  struct Case {
    std::string what;
    std::string text;
    std::string expect;
  };
  std::string bad_cell = good;
  // The search string is four characters long, so +4 lands on the row's first cell. The leading
  // newline ties the match to a row number at the start of a line.
  bad_cell[bad_cell.find("\n 1 ") + 4] = '?';
  std::string short_row = good;
  short_row.erase(short_row.find("\n 2 ") + 4, 1);
  std::string no_end = good.substr(0, good.rfind("end"));
  std::string missing_row = good;
  // The +1 steps over the newline found by the search, and the erased length takes in the row's
  // own newline. The whole line goes, so row 6 directly follows row 4.
  const auto at = missing_row.find("\n 5 ") + 1;
  missing_row.erase(at, missing_row.find('\n', at) - at + 1);
  const std::vector<Case> cases = {
      {"no chunk line", "grid\nend\n", "starts with"},
      {"an unknown cell", bad_cell, "unknown cell '?'"},
      {"a short row", short_row, "row 2 has 29 cells"},
      {"no end", no_end, "no \"end\""},
      {"a missing row", missing_row, "row 6 where row 5 was due"},
  };
  for (const auto& c : cases) {
    auto parsed = chunks::parse_chunk_file(c.text);
    EXPECT_FALSE(parsed.file) << c.what;
    EXPECT_NE(parsed.error.find(c.expect), std::string::npos) << c.what << ": " << parsed.error;
    // rfind with position 0 can match at the very start alone, so this asks that the message
    // begins with its line.
    EXPECT_EQ(parsed.error.rfind("line ", 0), 0u) << c.what;
  }
}

TEST(ChunkFile, EveryKindHasOneSymbolAndBack) {
  // Going both ways catches a shared symbol: the lookup could return just one of its two kinds,
  // and the other would fail. A glyph equal to a fill symbol would make drawn fill ambiguous when
  // read.
  for (const auto& g : chunks::kGlyphs) {
    EXPECT_EQ(chunks::kind_of_symbol(g.symbol), g.kind);
    EXPECT_EQ(chunks::symbol_of_kind(g.kind), g.symbol);
    EXPECT_NE(g.symbol, chunks::kSolidFillSymbol);
    EXPECT_NE(g.symbol, chunks::kLiquidBodySymbol);
  }
}

TEST(DeltaForm, CaseZeroWritesEveryRowAndLaterCasesOnlyWhatChanges) {
  Grid g = flat(40);
  for (int c = 10; c < 40; ++c) g.set(16, c, 13);  // a step at column 10
  g.set(12, 20, 25);                               // a coin for one column
  const chunks::Chunk k = chunks::compile("level_480_480_1", g);
  EXPECT_EQ(k.case_lenght, 40);
  // The columns that differ from the one before are 10, 20 and 21, and case 0 makes four. The coin
  // costs two cases, since a written row holds its value until a later case clears it with
  // kCellNone.
  ASSERT_EQ(k.cases.size(), 4u);
  EXPECT_EQ(k.cases[0].column, 0);
  EXPECT_EQ(k.cases[0].writes.size(), 30u);
  EXPECT_EQ(k.cases[1].column, 10);
  EXPECT_EQ(k.cases[1].writes, (std::vector<std::pair<int, Cell>>{{16, 13}}));
  EXPECT_EQ(k.cases[2].writes, (std::vector<std::pair<int, Cell>>{{12, 25}}));
  EXPECT_EQ(k.cases[3].writes, (std::vector<std::pair<int, Cell>>{{12, chunks::kCellNone}}));
  EXPECT_EQ(chunks::grid_of(k), g);
}

TEST(DeltaForm, AStepOutsideTheChunkWritesNothingButSetsTheLength) {
  const chunks::Chunk k = chunks::compile("level_480_480_1", flat(30));
  for (int step : {-1, 30, 31}) {
    chunks::ChunkState s;
    // 7 is a marker in every row, so a single stray write would show. The steps tried lie just
    // before column 0 and just past column 29.
    s.creator.fill(7);
    s.step = step;
    k.run(s);
    EXPECT_EQ(s.case_lenght, 30);
    for (Cell c : s.creator) EXPECT_EQ(c, 7);
  }
}

TEST(DeltaForm, FiguresCountCasesTheLastCaseKindsAndCoins) {
  Grid g = flat(35);
  g.set(12, 8, 25);
  for (int c = 12; c < 15; ++c) g.set(10, c, 25);  // one coin row over three columns
  for (int c = 30; c < 35; ++c) {                  // a hidden stone step
    g.set(22, c, chunks::kCellNone);
    g.set(21, c, 17);
  }
  const auto f = chunks::figures_of(chunks::compile("level_480_480_1", g));
  EXPECT_EQ(f.columns, 35);
  EXPECT_EQ(f.cases, 6);  // 0, 8, 9, 12, 15, 30
  EXPECT_EQ(f.last, 30);
  // The columns after the last case: 35 - 1 - 30 = 4.
  EXPECT_EQ(f.unchanged, 4);
  EXPECT_EQ(f.kinds, (std::vector<Cell>{12, 17, 25}));
  EXPECT_EQ(f.coins, 4);
  // Coins count cells, 1 + 3 = 4, while writes count the cases that place them: one at column 8
  // and one at column 12, whose row then holds through column 14.
  EXPECT_EQ(f.coin_writes, 2);
}

}  // namespace
