/*
 * Works out the sizes and places of rectangles under layouts and fitters. Changes only queue a
 * rectangle through Invalidate; Update later climbs from each to its topmost arranging ancestor
 * and rebuilds from there. Preferred sizes are gathered from the children up, through
 * PreferredSize and Measure, and places are handed from the parents down through Arrange. The
 * components are found through the parts of their rectangle, where they enter themselves while
 * enabled.
 */
#include "engine/canvas/Layout.h"

#include "engine/canvas/Graphic.h"
#include "engine/scene/PerRun.h"

namespace Engine {
namespace {

// A layout may resize a rectangle that holds another one. Real screens settle in two or three rounds.
constexpr int mostRounds = 8;

// The queue holds Refs because a rectangle may be gone by the next update. The roots are plain
// pointers, collected anew in each round.
struct PendingLayouts {
    std::vector<Ref<RectTransform>> invalid;
    std::vector<RectTransform*> roots;
};

// Empty means that the content decides. A negative preferred size on the element counts as not
// set, and a fixed size is passed over on an axis that a fitter takes care of.
std::optional<float> OwnSize(const RectTransform& rect, Axis axis) {
    const RectTransform::Parts& parts = rect.parts;
    if (parts.element && parts.element->PreferredSize(axis) >= 0) return parts.element->PreferredSize(axis);
    if (rect.FixedSize(axis) > 0 && !(parts.fitter && parts.fitter->Fits(axis))) return rect.FixedSize(axis);
    return std::nullopt;
}

float ContentSize(const RectTransform& rect, Axis axis) {
    if (rect.parts.layout) return rect.parts.layout->Measure(axis);
    return rect.parts.graphic ? rect.parts.graphic->PreferredSize(axis) : 0;
}

float MinSize(const RectTransform& rect, Axis axis) {
    return rect.parts.element ? rect.parts.element->MinSize(axis) : 0;
}

float Flexibility(const RectTransform& rect, Axis axis) {
    return rect.parts.element ? rect.parts.element->Flexibility(axis) : 0;
}

// How much of the size it asks for a child can do without.
float Slack(const RectTransform& rect, Axis axis, float preferred) {
    // A child with a size of its own gives up nothing; one that prefers 80 with a minimum of 50
    // can give up 30.
    return OwnSize(rect, axis) ? 0 : preferred - MinSize(rect, axis);
}

void ArrangeBelow(const RectTransform& rect, Axis axis) {
    if (!rect.parts.layout) return;
    // The parent goes first, since a child's layout divides the size it has just been given.
    rect.parts.layout->Arrange(axis);
    rect.parts.layout->ForEachChild([axis](const RectTransform& child) { ArrangeBelow(child, axis); });
}

void Rebuild(RectTransform& root) {
    // Widths settle for the whole tree before heights, because a graphic's preferred height
    // depends on its present width.
    for (const Axis axis : {Horizontal, Vertical}) {
        if (root.parts.fitter && root.parts.fitter->Fits(axis)) root.FitTo(axis, Layouts::PreferredSize(root, axis));
        ArrangeBelow(root, axis);
    }
}

void CollectRoots(PendingLayouts& pending) {
    pending.roots.clear();
    for (RectTransform* rect : pending.invalid) {
        if (!rect) continue;
        while (rect->IsArranged()) rect = rect->Parent();
        // Without a layout or a fitter at the top there is nothing to rebuild.
        if (!rect->parts.layout && !rect->parts.fitter) continue;
        if (std::ranges::find(pending.roots, rect) == pending.roots.end()) pending.roots.push_back(rect);
    }
    // Emptied before the rebuild, so that what the rebuild itself invalidates waits for the next
    // round.
    pending.invalid.clear();
}

}  // namespace

void Layouts::Invalidate(RectTransform& rect) {
    // One that is not running yet invalidates itself when it starts to.
    if (!rect.IsActiveAndEnabled()) return;
    auto& invalid = PerRun<PendingLayouts>().invalid;
    // Only repeats in a row are caught here; CollectRoots drops the others, as they lead to the
    // same root.
    if (invalid.empty() || invalid.back().Get() != &rect) invalid.emplace_back(rect);
}

void Layouts::Update() {
    PendingLayouts& pending = PerRun<PendingLayouts>();
    // If the rounds run out, the rest stays queued for the next update.
    for (int round = 0; round < mostRounds && !pending.invalid.empty(); ++round) {
        CollectRoots(pending);
        for (RectTransform* root : pending.roots) Rebuild(*root);
    }
}

float Layouts::PreferredSize(RectTransform& rect, Axis axis) {
    const std::optional<float> own = OwnSize(rect, axis);
    // The minimum wins even over an explicit size: 40 with a minimum of 60 gives 60.
    return std::max(own ? *own : ContentSize(rect, axis), MinSize(rect, axis));
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
    if (std::exchange(ignoresLayout, ignore) != ignore) Invalidate();
}

void LayoutElement::SetMinSize(Axis axis, float size) {
    if (std::exchange(minSize[axis], size) != size) Invalidate();
}

void LayoutElement::SetPreferredSize(Axis axis, float size) {
    if (std::exchange(preferredSize[axis], size) != size) Invalidate();
}

void LayoutElement::SetFlexibility(Axis axis, float weight) {
    if (std::exchange(flexibility[axis], weight) != weight) Invalidate();
}

void LayoutElement::OnEnable() {
    GetRect().parts.element = this;
    Invalidate();
}

void LayoutElement::OnDisable() {
    GetRect().parts.element = nullptr;
    Invalidate();
}

void LayoutElement::Invalidate() {
    Layouts::Invalidate(GetRect());
    // The parent is queued too, because CollectRoots climbs to it only while this rectangle is
    // arranged, which may just have changed.
    if (RectTransform* parent = GetRect().Parent()) Layouts::Invalidate(*parent);
}

void ContentFitter::SetFits(Axis axis, bool fits) {
    if (std::exchange(fitted[axis], fits) != fits) Layouts::Invalidate(GetRect());
}

void ContentFitter::OnEnable() {
    GetRect().parts.fitter = this;
    Layouts::Invalidate(GetRect());
}

void ContentFitter::OnDisable() {
    GetRect().parts.fitter = nullptr;
}

Layout::Settings& Layout::Edit() {
    // Queued before the caller has written anything, which works because the settings are read in
    // the later update. A change made after that needs a new call.
    Layouts::Invalidate(GetRect());
    return settings;
}

float Layout::AlignedStart(Axis axis, float size) const {
    // The vertical share is turned round: an alignment of 1 starts right after the padding.
    // Centring 40 in an inner size of 100 starts 30 after it.
    const float share = axis == Horizontal ? settings.alignment.x : 1 - settings.alignment.y;
    return settings.padding.Before(axis) + (InnerSize(axis) - size) * share;
}

void Layout::OnEnable() {
    GetRect().parts.layout = this;
    Layouts::Invalidate(GetRect());
}

void Layout::OnDisable() {
    GetRect().parts.layout = nullptr;
}

float LayoutGroup::Measure(Axis axis) {
    float total = 0;
    float gap = 0;
    ForEachChild([&](RectTransform& child) {
        const float size = Layouts::PreferredSize(child, axis);
        // The gap is 0 for the first child and the spacing from then on: 30 and 50 with a spacing
        // of 10 make 90. Across the direction the largest child counts.
        total = axis == direction ? total + std::exchange(gap, Spacing()) + size : std::max(total, size);
    });
    return total + GetSettings().padding.Sum(axis);
}

void LayoutGroup::ArrangeAlong() {
    // Starts one spacing below zero, to make up for the one added after the last child.
    float wanted = -Spacing();
    float flexibility = 0;
    float slack = 0;
    ForEachChild([&](RectTransform& child) {
        const float size = Layouts::PreferredSize(child, direction);
        wanted += size + Spacing();
        flexibility += Flexibility(child, direction);
        slack += Slack(child, direction, size);
    });

    const float spare = InnerSize(direction) - wanted;
    // Spare room of 100 shared by flexibilities of 1 and 3 gives a growth of 25, so the children
    // gain 25 and 75.
    const float growth = spare > 0 && flexibility > 0 ? spare / flexibility : 0;
    // When 30 are missing and the children can spare 60, each gives up half of its slack. The
    // limit of 1 keeps them from shrinking below their minimum, even if they then stick out.
    const float squeeze = spare < 0 && slack > 0 ? std::min(-spare / slack, 1.0f) : 0;
    float start = AlignedStart(direction, wanted + growth * flexibility - squeeze * slack);
    ForEachChild([&](RectTransform& child) {
        float size = Layouts::PreferredSize(child, direction);
        size += growth * Flexibility(child, direction) - squeeze * Slack(child, direction, size);
        child.Arrange(direction, start, size);
        start += size + Spacing();
    });
}

void LayoutGroup::ArrangeAcross(Axis axis) {
    // Padding wider than the rectangle would make this negative.
    const float room = std::max(InnerSize(axis), 0.0f);
    ForEachChild([&](RectTransform& child) {
        float size = Layouts::PreferredSize(child, axis);
        // A flexible child takes the whole room, whatever its own size or minimum. One with its
        // own size otherwise keeps it, even when it does not fit.
        if (Flexibility(child, axis) > 0) {
            size = room;
        } else if (!OwnSize(child, axis) && (GetSettings().stretchAcross || size > room)) {
            size = std::max(room, MinSize(child, axis));
        }
        child.Arrange(axis, AlignedStart(axis, size), size);
    });
}

float GridLayout::Measure(Axis axis) {
    int count = 0;
    ForEachChild([&](const RectTransform&) { ++count; });
    // Rows are rounded up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows. The number of
    // columns must be above 0.
    const int cells = axis == Horizontal ? std::min(count, columns) : (count + columns - 1) / columns;
    const float size = static_cast<float>(cells) * (cellSize[axis] + Spacing()) - Spacing();
    // An empty grid comes to minus one spacing, which is raised to 0 before the padding is added.
    return std::max(size, 0.0f) + GetSettings().padding.Sum(axis);
}

void GridLayout::Arrange(Axis axis) {
    // AlignedStart adds the padding itself, so it is taken off the measured size.
    const float start = AlignedStart(axis, Measure(axis) - GetSettings().padding.Sum(axis));
    int index = 0;
    ForEachChild([&](RectTransform& child) {
        // Cells fill row by row: with 3 columns, index 4 lands in column 1 of row 1, counted from
        // 0.
        const int cell = axis == Horizontal ? index % columns : index / columns;
        child.Arrange(axis, start + static_cast<float>(cell) * (cellSize[axis] + Spacing()), cellSize[axis]);
        ++index;
    });
}

}  // namespace Engine
