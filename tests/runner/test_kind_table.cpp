// The chunk legend and the kind table describe the same pieces: every symbol a chunk file
// may use makes the object its kind names, and every piece that stays in its cell is kept
// by the recorder, so running back rebuilds it.

#include <gtest/gtest.h>

#include <algorithm>

#include "chunks/legend.h"
#include "runner/kinds.h"
#include "runner/streaming.h"
#include "tests/support/flat_world.h"

namespace {

TEST(KindTable, EverySymbolOfTheLegendMakesTheObjectOfItsKind) {
  zh_test::FlatWorld w;
  for (const chunks::Glyph& g : chunks::kGlyphs) {
    if (g.kind == chunks::kCellNone) continue;
    const runner::KindInfo* info = runner::kind_info(g.kind);
    ASSERT_NE(info, nullptr) << "'" << g.symbol << "' stands for kind " << g.kind
                             << ", which the table lacks";
    const auto type = engine::TypeRegistry::get().find(info->object);
    ASSERT_TRUE(type) << info->object << " is no registered object";
    const engine::Instance* made = runner::create_kind(w.room(), g.kind, 0, runner::row_y(10));
    ASSERT_NE(made, nullptr) << "'" << g.symbol << "' (kind " << g.kind << ") makes nothing";
    EXPECT_TRUE(made->is_a(*type)) << "'" << g.symbol << "' makes no " << info->object;
  }
}

TEST(KindTable, EveryPieceAChunkPlacesComesBackWhenTheRunnerRunsBack) {
  // The leapers leave their cells, so the history does not keep them.
  constexpr chunks::Cell kLeapers[] = {39, 40};
  for (const chunks::Glyph& g : chunks::kGlyphs) {
    if (g.kind == chunks::kCellNone ||
        std::find(std::begin(kLeapers), std::end(kLeapers), g.kind) != std::end(kLeapers))
      continue;
    const bool recorded = std::find(runner::kCatalogueScan.begin(), runner::kCatalogueScan.end(), g.kind) !=
                          runner::kCatalogueScan.end();
    EXPECT_TRUE(recorded) << "'" << g.symbol << "' (kind " << g.kind << ") is lost from the history";
  }
}

}  // namespace
