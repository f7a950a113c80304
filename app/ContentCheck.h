// The --check-content run: every template and scene of the content folder built on paper (nothing
// wakes), and every baked sticker's colouring data held against its artwork and fill textures. Each
// problem is logged as an error naming the file; the app exits 1 when there is any.
#pragma once

namespace Engine {
class AssetDatabase;
}

// The number of problems found (0: the content is sound).
int CheckContent(Engine::AssetDatabase& assets);
