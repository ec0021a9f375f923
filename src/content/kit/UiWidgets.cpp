/*
 * Implements the surfaces, texts and controls of the handle, with their looks taken from the
 * theme. The makers build on each other: Box adds a tinted Image to a Child, Disc, Card, Backdrop
 * and Icon start from Box, and the text makers go through Writing. Controls pass through
 * Touchable, which makes sure that a finger can hit them and that it does not move the camera. The
 * calls that change a look edit a component that is already there and throw when it is missing, so
 * they have to follow the maker that adds it.
 */
#include "content/kit/Ui.h"
#include "framework/ResourceManager.h"
#include "ui/input/CameraPaningBlocker.h"
#include "ui/widgets/LocalizedText.h"

namespace Corvane::Content {
namespace {

constexpr float pill = 1000;  // A radius that rounds the ends of any box completely.
constexpr float smallestTextSize = 11;
constexpr float trackHeight = 8;
constexpr float knobSize = 28;

// Text that does not fit shrinks down to size 11 and never wraps.
TextStyle OneLine(float size, bool bold) {
    return {.size = size, .minSize = smallestTextSize, .bold = bold, .wraps = false};
}

Ui KeepingTheCameraStill(Ui element) {
    // An element may come through here more than once, as when Pressable is called on a card, and
    // still gets a single blocker.
    element.Object().GetOrAddComponent<CameraPaningBlocker>();
    return element;
}

// Gives a control something to be touched on, also where it shows nothing.
Ui Touchable(Ui element) {
    // An element that already draws something keeps its graphic. A list or a slider draws nothing
    // itself and gets a clear Image, which catches fingers in the gaps between its children.
    if (!element.Object().GetComponent<Graphic>()) {
        Image& surface = element.Add<Image>();
        surface.color = Color::Clear();
    }
    element.Get<Graphic>().raycastTarget = true;
    return KeepingTheCameraStill(element);
}

}  // namespace

Ui Ui::Box(std::string name, Color color, float radius) const {
    return Child(std::move(name)).With<Image>().Tint(color).Radius(radius);
}

Ui Ui::Disc(std::string name, Color color, float diameter) const {
    return Box(std::move(name), color, pill).Size(diameter, diameter);
}

Ui Ui::Card(std::string name) const {
    // Arranged recognises a card by this very colour and radius and pads it. If either changes
    // here, it has to change there too.
    return KeepingTheCameraStill(Box(std::move(name), theme.ink, theme.cardRadius).Shadow(theme.gap));
}

Ui Ui::Backdrop(std::string name, Color color) const {
    // The negative margin lets the backdrop reach 1 unit beyond its parent on every side, so no
    // line of what lies behind shows at the rim.
    return KeepingTheCameraStill(Box(std::move(name), color, 0).Fill(-1));
}

Ui Ui::Icon(std::string name, std::string_view sprite, float size) const {
    const Ui icon = Box(std::move(name), theme.paper, 0).Size(size, size);
    Image& image = icon.Get<Image>();
    // An icon takes no touches, so one on a button does not get in the way of the press.
    image.raycastTarget = false;
    image.blankWithoutSprite = true;
    // An empty name is allowed: the image stays blank until a sprite is set. A name that cannot be
    // loaded throws while the screen is being built, and so does not go unnoticed.
    if (sprite.empty()) return icon;
    image.sprite = ResourceManager::LoadSprite(sprite);
    if (!image.sprite) icon.ThrowMissing("the sprite " + std::string(sprite));
    return icon;
}

Ui Ui::Picture(std::string name) const {
    return Child(std::move(name)).With<RawImage>().Radius(theme.radius);
}

Ui Ui::Title(std::string name, const Words& words) const {
    return Writing(std::move(name), words, OneLine(theme.titleSize, true), theme.paper);
}

Ui Ui::Heading(std::string name, const Words& words) const {
    return Writing(std::move(name), words, OneLine(theme.headingSize, true), theme.paper);
}

Ui Ui::Label(std::string name, const Words& words) const {
    return Writing(std::move(name), words, OneLine(theme.textSize, false), theme.paper);
}

Ui Ui::Caption(std::string name, const Words& words) const {
    return Writing(std::move(name), words, OneLine(theme.smallTextSize, false), theme.muted);
}

Ui Ui::Paragraph(std::string name, const Words& words) const {
    return Writing(std::move(name), words, {.size = theme.textSize, .minSize = smallestTextSize}, theme.paper);
}

Ui Ui::PrimaryButton(std::string name, const Words& words, std::string_view icon) const {
    return TextButton(std::move(name), words, icon, theme.accent, theme.ink);
}

Ui Ui::SecondaryButton(std::string name, const Words& words, std::string_view icon) const {
    return TextButton(std::move(name), words, icon, theme.inkLight, theme.paper);
}

Ui Ui::IconButton(std::string name, std::string_view icon, Color color) const {
    const Ui button = Disc(std::move(name), color, theme.touchSize).Pressable();
    // Green weighs most in how bright a colour looks, so it alone decides. The accent has 0xDF,
    // about 0.87, and gets a dark icon; inkLight has 0x42, about 0.26, and gets a light one.
    const bool isBright = color.g > 0.6f;
    button.Icon("Icon", icon).Tint(isBright ? theme.ink : theme.paper);
    return button;
}

Ui Ui::Slider(std::string name, float min, float max, bool wholeNumbers) const {
    const Ui element = Touchable(Child(std::move(name)).Height(theme.touchSize));
    // The element is 48 high to be easy to touch, though the track is only 8. The track ends 14
    // short of each side, half a knob, so that the knob stays within the element at both ends of
    // the range. Fill comes before Height, as it would stretch the track again.
    const Ui track = element.Box("Track", theme.inkDeep, pill).Fill(knobSize / 2, 0).Height(trackHeight);
    auto& slider = element.Add<Engine::Slider>();
    slider.minValue = min;
    slider.maxValue = max;
    slider.wholeNumbers = wholeNumbers;
    slider.disabledAlpha = theme.disabledAlpha;
    slider.fill = track.Box("Fill", theme.accent, pill);
    slider.handle = track.Disc("Handle", theme.paper, knobSize).Shadow(4);
    // Comes last, when the range, the rounding and the parts that show the value are all set.
    slider.SetValue(min);
    return element;
}

Ui Ui::ScrollList(std::string name, Axis axis, float gap) const {
    const Ui list = Touchable(Child(std::move(name)));
    const Ui content = list.Child("Viewport").Clip().Child("Content");
    if (axis == Horizontal) {
        content.Edge(Anchor::left, 0).Row(gap);
    } else {
        // The content is stretched across the viewport and has no thickness of its own, so Hug
        // lets it grow with its children along the scrolling axis. Column adds the layout that Hug
        // looks for.
        content.Edge(Anchor::top, 0).Column(gap);
    }
    auto& view = list.Add<ScrollView>();
    view.content = content;
    view.horizontal = axis == Horizontal;
    view.vertical = axis == Vertical;
    return list;
}

Ui Ui::Tint(Color color) const {
    // Works on images, pictures and texts alike, as all of them are graphics.
    Get<Graphic>().color = color;
    return *this;
}

Ui Ui::Radius(float radius) const {
    // A picture has a RawImage and no Image, so Get, which throws when there is none, is reached
    // only for other elements.
    auto* picture = Object().GetComponent<RawImage>();
    (picture ? picture->cornerRadius : Get<Image>().cornerRadius) = radius;
    return *this;
}

Ui Ui::Outline(float width) const {
    Get<Image>().outlineWidth = width;
    return *this;
}

Ui Ui::Shadow(float blur) const {
    // The shadow falls lower the more it is blurred: 3.2 units at the default blur of 8, and 6.4
    // under a card, which uses 16.
    Get<Image>().shadow = {theme.shadow, blur, {0, -blur * 0.4f}};
    return *this;
}

Ui Ui::FontSize(float size) const {
    Get<Text>().EditStyle().size = size;
    return *this;
}

Ui Ui::Bold(bool bold) const {
    Get<Text>().EditStyle().bold = bold;
    return *this;
}

Ui Ui::Plain() const {
    Get<Text>().EditStyle().tags = false;
    return *this;
}

Ui Ui::Pressable() const {
    // Touchable runs first so that the button has a surface to be pressed on. An existing Button
    // is kept, so calling this twice leaves one.
    Button& button = Touchable(*this).Object().GetOrAddComponent<Button>();
    button.pressedScale = 0.94f;
    button.pressedBrightness = 0.86f;
    button.disabledAlpha = theme.disabledAlpha;
    return *this;
}

Ui Ui::OnClick(std::function<void()> action) const {
    // Needs the Button that Pressable or a button maker adds. The action joins those already there
    // and does not replace them.
    Get<Button>().onClick.Add(std::move(action));
    return *this;
}

Ui Ui::Writing(std::string name, const Words& words, const TextStyle& style, Color color) const {
    const Ui label = Child(std::move(name));
    Text& text = label.Add<Text>();
    // Replaces the whole style, so Bold, FontSize, Plain and Align have to come after the maker.
    text.EditStyle() = style;
    text.SetText(words.text);
    // With a text id `words.text` is empty, and the label's wording is left to LocalizedText.
    if (words.id) label.Add<LocalizedText>(*words.id);
    return label.Tint(color);
}

Ui Ui::TextButton(std::string name, const Words& words, std::string_view icon, Color color, Color content) const {
    constexpr float iconShare = 0.85f;
    const Ui button = Box(std::move(name), color, pill).Pressable().Centered().Height(theme.touchSize);
    // The width is left open, so the row hugs the icon and the label with 20 on either side. A
    // label 40 wide would make 80, which is why a minimum of 96 is asked for.
    button.Row().Padding(theme.padding - 4, 0).MinWidth(2 * theme.touchSize);
    if (!icon.empty()) button.Icon("Icon", icon, theme.iconSize * iconShare).Tint(content);
    // Made even when the words are empty, so that callers can look up "Label" and set its text
    // later.
    button.Writing("Label", words, OneLine(theme.buttonTextSize, true), content);
    return button;
}

Ui Ui::DressField(TextField& field) const {
    Touchable(With<Image>().Tint(theme.inkDeep).Radius(theme.radius).Height(theme.touchSize));
    // Plain, so that what is typed shows as it stands, tags included. The inset of 8 keeps the
    // text off the round corners of the field.
    const Ui label = Heading("Text").Plain().Fill(theme.smallGap, 0);
    field.label = label;
    // The caret is a child of the label, so its place is relative to the text. It starts hidden
    // and is left to the field to show.
    field.caret = label.Box("Caret", theme.accent, 1).Untouchable().Hidden();
    field.disabledAlpha = theme.disabledAlpha;
    return *this;
}

}  // namespace Corvane::Content
