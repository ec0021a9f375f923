/*
 * Counts frames between samples and writes the frame rate to one label and two circuit timings to
 * two others. The static setters only store a number, which OnUpdate reads at its next sample, so
 * a reported time shows up with a short delay.
 */
#include "ui/dev/TestFPSCounter.h"

#include "engine/canvas/Text.h"
#include "engine/platform/Time.h"
#include "engine/scene/PerRun.h"
#include "framework/ResourceManager.h"

#include <fmt/core.h>

namespace Corvane {
namespace {

// Kept outside the component because the setters are static and have no counter at hand.
struct Timings {
    float circuitRunTime = 0;
    float circuitAnalyzeTime = 0;
};

}  // namespace

void TestFPSCounter::SetCircuitRunTime(float time) {
    PerRun<Timings>().circuitRunTime = time;
}

void TestFPSCounter::SetCircuitAnalyzeTime(float time) {
    PerRun<Timings>().circuitAnalyzeTime = time;
}

void TestFPSCounter::OnUpdate() {
    ++frameCount;
    accumulated += Time::Delta();
    // At the default rate of 4, a sample is due once more than 1 / 4 = 0.25 seconds have gathered.
    if (accumulated <= 1 / updateRate) return;
    fps = float(std::exchange(frameCount, 0)) / accumulated;
    accumulated -= 1 / updateRate;

    fpsLabel->SetText(fmt::format("FPS {:02.0f}", fps));
    runLabel->SetText(fmt::format("Circuit run {:02.0f}", PerRun<Timings>().circuitRunTime));
    analyzeLabel->SetText(fmt::format("Circuit analyze {:02.0f}", PerRun<Timings>().circuitAnalyzeTime));
}

SceneObject& Debuggers::FPSCounter::Add() {
    return SceneObject::Instantiate(ResourceManager::LoadTemplate("DEV/FPSCounter"));
}

}  // namespace Corvane
