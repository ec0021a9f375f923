#pragma once

#include <string>

namespace Engine {

// A built-in text, named like its file without folder and extension.
struct TextAsset {
    std::string name;
    std::string text;
};

}  // namespace Engine
