#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class Animator;

// The states of an animation and the ways between them. Many animators can share one.
struct AnimatorController {
    struct State {
        std::string name;
        float seconds = 0;
        // Poses the animator's object for a share of the state's time, from 0 to 1.
        std::function<void(SceneObject&, float)> pose;
        // Where it goes when its time is up: its own name loops, and none holds the last pose.
        std::string next;
        std::function<void(Animator&)> onEnter;
    };

    // Taken when the trigger has been set, or while the boolean has that value.
    struct Transition {
        std::string parameter;
        std::string to;
        std::string from;  // None: any state.
        bool value = true;
    };

    std::vector<State> states;  // It starts in the first.
    std::vector<Transition> transitions;
};

// Plays a controller on its object, on frame time, starting over whenever it is switched on.
class Animator : public Component {
public:
    using ControllerPtr = std::shared_ptr<const AnimatorController>;

    explicit Animator(ControllerPtr played = {}) : controller(std::move(played)) {}
    explicit Animator(AnimatorController played) : Animator(std::make_shared<AnimatorController>(std::move(played))) {}

    void SetController(ControllerPtr played);
    // A trigger stays set until a transition has used it.
    void SetTrigger(std::string_view name) { Find(name) = {std::string(name), true, true}; }
    void SetBool(std::string_view name, bool value) { Find(name).value = value; }
    // Back to the first state, with every parameter cleared.
    void Reset();

    std::string_view StateName() const;

private:
    struct Parameter {
        std::string name;
        bool value = false;
        bool isTrigger = false;
    };

    void OnAnimate() override;
    void OnDisable() override;

    Parameter& Find(std::string_view name);
    void TakeTransition();
    void Enter(std::string_view name);
    void Pose();

    ControllerPtr controller;
    std::vector<Parameter> parameters;
    const AnimatorController::State* state = nullptr;
    float time = 0;
    bool holding = false;
};

}  // namespace Engine
