#pragma once

#include "framework/Delegate.h"

#include <string>
#include <unordered_map>

namespace PlexaGames {

using TextCallback = std::function<void(const std::string& text)>;

// One text in the current language, and those who show it.
class LocalEntry {
public:
    const std::string& content() const { return locContent; }
    void SetContent(std::string text);

    // The callback hears the current text at once.
    void OnChange(const DelegateId& subscriber, const TextCallback& callback);
    // Takes a DelegateId or an owner.
    void RemoveDelegate(const auto& subscriber) { onChange.Remove(subscriber); }

private:
    std::string locContent;
    DelegateList<const std::string&> onChange;
};

// Every text loaded so far, by id. Entries are never removed, and an id without one cannot be subscribed to.
class LocalizationCache {
public:
    void Set(int id, std::string text) { localEntries[id].SetContent(std::move(text)); }
    void Get(int id, const DelegateId& subscriber, const TextCallback& callback);
    void RemoveCallback(int id, const auto& subscriber) {
        if (LocalEntry* entry = Find(id)) entry->RemoveDelegate(subscriber);
    }

    LocalEntry* Find(int id);
    const std::unordered_map<int, LocalEntry>& entries() const { return localEntries; }

private:
    std::unordered_map<int, LocalEntry> localEntries;
};

}  // namespace PlexaGames
