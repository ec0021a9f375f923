#pragma once

#include <functional>
#include <string>

namespace Engine {

class Owner;

// The links with which the system opens the game. On a desktop they come from the command line.
namespace Links {

enum class Kind { Deep, Dynamic };
enum class DependencyStatus { Unavailable, Available };

// A link that nobody has subscribed to yet is kept for the first who does.
void Deliver(Kind kind, const std::string& link);
void Subscribe(Kind kind, const Owner* owner, std::function<void(const std::string&)> receiver);

// Dynamic links may need a system service that has to be put right first. A desktop needs none.
DependencyStatus CheckDependencies();
void FixDependencies(const Owner* owner, std::function<void()> onDone);

}  // namespace Links
}  // namespace Engine
