#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "messages/Forward.h"

// Components that mark an object of a scene, and do little or nothing themselves.
namespace Corvane {

// An aid for whoever builds the scene, which players never see.
class ActiveInEditorOnly : public Component {
    void OnCreate() override { Object().SetActive(false); }
};

// Marks what lies near a phone's notch. The canvas itself keeps to the safe area.
class NotchMover : public Component {};

// Marks a screen that the back key leaves. BackButtonManager does the leaving.
class AndroidQuitOnEscape : public Component {};

// Where a phone's answer to the request for storage would arrive. The data folder needs no permission.
class AndroidPermissionsManager : public Component {
public:
    Event<> GotWritePermission;
    Event<> DeniedWritePermission;
};

}  // namespace Corvane
