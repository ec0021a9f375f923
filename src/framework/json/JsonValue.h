#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace PlexaGames {

// Raised for every text that cannot be read and every value that cannot be written.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct JsonMember;

// A parsed JSON text, before it is read into records.
struct JsonValue {
    using List = std::vector<JsonValue>;
    using Object = std::vector<JsonMember>;

    static constexpr int maxNesting = 64;

    // Whether a text may go on after its value with more than space and comments.
    enum class Rest { Ignored, Refused };

    // Reads the first value of `text`, skipping comments.
    static JsonValue Parse(std::string_view text, Rest rest = Rest::Ignored);

    bool IsNull() const { return std::holds_alternative<std::monostate>(content); }
    template <class T> const T* As() const { return std::get_if<T>(&content); }
    // The member of that name (the last, if repeated); null when there is none or this is no object.
    const JsonValue* Find(std::string_view key) const;
    std::string_view KindName() const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Object> content;
    std::size_t position = 0;  // Where it starts in the text.
};

struct JsonMember {
    std::string key;
    JsonValue value;
};

}  // namespace PlexaGames
