/*
 * Declares the canvas types by name, so that headers which only point or refer to them need not
 * include their definitions.
 */
#pragma once

namespace Engine {

class Button;
class Canvas;
class CanvasGroup;
class CanvasPainter;
class CanvasScaler;
class ContentFitter;
class Control;
class EventSystem;
class EventTrigger;
class Graphic;
class GridLayout;
class Image;
class Layout;
class LayoutElement;
class LayoutGroup;
class RawImage;
class Raycaster;
class RectMask;
class RectTransform;
class ScrollView;
class Slider;
class Text;
class TextField;
class WorldText;
struct PointerEventData;

}  // namespace Engine
