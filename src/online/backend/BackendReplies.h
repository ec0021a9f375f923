#pragma once

#include "messages/LevelResponseData.h"

#include <memory>
#include <optional>
#include <span>

namespace Corvane {

// The backend's reply with the three lists of community levels. A list that it did not send is missing.
struct LevelListData : BackendResponse {
    struct Level {
        std::string hash;
        std::string name;   // The author.
        std::string image;  // The address of its preview.
        int rating = 0;     // The share of up votes, in percent.
        int votes = 0;
    };
    using Levels = std::optional<std::vector<Level>>;

    Levels top;
    Levels news;
    Levels user;
};

}  // namespace Corvane

namespace Plexa::Serve {

// Null when a call has failed.
using Reply = std::shared_ptr<Corvane::BackendResponse>;

// The record of the class that the text's "type" asks for; null when the text is no such JSON object.
Reply ReadReply(std::string_view text);

// A server's words made fit for the log: one short line, without the values of "sid" and "token", and without any of
// the known secrets wherever else they stand. The text may be broken JSON, or none.
std::string WithoutSecrets(std::string_view text, std::span<const std::string> secrets = {});

}  // namespace Plexa::Serve
