/*
 * These components mostly act on a sibling component or on a setting that the whole game shares.
 * They read that setting afresh instead of keeping a copy, which is how several of them stay in
 * step.
 */
#include "ui/widgets/SceneWidgets.h"

#include "engine/audio/AudioListener.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/render/MeshRenderer.h"
#include "framework/Messenger.h"
#include "framework/PlexaTime.h"
#include "messages/LevelMessages.h"

namespace Corvane {
namespace {

bool IsMuted() {
    return AudioListener::Volume() == 0;
}

}  // namespace

void SetBackState::OnStart() {
    canvas = GetComponent<Canvas>();
}

void SetBackState::OnUpdate() {
    // Written anew in each frame, so of several that are on, the last to update wins. An object
    // without a canvas counts as on.
    if (!canvas || canvas->IsActiveAndEnabled()) BackButtonManager::state = state;
}

void HideInLevelMenu::OnStart() {
    // Hidden until the next NLevelLoaded, even if a level is already loaded when this object
    // starts.
    ShowMesh(false);
    Messenger::AddListener<NLevelLoaded>(this, [this](const NLevelLoaded&) { ShowMesh(true); });
    Messenger::AddListener<CUnloadLevel>(this, [this](const CUnloadLevel&) { ShowMesh(false); });
}

void HideInLevelMenu::ShowMesh(bool shown) const {
    if (auto* meshRenderer = GetComponent<MeshRenderer>()) meshRenderer->SetEnabled(shown);
}

void ChangeSpriteIfAndroid::OnStart() {
    if (auto* image = GetComponent<Image>()) image->sprite = replacementSprite;
}

void AudioSwitchBtn::SetVolume(bool muted) {
    AudioListener::SetVolume(muted ? 0 : 1);
}

void AudioSwitchBtn::OnStart() {
    const auto showState = [this] { soundWave->SetActive(!IsMuted()); };
    AudioListener::VolumeChanged().Add(this, showState);
    // The listener tells only of later changes, so the picture for the present volume is set here.
    showState();
}

void AudioSwitchBtn::OnClick() {
    SetVolume(!IsMuted());
}

void PauseGame::OnPointerClick(PointerEventData& data) {
    if (data.IsPrimary()) pause ? PlexaTime::Pause() : PlexaTime::Start();
}

}  // namespace Corvane
