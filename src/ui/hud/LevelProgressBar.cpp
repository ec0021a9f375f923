#include "ui/hud/LevelProgressBar.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/ParticleSystem.h"
#include "framework/ColorManager.h"
#include "framework/Messenger.h"
#include "framework/PlexaTime.h"
#include "messages/ModuleRefs.h"
#include "messages/StartupMessages.h"

namespace Corvane {

void LevelProgressBar::OnStart() {
    Messenger::AddListener<NSetupComplete>(this, [this](const auto& msg) { colors = msg.modules->colors; });
    Messenger::AddListener(this, &LevelProgressBar::OnScoreUpdated);
    Messenger::AddListener(this, &LevelProgressBar::OnTriggerProgressAudio);
    sparks->Stop();
}

void LevelProgressBar::OnScoreUpdated(const NScoreUpdated& msg) {
    if (!progressBar || !colors || PlexaTime::paused()) return;
    const Color trend = msg.delta > 0 ? colors->green : colors->red;
    ShowProgress(std::isnan(msg.progress) ? 0 : msg.progress, msg.isActive ? trend : Color::Black());
    hintText->SetText(msg.hint);
    // An empty pill would read as a hint that says nothing.
    hintBox->SetActive(!msg.hint.empty());
    FollowCap();
}

// The sparks fly from just above and beyond the cap's lower right corner, wherever the bar has got to. The HUD's
// canvas is in screen pixels, and so are the sparks.
void LevelProgressBar::FollowCap() const {
    constexpr Vec3 beyondTheCap{15, 15, 0};
    if (progressBarCap) sparks->Object().SetPosition(progressBarCap->GetRect().WorldCorners()[3] + beyondTheCap);
}

void LevelProgressBar::ShowProgress(float progress, Color color) {
    progressBar->color = progressBarCap->color = color;

    SceneObject& bar = progressBar->Object();
    const Vec3 scale = bar.LocalScale();
    bar.SetLocalScale({progress, scale.y, scale.z});

    SceneObject& cap = progressBarCap->Object();
    Vec3 place = cap.LocalPosition();
    place.x = bar.LocalPosition().x + progressBar->GetRect().Size().x * progress;
    cap.SetLocalPosition(place);
}

void LevelProgressBar::OnTriggerProgressAudio(const NTriggerProgressAudio& msg) {
    constexpr float sparksAtTheEnd = 50;
    if (msg.sequenceDelta <= 0) return;
    sparks->Emit(FloorToInt(msg.value * sparksAtTheEnd));
}

}  // namespace Corvane
