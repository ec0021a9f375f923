#pragma once

#include "engine/canvas/Forward.h"
#include "engine/scene/Component.h"
#include "messages/Forward.h"

namespace Corvane {

// Shows the frame rate, and whatever timings of the circuit a developer reports to it.
class TestFPSCounter : public Component {
public:
    static void SetCircuitRunTime(float time);
    static void SetCircuitAnalyzeTime(float time);

    float updateRate = 4;  // Samples a second.
    float fps = 0;
    Ref<Text> fpsLabel, runLabel, analyzeLabel;

private:
    void OnUpdate() override;

    int frameCount = 0;
    float accumulated = 0;
};

namespace Debuggers {
struct FPSCounter {
    // Puts one on the screen.
    static SceneObject& Add();
};
}  // namespace Debuggers

}  // namespace Corvane
