/*
 * Turns a tree of layout elements into a tree of live nodes. `buildNode` looks up an element's
 * kind, and the function it finds creates the node under its parent, then applies the attributes
 * common to all nodes and after them those of its class. Callbacks are bound next, the children
 * are built by recursion, and a list is refreshed once its items are in. Words that the tables
 * below do not know give a default, while an unknown kind is logged and skipped.
 */
#include "engine/layout/NodeBuilder.h"

#include <algorithm>
#include <map>

#include "engine/base/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Placement.h"
#include "engine/widgets/Widgets.h"

namespace engine {
namespace {

// The keys are views of string literals, which live as long as the program, so the tables hold no
// copies of them.
template <class T>
using Words = std::map<std::string_view, T>;

const Words<HAlign> kAlignments{{"left", HAlign::Left}, {"center", HAlign::Centre}, {"right", HAlign::Right}};
const Words<VAlign> kHeights{{"top", VAlign::Top}, {"center", VAlign::Centre}, {"bottom", VAlign::Bottom}};
// This table and the next two leave out the default case, which their callers pass as the
// fallback. Any word not listed therefore gives Overflow::Wrap, InputMode::Any or
// Direction::Vertical.
const Words<Overflow> kOverflows{{"shrink", Overflow::Shrink}, {"ellipsis", Overflow::Ellipsis}};
const Words<InputMode> kInputModes{{"numeric", InputMode::Numeric}, {"phone", InputMode::Phone}};
const Words<ScrollView::Direction> kDirections{{"none", ScrollView::Direction::None},
                                               {"horizontal", ScrollView::Direction::Horizontal}};

// A word that is not in the table gives `otherwise` without any message: "center" in kAlignments
// is HAlign::Centre, but "middle" ends up as the caller's default.
template <class T>
T meaning(const Words<T>& words, std::string_view word, T otherwise) {
    const auto found = words.find(word);
    return found == words.end() ? otherwise : found->second;
}

// Attributes tested with `if` leave the node's own default in place when they are absent. Name,
// tag, visibility and placement are set in every case.
void readNode(Node& node, const LayoutElement& element) {
    node.setName(element.text("name"));
    node.setTag(element.integer("tag").value_or(kNoTag));
    if (const auto z = element.integer("z")) node.setZOrder(*z);
    if (const auto anchor = element.pair("anchor")) node.setAnchor(*anchor);
    if (const auto scale = element.pair("scale")) node.setScale(*scale);
    if (const auto rotation = element.number("rotation")) node.setRotation(*rotation);
    // Values outside the range are pulled to its nearest end, so 300 becomes 255 and -5 becomes 0.
    if (const auto opacity = element.integer("opacity")) node.setOpacity(std::clamp(*opacity, 0, 255));
    if (const auto tint = element.color("tint")) node.setColor(*tint);
    if (const auto clip = element.flag("clip")) node.setClipping(*clip);
    node.setVisible(!element.flag("hidden").value_or(false));
    // Either part may be absent; Placement then leaves the position or the size alone.
    node.setPlacement(Placement(element.lengths("at"), element.lengths("size")));
}

// One `read` for each class. Each calls that of its base, and a class without one gets its base's.

void read(Node&, const LayoutElement&) {}

void read(Sprite& sprite, const LayoutElement& element) {
    sprite.setImage(element.text("image"));
}

void read(Widget& widget, const LayoutElement& element) {
    widget.setImage(element.text("image"));
    widget.setInsets(element.insets("slice").value_or(Insets{}));
    widget.setUsable(element.flag("enabled").value_or(true));
}

void read(TextWidget& widget, const LayoutElement& element) {
    // The cast selects the base's overload. Without it this function would call itself without
    // end.
    read(static_cast<Widget&>(widget), element);
    // The attribute `outline` is read twice, here as numbers, of which the last is the width, and
    // below as a colour. Each falls back by itself, to width 0 and to black.
    const auto outline = element.numbers("outline", 5);
    // The style is built whole and set in one call, so an absent attribute means the default given
    // here. The font size takes its default from TextStyle, which keeps that number in one place.
    widget.setStyle({.fontSize = element.number("font").value_or(TextStyle{}.fontSize),
                     .color = element.color("color").value_or(kWhite),
                     .bold = element.flag("bold").value_or(false),
                     .outlineColor = element.color("outline").value_or(kBlack),
                     .outlineWidth = outline ? outline->back() : 0,
                     .hAlign = meaning(kAlignments, element.text("align"), HAlign::Left),
                     .vAlign = meaning(kHeights, element.text("valign"), VAlign::Top),
                     .overflow = meaning(kOverflows, element.text("overflow"), Overflow::Wrap)});
    widget.setText(element.text("text"));
}

void read(Text& text, const LayoutElement& element) {
    read(static_cast<TextWidget&>(text), element);
    text.setMaxWidth(element.number("maxwidth").value_or(0));
}

void read(BitmapText& text, const LayoutElement& element) {
    read(static_cast<Widget&>(text), element);
    text.setFont(element.text("fnt"));
    text.setText(element.text("text"));
}

void read(Button& button, const LayoutElement& element) {
    read(static_cast<TextWidget&>(button), element);
    button.setPressedImage(element.text("pressed"));
    button.setDisabledImage(element.text("disabled"));
    button.setTitleOffset(element.pair("textat").value_or(Vec2{}));
}

void read(EditBox& box, const LayoutElement& element) {
    read(static_cast<TextWidget&>(box), element);
    box.setPlaceholder(element.text("placeholder"));
    if (const auto color = element.color("hintcolor")) box.setPlaceholderColor(*color);
    // A negative length counts as 0, the same as an absent one.
    box.setMaxLength(std::max(0, element.integer("maxlength").value_or(0)));
    box.setPassword(element.flag("password").value_or(false));
    box.setInputMode(meaning(kInputModes, element.text("input"), InputMode::Any));
}

void read(CheckBox& box, const LayoutElement& element) {
    read(static_cast<Widget&>(box), element);
    box.setMarkImage(element.text("mark"));
    box.setSelected(element.flag("checked").value_or(false));
}

void read(LoadingBar& bar, const LayoutElement& element) {
    read(static_cast<Widget&>(bar), element);
    bar.setPercent(element.number("percent").value_or(0));
}

void read(Slider& slider, const LayoutElement& element) {
    // A slider is read as a loading bar first, so `percent` and the widget attributes work for it
    // too.
    read(static_cast<LoadingBar&>(slider), element);
    slider.setBarImage(element.text("bar"));
    slider.setThumbImage(element.text("thumb"));
}

void read(Panel& panel, const LayoutElement& element) {
    read(static_cast<Widget&>(panel), element);
    if (const auto fill = element.color("fill")) panel.setFill(*fill);
}

void read(ScrollView& view, const LayoutElement& element) {
    read(static_cast<Panel&>(view), element);
    view.setDirection(meaning(kDirections, element.text("direction"), ScrollView::Direction::Vertical));
    view.setBounceEnabled(element.flag("bounce").value_or(true));
    // The inner lengths are resolved once, against the size that the view has at this moment; an
    // absent attribute resolves as default Lengths.
    const Vec2 inner = element.lengths("inner").value_or(Lengths{}).within(view.size());
    view.setInnerSize({inner.x, inner.y});
}

void read(ListView& list, const LayoutElement& element) {
    read(static_cast<ScrollView&>(list), element);
    list.setGap(element.number("gap").value_or(0));
    list.setItemAlignment(meaning(kAlignments, element.text("align"), HAlign::Left));
}

// Common attributes come before those of the class, because a class may build on them, as
// ScrollView does with its size. A new `read` overload must stand above this template: one
// declared below it in this unnamed namespace would not be found, and the overload of a base would
// be used silently.
template <class T>
Node& add(Node& parent, const LayoutElement& element) {
    T& node = parent.add<T>();
    readNode(node, element);
    read(node, element);
    return node;
}

using Adder = Node& (*)(Node&, const LayoutElement&);
// All entries share one signature, which is why `add` returns Node& and not T&. A class without
// its own `read`, such as ImageView or TextField, still needs an entry here to be usable in a
// layout.
const Words<Adder> kKinds{
    {"node", add<Node>},       {"sprite", add<Sprite>},     {"panel", add<Panel>},   {"image", add<ImageView>},
    {"text", add<Text>},       {"bmtext", add<BitmapText>}, {"button", add<Button>}, {"checkbox", add<CheckBox>},
    {"slider", add<Slider>},   {"bar", add<LoadingBar>},    {"list", add<ListView>}, {"scroll", add<ScrollView>},
    {"field", add<TextField>}, {"edit", add<EditBox>},
};

// Asks the handler for a callback only where the layout names one. The callback name is set in
// every case and is the `click` name, even if that is empty.
void bind(Widget& widget, const LayoutElement& element, LayoutCallbackHandler& handler) {
    if (const auto name = element.text("touch"); !name.empty())
        widget.setTouchCallback(handler.onLocateTouchCallback(name));
    if (const auto name = element.text("click"); !name.empty())
        widget.setClickCallback(handler.onLocateClickCallback(name));
    if (const auto name = element.text("event"); !name.empty())
        widget.setEventCallback(handler.onLocateEventCallback(name));
    widget.setCallbackName(std::string(element.text("click")));
}

}  // namespace

// An element of unknown kind is left out together with everything below it, since the function
// returns before it reaches the children.
void buildNode(Node& parent, const LayoutElement& element, LayoutCallbackHandler* handler) {
    // The template argument is spelled out because nullptr would be deduced as a second,
    // conflicting type.
    const Adder adder = meaning<Adder>(kKinds, element.kind(), nullptr);
    if (!adder) return log("layout: <{}> is skipped", element.kind());

    Node& node = adder(parent, element);
    if (auto* widget = dynamic_cast<Widget*>(&node)) {
        if (handler) bind(*widget, element, *handler);
        // Comes after binding, so that an explicit `touchable` has the last word over whatever the
        // setters in `bind` have done.
        if (const auto touchable = element.flag("touchable")) widget->setTouchEnabled(*touchable);
    }
    for (const LayoutElement& child : element.children()) buildNode(node, child, handler);
    // The recursion above has added all items by now, so the list is refreshed once and not for
    // each item.
    if (auto* list = dynamic_cast<ListView*>(&node)) list->refresh();
}

}  // namespace engine
