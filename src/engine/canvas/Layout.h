#pragma once

#include "engine/canvas/RectTransform.h"

namespace Engine {

// Works out sizes and places, and only where something has changed: widths first, then the heights that follow.
namespace Layouts {

void Invalidate(RectTransform& rect);
// Brings everything that was invalidated up to date. Every frame does so after its late updates.
void Update();
// The size that a rectangle asks for: its layout element's, else the one set by hand, else that of its content.
float PreferredSize(RectTransform& rect, Axis axis);

}  // namespace Layouts

// The wishes of its object in the parent's layout.
class LayoutElement : public CanvasComponent {
public:
    bool IgnoresLayout() const { return ignoresLayout; }
    float MinSize(Axis axis) const { return minSize[axis]; }
    float PreferredSize(Axis axis) const { return preferredSize[axis]; }
    float Flexibility(Axis axis) const { return flexibility[axis]; }

    void SetIgnoreLayout(bool ignore);
    void SetMinSize(Axis axis, float size);
    void SetPreferredSize(Axis axis, float size);
    // Its weight when the room that is left over is shared out.
    void SetFlexibility(Axis axis, float weight);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Invalidate();

    bool ignoresLayout = false;
    Vec2 minSize;
    Vec2 preferredSize{-1};  // Negative: no wish.
    Vec2 flexibility;
};

// Sizes its object to its content: the children of its layout, or its text.
class ContentFitter : public CanvasComponent {
public:
    explicit ContentFitter(bool fitWidth = true, bool fitHeight = true) : fitted{fitWidth, fitHeight} {}

    bool Fits(Axis axis) const { return fitted[axis]; }
    void SetFits(Axis axis, bool fits);

private:
    void OnEnable() override;
    void OnDisable() override;

    std::array<bool, 2> fitted;
};

struct Insets {
    float left = 0, right = 0, top = 0, bottom = 0;

    float Before(Axis axis) const { return axis == Horizontal ? left : top; }
    float Sum(Axis axis) const { return axis == Horizontal ? left + right : top + bottom; }
};

// Base of the components that size and place the active children of their object.
class Layout : public CanvasComponent {
public:
    struct Settings {
        float spacing = 0;
        Insets padding;
        Vec2 alignment = Anchor::center;
        bool stretchAcross = false;  // Children without a size of their own fill a row's height or a column's width.
    };

    const Settings& GetSettings() const { return settings; }
    Settings& Edit();
    float Spacing() const { return settings.spacing; }

    virtual float Measure(Axis axis) = 0;
    virtual void Arrange(Axis axis) = 0;

    template <class Visit> void ForEachChild(Visit visit) const {
        for (const SceneObject* child : Object().Children()) {
            if (auto* rect = child->GetComponent<RectTransform>(); rect && rect->IsArranged()) visit(*rect);
        }
    }

protected:
    float InnerSize(Axis axis) const { return GetRect().Size()[axis] - settings.padding.Sum(axis); }
    // From the left or top edge to where something of that size starts.
    float AlignedStart(Axis axis, float size) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Settings settings;
};

// A row or a column. Flexible children share the room that is left; when room is short, those without a size of
// their own give way.
class LayoutGroup : public Layout {
public:
    explicit LayoutGroup(Axis along) : direction(along) {}

    Axis Direction() const { return direction; }

    float Measure(Axis axis) override;
    void Arrange(Axis axis) override { axis == direction ? ArrangeAlong() : ArrangeAcross(axis); }

private:
    void ArrangeAlong();
    void ArrangeAcross(Axis axis);

    Axis direction;
};

// Equal cells, filled row by row from the upper left.
class GridLayout : public Layout {
public:
    GridLayout(int columnCount, Vec2 cell) : columns(std::max(columnCount, 1)), cellSize(cell) {}

    float Measure(Axis axis) override;
    void Arrange(Axis axis) override;

private:
    int columns;
    Vec2 cellSize;
};

}  // namespace Engine
