// The --check-content run: every asset of every kind in the content folder loaded once as the game
// loads it (templates and scenes built on paper, nothing wakes), every baked sticker's colouring data
// held against its artwork and fill textures, and the main scene held to what play needs: the objects
// the code reaches for and a sticker order whose every sticker can be played. Each problem is logged
// as an error naming the file; the app exits 1 when there is any.
#pragma once

namespace Engine {
class AssetDatabase;
}

// The number of distinct errors logged during the check, its own and the loaders' (0: sound).
int CheckContent(Engine::AssetDatabase& assets);
