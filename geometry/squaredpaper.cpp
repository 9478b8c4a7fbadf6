// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/squaredpaper.h"

#include <algorithm>
#include <cstdlib>

namespace squaredpaper {

// Builds the grid in one pass over the distance from the centre, so vertical and horizontal lines
// alternate while both directions still have lines.
std::vector<QLine> lines(const Paper& paper) {
    const QPoint centre = paper.centre;
    const int left = centre.x() - paper.halfExtent.width() + Margin;
    const int right = centre.x() + paper.halfExtent.width() - Margin;
    const int top = centre.y() - paper.halfExtent.height() + Margin;
    const int bottom = centre.y() + paper.halfExtent.height() - Margin;
    std::vector<QLine> drawn;
    // The direction with more lines sets the range: with halfColumns 2 and halfRows 1, i = -2
    // yields a vertical line only.
    const int reach = std::max(paper.halfColumns, paper.halfRows);
    for (int i = -reach; i <= reach; ++i) {
        if (std::abs(i) <= paper.halfColumns) {
            const int x = centre.x() + BoxSize * i;
            drawn.emplace_back(x, top, x, bottom);
        }
        if (std::abs(i) <= paper.halfRows) {
            const int y = centre.y() + BoxSize * i;
            drawn.emplace_back(left, y, right, y);
        }
    }
    return drawn;
}

} // namespace squaredpaper
