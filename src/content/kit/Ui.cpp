/*
 * Implements the handle's element makers and its placing, sizing and arranging calls, all of which
 * work directly on the RectTransform and the layout components. Calls that change the anchors, the
 * size or the layout end in Hug, which decides again on which axes the element fits its content.
 * That is why placing and arranging can mostly be chained in either order. Calls that need
 * something to be there, such as a layout, a text or a child at a path, throw a logic_error that
 * names the element's path.
 */
#include "content/kit/Ui.h"

#include <stdexcept>

// Making, placing and arranging elements. The surfaces, texts and controls are in UiWidgets.cpp.
namespace Corvane::Content {
namespace {

// On a stretched axis the size delta is added to the parent's extent; elsewhere it is the size
// itself. Sized and Hug depend on this difference.
bool IsStretched(const RectTransform& rect, Axis axis) {
    return rect.AnchorMin()[axis] != rect.AnchorMax()[axis];
}

// One LayoutElement is shared by Grow, MinWidth and Floating, so they can be combined on an
// element.
LayoutElement& Wishes(SceneObject& object) {
    return object.GetOrAddComponent<LayoutElement>();
}

}  // namespace

Ui::Ui(SceneObject& object) : rect(&RectTransform::Of(object)) {}

Ui Ui::Screen(SceneObject& parent, std::string name, std::optional<int> sortingOrder) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.layer = uiLayer;
    const Ui screen = Ui(object).Fill().With<CanvasScaler>();
    Canvas& canvas = screen.Add<Canvas>();
    if (sortingOrder) canvas.SetSortingOrder(*sortingOrder);
    return screen;
}

Ui Ui::InWorld(SceneObject& parent, std::string name, float unitSize) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.layer = uiLayer;
    object.SetLocalScale(Vec3{unitSize});
    const Ui canvas(object);
    canvas.Add<Canvas>(CanvasSpace::World);
    return canvas;
}

Ui Ui::Child(std::string name) const {
    SceneObject& child = Object().AddChild(std::move(name));
    child.layer = uiLayer;
    return Ui(child).Fill();
}

// Sets the pivot as well as the anchors, so a pivot of one's own has to be given after this call.
Ui Ui::At(Vec2 anchor, Vec2 offset) const {
    rect->SetAnchors(anchor);
    rect->SetPivot(anchor);
    rect->SetAnchoredPosition(offset);
    return Hug();
}

Ui Ui::Pivot(Vec2 pivot) const {
    rect->SetPivot(pivot);
    return *this;
}

Ui Ui::Fill(float marginX, float marginY) const {
    rect->Stretch({marginX, marginY});
    return Hug();
}

Ui Ui::Edge(Vec2 edge, float thickness, float margin) const {
    // The top and bottom edges have the centre's x and so run horizontally. For the top with
    // thickness 22 and margin 4 the anchors span the full width, the size is (-8, 22) and the
    // position (0, -4).
    const Axis along = edge.x == Anchor::center.x ? Horizontal : Vertical;
    Vec2 min = edge, max = edge, size{thickness};
    min[along] = 0;
    max[along] = 1;
    size[along] = -2 * margin;
    rect->SetAnchors(min, max);
    rect->SetPivot(edge);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition((1.0f - 2.0f * edge) * margin);
    return Hug();
}

Ui Ui::Width(float width) const {
    return Sized(Horizontal, width);
}

Ui Ui::Height(float height) const {
    return Sized(Vertical, height);
}

Ui Ui::Row(float gap) const {
    return Arranged(Add<LayoutGroup>(Horizontal), gap);
}

Ui Ui::Column(float gap) const {
    Layout& column = Add<LayoutGroup>(Vertical);
    column.Edit().stretchAcross = true;
    return Arranged(column, gap);
}

Ui Ui::Grid(int columns, Vec2 cell, float gap) const {
    return Arranged(Add<GridLayout>(columns, cell), gap);
}

Ui Ui::Padding(float x, float y) const {
    // Needs a layout, so it has to follow Row, Column or Grid. It replaces the padding that a card
    // gets by itself.
    Get<Layout>().Edit().padding = {x, x, y, y};
    return *this;
}

Ui Ui::Align(Vec2 anchor) const {
    // The layout goes first: an element with both a layout and a text has its children aligned,
    // not its text.
    if (auto* layout = Object().GetComponent<Layout>()) {
        layout->Edit().alignment = anchor;
    } else {
        Get<Text>().EditStyle().alignment = anchor;
    }
    return *this;
}

Ui Ui::Grow(float weight) const {
    // The direction of growth is that of the parent's group, so the element must already be in a
    // row or column; otherwise this throws.
    const auto* group = Object().Parent()->GetComponent<LayoutGroup>();
    if (!group) ThrowMissing("a row or column to grow in");
    Wishes(Object()).SetFlexibility(group->Direction(), weight);
    return *this;
}

Ui Ui::MinWidth(float width) const {
    Wishes(Object()).SetMinSize(Horizontal, width);
    return *this;
}

Ui Ui::Floating() const {
    Wishes(Object()).SetIgnoreLayout(true);
    return *this;
}

Ui Ui::Clip() const {
    return With<RectMask>();
}

Ui Ui::Hidden() const {
    Object().SetActive(false);
    return *this;
}

Ui Ui::Untouchable() const {
    Object().GetOrAddComponent<CanvasGroup>().blocksRaycasts = false;
    return *this;
}

Ui Ui::operator[](const char* path) const {
    SceneObject* found = Object().Find(path);
    if (!found) ThrowMissing(path);
    return Ui(*found);
}

void Ui::ThrowMissing(std::string_view what) const {
    throw std::logic_error(Object().Path() + " lacks " + std::string(what));
}

Ui Ui::Sized(Axis axis, float size) const {
    // Brings the anchors together at the pivot on this axis only. Without this, a height of 48 on
    // an element that fills its parent would make it 48 higher than the parent.
    if (IsStretched(*rect, axis)) {
        Vec2 min = rect->AnchorMin(), max = rect->AnchorMax();
        min[axis] = max[axis] = rect->Pivot()[axis];
        rect->SetAnchors(min, max);
    }
    rect->SetSizeDelta(axis, size);
    return Hug();
}

Ui Ui::Arranged(Layout& layout, float gap) const {
    layout.Edit().spacing = gap;
    const auto* image = Object().GetComponent<Image>();
    // A card is known by its look, not by its name. One that was tinted or given another radius
    // before Row or Column gets no padding here.
    const bool isCard = image && image->cornerRadius == theme.cardRadius && image->color == theme.ink;
    return (isCard ? Padding(theme.padding) : *this).Hug();
}

Ui Ui::Hug() const {
    if (!Object().GetComponent<Layout>() && !Object().GetComponent<Text>()) return *this;
    auto& fitter = Object().GetOrAddComponent<ContentFitter>();
    for (const Axis axis : {Horizontal, Vertical}) {
        // A size of 0 counts as not given. The content of a vertical ScrollList, stretched across
        // and 0 high, thus fits its height to its children and leaves its width alone.
        fitter.SetFits(axis, !IsStretched(*rect, axis) && rect->FixedSize(axis) <= 0);
    }
    return *this;
}

}  // namespace Corvane::Content
