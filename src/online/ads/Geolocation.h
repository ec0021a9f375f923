#pragma once

#include "engine/scene/Component.h"
#include "messages/Forward.h"

namespace Corvane {

struct GeoData {
    std::string countryCode;  // Two ASCII letters, upper case.
};

class IGeolocation {
public:
    using OnError = std::function<void()>;
    using OnSuccess = std::function<void(const GeoData&)>;

    virtual ~IGeolocation() = default;
    virtual IGeolocation& SetURL(std::string address) = 0;
    // Calls one of the two, once.
    virtual void QueryGeoData(OnError onError, OnSuccess onSuccess) = 0;
};

// Asks a web service which country the device's address lies in. While one lookup runs, another is ignored.
class Geolocation : public Component, public IGeolocation {
public:
    IGeolocation& SetURL(std::string address) override;
    void QueryGeoData(OnError onError, OnSuccess onSuccess) override;

private:
    Routine Query(OnError onError, OnSuccess onSuccess);
    bool HandOver(const std::string& body, const OnSuccess& onSuccess) const;

    std::string url;
    bool isRequesting = false;
};

}  // namespace Corvane
