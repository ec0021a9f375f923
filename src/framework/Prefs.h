/*
 * Puts the stored settings behind an abstract interface, so that code can take an IPrefs without
 * naming the engine's store. PrefsWrapper has no data of its own and passes each call straight to
 * Engine::Settings, so all its instances work on the same settings.
 */
#pragma once

#include "engine/platform/Settings.h"

namespace PlexaGames {

// The stored settings as something that can be handed to a manager.
class IPrefs {
public:
    // Lets an owner delete an implementation through an IPrefs pointer.
    virtual ~IPrefs() = default;

    virtual void DeleteAll() = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0) const = 0;
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void Save() = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    // The views may point at temporaries, so an implementation that keeps the key or text must
    // copy it.
    virtual void SetString(std::string_view key, std::string_view value) = 0;
};

// The real store behind that interface.
class PrefsWrapper : public IPrefs {
    using Store = Engine::Settings;

public:
    void DeleteAll() override { Store::DeleteAll(); }
    void DeleteKey(std::string_view key) override { Store::DeleteKey(key); }
    // Default arguments follow the static type of the caller's pointer, not the override that
    // runs. Keep the defaults here equal to those in IPrefs, or the same call would answer
    // differently through each class.
    float GetFloat(std::string_view key, float absent = 0) const override { return Store::GetFloat(key, absent); }
    int GetInt(std::string_view key, int absent = 0) const override { return Store::GetInt(key, absent); }
    std::string GetString(std::string_view key, std::string_view absent = {}) const override {
        return Store::GetString(key, absent);
    }
    bool HasKey(std::string_view key) const override { return Store::HasKey(key); }
    // None of the setters here calls this; saving is left to the caller.
    void Save() override { Store::Save(); }
    void SetFloat(std::string_view key, float value) override { Store::SetFloat(key, value); }
    void SetInt(std::string_view key, int value) override { Store::SetInt(key, value); }
    void SetString(std::string_view key, std::string_view value) override { Store::SetString(key, value); }
};

}  // namespace PlexaGames
