#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/EnumNames.h"

namespace PlexaGames {

// Lays out one JSON text in the game's stored form.
//
// That an object occurs twice shows only at its second occurrence, when the first is already written. So a text with
// shared objects is written in two passes; see `NeedsSecondPass`.
class JsonWriter {
public:
    void BeginObject();
    void Key(std::string_view key);
    void EndObject();
    void BeginList();
    void Element();
    void EndList();

    void Null();
    void Bool(bool value);
    void Integer(std::int64_t value);
    void Number(float value);
    void Number(double value);
    void String(std::string_view value);
    void Enum(const EnumInfo& info, std::int64_t value);

    // Inside an object just begun: writes its "$id", or its "$ref" and returns false when it has been written before.
    bool Identify(const void* object);
    // Asked after the first pass. When true, the writer has started over and the value must be written once more.
    bool NeedsSecondPass();
    std::string TakeText() { return std::move(text); }

private:
    struct Instance {
        const void* address = nullptr;
        bool shared = false;
        int id = -1;
    };

    void Open(char bracket);
    void NewLine();

    std::string text;
    int depth = 0;
    bool isEmpty = true;  // The innermost open object or list has nothing in it yet.
    std::vector<Instance> instances;
    bool secondPass = false;
    int nextId = 0;
};

}  // namespace PlexaGames
