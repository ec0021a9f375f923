#pragma once

#include "messages/Forward.h"

#include <string>
#include <string_view>
#include <vector>

namespace Corvane {

// What every reply of the backend carries.
struct BackendResponse {
    enum class ResponseTypes { Message, Leveldata, LevelLists };

    struct Commands {
        std::string key;
        std::string value;
    };

    virtual ~BackendResponse() = default;

    ResponseTypes ResponseType() const { return type; }
    int StatusCode() const { return code; }

    // The value of the first command with exactly this key, or "".
    std::string GetCommand(std::string_view key) const {
        for (const Commands& command : commands) {
            if (command.key == key) {
                return command.value;
            }
        }
        return {};
    }

    std::string message = "None";
    std::string sid;
    std::string token;
    bool isVerified = false;
    int code = 0;
    ResponseTypes type = ResponseTypes::Message;
    std::vector<Commands> commands;
};

// The backend's reply for one community level.
struct LevelResponseData : BackendResponse {
    std::string hash;   // The level's id on the backend.
    std::string data;   // The level's text.
    std::string image;  // The address of its preview.
    float rating = 0;
    std::string name;  // The author.
    std::string created;
};

}  // namespace Corvane
