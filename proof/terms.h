#pragma once
// The proof reads chunks in the library's own terms.

#include "chunks/catalogue.h"
#include "chunks/chunk.h"
#include "chunks/chunk_file.h"
#include "chunks/grid.h"
#include "chunks/sources.h"

namespace proof {

using chunks::Cell;
using chunks::ChunkFile;
using chunks::ChunkLibrary;
using chunks::ChunkNameParts;
using chunks::Grid;
using chunks::is_block_family;
using chunks::is_cannon;
using chunks::is_fill_block;
using chunks::is_leaper;
using chunks::is_liquid_surface;
using chunks::is_piece_solid;
using chunks::kFirstRow;
using chunks::kLastRow;
using chunks::kLeapMarker;
using chunks::kTunnelHeight;
using chunks::kTutorialVariant;
using chunks::kWaterSurface;
using chunks::library_file;
using chunks::library_files;
using chunks::parse_name;
using chunks::source_texts;
using chunks::SourceText;
using chunks::surface_row;

}  // namespace proof
