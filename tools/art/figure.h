#pragma once

#include "art/catalog.h"
#include "art/svg_file.h"

namespace bw::bake {

// Adds what a rigged drawing yields in each of its states and looks: a clip, its cut-out parts and its stills.
void AddFigure(const SharedArt& shared, const SvgFile& file, Catalog& catalog);

}  // namespace bw::bake
