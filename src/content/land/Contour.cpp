/*
 * Walks a layer's lattice cell by cell, splits each cell into two triangles and clips them against
 * the level. Cut picks the triangles, CutTriangle clips them and reports to the callbacks, and
 * Crossing places the points where the outline passes between two nodes. The callbacks run while
 * Cut does, and no result is kept.
 */
#include "content/land/Contour.h"

#include <array>

namespace Corvane::Content {
namespace {

struct Node {
    int x, y;
};

// Central differences, pointing to where the layer falls. At the lattice's rim Raster repeats the
// edge value, so the difference becomes one-sided.
Vec3 Downhill(const Layer& layer, Node node) {
    const auto [x, y] = node;
    return {layer(x - 1, y) - layer(x + 1, y), 0, layer(x, y - 1) - layer(x, y + 1)};
}

// Always measured from the inner node, so that the two triangles sharing an edge agree to the last bit.
Brink Crossing(const Contour& contour, const Relief& relief, Node in, Node out) {
    const float inner = contour.layer(in.x, in.y), outer = contour.layer(out.x, out.y);
    // The inner value is above the level and the outer one is not, so the divisor is positive: 0.3
    // and -0.1 at level 0 put the point 0.75 of the way out.
    const float share = (inner - contour.level) / (inner - outer);
    const Vec3 downhill = Lerp(Downhill(contour.layer, in), Downhill(contour.layer, out), share);
    // The floor of 0.3 avoids a division by zero where the layer is nearly flat; the direction is
    // then shorter than 1.
    return {Lerp(relief.nodes(in.x, in.y), relief.nodes(out.x, out.y), share),
            downhill / std::max(glm::length(downhill), 0.3f)};
}

void CutTriangle(const Contour& contour, const Relief& relief, const std::array<Node, 3>& nodes) {
    const auto isHidden = [&](Node node) { return (*contour.hiddenBy)(node.x, node.y) > 0; };
    if (contour.hiddenBy && std::all_of(nodes.begin(), nodes.end(), isHidden)) return;

    const auto isInside = [&](Node node) { return contour.layer(node.x, node.y) > contour.level; };
    std::array<Vec3, 4> polygon{};
    std::size_t corners = 0;
    Brink leaving{}, entering{};
    bool isCut = false;
    for (std::size_t i = 0; i < 3; ++i) {
        const Node from = nodes[i], to = nodes[(i + 1) % 3];
        if (isInside(from)) polygon[corners++] = relief.nodes(from.x, from.y);
        if (isInside(from) == isInside(to)) continue;
        isCut = true;
        // A triangle's rim crosses the outline either never or twice, once out and once in, so
        // each brink is set once and the polygon has at most four corners.
        Brink& brink = isInside(from) ? leaving : entering;
        brink = isInside(from) ? Crossing(contour, relief, from, to) : Crossing(contour, relief, to, from);
        polygon[corners++] = brink.point;
    }
    for (std::size_t i = 2; i < corners; ++i) contour.onTriangle(polygon[0], polygon[i - 1], polygon[i]);
    if (isCut && contour.onEdge) contour.onEdge(entering, leaving);
}

}  // namespace

void Contour::Cut(const Relief& relief) const {
    for (int y = 0; y + stride < layer.Height(); y += stride) {
        for (int x = 0; x + stride < layer.Width(); x += stride) {
            const Node southWest{x, y}, northWest{x, y + stride}, northEast{x + stride, y + stride},
                southEast{x + stride, y};
            // The diagonals make a diamond in each cell, which is what is left of a cell whose corners are cut off.
            if ((x + y) / stride % 2 == 0) {
                // All four triangles wind the same way, and the left and right ends given to
                // onEdge depend on it.
                CutTriangle(*this, relief, {southWest, northWest, southEast});
                CutTriangle(*this, relief, {northWest, northEast, southEast});
            } else {
                CutTriangle(*this, relief, {southWest, northWest, northEast});
                CutTriangle(*this, relief, {southWest, northEast, southEast});
            }
        }
    }
}

}  // namespace Corvane::Content
