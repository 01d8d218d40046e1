#pragma once

#include <cstddef>
#include <vector>

class Floor;
class Scene;

/// The tiles of a floor that floors drawn after it cover completely with opaque texels: drawing them
/// changes no pixel of the frame, so they are skipped. Only floors tiled at whole pixels take part (see
/// Floor::isTiledAtWholePixels): their tiles lie exactly where they are computed here, whatever the camera
/// shows, so the answer is exact. Floors stay as long as their level, so what is found once holds.
class HiddenTiles
{
public:
    /// Finds the floor's hidden tiles among the floors after it in the scene's drawing order, which must
    /// be sorted (as it is while the scene draws).
    void find(const Floor& floor, const Scene& scene);
    /// Tiles are counted from the floor's top-left corner; anything outside the floor is not hidden.
    bool isHidden(long column, long row) const;
    std::size_t count() const { return count_; }

private:
    long columns_ = 0;
    long rows_ = 0;
    std::vector<bool> hidden_;
    std::size_t count_ = 0;
};
