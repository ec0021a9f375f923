/*
 * Runs the opening as a chain of timed slides: Show() lays out the containers and waits,
 * StartSplash() brings up the second page, ToMenu() brings the menu, and its end calls Hide(). By
 * the constants, the second page stands after 0.1 + 2 + 1 = 3.1 seconds and the menu after another
 * 3 + 1, at 7.1.
 */
#include "ui/menu/SplashPanel.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/platform/Screen.h"
#include "messages/ModuleRefs.h"
#include "messages/PrivacyConsent.h"
#include "ui/UIManager.h"

namespace Corvane {
namespace {

constexpr float startDelay = 0.1f;
constexpr float firstPageSeconds = 2;
constexpr float secondPageSeconds = 3;
constexpr float slideSeconds = 1;

Tween Slide(RectTransform& container, float height, float delay) {
    return TweenAnchoredPosition(container, {0, height}, slideSeconds).SetEase(Ease::InOutSine).SetDelay(delay);
}

}  // namespace

void SplashPanel::Show() {
    didSplash = true;
    canvas->SetEnabled(true);
    // Canvas units, not pixels: 1920 pixels at a scale factor of 2 give 960, so the container
    // becomes 1920 tall and the menu waits at -960.
    screenHeight = float(Screen::Height()) / canvasScaler->ScaleFactor();
    splashContainer->SetSizeDelta({0, 2 * screenHeight});
    onSplashReset();
    menuContainer->SetAnchoredPosition({0, -screenHeight});
    DelayedCall(this, startDelay, [this] { StartSplash(); });
}

void SplashPanel::Hide() {
    canvas->SetEnabled(false);
    if (!PrivacyConsent::IsGiven()) Messenger::Ask(QGetModules{}).modules->ui->ShowPanel(UIPanelType::PRIVACY);
}

void SplashPanel::StartSplash() {
    Slide(*splashContainer, screenHeight, firstPageSeconds).OnComplete(this, [this] { ToMenu(); });
}

void SplashPanel::ToMenu() {
    onSplashStart();
    Slide(*splashContainer, 2 * screenHeight, secondPageSeconds);
    Slide(*menuContainer, 0, secondPageSeconds).OnComplete(this, [this] {
        splashCompleted = true;
        Hide();
    });
}

void SplashPanel::OnCreate() {
    canvas = GetComponent<Canvas>();
    canvasScaler = GetComponent<CanvasScaler>();
    canvas->SetEnabled(false);
}

}  // namespace Corvane
