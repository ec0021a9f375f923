#pragma once

#include "content/kit/Theme.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/TextField.h"
#include "messages/Forward.h"
#include "ui/ScreenOrder.h"

namespace Corvane::Content {

// What a label says: the id of a text that follows the language, a fixed text, or nothing yet.
struct Words {
    Words() = default;
    Words(int textId) : id(textId) {}
    Words(const char* fixed) : text(fixed) {}
    Words(std::string fixed) : text(std::move(fixed)) {}

    std::optional<int> id;
    std::string text;
};

// Builds screens in the theme. It is a handle to one element: the makers return a new child, and the other calls
// change the element and return it again.
//
//     Ui card = screen.Card("Content").Centered().Width(360).Column();
//     panel.levelName = card.Title("LevelName");
//     card.Row("Buttons").PrimaryButton("Start", startText, "IconPlay").OnClick(...);
//
// A new element covers its parent until it is given a place or a size. In a row or column it takes the size it was
// given, or else that of its content. A handle converts to a pointer or Ref to its object or to any of its components.
class Ui {
public:
    explicit Ui(SceneObject& object);

    // A full-screen canvas with its scaler; without a sorting order it is drawn in its place in the scene.
    static Ui Screen(SceneObject& parent, std::string name, std::optional<int> sortingOrder = {});
    // A canvas in the world, `unitSize` world units to a canvas unit.
    static Ui InWorld(SceneObject& parent, std::string name, float unitSize);

    // Surfaces. A finger on a card, a backdrop or a control does not move the camera.
    Ui Child(std::string name) const;
    Ui Box(std::string name, Color color, float radius = theme.radius) const;
    Ui Disc(std::string name, Color color, float diameter) const;
    Ui Card(std::string name) const;  // Its row or column is padded.
    Ui Backdrop(std::string name = "Backdrop", Color color = theme.backdrop) const;
    Ui Icon(std::string name, std::string_view sprite = {}, float size = theme.iconSize) const;
    Ui Picture(std::string name) const;  // A RawImage with round corners.

    // Text. A paragraph wraps; the others keep to one line. All shrink rather than spill.
    Ui Title(std::string name, const Words& words = {}) const;
    Ui Heading(std::string name, const Words& words = {}) const;
    Ui Label(std::string name, const Words& words = {}) const;
    Ui Caption(std::string name, const Words& words = {}) const;
    Ui Paragraph(std::string name, const Words& words = {}) const;

    // Controls. A button's children are named "Label" and "Icon".
    Ui PrimaryButton(std::string name, const Words& words, std::string_view icon = {}) const;
    Ui SecondaryButton(std::string name, const Words& words, std::string_view icon = {}) const;
    Ui IconButton(std::string name, std::string_view icon, Color color = theme.inkLight) const;
    Ui Slider(std::string name, float min, float max, bool wholeNumbers = true) const;
    template <class Field = TextField> Ui TextInput(std::string name) const {
        Ui field = Child(std::move(name));
        return field.DressField(field.Add<Field>());
    }
    // Makes name/Viewport/Content; the content is a row or column that grows with what is put in it.
    Ui ScrollList(std::string name, Axis axis, float gap = theme.gap) const;

    // Children that only hold others, or room.
    Ui Row(std::string name, float gap = theme.smallGap) const { return Child(std::move(name)).Row(gap); }
    Ui Column(std::string name, float gap = theme.smallGap) const { return Child(std::move(name)).Column(gap); }
    Ui Spacer() const { return Child("Spacer").Grow(); }

    // Place and size. `At` puts the element's own corner or edge on the same spot of its parent, moved by the offset.
    Ui At(Vec2 anchor, Vec2 offset = {}) const;
    Ui Centered() const { return At(Anchor::center); }
    Ui Corner(Vec2 anchor, float margin = theme.margin) const { return At(anchor, (1.0f - 2.0f * anchor) * margin); }
    Ui Pivot(Vec2 pivot) const;
    Ui Fill(float margin = 0) const { return Fill(margin, margin); }
    Ui Fill(float marginX, float marginY) const;
    // Along a whole edge (Anchor::top, ::left, ...) of the parent.
    Ui Edge(Vec2 edge, float thickness, float margin = 0) const;
    Ui Size(float width, float height) const { return Width(width).Height(height); }
    Ui Width(float width) const;
    Ui Height(float height) const;

    // Arranging the children. The element hugs them along each axis on which it is neither sized nor stretched.
    Ui Row(float gap = theme.smallGap) const;
    Ui Column(float gap = theme.gap) const;  // Children without a width of their own get the column's.
    Ui Grid(int columns, Vec2 cell, float gap = theme.smallGap) const;
    Ui Padding(float all) const { return Padding(all, all); }
    Ui Padding(float x, float y) const;
    Ui Align(Vec2 anchor) const;  // Of its children, or of its text.

    // In the parent's row or column.
    Ui Grow(float weight = 1) const;
    Ui MinWidth(float width) const;
    Ui Floating() const;  // Placed by hand instead.

    // Looks and behaviour.
    Ui Tint(Color color) const;
    Ui Radius(float radius) const;
    Ui Outline(float width) const;
    Ui Shadow(float blur = 8) const;
    Ui FontSize(float size) const;
    Ui Bold(bool bold = true) const;
    Ui Plain() const;  // Shows tags as they stand: for what players wrote.
    Ui Clip() const;
    Ui Hidden() const;
    Ui Untouchable() const;  // Fingers pass through it and its children.
    Ui Pressable() const;    // Makes any element a button that answers a press.
    Ui OnClick(std::function<void()> action) const;

    SceneObject& Object() const { return rect->Object(); }
    RectTransform& GetRect() const { return *rect; }
    // The descendant at a path; it has to exist.
    Ui operator[](const char* path) const;

    template <class T, class... Args> T& Add(Args&&... args) const {
        return Object().AddComponent<T>(std::forward<Args>(args)...);
    }
    template <class T> Ui With() const {
        Add<T>();
        return *this;
    }
    // The component has to be there.
    template <class T> T& Get() const {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return Object();
        } else {
            T* component = Object().GetComponent<T>();
            if (!component) ThrowMissing("a component that is asked for");
            return *component;
        }
    }
    template <std::derived_from<Owner> T> operator T*() const { return &Get<T>(); }
    template <class T> operator Ref<T>() const { return Get<T>(); }

private:
    [[noreturn]] void ThrowMissing(std::string_view what) const;
    Ui Writing(std::string name, const Words& words, const TextStyle& style, Color color) const;
    Ui TextButton(std::string name, const Words& words, std::string_view icon, Color color, Color content) const;
    Ui DressField(TextField& field) const;
    Ui Sized(Axis axis, float size) const;
    Ui Arranged(Layout& layout, float gap) const;
    Ui Hug() const;

    RectTransform* rect;
};

}  // namespace Corvane::Content
