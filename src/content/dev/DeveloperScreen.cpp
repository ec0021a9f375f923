/*
 * Adds the aids for developers: a three-line readout and a button on the level's controls. The
 * readout is registered as a template, while the deployment setting decides whether it is added
 * and whether the button is made.
 */
#include "content/dev/DeveloperScreen.h"

#include "content/kit/Ui.h"
#include "engine/platform/Deployment.h"
#include "framework/ResourceManager.h"
#include "ui/dev/DeveloperAids.h"
#include "ui/dev/TestFPSCounter.h"

namespace Corvane::Content {
namespace {

constexpr int aboveEverything = 30000;

void BuildFpsCounter(SceneObject& root) {
    const Ui screen = Ui::Screen(root, "Screen", aboveEverything).Untouchable();
    // `top` is the line's upper edge, measured from the bottom of the screen. A line is 20 high,
    // so tops of 280, 260 and 240 stack without gaps. A shade of 0 leaves the backing invisible.
    const auto addLine = [&](std::string name, float top, float width, float shade) {
        const Ui line = screen.Box(std::move(name), Color::Hex(0x000000, shade), 0).Size(width, 20);
        return line.At(Anchor::bottomLeft, {10, top - 20}).Caption("Text").Tint(theme.paper).Align(Anchor::left);
    };
    auto& counter = root.AddComponent<TestFPSCounter>();
    counter.fpsLabel = addLine("Fps", 280, 80, 0.75f);
    counter.runLabel = addLine("Run", 260, 200, 0);
    counter.analyzeLabel = addLine("Analyze", 240, 200, 0);
}

}  // namespace

void BuildDeveloperAids(SceneObject& screenSpace) {
    // Registered before the setting is read, so the name is known even where the aids are switched
    // off.
    ResourceManager::RegisterTemplate("DEV/FPSCounter", BuildFpsCounter);
    if (!Deployment::GetBool("developerAids")) return;
    Debuggers::FPSCounter::Add();
    // The result of Find is dereferenced at once, so "DefaultPanel" must already be under
    // `screenSpace` when the setting is on.
    Ui(*screenSpace.Find("DefaultPanel"))
        .IconButton("BtnCheat", "IconTrophy", theme.gold)
        .At(Anchor::left, {10, -60})
        .Add<BtnCheat>();
}

}  // namespace Corvane::Content
