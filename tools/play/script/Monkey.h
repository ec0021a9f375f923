#pragma once

#include "play/script/PlaySession.h"

#include <random>
#include <vector>

namespace Corvane::Play {

// A player without a plan. It goes to each part of the game in turn, does random things there, and must then find its
// way back to the map. A dead end throws PlayFailure, as does an exception in the game. The seed fixes its choices.
class Monkey {
public:
    // Frames, by where they were spent.
    struct Visits {
        int map = 0, levels = 0, editor = 0, community = 0, elsewhere = 0;

        int Total() const { return map + levels + editor + community + elsewhere; }
    };

    Monkey(PlaySession& session, unsigned seed) : game(session), random(seed) {}

    // Plays until it has seen at least that many frames.
    const Visits& Play(int frames);

private:
    void Travel(int outing);
    void FindTheMap();
    bool IsOnTheMap() const;
    void Do(const std::function<void()>& deed);
    int& Whereabouts();

    void Act();
    void Gesture();
    void Disturb();
    void Fumble();

    Vec2 Anywhere();
    Vec2 OnAWidget();
    Vec2 OnTheBoard();
    Vec2 Somewhere();

    int Below(std::size_t limit) { return static_cast<int>(random() % limit); }
    float Between(float low, float high);
    template <class List> auto OneOf(const List& list) { return list[Below(std::size(list))]; }

    PlaySession& game;
    std::mt19937 random;
    Visits visits;
};

}  // namespace Corvane::Play
