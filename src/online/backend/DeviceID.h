#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Plexa::Serve {

// What one source of authentication has to show to the backend.
class AuthObject {
public:
    virtual ~AuthObject() = default;

    // The record as it travels, with the backend token of this moment in it.
    std::string Base64();

    bool wasSuccessful = false;  // Only then is it sent.
    std::string token;

protected:
    using Members = std::vector<std::pair<std::string, std::string>>;
    virtual Members OwnMembers() const { return {}; }
};

// The name by which the backend knows this installation. It is made once and kept in the stored settings.
class DeviceID {
public:
    struct DeviceAuth : AuthObject {
        std::string id;

    private:
        Members OwnMembers() const override { return {{"id", id}}; }
    };

    // Loads or makes the id, and hands it to PlexaServe.
    static void GetDeviceAuth();
    // The id for what the platform calls the device; "n/a" stands for nothing.
    static std::string MakeID(std::string_view platformIdentifier);
    // What takes the place of a missing platform identifier.
    static std::string GenerateID();
};

}  // namespace Plexa::Serve
